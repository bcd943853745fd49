// IIdleTaskMgr: the session's idle-task manager (on the session boss). The
// application (or a test) advances the session clock and calls RunIdle; each
// turn runs every installed task that is due, earliest due time first (equal
// times in install order), each at most once, then the scheduled commands.
// Tasks are not owned; a CIdleTask uninstalls itself when it dies.
#pragma once

#include "IPMUnknown.h"

class IIdleTask;

constexpr PMIID IID_IIDLETASKMGR = PMIID(0x1B08);

class IIdleTaskMgr : public IPMUnknown {
 public:
  enum { kDefaultIID = 0x1B08 };

  virtual void InstallTask(IIdleTask* task, uint32 delayMs) = 0;
  virtual void UninstallTask(IIdleTask* task) = 0;
  virtual bool16 IsInstalled(const IIdleTask* task) const = 0;
  virtual int32 CountTasks() const = 0;
  // One idle turn with `flags` (IIdleTask::IdleFlags); answers how many tasks ran.
  // Scheduled commands run only in a normal idle turn.
  virtual int32 RunIdle(uint32 flags = 1) = 0;
  // Milliseconds until the earliest task is due (0 when one is due now; -1
  // when none is installed). Does not move the clock.
  virtual int64 GetMillisecondsToNextTask() const = 0;
};
