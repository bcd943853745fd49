/*
 * Does the session monitor's periodic work: modal status at each call that finds a monitor,
 * held-back commands only when no flag beyond the normal-idle one is set. The value RunTask
 * returns tells the host when to call again.
 */
#include "ZendrelSessionIdleTask.h"

#include "IZendrelSessionMonitor.h"
#include "InterfacePtr.h"
#include "ZendrelFactoryList.h"
#include "ZendrelID.h"

ZENDREL_REGISTER_FACTORY(ZendrelSessionIdleTask, kZendrelSessionIdleTaskImpl, kPlain);

uint32 ZendrelSessionIdleTask::RunTask(uint32 flags, IdleTimer* /*timer*/) {
  InterfacePtr<IZendrelSessionMonitor> monitor(this, IID_IZENDRELSESSIONMONITOR);
  if (!monitor) return kRunIntervalMs;
  monitor->UpdateModalStatus();
  // Held commands are reissued only in a normal idle call.
  if ((flags & ~uint32(IIdleTask::kNormalIdle)) != 0) return kNextNormalIdle;
  monitor->ProcessPostponedCommands();
  return kRunIntervalMs;
}

const char* ZendrelSessionIdleTask::TaskName() { return "0x90B50kZendrelSessionIdleTaskKey"; }
