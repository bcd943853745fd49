// CIdleTask: the implementation base of idle tasks. InstallTask and
// UninstallTask go to the session's idle-task manager; a derived class
// overrides RunTask and TaskName. A task still installed when it dies is
// uninstalled.
#pragma once

#include "CPMUnknown.h"
#include "IIdleTask.h"

class CIdleTask : public CPMUnknown<IIdleTask> {
 public:
  explicit CIdleTask(IPMUnknown* boss) : CPMUnknown<IIdleTask>(boss) {}
  ~CIdleTask() override;

  // Due `delayMs` from now on the session clock (0: at the next idle turn).
  // Installing an installed task moves its due time.
  void InstallTask(uint32 delayMs) override;
  void UninstallTask() override;
  bool16 IsInstalled() const override;
  uint32 RunTask(uint32 /*flags*/, IdleTimer* /*timer*/) override { return kEndOfTime; }
  const char* TaskName() override { return "CIdleTask"; }
};
