// Held-back document commands: the interceptor's events and forced passes,
// the records kept by the session monitor, and their reissue by the session
// idle task: saves first, then closes, then quits.
#include <sys/stat.h>

#include "IBoolData.h"
#include "ICommandFileData.h"
#include "IIntData.h"
#include "IUIFlagData.h"
#include "IZendrelCommandReIssueData.h"
#include "SessionTestHost.h"
#include "doccommands/QuitCmd.h"

namespace sessiontest {
namespace {

class CommandInterceptorTest : public SessionFixture {
 protected:
  void TearDown() override {
    QuitCmd::ClearQuitRequest();
    SessionFixture::TearDown();
  }
  static bool FileExists(const IDFile& f) {
    struct stat st;
    return ::stat(f.GetPath().c_str(), &st) == 0;
  }
  static bool Modified(IDocument* doc) { return doc->GetDocumentDataBase()->IsModified(); }
  static void Touch(IDocument* doc) { doc->GetDocumentDataBase()->SetModified(kTrue); }
  int32 Intercept(const InterfacePtr<ICommand>& cmd) { return fInterceptor->InterceptProcessCommand(cmd.get()); }
};

TEST_F(CommandInterceptorTest, SaveOfADocumentWithoutEventsPasses) {
  IDocument* doc = SavedDoc("plain.zzdoc");
  ASSERT_TRUE(doc);
  Fake(doc)->idle = false;  // not asked: the document takes no part yet
  gLog.clear();
  Touch(doc);
  EXPECT_EQ(DocCommands::Save(doc), kSuccess);
  EXPECT_FALSE(Modified(doc));
  EXPECT_EQ(Joined(gLog), "");
  EXPECT_FALSE(fMonitor->IsSavingPostponed(Ref(doc)));
}

// A close of a loaded, idle document: its scripts get "docDeselected" and
// "docClose" in a forced pass, then it closes.
TEST_F(CommandInterceptorTest, CloseOfAnIdleLoadedDocumentRunsItsEventsAndPasses) {
  IDocument* doc = SavedDoc("close.zzdoc");
  ASSERT_TRUE(doc);
  Fake(doc)->loaded = true;
  const UIDRef ref = Ref(doc);
  gLog.clear();
  // A second look first, without closing: the same events once more (the
  // monitor itself sends "docClose" only once per document).
  EXPECT_EQ(Intercept(CloseCommand(doc)), ICommandInterceptor::kCmdNotHandled);
  EXPECT_EQ(Joined(gLog), "A:docDeselected A:docClose A:forcedPass");
  gLog.clear();
  EXPECT_EQ(DocCommands::Close(doc), kSuccess);
  EXPECT_EQ(gLog.size() >= 3 ? Joined({gLog[0], gLog[1], gLog[2]}) : Joined(gLog),
            "A:docDeselected A:docClose A:forcedPass");
  EXPECT_FALSE(IsOpen(doc));
  EXPECT_FALSE(fMonitor->IsClosingPostponed(ref));
}

// What makes a document busy, for each command kind: an open transaction, a
// running script, a document that is not idle; for close (and quit) also a
// recorded save or close of the same document.
TEST_F(CommandInterceptorTest, BusyDocumentsHoldTheCommand) {
  struct Case {
    const char* name;
    bool loaded;
    int32 transactions;
    bool inScript;
    bool idle;
    bool saveRecorded;
    bool closeHeld;
    bool saveHeld;
  };
  const Case cases[] = {
      {"idle", true, 0, false, true, false, false, false},
      {"not idle", true, 0, false, false, false, true, true},
      {"in a transaction", true, 1, false, true, false, true, true},
      {"unloaded in a transaction", false, 1, false, true, false, true, true},
      {"unloaded, not idle", false, 0, false, false, false, false, false},
      {"script running", true, 0, true, true, false, true, true},
      {"save recorded", true, 0, false, true, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    IDocument* doc = NewDoc();
    ASSERT_TRUE(doc);
    FakeMonitor* fake = Fake(doc);
    fake->loaded = c.loaded;
    fake->transactionLevel = c.transactions;
    fake->idle = c.idle;
    if (c.saveRecorded) fMonitor->PostponeSaveCommand(Ref(doc), K2::kSuppressUI);
    if (c.inScript) fMonitor->NotifyStartScriptHandler();
    gLog.clear();
    EXPECT_EQ(Intercept(CloseCommand(doc)) == ICommandInterceptor::kCmdHandled, c.closeHeld);
    EXPECT_EQ(Intercept(SaveCommand(doc)) == ICommandInterceptor::kCmdHandled, c.saveHeld);
    // A running script gets its events without a forced pass.
    const bool forced = gLog.size() > 0 && Joined(gLog).find("forcedPass") != std::string::npos;
    EXPECT_EQ(forced, c.loaded && !c.inScript);
    if (c.inScript) fMonitor->NotifyEndScriptHandler();
    fMonitor->RemoveDocReferences(Ref(doc));
    fake->loaded = false;
    fake->transactionLevel = 0;
    ASSERT_EQ(DocCommands::Close(doc), kSuccess);
  }
}

// Two interceptions of the same busy close record it once; of the same busy
// save, twice. A command already carrying the reissue mark is never held.
TEST_F(CommandInterceptorTest, RecordsOfRepeatedCommands) {
  IDocument* doc = SavedDoc("repeat.zzdoc");
  ASSERT_TRUE(doc);
  Fake(doc)->loaded = true;
  Fake(doc)->idle = false;
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(Intercept(CloseCommand(doc)), ICommandInterceptor::kCmdHandled);
    EXPECT_EQ(Intercept(SaveCommand(doc)), ICommandInterceptor::kCmdHandled);
  }
  EXPECT_EQ(Impl()->GetPostponedCloseCommands().size(), 1);
  EXPECT_EQ(Impl()->GetPostponedSaveCommands().size(), 2);

  for (InterfacePtr<ICommand> cmd : {CloseCommand(doc), SaveCommand(doc)}) {
    InterfacePtr<IZendrelCommandReIssueData> reissue(cmd, IID_IZENDRELCOMMANDREISSUEDATA);
    ASSERT_TRUE(reissue);
    EXPECT_EQ(reissue->IsReIssued(), 0);
    reissue->SetReIssueStatus(1);
    EXPECT_EQ(Intercept(cmd), ICommandInterceptor::kCmdNotHandled);
  }
  EXPECT_EQ(Impl()->GetPostponedSaveCommands().size(), 2);
}

// A save issued by a running script gets "docSave" at once, without a pass,
// and waits; the first reissue pass after the script has ended and the
// document has become idle runs it.
TEST_F(CommandInterceptorTest, SaveFromARunningScriptIsReissuedAfterIt) {
  IDocument* doc = SavedDoc("script.zzdoc");
  ASSERT_TRUE(doc);
  Fake(doc)->loaded = true;
  Fake(doc)->idle = false;
  Touch(doc);
  gLog.clear();
  fMonitor->NotifyStartScriptHandler();
  EXPECT_EQ(DocCommands::Save(doc), kCommandHeldError);
  EXPECT_EQ(Joined(gLog), "A:docSave");
  EXPECT_TRUE(fMonitor->IsSavingPostponed(Ref(doc)));
  EXPECT_FALSE(fMonitor->IsIdle());
  Idle(200);
  EXPECT_TRUE(Modified(doc));  // the script is still running
  fMonitor->NotifyEndScriptHandler();
  Idle(200);
  EXPECT_TRUE(Modified(doc));  // the document is still busy
  Fake(doc)->idle = true;
  Idle(200);
  EXPECT_FALSE(Modified(doc));
  EXPECT_FALSE(fMonitor->IsSavingPostponed(Ref(doc)));
  EXPECT_TRUE(fMonitor->IsIdle());
}

// A close behind a recorded save is held even when the document is idle and
// runs only after the save; a quit waits behind both.
TEST_F(CommandInterceptorTest, SavesThenClosesThenQuits) {
  IDocument* doc = SavedDoc("order.zzdoc");
  ASSERT_TRUE(doc);
  FakeMonitor* fake = Fake(doc);
  fake->loaded = true;
  fake->idle = false;
  Touch(doc);
  EXPECT_EQ(DocCommands::Save(doc), kCommandHeldError);
  fake->idle = true;
  EXPECT_EQ(DocCommands::Close(doc), kCommandHeldError);
  EXPECT_EQ(DocCommands::Quit(false), kCommandHeldError);
  EXPECT_TRUE(fMonitor->IsQuitPostponed());
  EXPECT_TRUE(IsOpen(doc));

  // While the save waits, nothing else is reissued.
  fake->idle = false;
  fMonitor->ProcessPostponedCommands();
  EXPECT_EQ(Impl()->GetPostponedSaveCommands().size(), 1);
  EXPECT_EQ(Impl()->GetPostponedCloseCommands().size(), 1);
  EXPECT_TRUE(fMonitor->IsQuitPostponed());

  fake->idle = true;
  Idle(100);
  // Saved before it was closed: the file holds the saved state.
  EXPECT_FALSE(IsOpen(doc));
  EXPECT_TRUE(QuitCmd::IsQuitRequested());
  EXPECT_FALSE(fMonitor->IsQuitPostponed());
  EXPECT_TRUE(fMonitor->IsIdle());
  IDocument* reopened = nil;
  ASSERT_EQ(DocCommands::Open(IDFile(fFiles.back()), &reopened), kSuccess);
  EXPECT_FALSE(Modified(reopened));
}

TEST_F(CommandInterceptorTest, QuitWithoutDocumentsOrBusyOnesPasses) {
  InterfacePtr<ICommand> quit(CmdUtils::CreateCommand(kQuitCmdBoss));
  ASSERT_TRUE(quit);
  EXPECT_EQ(Intercept(quit), ICommandInterceptor::kCmdNotHandled);
  IDocument* doc = NewDoc();
  ASSERT_TRUE(doc);
  Fake(doc)->loaded = true;
  gLog.clear();
  EXPECT_EQ(Intercept(quit), ICommandInterceptor::kCmdNotHandled);
  EXPECT_EQ(Joined(gLog), "A:forcedPass");  // no broadcast for a quit
  Fake(doc)->idle = false;
  InterfacePtr<IIntData> value(quit, IID_IINTDATA);
  InterfacePtr<IBoolData> flag(quit, IID_IBOOLDATA);
  value->Set(7);
  flag->Set(1);
  EXPECT_EQ(Intercept(quit), ICommandInterceptor::kCmdHandled);
  ASSERT_EQ(Impl()->GetPostponedQuitCommands().size(), 1);
  const auto& record = Impl()->GetPostponedQuitCommands()[0];
  EXPECT_EQ(record.commandClass, kQuitCmdBoss);
  EXPECT_EQ(record.intValue, 7);
  EXPECT_EQ(record.boolValue, 1);
}

// A save-as is recorded with its class, file and flag, and reissued with them.
TEST_F(CommandInterceptorTest, SaveAsIsReissuedWithItsParameters) {
  IDocument* doc = SavedDoc("first.zzdoc");
  ASSERT_TRUE(doc);
  Fake(doc)->loaded = true;
  Fake(doc)->idle = false;
  const IDFile copy = TempFile("copy.zzdoc");
  gLog.clear();
  EXPECT_EQ(DocCommands::SaveACopy(doc, copy), kCommandHeldError);
  EXPECT_EQ(Joined(gLog), "A:docSave(as) A:forcedPass");
  ASSERT_EQ(Impl()->GetPostponedSaveCommands().size(), 1);
  const auto& record = Impl()->GetPostponedSaveCommands()[0];
  EXPECT_EQ(record.commandClass, kSaveACopyDocCmdBoss);
  EXPECT_EQ(record.targetFile, copy);
  EXPECT_EQ(record.uiFlags, K2::kSuppressUI);
  EXPECT_FALSE(FileExists(copy));
  Fake(doc)->idle = true;
  Idle(100);
  EXPECT_TRUE(FileExists(copy));
  EXPECT_TRUE(Impl()->GetPostponedSaveCommands().empty());
}

// While the reissue pass runs, intercepted commands pass and nothing is
// recorded.
TEST_F(CommandInterceptorTest, NothingIsHeldDuringTheReissuePass) {
  IDocument* waiting = SavedDoc("waiting.zzdoc");
  IDocument* other = SavedDoc("other.zzdoc");
  ASSERT_TRUE(waiting && other);
  Fake(waiting)->loaded = true;
  Fake(waiting)->idle = false;
  Fake(other)->loaded = true;
  Fake(other)->idle = false;
  EXPECT_EQ(Intercept(SaveCommand(waiting)), ICommandInterceptor::kCmdHandled);
  int32 seenInside = -1;
  Fake(waiting)->onIsIdle = [&] {
    if (!fMonitor->IsBusyProcessingPostponed()) return;
    seenInside = Intercept(SaveCommand(other));
    fMonitor->PostponeCloseCommand(Ref(other), K2::kSuppressUI);
  };
  fMonitor->ProcessPostponedCommands();
  Fake(waiting)->onIsIdle = nullptr;
  EXPECT_EQ(seenInside, ICommandInterceptor::kCmdNotHandled);
  EXPECT_FALSE(fMonitor->IsSavingPostponed(Ref(other)));
  EXPECT_FALSE(fMonitor->IsClosingPostponed(Ref(other)));
  EXPECT_FALSE(fMonitor->IsBusyProcessingPostponed());
}

// A document that goes away releases its records; a close reissued earlier
// does not keep a new close of the same document from being recorded.
TEST_F(CommandInterceptorTest, RecordsOfDocumentsThatGoAway) {
  IDocument* a = SavedDoc("a.zzdoc");
  IDocument* b = SavedDoc("b.zzdoc");
  ASSERT_TRUE(a && b);
  fMonitor->PostponeSaveCommand(Ref(a), K2::kSuppressUI);
  fMonitor->PostponeCloseCommand(Ref(a), K2::kSuppressUI);
  fMonitor->PostponeCloseCommand(Ref(b), K2::kSuppressUI);
  fMonitor->RemoveDocReferences(Ref(a));
  EXPECT_FALSE(fMonitor->IsSavingPostponed(Ref(a)));
  EXPECT_TRUE(fMonitor->IsClosingPostponed(Ref(a)));  // a done record while b's waits
  EXPECT_EQ(Impl()->GetPostponedCloseCommands()[0].done, 1);
  fMonitor->PostponeCloseCommand(Ref(a), K2::kSuppressUI);
  EXPECT_EQ(Impl()->GetPostponedCloseCommands().size(), 3);
  fMonitor->RemoveDocReferences(Ref(b));
  fMonitor->RemoveDocReferences(Ref(a));
  EXPECT_TRUE(Impl()->GetPostponedCloseCommands().empty());
  EXPECT_TRUE(fMonitor->IsIdle());
}

}  // namespace
}  // namespace sessiontest
