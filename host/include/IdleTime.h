// IdleTime: lets virtual session time pass with the session's idle tasks
// running, the way a host sitting idle would. Time moves in steps to the next
// due task (never beyond the span asked for), and IIdleTaskMgr::RunIdle runs
// after every step, so a task scheduled 300 ms ahead runs once 300 ms have
// passed. Called from the main thread only (by `app.idle(ms)` and by the app
// after a script); re-entrant in that an idle task may itself run scripts.
#pragma once

#include "ZZTypes.h"

class IdleTime {
 public:
  // The longest span a single call accepts (one day), so that a script
  // cannot ask for an effectively endless wait.
  static constexpr int64 kMaxSpanMs = int64(24) * 3600 * 1000;

  // Lets `ms` milliseconds (0..kMaxSpanMs) of virtual time pass. kFalse when
  // the session has no idle task manager or the span is out of range.
  static bool16 Pass(int64 ms);

  // Runs the idle tasks until none is due within `boundMs` of virtual time;
  // the clock stops at the last task run. kFalse without an idle task manager.
  static bool16 RunUntilQuiet(int64 boundMs);
};
