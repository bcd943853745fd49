/*
 * Sets up and takes down the session objects that the plug-in's event handling runs on. Both
 * methods look the objects up anew on the execution-context session and keep nothing in the class.
 * Startup goes from interceptor to monitor to idle task, and Shutdown walks the same three
 * backwards, so the task is uninstalled before the monitor is unlocked and the interceptor comes
 * out last.
 */
#include "ZendrelStartupShutdown.h"

#include "ICommandInterceptor.h"
#include "ICommandProcessor.h"
#include "IIdleTask.h"
#include "ISession.h"
#include "IZendrelSessionMonitor.h"
#include "InterfacePtr.h"
#include "ZendrelFactoryList.h"
#include "ZendrelID.h"

ZENDREL_REGISTER_FACTORY(ZendrelStartupShutdown, kZendrelStartupShutdownImpl, kPlain);

void ZendrelStartupShutdown::Startup() {
  ISession* session = GetExecutionContextSession();
  if (!session) return;
  // The plug-in's own menu item is placed by the script menu registry.

  InterfacePtr<ICommandInterceptor> interceptor(session, IID_IZENDRELCOMMANDINTERCEPTOR);
  InterfacePtr<ICommandProcessor> processor(session, IID_ICOMMANDPROCESSOR);
  if (!interceptor || !processor) return;
  processor->InstallInterceptor(interceptor.get());

  InterfacePtr<IZendrelSessionMonitor> monitor(session, IID_IZENDRELSESSIONMONITOR);
  if (!monitor) return;
  monitor->LockInMemory();

  InterfacePtr<IIdleTask> task(session, IID_IZENDRELIDLETASK);
  if (!task) return;
  task->InstallTask(kSessionIdleTaskDelayMs);
}

void ZendrelStartupShutdown::Shutdown() {
  ISession* session = GetExecutionContextSession();
  if (!session) return;
  // Unlike in Startup, a missing task does not end the method: the steps below still run.
  if (InterfacePtr<IIdleTask> task(session, IID_IZENDRELIDLETASK); task) task->UninstallTask();

  InterfacePtr<IZendrelSessionMonitor> monitor(session, IID_IZENDRELSESSIONMONITOR);
  if (!monitor) return;
  monitor->UnlockInMemory();

  InterfacePtr<ICommandInterceptor> interceptor(session, IID_IZENDRELCOMMANDINTERCEPTOR);
  InterfacePtr<ICommandProcessor> processor(session, IID_ICOMMANDPROCESSOR);
  if (interceptor && processor) processor->DeinstallInterceptor(interceptor.get());
}
