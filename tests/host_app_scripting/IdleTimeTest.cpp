// Virtual idle time: IdleTime and `app.idle(ms)` let exactly the asked-for
// span pass, running each task when it falls due.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CIdleTask.h"
#include "CreateObject.h"
#include "IdleTime.h"
#include "InterfacePtr.h"
#include "PlugInDefinition.h"
#include "SessionClock.h"
#include "ZZHost.h"
#include "scripting/JavaScriptManager.h"

namespace {

// Checks virtual idle time with a linked plug-in whose tasks log when they run. A test installs
// tasks through NewTask, lets time pass through IdleTime or a script's app.idle, and compares the
// logged times with fStart. Times are whole virtual milliseconds, so nothing here waits for the
// real clock.
constexpr PluginID kPluginID = 0x7E1E;
constexpr ClassID kTaskBoss = 0x7E1E01;
constexpr ImplementationID kTaskImpl = 0x7E1E01;

// A task that records the virtual time of every run and asks to run again
// `fEvery` ms later (kEndOfTime: once).
class RecordingTask : public CIdleTask {
 public:
  explicit RecordingTask(IPMUnknown* boss) : CIdleTask(boss) {}
  uint32 fEvery = kEndOfTime;
  std::vector<uint64> fRunsAtMs;
  uint32 RunTask(uint32, IdleTimer*) override {
    // The clock counts 10000 ticks to the millisecond. The integer division drops stray ticks:
    // 3000007 ticks after the start still read as 300.
    fRunsAtMs.push_back((SessionClock::Peek() - SessionClock::kVirtualStart) / 10000);
    return fEvery;
  }
  const char* TaskName() override { return "RecordingTask"; }
};

PlugInDefinition MakePlugIn() {
  PlugInDefinition def;
  def.pluginID = kPluginID;
  def.name = "IdleTimeTests";
  def.version = "1";
  def.factories = {ZZMakeFactory<RecordingTask>(kTaskImpl, "RecordingTask")};
  def.bosses = {{kTaskBoss, "kTaskBoss", kInvalidClass, {{IID_IIDLETASK, kTaskImpl}}}};
  return def;
}

class IdleTimeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fDef = MakePlugIn();
    ZZHostOptions options;
    options.linkedPlugIns = {&fDef};
    std::string error;
    ASSERT_TRUE(ZZHost::Start(options, &error)) << error;
    // Reset comes after Start, so time used while starting the host does not count; fStart is then
    // measured rather than taken to be zero.
    SessionClock::Reset();
    fStart = (SessionClock::Peek() - SessionClock::kVirtualStart) / 10000;
  }
  void TearDown() override {
    fTasks.clear();
    ZZHost::Shutdown();
  }

  RecordingTask* NewTask(uint32 delayMs, uint32 every = IIdleTask::kEndOfTime) {
    IPMUnknown* t = CreateObject(kTaskBoss, IID_IIDLETASK);
    // The pointer was asked for as IID_IIDLETASK, so the cast goes through IIdleTask before it
    // reaches the concrete class.
    InterfacePtr<RecordingTask> task(static_cast<RecordingTask*>(static_cast<IIdleTask*>(t)));
    // Set before the task is installed, so that even its first run returns the right interval.
    task->fEvery = every;
    task->InstallTask(delayMs);
    // This reference keeps the returned raw pointer valid until TearDown, also after the task's
    // last run.
    fTasks.push_back(task);
    return task.get();
  }
  uint64 Elapsed() const { return (SessionClock::Peek() - SessionClock::kVirtualStart) / 10000 - fStart; }
  // Answers the error text, empty when the script ran without error.
  std::string Run(const std::string& text) {
    std::string error;
    JavaScriptManager::Get()->RunText("main", text, false, false, nullptr, &error);
    return error;
  }

  PlugInDefinition fDef;
  std::vector<InterfacePtr<RecordingTask>> fTasks;
  uint64 fStart = 0;
};

TEST_F(IdleTimeTest, TaskRunsOnlyOnceItsDelayHasPassed) {
  RecordingTask* task = NewTask(300);
  ASSERT_TRUE(IdleTime::Pass(299));
  EXPECT_TRUE(task->fRunsAtMs.empty());
  ASSERT_TRUE(IdleTime::Pass(1));
  ASSERT_EQ(task->fRunsAtMs.size(), 1u);
  EXPECT_EQ(task->fRunsAtMs[0] - fStart, 300u);
}

TEST_F(IdleTimeTest, RepeatingTaskRunsAtEachDueTimeAndTheClockStopsAtTheSpan) {
  RecordingTask* task = NewTask(0, 100);
  ASSERT_TRUE(IdleTime::Pass(350));
  std::vector<uint64> at;
  for (uint64 ms : task->fRunsAtMs) at.push_back(ms - fStart);
  // Due times are 0, 100, 200 and 300; the next, 400, lies past the span of 350.
  EXPECT_EQ(at, (std::vector<uint64>{0, 100, 200, 300}));
  // Reads of the clock move it by a tick each, never by a millisecond.
  EXPECT_EQ(Elapsed(), 350u);
}

TEST_F(IdleTimeTest, ScriptIdleLetsTimePass) {
  RecordingTask* task = NewTask(500);
  // 499.9 must not be rounded up to 500, or the task would run too early. The extra millisecond
  // reaches 500 even if the fraction was dropped.
  EXPECT_EQ(Run("app.idle(499.9);"), "");
  EXPECT_TRUE(task->fRunsAtMs.empty());
  EXPECT_EQ(Run("app.idle(1);"), "");
  EXPECT_EQ(task->fRunsAtMs.size(), 1u);
}

TEST_F(IdleTimeTest, ScriptIdleRefusesBadSpansWithoutPassingTime) {
  // The delay is short, so time leaking from a refused call would soon show as a run.
  RecordingTask* task = NewTask(10);
  for (const char* call : {"app.idle()", "app.idle(-5)", "app.idle('x')", "app.idle(NaN)", "app.idle(1e15)"}) {
    SCOPED_TRACE(call);
    EXPECT_NE(Run(call), "");
  }
  EXPECT_TRUE(task->fRunsAtMs.empty());
  EXPECT_EQ(Elapsed(), 0u);
  EXPECT_FALSE(IdleTime::Pass(-1));
  EXPECT_FALSE(IdleTime::Pass(IdleTime::kMaxSpanMs + 1));
}

TEST_F(IdleTimeTest, RunUntilQuietStopsAtTheBoundForATaskThatAlwaysAsksAgain) {
  RecordingTask* once = NewTask(40);
  RecordingTask* forever = NewTask(0, 1000);
  ASSERT_TRUE(IdleTime::RunUntilQuiet(5000));
  EXPECT_EQ(once->fRunsAtMs.size(), 1u);
  // The bound is inclusive: 5000 / 1000 + 1 = 6 runs.
  EXPECT_EQ(forever->fRunsAtMs.size(), 6u);  // at 0, 1000, ..., 5000
  EXPECT_LE(Elapsed(), 5000u);
}

}  // namespace
