// The responder and its service provider: which signals wire and unwire a
// document, in which order every step happens, and what a second or
// unexpected signal does.
#include <algorithm>

#include <cstdio>

#include "ICommandFileData.h"
#include "IServiceProvider.h"
#include "IntakeTestHost.h"
#include "PMString.h"

namespace intaketest {
namespace {

// Sends document signals to the plug-in's responder and compares the ordered log of the recorders
// with the expected steps. WireLog and UnwireLog hold the two full sequences, and the tests clear
// gLog just before the signal they look at, so that nothing from the preparation is compared.
// ResponderTest hands signals over directly, ResponderCommandTest lets the host's document
// commands raise them, and RealResponderTest repeats the basic round with the plug-in's own
// monitor instead of the recorders.
constexpr ServiceID kNew = kZendrelHostAfterNewDocSignal;
constexpr ServiceID kOpen = kZendrelHostAfterOpenDocSignal;
constexpr ServiceID kRevertAfter = kZendrelHostAfterRevertSignal;
constexpr ServiceID kRevertBefore = kZendrelHostBeforeRevertSignal;
constexpr ServiceID kClose = kZendrelHostBeforeCloseSignal;
constexpr ServiceID kSave = kZendrelHostAfterSaveSignal;
constexpr ServiceID kSaveAs = kZendrelHostAfterSaveAsSignal;

// Has to agree with the literal list in ObservedProtocolsFollowTheFixedOrder: 31 entries, or 30
// once the first is dropped.
constexpr int32 kProtocols = ZZ_HOST_CS3 ? 30 : 31;

// Must match the line ProbeWiring writes character for character, including the two leading
// spaces. Probe(31, true) gives "  observers 31, database observer on".
std::string Probe(int32 observers, bool dbObserver) {
  return "  observers " + std::to_string(observers) + ", database observer " + (dbObserver ? "on" : "off");
}

// What wiring logs, each step followed by what is in place at that moment.
std::vector<std::string> WireLog(UID doc) {
  const int32 n = kProtocols;
  // The document's own subject logs nothing, so attaching shows only as a jump in the probes. The
  // count goes from 0 to n between OpenScheduler and RebuildTables, and the database observer
  // comes on between RebuildTables and SetIdleTaskActive. Moving either step across a logged call
  // changes the probe after that call.
  return {"SetExpectAfterOpen 0",
          Probe(0, false),
          "SetExpectBeforeClose 1",
          Probe(0, false),
          "OpenScheduler",
          Probe(0, false),
          "RebuildTables",
          Probe(n, false),
          "SetIdleTaskActive 1",
          Probe(n, true),
          "InstallTask 0",
          Probe(n, true),
          "NotifyOpenDoc " + std::to_string(doc.Get()),
          Probe(n, true)};
}

std::vector<std::string> UnwireLog(UID doc) {
  const int32 n = kProtocols;
  // Both kinds of observer stay on until the idle task is uninstalled and are gone by
  // CloseScheduler. They go between the same two logged calls, so this list does not tell which of
  // them goes first.
  return {"NotifyCloseDoc " + std::to_string(doc.Get()),
          Probe(n, true),
          "SetExpectBeforeClose 0",
          Probe(n, true),
          "SetIdleTaskActive 0",
          Probe(n, true),
          "UninstallTask",
          Probe(n, true),
          "CloseScheduler",
          Probe(0, false),
          "DeleteScheduledEvents",
          Probe(0, false),
          "RemoveDocReferences " + std::to_string(doc.Get()),
          Probe(0, false)};
}

// Takes the first list by value, so the caller's copy stays as it was and calls can be nested.
std::vector<std::string> Concat(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class ResponderTest : public IntakeFixture {};

TEST_F(ResponderTest, ProviderNamesTheSevenSignalsInOrder) {
  InterfacePtr<IServiceProvider> provider(fResponder, IID_ISERVICEPROVIDER);
  ASSERT_TRUE(provider);
  PMString name;
  provider->GetName(&name);
  EXPECT_EQ(name.GetUTF8String(), "ZendrelResponderService");
  // The single ID is that of the after-new signal, which comes third in the full list below.
  EXPECT_EQ(provider->GetServiceID(), ServiceID(3596));
  EXPECT_FALSE(provider->IsDefaultServiceProvider());
  EXPECT_EQ(provider->GetInstantiationPolicy(), 0);
  EXPECT_TRUE(provider->HasMultipleIDs());
  K2Vector<ServiceID> ids;
  provider->GetServiceIDs(ids);
  // Written as numbers rather than with the constants above, so a changed constant shows up here.
  // The order counts as well.
  const std::vector<uint32> expected{3601, 3603, 3596, 3599, 3609, 3607, 3608};
  // An ASSERT, since the loop below indexes ids up to the expected size.
  ASSERT_EQ(ids.size(), int32(expected.size()));
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(ids[int32(i)].Get(), expected[i]) << i;
  // The registry finds the same responder for every one of them.
  for (uint32 id : expected) EXPECT_EQ(QueryResponder(ServiceID(id)).get(), fResponder.get()) << id;
}

TEST_F(ResponderTest, ObservedProtocolsFollowTheFixedOrder) {
  // Literal values, because the probes and the detach test count against
  // ZendrelDocObserver::kObservedProtocols and would follow a change in that array without
  // failing.
  std::vector<uint32> expected{0x2C51,  0x1012,  0x90B50, 0x7703, 0x23A,   0x2C2A,  0x1560B, 0x1560C,
                               0x15619, 0x1560D, 0x2C1F,  0x2C20, 0x2C46,  0x16FF,  0x1401B, 0xBB32,
                               0xBB33,  0x3711,  0x298,   0x2D5,  0x2D6,   0x2D7,   0x2D8,   0x2D9,
                               0x2DB,   0x6E22,  0x6E23,  0x6E29, 0x1080F, 0x1450B, 0x1450C};
  // The newer host has no generic item-change protocol.
  if (ZZ_HOST_CS3) expected.erase(expected.begin());
  const K2Vector<PMIID>& protocols = Responder()->GetObservedProtocols();
  ASSERT_EQ(protocols.size(), kProtocols);
  for (int32 i = 0; i < protocols.size(); ++i) EXPECT_EQ(protocols[i].Get(), expected[size_t(i)]) << i;
}

TEST_F(ResponderTest, EachAvailableSignalWiresInOrder) {
  for (ServiceID signal : {kNew, kOpen, kRevertAfter}) {
    SCOPED_TRACE(signal.Get());
    std::string error;
    // A new document for each signal: once wired, a document ignores further available signals, so
    // the second and third rounds would log nothing on a shared one.
    IDocument* doc = DocumentManager::Get()->NewDocument(&error);
    ASSERT_TRUE(doc) << error;
    IDataBase* db = doc->GetDocumentDataBase();
    const UIDRef ref(db, db->GetRootUID());
    gLog.clear();
    ProbeWiring(ref);
    Signal(signal, ref);
    // The probe captures this round's document, so it is taken off before the next one is created.
    gProbe = nullptr;
    EXPECT_EQ(gLog, WireLog(ref.GetUID()));
    EXPECT_EQ(AttachedProtocols(ref), kProtocols);
  }
}

TEST_F(ResponderTest, BeforeCloseUnwiresInTheMirrorOrder) {
  // Wiring comes first because a close signal for a document that was never wired does nothing.
  Signal(kNew);
  gLog.clear();
  ProbeWiring(fDocRef);
  Signal(kClose);
  gProbe = nullptr;
  // Not an exact reversal: SetExpectBeforeClose is the second step in both directions, and
  // SetIdleTaskActive comes before the install or uninstall call each time.
  EXPECT_EQ(gLog, UnwireLog(fDocRef.GetUID()));
  // With both flags at 0 the document waits for neither an open nor a close. The revert route
  // differs by setting the first one back to 1 before it unwires.
  EXPECT_EQ(Monitor()->GetExpectAfterOpen(), 0);
  EXPECT_EQ(Monitor()->GetExpectBeforeClose(), 0);
  // Unwired for good: a later available signal does nothing.
  gLog.clear();
  Signal(kOpen);
  EXPECT_TRUE(gLog.empty());
}

TEST_F(ResponderTest, RevertUnwiresReArmsAndWiresAgain) {
  Signal(kNew);
  gLog.clear();
  ProbeWiring(fDocRef);
  // The two signals are sent by hand and nothing is reloaded, so the same document, with the same
  // UID, is unwired and wired again.
  Signal(kRevertBefore);
  Signal(kRevertAfter);
  gProbe = nullptr;
  // Re-arming comes before the first unwiring step, hence the probe that still sees everything
  // attached.
  std::vector<std::string> expected{"SetExpectAfterOpen 1", Probe(kProtocols, true)};
  // 2 lines for re-arming, 14 for unwiring and 14 for wiring make 30.
  expected = Concat(Concat(expected, UnwireLog(fDocRef.GetUID())), WireLog(fDocRef.GetUID()));
  EXPECT_EQ(gLog, expected);
  EXPECT_EQ(Monitor()->GetExpectAfterOpen(), 0);
  EXPECT_EQ(Monitor()->GetExpectBeforeClose(), 1);
  EXPECT_EQ(AttachedProtocols(fDocRef), kProtocols);
}

TEST_F(ResponderTest, SignalsOutOfTurnDoNothing) {
  struct Case {
    const char* name;
    std::vector<ServiceID> before;  // sent first, not looked at
    ServiceID signal;
  };
  // 3600 lies within the span of the seven service IDs, 3596 to 3609, without being one of them,
  // so a plain range check would not pass. 0x90B50 is an observed protocol, used here as a service
  // ID.
  const Case cases[] = {
      {"second available signal", {kNew}, kOpen},
      {"after revert while wired", {kNew}, kRevertAfter},
      {"close of a document never wired", {}, kClose},
      {"close after close", {kNew, kClose}, kClose},
      {"a service outside the table", {}, ServiceID(3600)},
      {"a service outside the table, wired", {kNew}, ServiceID(0x90B50)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    IDocument* doc = DocumentManager::Get()->NewDocument(&error);
    ASSERT_TRUE(doc) << error;
    IDataBase* db = doc->GetDocumentDataBase();
    const UIDRef ref(db, db->GetRootUID());
    for (ServiceID s : c.before) Signal(s, ref);
    // Full count after kNew alone, 0 for a document never wired or already closed. The signal
    // under test must leave either as it is.
    const int32 attached = AttachedProtocols(ref);
    gLog.clear();
    Signal(c.signal, ref);
    // The message is built only when the check fails, and then the log has a first line.
    EXPECT_TRUE(gLog.empty()) << gLog.front();
    EXPECT_EQ(AttachedProtocols(ref), attached);
  }
}

TEST_F(ResponderTest, SavedSignalsBroadcastDocSaved) {
  const std::pair<ServiceID, const char*> cases[] = {{kSave, "BroadcastSavedEvent 0"},
                                                     {kSaveAs, "BroadcastSavedEvent 1"}};
  Signal(kNew);
  for (const auto& [signal, line] : cases) {
    gLog.clear();
    Signal(signal);
    // Comparing the whole log also shows that a save neither wires nor unwires anything.
    EXPECT_EQ(gLog, std::vector<std::string>{line});
  }
}

TEST_F(ResponderTest, MissingSignalDataOrMonitorDoesNothing) {
  // The first argument has no effect here: without data the fixture sends its NoDataSignal, which
  // reports the after-new ID but yields no document data.
  Signal(kNew, fDocRef, /*withData=*/false);
  EXPECT_TRUE(gLog.empty());
  EXPECT_EQ(AttachedProtocols(fDocRef), 0);

  std::string error;
  // This boss still has the observers and a recording subject, so an attach made in spite of the
  // missing monitor would appear in the log. The database is kept in the fixture so that TearDown
  // frees it before the host shuts down.
  fBare = DataBase::CreateNew(kNoMonitorBoss, &error);
  ASSERT_TRUE(fBare) << error;
  const UIDRef bare(fBare.get(), fBare->GetRootUID());
  for (ServiceID s : {kNew, kSave, kClose}) Signal(s, bare);
  EXPECT_TRUE(gLog.empty());
  // A signal about no document at all.
  for (ServiceID s : {kNew, kClose}) Signal(s, UIDRef());
  EXPECT_TRUE(gLog.empty());
}

TEST_F(ResponderTest, ProtocolsAreDetachedInReverseOfAttaching) {
  std::string error;
  // A bare root is needed for its RecordingSubject, which logs each attach and detach by protocol;
  // a normal document shows only their number.
  fBare = DataBase::CreateNew(kBareDocBoss, &error);
  ASSERT_TRUE(fBare) << error;
  const UIDRef bare(fBare.get(), fBare->GetRootUID());
  Signal(kNew, bare);
  Signal(kClose, bare);
  std::vector<std::string> attaches, detaches;
  for (const std::string& line : gLog) {
    // rfind from position 0 tests for a prefix, and both prefixes are 7 characters long. "attach
    // 0x1012 as 0x90B56" leaves "0x1012 as 0x90B56", so the two lists can be compared with the
    // same expected text.
    if (line.rfind("attach ", 0) == 0) attaches.push_back(line.substr(7));
    if (line.rfind("detach ", 0) == 0) detaches.push_back(line.substr(7));
  }
  std::vector<std::string> expected;
  for (uint32 p : ZendrelDocObserver::kObservedProtocols) expected.push_back(Hex(p) + " as 0x90B56");
  EXPECT_EQ(attaches, expected);
  std::reverse(expected.begin(), expected.end());
  EXPECT_EQ(detaches, expected);
}

TEST_F(ResponderTest, IdleTaskStartsAndStopsOnlyOnce) {
  Responder()->StopIdleTask(fDocRef);  // never started
  Responder()->StartIdleTask(fDocRef);
  Responder()->StartIdleTask(fDocRef);
  Responder()->StopIdleTask(fDocRef);
  Responder()->StopIdleTask(fDocRef);
  // Five calls, four lines: the stop before any start, the second start and the second stop add
  // nothing. The active flag changes before the task is installed or uninstalled.
  const std::vector<std::string> expected{"SetIdleTaskActive 1", "InstallTask 0", "SetIdleTaskActive 0",
                                          "UninstallTask"};
  EXPECT_EQ(gLog, expected);
  // Without a monitor (or an idle task) nothing is started.
  std::string error;
  fBare = DataBase::CreateNew(kNoMonitorBoss, &error);
  ASSERT_TRUE(fBare) << error;
  gLog.clear();
  // The boss does have a recording idle task, so an empty log shows that the missing monitor alone
  // keeps it from being installed.
  Responder()->StartIdleTask(UIDRef(fBare.get(), fBare->GetRootUID()));
  EXPECT_TRUE(gLog.empty());
}

TEST_F(ResponderTest, SubjectConnectionNeedsBothSubjectAndObserver) {
  // The second argument selects attach (1) or detach (0). The protocol must be one of the observed
  // ones, as AttachedProtocols counts no others.
  Responder()->ManageDocumentSubjectToObserverConnection(fDocRef, 1, PMIID(0x2C1F));
  EXPECT_EQ(AttachedProtocols(fDocRef), 1);
  Responder()->ManageDocumentSubjectToObserverConnection(fDocRef, 0, PMIID(0x2C1F));
  EXPECT_EQ(AttachedProtocols(fDocRef), 0);
  // A page item has neither.
  InterfacePtr<ISubject> subject(fDocRef, IID_ISUBJECT);
  // Compared with an earlier count rather than with 0, so observers the host attached itself do
  // not matter. An unchanged count shows that the call for the page item did not end up at the
  // document's subject.
  const int32 before = subject->CountObservers();
  const UID item = fDB->NewUID(kRectangleBoss);
  Responder()->ManageDocumentSubjectToObserverConnection(UIDRef(fDB, item), 1, PMIID(0x2C1F));
  EXPECT_EQ(subject->CountObservers(), before);
}

// The host's own document commands raise the signals at their moments.
class ResponderCommandTest : public IntakeFixture {};

TEST_F(ResponderCommandTest, NewDocumentCommandWiresBeforeTheFrontNotice) {
  InterfacePtr<IApplication> app(GetExecutionContextSession()->QueryApplication());
  InterfacePtr<IDocumentList> list(app ? app->QueryDocumentList() : nil);
  InterfacePtr<ISubject> listSubject(list, IID_ISUBJECT);
  ASSERT_TRUE(listSubject);
  FrontNoticeRecorder front;
  listSubject->AttachObserver(&front, IID_IFRONTDOCUMENT);
  gLog.clear();
  InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kNewDocCmdBoss));
  ASSERT_TRUE(cmd);
  ASSERT_EQ(CmdUtils::ProcessCommand(cmd.get()), kSuccess);
  const UIDList* items = cmd->GetItemList();
  ASSERT_EQ(items->Length(), 1);
  const UIDRef doc = items->GetRef(0);
  EXPECT_EQ(AttachedProtocols(doc), kProtocols);
  // Guards the index below: with fewer than two lines, the unsigned size() - 2 would wrap around.
  ASSERT_GE(gLog.size(), 2u);
  EXPECT_EQ(gLog[gLog.size() - 2], "NotifyOpenDoc " + std::to_string(doc.GetUID().Get()));
  EXPECT_EQ(gLog.back(), "FrontDocumentChanged");

  gLog.clear();
  InterfacePtr<ICommand> close(CmdUtils::CreateCommand(kCloseDocCmdBoss));
  ASSERT_TRUE(close);
  close->SetItemList(UIDList(doc));
  ASSERT_EQ(CmdUtils::ProcessCommand(close.get()), kSuccess);
  // The document is unwired before the list names another front document.
  const std::string id = std::to_string(doc.GetUID().Get());
  const auto closing = std::find(gLog.begin(), gLog.end(), "NotifyCloseDoc " + id);
  // Searching on from the close notice makes the order part of the check.
  const auto removed = std::find(closing, gLog.end(), "RemoveDocReferences " + id);
  EXPECT_NE(closing, gLog.end());
  EXPECT_NE(removed, gLog.end());
  // find returns its end position when nothing matches, so equality with removed means that no
  // front notice came before the references were dropped.
  EXPECT_EQ(std::find(gLog.begin(), removed, "FrontDocumentChanged"), removed);
  // The recorder lives on the stack and its AddRef and Release do nothing, so the list has to
  // forget it before the test returns.
  listSubject->DetachObserver(&front, IID_IFRONTDOCUMENT);
}

TEST_F(ResponderCommandTest, SaveRevertAndOpenCommandsSignalInOrder) {
  InterfacePtr<IApplication> app(GetExecutionContextSession()->QueryApplication());
  InterfacePtr<IDocumentList> list(app ? app->QueryDocumentList() : nil);
  InterfacePtr<ISubject> listSubject(list, IID_ISUBJECT);
  ASSERT_TRUE(listSubject);
  FrontNoticeRecorder front;
  listSubject->AttachObserver(&front, IID_IFRONTDOCUMENT);
  // The host setting is part of the name, so builds for the two hosts do not write to the same
  // file.
  const IDFile file(testing::TempDir() + "zz_intake_" + std::to_string(ZZ_HOST_CS3) + ".zzdoc");
  auto run = [](ClassID cls, const UIDList& items, const IDFile& f) {
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(cls));
    EXPECT_TRUE(cmd);
    // EXPECT does not stop, and ASSERT cannot be used in a lambda that returns a value, so a
    // missing command is handed back as an empty pointer for the caller to check.
    if (!cmd) return InterfacePtr<ICommand>();
    cmd->SetItemList(items);
    // Commands without file data simply ignore the file argument.
    if (InterfacePtr<ICommandFileData> data(cmd, IID_ICOMMANDFILEDATA); data) data->Set(f);
    EXPECT_EQ(CmdUtils::ProcessCommand(cmd.get()), kSuccess) << Hex(cls.Get());
    return cmd;
  };
  // The fixture's document was created without a signal. Unless it is wired here, the revert below
  // would have nothing to unwire.
  Signal(kNew);
  const std::string id = std::to_string(fDocRef.GetUID().Get());

