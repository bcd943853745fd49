// The command processor and undo history: processing, nesting, failure and
// the global error code, interceptors, sequences, scheduling and undo/redo in
// the build's host version (command Undo/Redo or images).
#include <gtest/gtest.h>

#include <memory>

#include "CmdUtils.h"
#include "CommandTestClasses.h"
#include "ErrorUtils.h"
#include "ICommandInterceptor.h"
#include "ICommandProcessor.h"
#include "ICommandSequence.h"
#include "IIdleTask.h"
#include "IIdleTaskMgr.h"
#include "ISession.h"
#include "IUndoHistory.h"
#include "InterfacePtr.h"
#include "SessionClock.h"
#include "ZZHost.h"
#include "database/DataBase.h"

using namespace cmdtest;

namespace {

// An interceptor that holds the commands of one class on one path.
class Interceptor final : public ICommandInterceptor {
 public:
  // The default matches no command the tests make, so a new interceptor holds nothing until a test
  // sets a class.
  ClassID fHoldClass = kInvalidClass;
  // True holds on the processing path, false at immediate execution; the other path lets the
  // command through.
  bool fHoldProcess = true;
  int32 fAsked = 0;
  int32 fInstalled = 0;

  IPMUnknown* QueryInterface(PMIID) const override { return nil; }
  // Reference counts are ignored because the tests keep the interceptor on the stack. It must be
  // deinstalled before it goes out of scope, or the processor would keep a dangling pointer.
  void AddRef() const override {}
  void Release() const override {}

  // Path and class must both match. With fHoldProcess true and fHoldClass kSetValueCmdBoss, a
  // SetValue command is held when processed, while a Nest command passes and so does any command
  // at immediate execution.
  InterceptResult Decide(ICommand* cmd, bool processPath) {
    ++fAsked;
    return processPath == fHoldProcess && cmd->GetClass() == fHoldClass ? kCmdHandled : kCmdNotHandled;
  }
  InterceptResult InterceptProcessCommand(ICommand* cmd) override { return Decide(cmd, true); }
  InterceptResult InterceptScheduleCommand(ICommand*) override { return kCmdNotHandled; }
  InterceptResult InterceptExecuteDynamic(ICommand*) override { return kCmdNotHandled; }
#if !ZZ_HOST_CS3
  InterceptResult InterceptUndoDynamic(ICommand*) override { return kCmdNotHandled; }
  InterceptResult InterceptRedoDynamic(ICommand*) override { return kCmdNotHandled; }
  InterceptResult InterceptUndoImmediate(ICommand*) override { return kCmdNotHandled; }
  InterceptResult InterceptRedoImmediate(ICommand*) override { return kCmdNotHandled; }
#endif
  InterceptResult InterceptExecuteImmediate(ICommand* cmd) override { return Decide(cmd, false); }
  // Goes up on install and down on deinstall, so 1 means installed once and 0 means the calls
  // balance.
  void InstallSelf() override { ++fInstalled; }
  void DeinstallSelf() override { --fInstalled; }
};

// Gives each test a running host, a new database with two items, and the session's undo history
// and command processor. Most tests change both items through Set and read them back through
// Value, so a command that reached just one of them would be noticed.
class CommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SessionClock::Reset();
    gNotified.clear();
    fDef = MakePlugIn();
    ZZHostOptions options;
    options.linkedPlugIns = {&fDef};
    std::string error;
    ASSERT_TRUE(ZZHost::Start(options, &error)) << error;
    // The database needs the item boss from fDef, so it is created only after the host has started
    // with that plug-in.
    fDB = DataBase::CreateNew(kItemBoss, &error);
    ASSERT_TRUE(fDB) << error;
    fA = fDB->NewUID(kItemBoss);
    fB = fDB->NewUID(kItemBoss);
    fHistory.reset(static_cast<IUndoHistory*>(GetExecutionContextSession()->QueryInterface(IID_IUNDOHISTORY)));
    ASSERT_TRUE(fHistory);
    fProcessor.reset(
        static_cast<ICommandProcessor*>(GetExecutionContextSession()->QueryInterface(IID_ICOMMANDPROCESSOR)));
    ASSERT_TRUE(fProcessor);
  }
  void TearDown() override {
    // The history lets go of the database before the database is destroyed, since its steps refer
    // to it. The check is needed because TearDown also runs when SetUp stopped early.
    if (fHistory) fHistory->ForgetDataBase(fDB.get());
    fHistory.reset();
    fProcessor.reset();
    // The database goes before Shutdown, while the host that made its objects is still up.
    fDB.reset();
    ZZHost::Shutdown();
  }

  int32 Value(UID uid, PMIID which = IID_IVALUE) {
    InterfacePtr<IValue> v(fDB.get(), uid, which);
    // -999 stands for an object or interface that is not there; no test stores that value, so it
    // cannot pass for a real one.
    return v ? v->Get() : -999;
  }
  // Hands the value to whichever command type can take it; a command of another type is returned
  // with just its item list set.
  InterfacePtr<ICommand> Make(ClassID cls, int32 value, UIDList items) {
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(cls));
    if (auto* s = AsSetValue(cmd)) s->fNew = value;
    if (auto* n = dynamic_cast<NestCmd*>(static_cast<Command*>(cmd.get()))) n->fNew = value;
    cmd->SetItemList(items);
    return cmd;
  }
  UIDList Items() {
    UIDList l(fDB.get());
    l.Append(fA);
    l.Append(fB);
    return l;
  }
  ErrorCode Set(int32 value, ClassID cls = kSetValueCmdBoss) {
    InterfacePtr<ICommand> cmd = Make(cls, value, Items());
    // The command is released on return, so undo and redo in the tests depend on what the history
    // itself keeps.
    return CmdUtils::ProcessCommand(cmd);
  }

  PlugInDefinition fDef;
  std::unique_ptr<DataBase> fDB;
  UID fA, fB;
  InterfacePtr<IUndoHistory> fHistory;
  InterfacePtr<ICommandProcessor> fProcessor;
};

