// Subjects and observers, command states seen by observers, document signals
// through responder services, and idle tasks on the virtual session clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CIdleTask.h"
#include "CObserver.h"
#include "CResponder.h"
#include "CmdUtils.h"
#include "Command.h"
#include "CreateObject.h"
#include "IDocumentSignalData.h"
#include "IIdleTaskMgr.h"
#include "ISession.h"
#include "ISignalMgr.h"
#include "ISubject.h"
#include "IUndoHistory.h"
#include "InterfacePtr.h"
#include "PlugInDefinition.h"
#include "SessionClock.h"
#include "ZZHost.h"
#include "commands/CommandAreaIDs.h"
#include "database/DataBase.h"
#include "notify/DocumentSignals.h"

namespace {

// The constants below reuse numbers across kinds of ID: 0x7D0001 is both an interface ID and a
// class ID. That is no clash because PMIID and ClassID are separate kinds, but within one kind a
// value must stay unique.
constexpr PluginID kPluginID = 0x7D00;
constexpr PMIID IID_ITESTOBSERVER = 0x7D0001;
constexpr PMIID IID_ITESTTASK = 0x7D0002;
// No interface stands behind the two protocol IDs. They serve purely as keys that decide which
// attached observers a Change reaches.
constexpr PMIID kProtoA = 0x7D0010;
constexpr PMIID kProtoB = 0x7D0011;
constexpr ImplementationID kObserverImpl = 0x7D01;
constexpr ImplementationID kResponderImpl = 0x7D02;
constexpr ImplementationID kTaskImpl = 0x7D03;
constexpr ImplementationID kNotifyCmdImpl = 0x7D04;
constexpr ClassID kSubjectBoss = 0x7D0001;
constexpr ClassID kObserverBoss = 0x7D0002;
constexpr ClassID kResponderBoss = 0x7D0003;
constexpr ClassID kTaskBoss = 0x7D0004;
constexpr ClassID kNotifyCmdBoss = 0x7D0005;

// The state is copied at the moment of delivery because one command passes through several states.
// It stays -1 when the change came without a command.
struct Seen {
  std::string who;
  uint32 change;
  uint32 protocol;
  int32 state;
};
// Global because the host builds the observers through a factory, which gives a test no way to
// pass in its own log. It outlives each test, so SetUp clears it.
std::vector<Seen> gSeen;

// Records what it sees; on request detaches another observer (or itself)
// during Update.
class TestObserver : public CObserver {
 public:
  // The ID given to the base is the one MakePlugIn binds this class under, and the one the attach
  // and detach calls here pass.
  explicit TestObserver(IPMUnknown* boss) : CObserver(boss, IID_ITESTOBSERVER) {}
  std::string fName;
  // When nil, the detach goes to whichever subject is notifying.
  ISubject* fDetachFrom = nil;
  // A plain pointer without a reference, so the test must keep that observer alive until the
  // Update has run.
  IObserver* fDetach = nil;
  PMIID fDetachProtocol;

  void Update(const ClassID& change, ISubject* subject, const PMIID& protocol, void* changedBy) override {
    int32 state = -1;
    // A void pointer carries no type, so this cast is valid only if the sender passed exactly an
    // ICommand pointer. NotifyCmd::Broadcast converts to that type first, and the other tests pass
    // nil.
    if (changedBy) state = static_cast<ICommand*>(changedBy)->GetCommandState();
    gSeen.push_back({fName, change.Get(), protocol.Get(), state});
    // The event is logged before this point, so an observer that detaches itself still appears in
    // gSeen. Clearing fDetach before the call makes the request work once.
    if (fDetach) {
      IObserver* d = fDetach;
      fDetach = nil;
      (fDetachFrom ? fDetachFrom : subject)->DetachObserver(d, fDetachProtocol, IID_ITESTOBSERVER);
    }
  }
};

// Broadcasts on its target's subject before Do (state 0) and in DoNotify.
class NotifyCmd : public Command {
 public:
  explicit NotifyCmd(IPMUnknown* boss) : Command(boss) {}

