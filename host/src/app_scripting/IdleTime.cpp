/*
 * Moves the session clock forward in steps and runs the session's idle tasks between them, either
 * for a fixed span or until no task is due within a bound. Each step is as long as the task
 * manager says the next task is away.
 */
#include "IdleTime.h"

#include <algorithm>

#include "IIdleTaskMgr.h"
#include "ISession.h"
#include "InterfacePtr.h"
#include "SessionClock.h"

namespace {

InterfacePtr<IIdleTaskMgr> QueryIdleTaskMgr() {
  ISession* session = GetExecutionContextSession();
  if (!session) return InterfacePtr<IIdleTaskMgr>();
  return InterfacePtr<IIdleTaskMgr>(session, PMIID(IIdleTaskMgr::kDefaultIID));
}

}  // namespace

bool16 IdleTime::Pass(int64 ms) {
  if (ms < 0 || ms > kMaxSpanMs) return kFalse;
  InterfacePtr<IIdleTaskMgr> idle = QueryIdleTaskMgr();
  if (!idle) return kFalse;
  int64 remaining = ms;
  for (;;) {
    // Tasks run before the span is tested, so Pass(0) still gives them one turn.
    idle->RunIdle(1);
    if (remaining == 0) break;
    int64 wait = idle->GetMillisecondsToNextTask();
    // A task that is due again at once still costs a millisecond, so that
    // the loop always moves towards the end of the span.
    int64 step = (wait < 0 || wait > remaining) ? remaining : std::max<int64>(wait, 1);
    SessionClock::Advance(uint64(step));
    remaining -= step;
  }
  return kTrue;
}

bool16 IdleTime::RunUntilQuiet(int64 boundMs) {
  InterfacePtr<IIdleTaskMgr> idle = QueryIdleTaskMgr();
  if (!idle) return kFalse;
  int64 elapsed = 0;
  idle->RunIdle(1);
  while (elapsed < boundMs) {
    int64 wait = idle->GetMillisecondsToNextTask();
    // With boundMs 100 and 80 elapsed, a wait of 30 would reach 110, so the loop ends with the
    // clock 80 ms on.
    if (wait < 0 || elapsed + wait > boundMs) break;
    wait = std::max<int64>(wait, 1);
    SessionClock::Advance(uint64(wait));
    elapsed += wait;
    idle->RunIdle(1);
  }
  return kTrue;
}