TEST_F(CommandsTest, CreateCommandAnswersNilForUnknownOrNonCommandClass) {
  // The first class is registered nowhere; the second is a real boss but not a command. Both give
  // nil instead of a half-usable object.
  EXPECT_EQ(CmdUtils::CreateCommand(ClassID(0x7E00FF)), nil);
  EXPECT_EQ(CmdUtils::CreateCommand(kItemBoss), nil);
  InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kSetValueCmdBoss));
  ASSERT_TRUE(cmd);
  EXPECT_EQ(cmd->GetClass(), kSetValueCmdBoss);
  EXPECT_EQ(cmd->GetCommandState(), ICommand::kNotDone);
  EXPECT_EQ(cmd->GetUndoability(), ICommand::kRegularUndo);
  EXPECT_TRUE(cmd->GetItemList()->IsEmpty());
  EXPECT_EQ(CmdUtils::ProcessCommand(nil), kCommandInvalidError);
}

TEST_F(CommandsTest, ProcessRunsDoThenNotifiesDoneAndUndoRedoRestore) {
  ASSERT_EQ(Set(5), kSuccess);
  EXPECT_EQ(Value(fA), 5);
  EXPECT_EQ(Value(fB), 5);
  ASSERT_EQ(gNotified.size(), 1u);
  EXPECT_EQ(gNotified[0].state, ICommand::kDone);
  ASSERT_EQ(Set(9), kSuccess);
  EXPECT_EQ(fHistory->CountUndoSteps(fDB.get()), 2);
  EXPECT_EQ(fHistory->GetUndoName(fDB.get()).GetUTF8String(), "SetValue");

  gNotified.clear();
  // The values go 0, 5, 9 on the way up. Two undos lead back through 5 to 0, the third finds no
  // step and fails, and the redo brings 5 again.
  ASSERT_EQ(fHistory->Undo(fDB.get()), kSuccess);
  EXPECT_EQ(Value(fA), 5);
  ASSERT_EQ(fHistory->Undo(fDB.get()), kSuccess);
  EXPECT_EQ(Value(fA), 0);
  EXPECT_EQ(Value(fB), 0);
  EXPECT_EQ(fHistory->Undo(fDB.get()), kFailure);
  ASSERT_EQ(fHistory->Redo(fDB.get()), kSuccess);
  EXPECT_EQ(Value(fB), 5);
  // Four calls but three entries: the refused Undo notified nobody.
  ASSERT_EQ(gNotified.size(), 3u);
  EXPECT_EQ(gNotified[0].state, ICommand::kUndone);
  EXPECT_EQ(gNotified[1].state, ICommand::kUndone);
  EXPECT_EQ(gNotified[2].state, ICommand::kRedone);

  // A new step clears what could be redone.
  ASSERT_EQ(fHistory->CountRedoSteps(fDB.get()), 1);
  // This step is filed on top of the redone 5, so undoing it must give 5 and not 0.
  ASSERT_EQ(Set(7), kSuccess);
  EXPECT_EQ(fHistory->CountRedoSteps(fDB.get()), 0);
  EXPECT_EQ(fHistory->Redo(fDB.get()), kFailure);
  // Do, Undo, Redo, Undo ends where it began.
  ASSERT_EQ(fHistory->Undo(fDB.get()), kSuccess);
  ASSERT_EQ(fHistory->Redo(fDB.get()), kSuccess);
  ASSERT_EQ(fHistory->Undo(fDB.get()), kSuccess);
  EXPECT_EQ(Value(fA), 5);
}