 protected:
  void Broadcast() {
    // A target that offers no ISubject makes the broadcast do nothing, without an error.
    InterfacePtr<ISubject> subject(GetTarget(), IID_ISUBJECT);
    // The conversion to ICommand has to happen here, before the pointer becomes void. Observers
    // cast it back to ICommand, and with base classes involved the address of a NotifyCmd need not
    // be the same.
    if (subject) subject->Change(GetClass(), kProtoA, static_cast<ICommand*>(this));
  }
  void PreNotify() override { Broadcast(); }
  // Changes no data, yet the command still counts as an undo step: the test below undoes and
  // redoes it with kSuccess.
  void Do() override {}
  void DoNotify() override { Broadcast(); }
};

std::vector<std::pair<uint32, UIDRef>> gSignals;

class TestResponder : public CResponder {
 public:
  explicit TestResponder(IPMUnknown* boss) : CResponder(boss) {}
  void Respond(ISignalMgr* mgr) override {
    InterfacePtr<IDocumentSignalData> data(mgr, IID_IDOCUMENTSIGNALDATA);
    // A signal without document data is still logged, with an empty reference, so the number of
    // entries equals the number of Respond calls.
    gSignals.push_back({mgr->GetServiceID().Get(), data ? data->GetDocument() : UIDRef()});
  }
};

std::vector<std::string> gRuns;

class TestTask : public CIdleTask {
 public:
  explicit TestTask(IPMUnknown* boss) : CIdleTask(boss) {}
  std::string fName;
  // Milliseconds until the next run, handed back by RunTask on a normal idle call.
  uint32 fAnswer = 50;
  int32 fRuns = 0;
  uint32 fLastFlags = 0;
  uint32 RunTask(uint32 flags, IdleTimer*) override {
    ++fRuns;
    fLastFlags = flags;
    gRuns.push_back(fName);
    // On a call without the normal flag the run has already been counted and logged, but fAnswer
    // is ignored. The task asks to wait for the next normal idle instead.
    if (!(flags & kNormalIdle)) return kNextNormalIdle;
    return fAnswer;
  }
  const char* TaskName() override { return "TestTaskKey"; }
};

PlugInDefinition MakePlugIn() {
  PlugInDefinition def;
  def.pluginID = kPluginID;
  def.name = "NotifyTests";
  def.version = "1";
  def.factories = {ZZMakeFactory<TestObserver>(kObserverImpl, "TestObserver"),
                   ZZMakeFactory<TestResponder>(kResponderImpl, "TestResponder"),
                   ZZMakeFactory<TestTask>(kTaskImpl, "TestTask"),
                   ZZMakeFactory<NotifyCmd>(kNotifyCmdImpl, "NotifyCmd")};
  // Four of the five classes use factories from the list above. kHostSubjectImpl has none there,
  // since the host supplies that implementation.
  def.bosses = {{kSubjectBoss, "kSubjectBoss", kInvalidClass, {{IID_ISUBJECT, kHostSubjectImpl}}},
                {kObserverBoss, "kObserverBoss", kInvalidClass, {{IID_ITESTOBSERVER, kObserverImpl}}},
                {kResponderBoss, "kResponderBoss", kInvalidClass, {{IID_IRESPONDER, kResponderImpl}}},
                {kTaskBoss, "kTaskBoss", kInvalidClass, {{IID_ITESTTASK, kTaskImpl}}},
                {kNotifyCmdBoss, "kNotifyCmdBoss", kInvalidClass, {{IID_ICOMMAND, kNotifyCmdImpl}}}};
  // After-save is left out of the list, which is why raising that signal below reaches nobody.
  def.services = {{kResponderBoss, {kAfterOpenDocSignalResponderService, kBeforeCloseDocSignalResponderService}}};
  return def;
}

class NotifyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SessionClock::Reset();
    gSeen.clear();
    gSignals.clear();
    gRuns.clear();
    fDef = MakePlugIn();
    ZZHostOptions options;
    // The options carry a pointer, not a copy. The definition is therefore a fixture member, which
    // still exists when TearDown shuts the host down.
    options.linkedPlugIns = {&fDef};
    std::string error;
    ASSERT_TRUE(ZZHost::Start(options, &error)) << error;
    fSubject.reset(CreateObject2<ISubject>(kSubjectBoss));
    ASSERT_TRUE(fSubject);
  }
  void TearDown() override {
    fSubject.reset();
    ZZHost::Shutdown();
  }

  InterfacePtr<TestObserver> MakeObserver(const std::string& name) {
    IPMUnknown* o = CreateObject(kObserverBoss, IID_ITESTOBSERVER);
    // The InterfacePtr takes over the reference CreateObject returns, so the observer dies with
    // its last InterfacePtr. The cast goes through IObserver because that is the interface the
    // returned pointer stands for.
    InterfacePtr<TestObserver> p(static_cast<TestObserver*>(static_cast<IObserver*>(o)));
    p->fName = name;
    return p;
  }
  InterfacePtr<TestTask> MakeTask(const std::string& name) {
    IPMUnknown* t = CreateObject(kTaskBoss, IID_ITESTTASK);
    InterfacePtr<TestTask> p(static_cast<TestTask*>(static_cast<IIdleTask*>(t)));
    p->fName = name;
    return p;
  }
  // Fills fIdle as well as returning it. The tests call this once and then use fIdle directly,
  // which is null until then.
  IIdleTaskMgr* Idle() {
    fIdle.reset(static_cast<IIdleTaskMgr*>(GetExecutionContextSession()->QueryInterface(IID_IIDLETASKMGR)));
    return fIdle.get();
  }

  PlugInDefinition fDef;
  InterfacePtr<ISubject> fSubject;
  InterfacePtr<IIdleTaskMgr> fIdle;
};

