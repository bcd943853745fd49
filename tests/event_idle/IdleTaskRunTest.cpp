// The document idle task's runs: the idle flags it works under, the gates
// before it counts a run, the queue pass of every run, "idle" every 20th
// counted run, and the rhythm under the host's idle processing.
#include "IIdleTaskMgr.h"
#include "IdleTestHost.h"

namespace idletest {
namespace {

class IdleTaskRunTest : public IdleFixture {
 protected:
  void SetUp() override {
    IdleFixture::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(EngineAvailable()) << "the event translator or the document repository is missing";
  }
};

TEST_F(IdleTaskRunTest, NameIsTheTranslatableKey) { EXPECT_STREQ(fIdleTask->TaskName(), "0x90B50kZendrelIdleTaskKey"); }

TEST_F(IdleTaskRunTest, OnlyTheNormalIdleBitLetsARunWork) {
  Activate();
  const UID item = NewItem("modified");
  struct Case {
    uint32 flags;
    bool works;
  };
  const Case cases[] = {
      {0, true},
      {IIdleTask::kNormalIdle, true},
      {IIdleTask::kModalIdle, false},
      {IIdleTask::kNormalIdle | IIdleTask::kModalIdle, false},
      {IIdleTask::kMouseTracking, false},
      {IIdleTask::kNormalIdle | 0x80000000u, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flags);
    gRuns.clear();
    fMonitor->ScheduleEvent(item, item, kEventModified, WideString(), 0, kDefaultEventPriority);
    SessionClock::Advance(50);
    const int32 idleBefore = Task()->GetIdleRunCounter();
    const int32 fileBefore = Task()->GetFileCheckRunCounter();
    const uint32 answer = fIdleTask->RunTask(c.flags, nil);
    if (c.works) {
      EXPECT_EQ(answer, 50u);
      EXPECT_EQ(Count(item, kEventModified), 1);
      EXPECT_EQ(Task()->GetIdleRunCounter(), idleBefore + 1);
      EXPECT_EQ(Task()->GetFileCheckRunCounter(), fileBefore + 1);
    } else {
      EXPECT_EQ(answer, IIdleTask::kNextNormalIdle);
      EXPECT_EQ(Count(item, kEventModified), 0);
      EXPECT_EQ(Task()->GetIdleRunCounter(), idleBefore);
      EXPECT_EQ(Task()->GetFileCheckRunCounter(), fileBefore);
      // What stayed queued runs at the next normal run.
      EXPECT_EQ(fIdleTask->RunTask(IIdleTask::kNormalIdle, nil), 50u);
      EXPECT_EQ(Count(item, kEventModified), 1);
    }
  }
}

TEST_F(IdleTaskRunTest, BeforeTheDocumentWasFrontNothingRunsOrCounts) {
  ASSERT_FALSE(fWasLoadedAtStart) << "the host loaded the scripted plug-ins when the document opened";
  fMonitor->SetIdleTaskActive(1);
  const UID item = NewItem("modified,idle");
  fMonitor->ScheduleEvent(item, item, kEventModified, WideString(), 0, kDefaultEventPriority);
  RunTimes(45);
  EXPECT_TRUE(gRuns.empty());
  EXPECT_EQ(Task()->GetIdleRunCounter(), 0);
  EXPECT_EQ(Task()->GetFileCheckRunCounter(), 0);
}

TEST_F(IdleTaskRunTest, AnInactiveTaskNeitherPassesNorCounts) {
  Activate();
  fMonitor->SetIdleTaskActive(0);
  const UID item = NewItem("modified,idle");
  fMonitor->ScheduleEvent(item, item, kEventModified, WideString(), 0, kDefaultEventPriority);
  RunTimes(45);
  EXPECT_TRUE(gRuns.empty());
  EXPECT_EQ(Task()->GetIdleRunCounter(), 0);
  EXPECT_EQ(Task()->GetFileCheckRunCounter(), 0);

  fMonitor->SetIdleTaskActive(1);
  RunTimes(1);
  EXPECT_EQ(Count(item, kEventModified), 1);
  EXPECT_EQ(Task()->GetIdleRunCounter(), 1);
}

// Objects that carry the task without its neighbours: every run answers 50
// and counts nothing.
TEST_F(IdleTaskRunTest, MissingMonitorOrRepositoryMakesARunANoOp) {
  for (ClassID cls : {kTaskOnlyBoss, kTaskAndMonitorBoss}) {
    SCOPED_TRACE(cls.Get());
    const UID uid = fDB->NewUID(cls);
    InterfacePtr<IIdleTask> task(fDB, uid, IID_IZENDRELIDLETASK);
    ASSERT_TRUE(task);
    InterfacePtr<IZendrelMonitor> monitor(task, IID_IZENDRELMONITOR);
    if (monitor) {
      monitor->LoadScriptedPlugins();
      monitor->SetIdleTaskActive(1);
    }
    for (int32 i = 0; i < 25; ++i) EXPECT_EQ(task->RunTask(IIdleTask::kNormalIdle, nil), 50u);
    EXPECT_EQ(static_cast<ZendrelIdleTask*>(task.get())->GetIdleRunCounter(), 0);
    EXPECT_EQ(static_cast<ZendrelIdleTask*>(task.get())->GetFileCheckRunCounter(), 0);
  }
}

TEST_F(IdleTaskRunTest, EveryRunIsANonForcedPass) {
  Activate();
  const UID item = NewItem("modified*");
  fMonitor->ScheduleEvent(item, item, kEventModified, WideString(), 0, kDefaultEventPriority);
  RunTimes(1);
  EXPECT_EQ(Count(item, kEventModified), 1);

  // An open transaction holds the pass back; the run still counts.
  fMonitor->NotifyBeginTransaction();
  ASSERT_GT(fMonitor->GetTransactionLevel(), 0);
  fMonitor->ScheduleEvent(item, item, kEventModified, WideString(), 0, kDefaultEventPriority);
  RunTimes(3);
  EXPECT_EQ(Count(item, kEventModified), 1);
  EXPECT_EQ(Task()->GetIdleRunCounter(), 4);
  fMonitor->NotifyEndTransaction();
  RunTimes(1);
  EXPECT_EQ(Count(item, kEventModified), 2);

  // An event due later waits for its time.
  fMonitor->ScheduleEvent(item, item, kEventModified, W("-text"), 3000, kDefaultEventPriority);
  ASSERT_TRUE(fMonitor->IsEventScheduled(item, item, kEventModified, W("-text")));
  RunTimes(59);
  EXPECT_EQ(Count(item, kEventModified), 2);
  RunTimes(2);
  EXPECT_EQ(Count(item, kEventModified), 3);
}

TEST_F(IdleTaskRunTest, IdleGoesToIdleProcessorsEveryTwentiethRunAndRunsAtTheNext) {
  Activate();
  const UID first = NewItem("idle");
  const UID other = NewItem("modified");
  const UID second = NewItem("idle,fileChanged");
  RunTimes(19);
  EXPECT_TRUE(fMonitor->NoScheduledEvents());
  RunTimes(1);
  EXPECT_EQ(Task()->GetIdleRunCounter(), 0);
  EXPECT_TRUE(fMonitor->IsEventScheduled(first, first, kEventIdle, WideString()));
  EXPECT_TRUE(fMonitor->IsEventScheduled(second, second, kEventIdle, WideString()));
  EXPECT_FALSE(fMonitor->IsEventScheduled(other, other, kEventIdle, WideString()));
  EXPECT_TRUE(gRuns.empty());

  RunTimes(1);
  ASSERT_EQ(gRuns.size(), 2u);
  EXPECT_EQ(gRuns[0].target, first);
  EXPECT_EQ(gRuns[1].target, second);
  for (const LoggedRun& r : gRuns) {
    EXPECT_EQ(r.eventID, kEventIdle);
    EXPECT_EQ(r.sources, std::vector<UID>{r.target});  // the item is its own source
  }

  RunTimes(19);
  EXPECT_EQ(gRuns.size(), 2u);
  RunTimes(1);
  EXPECT_EQ(Count(first, kEventIdle), 2);
  EXPECT_EQ(Count(second, kEventIdle), 2);
  EXPECT_EQ(Count(other, kEventIdle), 0);
}

TEST_F(IdleTaskRunTest, CountersSurviveUninstallAndReinstall) {
  Activate();
  const UID item = NewItem("idle");
  RunTimes(12);
  fIdleTask->UninstallTask();
  fIdleTask->InstallTask(0);
  EXPECT_EQ(Task()->GetIdleRunCounter(), 12);
  EXPECT_EQ(Task()->GetFileCheckRunCounter(), 2);
  RunTimes(9);
  EXPECT_EQ(Count(item, kEventIdle), 1);
}

// Under the host's idle processing the task is due again 50 ms after each
// run (and a little more, as every read of the session clock moves it on),
// so "idle" comes about once a second; a modal idle turn leaves the task
// installed for the next normal one.
TEST_F(IdleTaskRunTest, IdleAboutOncePerSecondUnderTheHostsIdleProcessing) {
  Activate();
  const UID item = NewItem("idle");
  InterfacePtr<IIdleTaskMgr> manager(GetExecutionContextSession(), IID_IIDLETASKMGR);
  ASSERT_TRUE(manager);
  fIdleTask->InstallTask(0);
  for (int32 ms = 0; ms <= 2150; ++ms) {
    manager->RunIdle(IIdleTask::kNormalIdle);
    if (ms == 990) {
      EXPECT_EQ(Count(item, kEventIdle), 0);
    } else if (ms == 1100) {
      EXPECT_EQ(Count(item, kEventIdle), 1);
    }
    SessionClock::Advance(1);
  }
  EXPECT_EQ(Count(item, kEventIdle), 2);

  const int32 counted = Task()->GetIdleRunCounter();
  SessionClock::Advance(50);
  manager->RunIdle(IIdleTask::kModalIdle);
  EXPECT_TRUE(fIdleTask->IsInstalled());
  EXPECT_EQ(Task()->GetIdleRunCounter(), counted);
  manager->RunIdle(IIdleTask::kNormalIdle);
  EXPECT_EQ(Task()->GetIdleRunCounter(), counted + 1);
}

}  // namespace
}  // namespace idletest
