/*
 * Keeps idle tasks with due times in session clock ticks and runs the due ones on each RunIdle
 * call. Tasks are plain pointers without a reference, so a task must be uninstalled before it is
 * destroyed. A task has at most one entry; its generation number lets a running turn notice that
 * it was installed again. The constructor sets gCurrent, through which the static accessors find
 * the manager.
 */
#include "IdleTaskMgr.h"

#include <algorithm>

#include "CmdUtils.h"
#include "GlobalTime.h"
#include "IIdleTask.h"
#include "ISession.h"
#include "InterfacePtr.h"
#include "SessionClock.h"

namespace {

IdleTaskMgr* gCurrent = nil;

// The slice a turn offers its tasks; the virtual clock does not run out.
class TurnTimer final : public IdleTimer {
 public:
  uint32 operator()() const override { return 100; }
};

}  // namespace

IdleTaskMgr::IdleTaskMgr(IPMUnknown* boss) : CPMUnknown<IIdleTaskMgr>(boss) { gCurrent = this; }

IdleTaskMgr::~IdleTaskMgr() {
  // A manager that a later one has replaced in gCurrent must leave the pointer alone.
  if (gCurrent == this) gCurrent = nil;
}

IdleTaskMgr* IdleTaskMgr::Current() { return gCurrent; }

IdleTaskMgr* IdleTaskMgr::Get() {
  if (gCurrent) return gCurrent;
  ISession* session = GetExecutionContextSession();
  if (!session) return nil;
  // Asking the session for the interface is what makes the manager, and its constructor sets
  // gCurrent. If none is made, the answer stays nil.
  InterfacePtr<IIdleTaskMgr> made(session, IID_IIDLETASKMGR);
  return gCurrent;
}

IdleTaskMgr::Task* IdleTaskMgr::Find(const IIdleTask* task) {
  for (Task& t : fTasks)
    if (t.task == task) return &t;
  return nil;
}

const IdleTaskMgr::Task* IdleTaskMgr::Find(const IIdleTask* task) const {
  for (const Task& t : fTasks)
    if (t.task == task) return &t;
  return nil;
}

void IdleTaskMgr::InstallTask(IIdleTask* task, uint32 delayMs) {
  if (!task) return;
  const uint64 due = SessionClock::Peek() + GlobalTime::MillisecondsToTicks(delayMs);
  // A repeated install moves the existing entry: the new order number puts it behind tasks with
  // the same due time, and the new generation stops a running turn from using its old copy.
  if (Task* t = Find(task)) {
    t->due = due;
    t->nextNormal = false;
    t->order = fNextOrder++;
    t->generation = fNextGeneration++;
    return;
  }
  fTasks.push_back(Task{task, due, false, fNextOrder++, fNextGeneration++});
}

void IdleTaskMgr::UninstallTask(IIdleTask* task) {
  fTasks.erase(std::remove_if(fTasks.begin(), fTasks.end(), [&](const Task& t) { return t.task == task; }),
               fTasks.end());
}

bool16 IdleTaskMgr::IsInstalled(const IIdleTask* task) const { return Find(task) != nil; }

int32 IdleTaskMgr::RunIdle(uint32 flags) {
  const bool normal = (flags & IIdleTask::kNormalIdle) != 0;
  const uint64 now = SessionClock::Peek();
  // Holds copies, because RunTask may install or uninstall tasks and so change fTasks during the
  // loop.
  std::vector<Task> due;
  for (const Task& t : fTasks)
    if (t.nextNormal ? normal : t.due <= now) due.push_back(t);
  std::stable_sort(due.begin(), due.end(),
                   [](const Task& a, const Task& b) { return a.due != b.due ? a.due < b.due : a.order < b.order; });
  int32 ran = 0;
  TurnTimer timer;
  for (const Task& d : due) {
    Task* t = Find(d.task);
    if (!t || t->generation != d.generation) continue;  // uninstalled or moved by an earlier task
    const uint32 next = d.task->RunTask(flags, &timer);
    ++ran;
    // Looked up again because the vector may have moved its entries while the task ran. Find
    // compares addresses only, so a task that is gone is not touched.
    t = Find(d.task);
    if (!t || t->generation != d.generation) continue;  // the task uninstalled or installed itself
    if (next == IIdleTask::kEndOfTime) {
      UninstallTask(d.task);
    } else if (next == IIdleTask::kNextNormalIdle) {
      t->nextNormal = true;
      // The time does not decide when this task runs; it only places it among the others in the
      // next normal turn.
      t->due = SessionClock::Peek();
    } else {
      t->nextNormal = false;
      t->due = SessionClock::Peek() + GlobalTime::MillisecondsToTicks(next);
    }
  }
  if (normal) CmdUtils::ProcessScheduledCmds(ICommand::kLowestPriority);
  return ran;
}

int64 IdleTaskMgr::GetMillisecondsToNextTask() const {
  // -1 means no tasks at all, while 0 means one can run now or waits for a normal turn.
  if (fTasks.empty()) return -1;
  const uint64 now = SessionClock::Peek();
  uint64 best = UINT64_MAX;
  for (const Task& t : fTasks) {
    const uint64 wait = t.nextNormal || t.due <= now ? 0 : t.due - now;
    best = std::min(best, wait);
  }
  // Rounds up so that a caller who waits this long does not come back too early: a wait of one
  // tick gives 1, no wait gives 0.
  return int64((best + GlobalTime::kTicksPerMillisecond - 1) / GlobalTime::kTicksPerMillisecond);
}