  gLog.clear();
  run(kSaveAsDocCmdBoss, UIDList(fDocRef), file);
  run(kSaveDocCmdBoss, UIDList(fDocRef), IDFile());
  // The session's command interceptor may announce the save first; the
  // responder's part is the "docSaved" after it.
  std::erase_if(gLog, [](const std::string& l) { return l.rfind("BroadcastSaveEvent ", 0) == 0; });
  EXPECT_EQ(gLog, (std::vector<std::string>{"BroadcastSavedEvent 1", "BroadcastSavedEvent 0"}));

  // Revert: unwired before the document goes, the reopened one wired before
  // the front notice.
  gLog.clear();
  InterfacePtr<ICommand> revert = run(kRevertDocCmdBoss, UIDList(fDocRef), IDFile());
  ASSERT_TRUE(revert);
  // Read from the command's item list after processing, since the reopened document need not have
  // the UID of the old one.
  const UIDRef reopened = revert->GetItemList()->GetRef(0);
  // No probe is set here, so the log holds the bare steps: the old document's unwiring under its
  // ID, then the wiring under that of the reopened one.
  const std::vector<std::string> expected{"SetExpectAfterOpen 1",
                                          "NotifyCloseDoc " + id,
                                          "SetExpectBeforeClose 0",
                                          "SetIdleTaskActive 0",
                                          "UninstallTask",
                                          "CloseScheduler",
                                          "DeleteScheduledEvents",
                                          "RemoveDocReferences " + id,
                                          "SetExpectAfterOpen 0",
                                          "SetExpectBeforeClose 1",
                                          "OpenScheduler",
                                          "RebuildTables",
                                          "SetIdleTaskActive 1",
                                          "InstallTask 0",
                                          "NotifyOpenDoc " + std::to_string(reopened.GetUID().Get()),
                                          "FrontDocumentChanged"};
  EXPECT_EQ(gLog, expected);
  EXPECT_EQ(AttachedProtocols(reopened), kProtocols);