TEST_F(CommandsTest, FailingCommandIsRolledBackAndItsCodeClearedAfterOutermostProcessing) {
  ASSERT_EQ(Set(3), kSuccess);
  gNotified.clear();
  // The command reports failure, yet the value stays 3 and no step is added, so whatever its Do
  // changed has been rolled back.
  EXPECT_EQ(Set(8, kFailCmdBoss), kFailure);
  EXPECT_TRUE(gNotified.empty());  // no DoNotify for a failed Do
  // The failure is returned to the caller and also cleared from the global code once the outermost
  // command ends. A code left standing would make the following Set fail.
  EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), kSuccess);
  EXPECT_EQ(Value(fA), 3);
  EXPECT_EQ(fHistory->CountUndoSteps(fDB.get()), 1);
  // The code never blocks the next command.
  EXPECT_EQ(Set(4), kSuccess);
  EXPECT_EQ(Value(fA), 4);
}

TEST_F(CommandsTest, NestedCommandsBelongToTheOuterStep) {
  InterfacePtr<ICommand> nest = Make(kNestCmdBoss, 6, Items());
  ASSERT_EQ(CmdUtils::ProcessCommand(nest), kSuccess);
  EXPECT_EQ(gLevelInDo, 1);
  EXPECT_EQ(gDepthInDo, 1);
  EXPECT_EQ(gInnerResult, kSuccess);
  EXPECT_EQ(Value(fA), 6);
  // Two commands ran, but the inner one files no step of its own; the step carries the outer
  // command's name.
  EXPECT_EQ(fHistory->CountUndoSteps(fDB.get()), 1);
  EXPECT_EQ(fHistory->GetUndoName(fDB.get()).GetUTF8String(), "Nest");
  // Level 0 shows that processing left no transaction open behind it.
  EXPECT_EQ(fDB->GetTransactionLevel(), 0);
  ASSERT_EQ(fHistory->Undo(fDB.get()), kSuccess);
  EXPECT_EQ(Value(fA), 0);
  ASSERT_EQ(fHistory->Redo(fDB.get()), kSuccess);
  EXPECT_EQ(Value(fA), 6);
}

TEST_F(CommandsTest, FailedNestedCommandFailsTheOuterUntilTheOutermostEnds) {
  InterfacePtr<ICommand> nest = Make(kNestCmdBoss, 6, Items());
  static_cast<NestCmd*>(static_cast<Command*>(nest.get()))->fFailInner = true;
  // The outer command does nothing wrong itself; the inner failure is enough to fail it, to undo
  // both and to leave its state at kNotDone, as if it had never run.
  EXPECT_EQ(CmdUtils::ProcessCommand(nest), kFailure);
  EXPECT_EQ(gInnerResult, kFailure);
  EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), kSuccess);
  EXPECT_EQ(Value(fA), 0);
  EXPECT_EQ(fHistory->CountUndoSteps(fDB.get()), 0);
  EXPECT_EQ(nest->GetCommandState(), ICommand::kNotDone);
}