TEST_F(NotifyTest, ChangeReachesObserversOfItsProtocolInAttachOrder) {
  auto a = MakeObserver("a"), b = MakeObserver("b"), c = MakeObserver("c");
  // Attaching b before a makes the expected order differ from the order of creation and of names.
  EXPECT_TRUE(fSubject->AttachObserver(b, kProtoA, IID_ITESTOBSERVER));
  EXPECT_TRUE(fSubject->AttachObserver(a, kProtoA, IID_ITESTOBSERVER));
  EXPECT_FALSE(fSubject->AttachObserver(a, kProtoA, IID_ITESTOBSERVER));  // once only
  EXPECT_TRUE(fSubject->AttachObserver(c, kProtoB, IID_ITESTOBSERVER));
  EXPECT_FALSE(fSubject->AttachObserver(nil, kProtoB, IID_ITESTOBSERVER));
  EXPECT_EQ(fSubject->CountObservers(kProtoA), 2);
  // Two on kProtoA plus c on kProtoB. The repeated attach and the nil observer added nothing.
  EXPECT_EQ(fSubject->CountObservers(), 3);
  fSubject->Change(ClassID(0x55), kProtoA, nil);
  ASSERT_EQ(gSeen.size(), 2u);
  EXPECT_EQ(gSeen[0].who, "b");
  EXPECT_EQ(gSeen[1].who, "a");
  EXPECT_EQ(gSeen[0].change, 0x55u);
  EXPECT_EQ(gSeen[0].protocol, kProtoA.Get());
  fSubject->DetachObserver(b, kProtoA, IID_ITESTOBSERVER);
  gSeen.clear();
  fSubject->Change(ClassID(0x56), kProtoA, nil);
  ASSERT_EQ(gSeen.size(), 1u);
  EXPECT_EQ(gSeen[0].who, "a");
  fSubject->DetachObserver(a, kProtoA, IID_ITESTOBSERVER);
  fSubject->DetachObserver(c, kProtoB, IID_ITESTOBSERVER);
}