  // Open of the file in a second session of the document: close it first.
  run(kCloseDocCmdBoss, UIDList(reopened), IDFile());
  gLog.clear();
  InterfacePtr<ICommand> open = run(kOpenDocCmdBoss, UIDList(), file);
  ASSERT_TRUE(open);
  const UIDRef opened = open->GetItemList()->GetRef(0);
  ASSERT_GE(gLog.size(), 2u);
  EXPECT_EQ(gLog[gLog.size() - 2], "NotifyOpenDoc " + std::to_string(opened.GetUID().Get()));
  EXPECT_EQ(gLog.back(), "FrontDocumentChanged");
  EXPECT_EQ(AttachedProtocols(opened), kProtocols);
  listSubject->DetachObserver(&front, IID_IFRONTDOCUMENT);
  std::remove(file.GetPath().c_str());
}

// With the plug-in's own classes: the monitor's flags and, when the idle
// task exists, its installation.
class RealResponderTest : public RealIntakeFixture {};

TEST_F(RealResponderTest, WiringSetsTheMonitorsFlagsAndStartsTheIdleTask) {
  InterfacePtr<IZendrelMonitor> monitor = Monitor();
  ASSERT_TRUE(monitor);
  // A new document starts out armed: it expects an open and no close. Wiring swaps the two flags.
  EXPECT_EQ(monitor->GetExpectAfterOpen(), 1);
  EXPECT_EQ(monitor->GetExpectBeforeClose(), 0);
  Signal(kNew);
  EXPECT_EQ(monitor->GetExpectAfterOpen(), 0);
  EXPECT_EQ(monitor->GetExpectBeforeClose(), 1);
  EXPECT_EQ(AttachedProtocols(fDocRef), kProtocols);
  InterfacePtr<IIdleTask> task(fDocRef, IID_IZENDRELIDLETASK);
  if (task) {
    EXPECT_EQ(monitor->GetIdleTaskActive(), 1);
    EXPECT_TRUE(task->IsInstalled());
  }
  Signal(kClose);
  EXPECT_EQ(monitor->GetExpectBeforeClose(), 0);
  EXPECT_EQ(AttachedProtocols(fDocRef), 0);
  EXPECT_TRUE(monitor->NoScheduledEvents());
  // Asserted only now, so that with no idle task the flag, observer and queue checks above still
  // run and report.
  ASSERT_TRUE(task) << "the document carries no idle task";
  EXPECT_EQ(monitor->GetIdleTaskActive(), 0);
  EXPECT_FALSE(task->IsInstalled());
}

}  // namespace
}  // namespace intaketest