TEST_F(CommandsTest, SequenceIsOneUndoStepWithItsName) {
  ICommandSequence* seq = CmdUtils::BeginCommandSequence();
  ASSERT_TRUE(seq);
  seq->SetName(PMString("Pass"));
  // Despite this setting the sequence becomes a step of its own, because it holds regular SetValue
  // commands. The sequence of auto-undo commands further down joins an existing step instead.
  seq->SetUndoability(ICommand::kAutoUndoSequence);
  ASSERT_EQ(Set(1), kSuccess);
  ICommandSequence* inner = CmdUtils::BeginCommandSequence();
  ASSERT_EQ(Set(2), kSuccess);
  // Closing the inner sequence files nothing, since the outer one is still open.
  EXPECT_EQ(CmdUtils::EndCommandSequence(inner), kSuccess);
  ASSERT_EQ(Set(3), kSuccess);
  EXPECT_EQ(fHistory->CountUndoSteps(fDB.get()), 0);  // nothing filed while open
  EXPECT_EQ(CmdUtils::EndCommandSequence(seq), kSuccess);
  EXPECT_EQ(fHistory->CountUndoSteps(fDB.get()), 1);
  EXPECT_EQ(fHistory->GetUndoName(fDB.get()).GetUTF8String(), "Pass");
  // One undo skips the intermediate values 2 and 1 and returns to 0; one redo goes straight to 3.
  ASSERT_EQ(fHistory->Undo(fDB.get()), kSuccess);
  EXPECT_EQ(Value(fA), 0);
  ASSERT_EQ(fHistory->Redo(fDB.get()), kSuccess);
  EXPECT_EQ(Value(fA), 3);
  EXPECT_EQ(CmdUtils::EndCommandSequence(nil), kFailure);
}

TEST_F(CommandsTest, FailedCommandInSequenceIsRolledBackAloneAndAbortRollsBackAll) {
  ICommandSequence* seq = CmdUtils::BeginCommandSequence();
  ASSERT_EQ(Set(1), kSuccess);
  // Inside a sequence a failure undoes just the failed command: the value stays at the 1 set
  // before it, and the sequence still files its step.
  EXPECT_EQ(Set(5, kFailCmdBoss), kFailure);
  EXPECT_EQ(Value(fA), 1);
  CmdUtils::EndCommandSequence(seq);
  EXPECT_EQ(fHistory->CountUndoSteps(fDB.get()), 1);

  ICommandSequence* aborted = CmdUtils::BeginCommandSequence();
  ASSERT_EQ(Set(2), kSuccess);
  ASSERT_EQ(Set(3), kSuccess);
  // Both commands of the sequence are rolled back, so 3 returns to 1, not to 2, and no step is
  // filed beside the earlier one.
  CmdUtils::AbortCommandSequence(aborted);
  EXPECT_EQ(Value(fA), 1);
  EXPECT_EQ(fHistory->CountUndoSteps(fDB.get()), 1);
}