TEST_F(NotifyTest, DeliverySurvivesDetachDuringUpdate) {
  auto a = MakeObserver("a"), b = MakeObserver("b"), c = MakeObserver("c");
  fSubject->AttachObserver(a, kProtoA, IID_ITESTOBSERVER);
  fSubject->AttachObserver(b, kProtoA, IID_ITESTOBSERVER);
  fSubject->AttachObserver(c, kProtoA, IID_ITESTOBSERVER);
  a->fDetach = b;  // a detaches b before b's turn
  a->fDetachProtocol = kProtoA;
  c->fDetach = c;  // c detaches itself
  c->fDetachProtocol = kProtoA;
  // The subject starts with a, b, c. Observer a removes b, so b is skipped although it was
  // attached when the change began; c still gets its turn and then removes itself. That logs a and
  // c and leaves one observer, a.
  fSubject->Change(ClassID(1), kProtoA, nil);
  ASSERT_EQ(gSeen.size(), 2u);
  EXPECT_EQ(gSeen[0].who, "a");
  EXPECT_EQ(gSeen[1].who, "c");
  EXPECT_EQ(fSubject->CountObservers(kProtoA), 1);
  fSubject->DetachObserver(a, kProtoA, IID_ITESTOBSERVER);
}

TEST_F(NotifyTest, ObserverThatDiesAttachedIsForgotten) {
  {
    auto gone = MakeObserver("gone");
    fSubject->AttachObserver(gone, kProtoA, IID_ITESTOBSERVER);
    fSubject->AttachObserver(gone, kProtoB, IID_ITESTOBSERVER);
  }
  // Both attachments vanish with the observer's last reference, so the subject cannot be holding a
  // counted reference of its own.
  EXPECT_EQ(fSubject->CountObservers(), 0);
  fSubject->Change(ClassID(1), kProtoA, nil);
  EXPECT_TRUE(gSeen.empty());
}

TEST_F(NotifyTest, ObserversSeeCommandStatesZeroTwoFourSix) {
  std::string error;
  // The class passed here becomes that of the root object, which is how the root comes to offer
  // ISubject.
  std::unique_ptr<DataBase> db = DataBase::CreateNew(kSubjectBoss, &error);
  ASSERT_TRUE(db) << error;
  auto o = MakeObserver("doc");
  InterfacePtr<ISubject> docSubject(db.get(), db->GetRootUID(), IID_ISUBJECT);
  ASSERT_TRUE(docSubject);
  docSubject->AttachObserver(o, kProtoA, IID_ITESTOBSERVER);
  {
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kNotifyCmdBoss));
    cmd->SetTarget(UIDRef(db.get(), db->GetRootUID()));
    ASSERT_EQ(CmdUtils::ProcessCommand(cmd), kSuccess);
  }
  InterfacePtr<IUndoHistory> history(
      static_cast<IUndoHistory*>(GetExecutionContextSession()->QueryInterface(IID_IUNDOHISTORY)));
  ASSERT_EQ(history->Undo(db.get()), kSuccess);
  ASSERT_EQ(history->Redo(db.get()), kSuccess);
  // One entry each from PreNotify and DoNotify during processing, then one for the undo and one
  // for the redo.
  ASSERT_EQ(gSeen.size(), 4u);
  EXPECT_EQ(gSeen[0].state, ICommand::kNotDone);
  EXPECT_EQ(gSeen[1].state, ICommand::kDone);
  EXPECT_EQ(gSeen[2].state, ICommand::kUndone);
  EXPECT_EQ(gSeen[3].state, ICommand::kRedone);
  EXPECT_EQ(gSeen[1].change, kNotifyCmdBoss.Get());
  docSubject->DetachObserver(o, kProtoA, IID_ITESTOBSERVER);
  docSubject.reset();
  // The history must drop its steps before the database is destroyed, because the command's target
  // refers to that database by plain pointer.
  history->ForgetDataBase(db.get());
  db.reset();
}

