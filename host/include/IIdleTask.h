// IIdleTask: work the host runs when idle, on the session clock. A task is
// installed with a delay; when it is due, the idle-task manager calls RunTask,
// whose answer is the delay until the next run in milliseconds, or:
//  - kNextNormalIdle (-2): stay installed and run again at the next normal
//    idle call (flags with kNormalIdle set), whenever that is;
//  - kEndOfTime (-1): uninstall.
#pragma once

#include "IPMUnknown.h"

constexpr PMIID IID_IIDLETASK = PMIID(0x1B07);

// Tells a running task how much of the idle slice is left.
class IdleTimer {
 public:
  virtual ~IdleTimer() = default;
  // Milliseconds left in this idle turn.
  virtual uint32 operator()() const = 0;
};

class IIdleTask : public IPMUnknown {
 public:
  enum { kDefaultIID = 0x1B07 };
  // Idle call flags: bit 0 is the normal idle call.
  enum IdleFlags : uint32 { kNormalIdle = 1u << 0, kModalIdle = 1u << 1, kMouseTracking = 1u << 2 };
  static constexpr uint32 kEndOfTime = uint32(-1);
  static constexpr uint32 kNextNormalIdle = uint32(-2);

  virtual void InstallTask(uint32 delayMs) = 0;
  virtual void UninstallTask() = 0;
  virtual bool16 IsInstalled() const = 0;
  virtual uint32 RunTask(uint32 flags, IdleTimer* timer) = 0;
  // A key naming the task (for diagnostics).
  virtual const char* TaskName() = 0;
};