TEST_F(CommandsTest, AutoUndoCommandJoinsTheNewestStepAndSequenceOfAutoOnlyJoinsToo) {
  InterfacePtr<ICommand> alone = Make(kSetScratchCmdBoss, 4, Items());
  ASSERT_EQ(CmdUtils::ProcessCommand(alone), kSuccess);
  // There is no step the command could join, so its change stands but cannot be undone by itself.
  EXPECT_EQ(fHistory->CountUndoSteps(fDB.get()), 0);  // nothing to join: not undoable
  EXPECT_EQ(Value(fA, IID_ISCRATCH), 4);

  ASSERT_EQ(Set(1), kSuccess);
  InterfacePtr<ICommand> scratch = Make(kSetScratchCmdBoss, 9, Items());
  ASSERT_EQ(CmdUtils::ProcessCommand(scratch), kSuccess);
  ICommandSequence* seq = CmdUtils::BeginCommandSequence();
  seq->SetUndoability(ICommand::kAutoUndoSequence);
  InterfacePtr<ICommand> scratch2 = Make(kSetScratchCmdBoss, 11, Items());
  ASSERT_EQ(CmdUtils::ProcessCommand(scratch2), kSuccess);
  CmdUtils::EndCommandSequence(seq);
  EXPECT_EQ(fHistory->CountUndoSteps(fDB.get()), 1);
  // The single step now holds the value 1 and the scratch changes 9 and 11. Undo therefore takes
  // the value to 0 and the scratch to 4, and redo goes straight to 11; the 9 in between is not
  // seen again.
  ASSERT_EQ(fHistory->Undo(fDB.get()), kSuccess);
  EXPECT_EQ(Value(fA), 0);
  EXPECT_EQ(Value(fA, IID_ISCRATCH), 4);  // the shadow from before the step
  ASSERT_EQ(fHistory->Redo(fDB.get()), kSuccess);
  EXPECT_EQ(Value(fA, IID_ISCRATCH), 11);
  EXPECT_EQ(Value(fB), 1);
}

TEST_F(CommandsTest, SnapshotImplementationWithoutShadowUndoesToItsFreshState) {
  ASSERT_EQ(Set(1), kSuccess);
  ICommandSequence* seq = CmdUtils::BeginCommandSequence();
  ASSERT_EQ(Set(2), kSuccess);
  InterfacePtr<ICommand> scratch = Make(kSetScratchCmdBoss, 7, Items());
  ASSERT_EQ(CmdUtils::ProcessCommand(scratch), kSuccess);
  CmdUtils::EndCommandSequence(seq);
  ASSERT_EQ(fHistory->Undo(fDB.get()), kSuccess);
  // The scratch was first written inside the undone step, so there is no earlier content to return
  // to and it reads 0. The value has an earlier step and returns to 1.
  EXPECT_EQ(Value(fA, IID_ISCRATCH), 0);
  EXPECT_EQ(Value(fA), 1);
}

TEST_F(CommandsTest, CreatedObjectIsDeletedByUndoAndBroughtBackByRedo) {
  InterfacePtr<ICommand> create(CmdUtils::CreateCommand(kCreateCmdBoss));
  create->SetTarget(UIDRef(fDB.get(), fDB->GetRootUID()));
  ASSERT_EQ(CmdUtils::ProcessCommand(create), kSuccess);
  // Read after processing, because the object comes into being only when the command runs.
  UID made = static_cast<CreateCmd*>(static_cast<Command*>(create.get()))->fMade;
  ASSERT_TRUE(fDB->IsValidUID(made));
  ASSERT_EQ(fHistory->Undo(fDB.get()), kSuccess);
  // Undo makes the UID invalid, but the object must be kept somewhere while a redo can still bring
  // it back.
  EXPECT_FALSE(fDB->IsValidUID(made));
  ASSERT_EQ(fHistory->Redo(fDB.get()), kSuccess);
  EXPECT_TRUE(fDB->IsValidUID(made));
  // Undone again, then a new step: the object can never come back and goes.
  ASSERT_EQ(fHistory->Undo(fDB.get()), kSuccess);
  ASSERT_EQ(Set(2), kSuccess);
  // The new step has cleared the redo, so the object is gone entirely: it is no longer even listed
  // as deleted, and its UID leads to no boss.
  EXPECT_FALSE(fDB->IsDeletedUID(made));
  EXPECT_EQ(fDB->GetBoss(made), nil);
}