TEST_F(NotifyTest, DocumentSignalReachesRespondersOfItsServiceOnly) {
  // The database address is made up. This works because the reference is only carried and
  // compared; any code on this path that called the database would crash.
  UIDRef doc(reinterpret_cast<IDataBase*>(0x1000), UID(1));
  EXPECT_EQ(DocumentSignals::Raise(kAfterOpenDocSignalResponderService, doc), 1);
  EXPECT_EQ(DocumentSignals::Raise(kAfterSaveDocSignalResponderService, doc), 0);
  EXPECT_EQ(DocumentSignals::Raise(kBeforeCloseDocSignalResponderService, doc), 1);
  ASSERT_EQ(gSignals.size(), 2u);
  // Written as literals, so the test also pins the numeric values of the two service IDs.
  EXPECT_EQ(gSignals[0].first, 3599u);
  EXPECT_EQ(gSignals[0].second, doc);
  EXPECT_EQ(gSignals[1].first, 3609u);
}

TEST_F(NotifyTest, IdleTasksRunInDueOrderOnTheVirtualClock) {
  auto slow = MakeTask("slow"), fast = MakeTask("fast"), tie = MakeTask("tie");
  slow->InstallTask(100);
  fast->InstallTask(20);
  tie->InstallTask(20);
  ASSERT_TRUE(Idle());
  EXPECT_EQ(fIdle->CountTasks(), 3);
  EXPECT_EQ(fIdle->RunIdle(IIdleTask::kNormalIdle), 0);  // nothing due yet
  EXPECT_EQ(fIdle->GetMillisecondsToNextTask(), 20);
  SessionClock::Advance(150);
  // At 150 the due times 20, 20 and 100 have all passed. An answer of 50 does not earn a second
  // run in the same turn, and the tie at 20 goes to the task installed first.
  EXPECT_EQ(fIdle->RunIdle(IIdleTask::kNormalIdle), 3);  // each once per turn
  EXPECT_EQ(gRuns, (std::vector<std::string>{"fast", "tie", "slow"}));
  gRuns.clear();
  SessionClock::Advance(50);
  fIdle->RunIdle(IIdleTask::kNormalIdle);
  EXPECT_EQ(gRuns.size(), 3u);  // all answered 50
}

TEST_F(NotifyTest, MinusTwoKeepsTheTaskForTheNextNormalIdleAndUninstallStopsIt) {
  auto t = MakeTask("t");
  t->InstallTask(0);
  ASSERT_TRUE(Idle());
  EXPECT_EQ(fIdle->RunIdle(IIdleTask::kModalIdle), 1);  // answers -2
  EXPECT_TRUE(t->IsInstalled());
  EXPECT_EQ(fIdle->RunIdle(IIdleTask::kModalIdle), 0);   // waits for a normal call
  EXPECT_EQ(fIdle->RunIdle(IIdleTask::kNormalIdle), 1);  // at once, no time passed
  EXPECT_EQ(t->fLastFlags, uint32(IIdleTask::kNormalIdle));
  t->UninstallTask();
  EXPECT_FALSE(t->IsInstalled());
  SessionClock::Advance(1000);
  EXPECT_EQ(fIdle->RunIdle(IIdleTask::kNormalIdle), 0);
  // The modal run and the normal run; the advance of 1000 after uninstalling added none.
  EXPECT_EQ(t->fRuns, 2);

  // With this answer the task removes itself after its run, without a call to UninstallTask.
  t->fAnswer = IIdleTask::kEndOfTime;
  t->InstallTask(0);
  fIdle->RunIdle(IIdleTask::kNormalIdle);
  EXPECT_FALSE(t->IsInstalled());
}

TEST_F(NotifyTest, TaskThatDiesInstalledIsUninstalled) {
  ASSERT_TRUE(Idle());
  {
    auto t = MakeTask("t");
    t->InstallTask(0);
    EXPECT_EQ(fIdle->CountTasks(), 1);
  }
  // The manager keeps no counted reference either: leaving the block destroys the task and takes
  // it off the list.
  EXPECT_EQ(fIdle->CountTasks(), 0);
  EXPECT_EQ(fIdle->RunIdle(IIdleTask::kNormalIdle), 0);
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
