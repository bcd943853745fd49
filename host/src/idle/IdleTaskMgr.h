// IdleTaskMgr: the session's IIdleTaskMgr (an implementation on the session
// boss). Due times are on the session clock (SessionClock), read without
// moving it. A turn takes the tasks due when it starts, runs them by due time
// (equal times in install order) once each, and skips a task uninstalled by
// an earlier one in the same turn. What a task answers sets its next due
// time, unless it was uninstalled or installed again while it ran. A normal
// turn then runs the scheduled commands. Current() answers the live manager.
#pragma once

#include <vector>

#include "CPMUnknown.h"
#include "IIdleTaskMgr.h"

class IdleTaskMgr final : public CPMUnknown<IIdleTaskMgr> {
 public:
  explicit IdleTaskMgr(IPMUnknown* boss);
  ~IdleTaskMgr() override;

  // The session's manager (made on first use), or nil without a session.
  static IdleTaskMgr* Get();
  // The live manager, nil when none was made yet.
  static IdleTaskMgr* Current();

  void InstallTask(IIdleTask* task, uint32 delayMs) override;
  void UninstallTask(IIdleTask* task) override;
  bool16 IsInstalled(const IIdleTask* task) const override;
  int32 CountTasks() const override { return int32(fTasks.size()); }
  int32 RunIdle(uint32 flags) override;
  int64 GetMillisecondsToNextTask() const override;

 private:
  struct Task {
    IIdleTask* task;
    uint64 due;         // session clock ticks
    bool nextNormal;    // due at the next normal idle turn, whatever the time
    uint64 order;       // install order
    uint64 generation;  // changes with every install
  };

  Task* Find(const IIdleTask* task);
  const Task* Find(const IIdleTask* task) const;

  std::vector<Task> fTasks;
  uint64 fNextOrder = 0;
  uint64 fNextGeneration = 0;
};