TEST_F(CommandsTest, InterceptorHoldingProcessDropsTheCommandAndZeroLetsItRun) {
  Interceptor icpt;
  icpt.fHoldClass = kSetValueCmdBoss;
  fProcessor->InstallInterceptor(&icpt);
  EXPECT_EQ(icpt.fInstalled, 1);
  // A held command is dropped, not postponed: the value stays 0, nobody is notified, and it does
  // not run later when the interceptor is removed.
  EXPECT_EQ(Set(5), kCommandHeldError);
  EXPECT_EQ(Value(fA), 0);
  EXPECT_TRUE(gNotified.empty());
  // The item list is empty because only the result codes matter here.
  InterfacePtr<ICommand> nest = Make(kNestCmdBoss, 6, UIDList(fDB.get()));
  // Another class goes through (the interceptor answered 0), though its inner
  // command is held.
  EXPECT_EQ(CmdUtils::ProcessCommand(nest), kSuccess);
  // Being held is not a failure of the outer command, unlike an inner command that fails, which
  // takes the outer one down with it.
  EXPECT_EQ(gInnerResult, kCommandHeldError);
  fProcessor->DeinstallInterceptor(&icpt);
  EXPECT_EQ(icpt.fInstalled, 0);
  EXPECT_EQ(Set(5), kSuccess);
  EXPECT_EQ(Value(fA), 5);
}

TEST_F(CommandsTest, ScheduledCommandsRunAtIdleByPriorityAndHeldOnesAreDropped) {
  // Both commands write the same item, so the final value tells which ran last. The one with
  // priority 0 is scheduled first and still runs second, which rules out order of arrival.
  InterfacePtr<ICommand> quit = Make(kSetValueCmdBoss, 30, UIDList(fDB.get(), fA));
  InterfacePtr<ICommand> save = Make(kSetValueCmdBoss, 10, UIDList(fDB.get(), fA));
  ASSERT_EQ(CmdUtils::ScheduleCommand(quit, 0), kSuccess);
  ASSERT_EQ(CmdUtils::ScheduleCommand(save, 1), kSuccess);
  EXPECT_EQ(fProcessor->CountScheduledCmds(), 2);
  // Scheduling alone changes nothing; the commands wait for idle time.
  EXPECT_EQ(Value(fA), 0);
  InterfacePtr<IIdleTaskMgr> idle(
      static_cast<IIdleTaskMgr*>(GetExecutionContextSession()->QueryInterface(IID_IIDLETASKMGR)));
  ASSERT_TRUE(idle);
  idle->RunIdle(IIdleTask::kNormalIdle);
  EXPECT_EQ(fProcessor->CountScheduledCmds(), 0);
  EXPECT_EQ(Value(fA), 30);  // priority 1 ran first, then 0
  // The two commands ran in one idle pass but remain separate undo steps.
  EXPECT_EQ(fHistory->CountUndoSteps(fDB.get()), 2);

  Interceptor icpt;
  icpt.fHoldClass = kSetValueCmdBoss;
  icpt.fHoldProcess = false;  // holds at execution
  fProcessor->InstallInterceptor(&icpt);
  // Scheduling succeeds because the interceptor lets that path through; it steps in when the
  // command is about to execute.
  ASSERT_EQ(CmdUtils::ScheduleCommand(save, 1), kSuccess);
  CmdUtils::ProcessScheduledCmds(0);
  // The held command leaves the queue without running: the count is 0 and the value stays 30
  // instead of becoming 10.
  EXPECT_EQ(fProcessor->CountScheduledCmds(), 0);
  EXPECT_EQ(Value(fA), 30);
  fProcessor->DeinstallInterceptor(&icpt);
}

TEST_F(CommandsTest, ForgottenDataBaseHasNoHistory) {
  ASSERT_EQ(Set(5), kSuccess);
  fHistory->ForgetDataBase(fDB.get());
  EXPECT_EQ(fHistory->CountUndoSteps(fDB.get()), 0);
  EXPECT_EQ(fHistory->Undo(fDB.get()), kFailure);
  // Forgetting drops the old steps but does not shut the database out; the next command starts a
  // new history with one step.
  ASSERT_EQ(Set(6), kSuccess);
  EXPECT_EQ(fHistory->CountUndoSteps(fDB.get()), 1);
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // The result becomes the exit code, so a failed test makes the program report failure.
  return RUN_ALL_TESTS();
}
