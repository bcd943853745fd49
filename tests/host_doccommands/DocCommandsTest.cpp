// The document commands: new, open, save, save as, save a copy, close,
// revert and quit, with the document signals and the front-document notice
// in their order, the document list, the interceptors, the document-command
// and document-notify utilities and the command parameters.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "../host_layout/LayoutTestSupport.h"
#include "CmdUtils.h"
#include "IActiveContext.h"
#include "IApplication.h"
#include "IBoolData.h"
#include "ICommandFileData.h"
#include "ICommandInterceptor.h"
#include "ICommandProcessor.h"
#include "IDocumentCommandUtils.h"
#include "IDocumentList.h"
#include "IDocumentNotifyUtils.h"
#include "IIntData.h"
#include "ILayoutTarget.h"
#include "ISelectionManager.h"
#include "ISession.h"
#include "IStringData.h"
#include "IUIFlagData.h"
#include "UtilsBoss.h"
#include "doccommands/DocCommands.h"
#include "doccommands/QuitCmd.h"
#include "layout/LayoutCommands.h"

using namespace layouttest;

namespace {

// Holds every command of one class on the process path.
class HoldingInterceptor final : public ICommandInterceptor {
 public:
  // Class to hold; the invalid class matches no real command, so by default everything passes.
  ClassID fHold = kInvalidClass;
  IPMUnknown* QueryInterface(PMIID) const override { return nil; }
  // The fixture owns the interceptor as a plain member, so reference counting does nothing and a
  // Release cannot destroy it.
  void AddRef() const override {}
  void Release() const override {}
  // Logs before deciding, so a held command leaves an "intercept" entry as well. Returning
  // kCmdHandled keeps the command from running, and the DocCommands call then reports
  // kCommandHeldError.
  InterceptResult InterceptProcessCommand(ICommand* cmd) override {
    Event e;
    e.what = "intercept";
    e.change = cmd->GetClass().Get();
    gLog.push_back(e);
    return cmd->GetClass() == fHold ? kCmdHandled : kCmdNotHandled;
  }
  InterceptResult InterceptScheduleCommand(ICommand*) override { return kCmdNotHandled; }
  InterceptResult InterceptExecuteDynamic(ICommand*) override { return kCmdNotHandled; }
#if !ZZ_HOST_CS3
  // These four are part of the interface only in builds other than CS3, where `override` would not
  // compile.
  InterceptResult InterceptUndoDynamic(ICommand*) override { return kCmdNotHandled; }
  InterceptResult InterceptRedoDynamic(ICommand*) override { return kCmdNotHandled; }
  InterceptResult InterceptUndoImmediate(ICommand*) override { return kCmdNotHandled; }
  InterceptResult InterceptRedoImmediate(ICommand*) override { return kCmdNotHandled; }
#endif
  InterceptResult InterceptExecuteImmediate(ICommand*) override { return kCmdNotHandled; }
  void InstallSelf() override {}
  void DeinstallSelf() override {}
};

// Adds two sources of log entries to the base fixture: a recorder on the document list for
// front-document notices, and an interceptor on the command processor. Together with the document
// signals they land in the one global gLog, which is what lets the tests check order across all
// three.
class DocCommandsTest : public HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    ISession* session = GetExecutionContextSession();
    InterfacePtr<IApplication> app(session->QueryApplication());
    // The query hands over a reference, which reset takes without adding another.
    fList.reset(app->QueryDocumentList());
    InterfacePtr<ISubject> listSubject(fList, IID_ISUBJECT);
    ASSERT_TRUE(listSubject);
    fRecorder.Attach(listSubject, {IID_IFRONTDOCUMENT});
    fProcessor.reset(static_cast<ICommandProcessor*>(session->QueryInterface(IID_ICOMMANDPROCESSOR)));
    fProcessor->InstallInterceptor(&fInterceptor);
  }
  void TearDown() override {
    // The processor holds a pointer to a member of this fixture, so the interceptor has to be
    // taken out before the fixture goes. The check covers a SetUp that stopped at its ASSERT
    // before the processor was fetched.
    if (fProcessor) fProcessor->DeinstallInterceptor(&fInterceptor);
    fProcessor.reset();
    // Detaching comes before the list is released, and both come before the base fixture takes
    // down what they depend on.
    fRecorder.Detach();
    fList.reset();
    HostFixture::TearDown();
  }

  // A borrowed pointer, nil when no document is open. It is compared by address only, so the tests
  // hold no reference that would keep a document alive.
  static IDocument* Front() { return GetExecutionContextSession()->GetActiveContext()->GetContextDocument(); }
  static uint32 RootOf(IDocument* d) { return d->GetDocumentDataBase()->GetRootUID().Get(); }
  // The log as "signal:3596", "front", "intercept:..." entries.
  static std::vector<std::string> Trace() {
    std::vector<std::string> out;
    for (const Event& e : gLog) {
      if (e.what == "signal") out.push_back("signal:" + std::to_string(e.change));
      // Changes under other protocols are left out. A notice that arrives without its changedBy
      // pointer becomes "front(null)", so it fails the comparison instead of passing as a normal
      // one.
      if (e.what == "change" && e.protocol == IID_IFRONTDOCUMENT.Get()) {
        out.push_back(e.changedBy ? "front" : "front(null)");
      }
      // Only the bare word goes into the trace; the class of the command stays in the event's
      // `change`.
      if (e.what == "intercept") out.push_back("intercept");
    }
    return out;
  }

  InterfacePtr<IDocumentList> fList;
  InterfacePtr<ICommandProcessor> fProcessor;
  HoldingInterceptor fInterceptor;
};

using Trace_ = std::vector<std::string>;

TEST_F(DocCommandsTest, NewPassesTheInterceptorThenSignalsThenFrontNotice) {
  IDocument* doc = nil;
  ASSERT_EQ(DocCommands::New(&doc), kSuccess);
  ASSERT_TRUE(doc);
  EXPECT_EQ(Trace(), (Trace_{"intercept", "signal:3596", "front"}));
  EXPECT_EQ(Front(), doc);
  EXPECT_EQ(fList->GetDocCount(), 1);
  // Entry 0 is the interception and entry 1 the signal, whose item list has to name just the new
  // document's root.
  EXPECT_EQ(gLog[1].items, std::vector<uint32>{RootOf(doc)});
}

TEST_F(DocCommandsTest, SaveAsSaveOpenCloseAndRevertInOrder) {
  const std::string path = TempPath("doc.zzdoc");
  // A file left by an earlier run must not influence the save.
  std::remove(path.c_str());
  IDocument* doc = nil;
  ASSERT_EQ(DocCommands::New(&doc), kSuccess);
  std::string error;
  EXPECT_NE(DocCommands::Save(doc, &error), kSuccess);  // never saved: needs save as
  EXPECT_FALSE(error.empty());
  // Drops what New and the refused Save logged, so the trace below starts at SaveAs.
  gLog.clear();
  ASSERT_EQ(DocCommands::SaveAs(doc, IDFile(path), &error), kSuccess) << error;
  ASSERT_EQ(DocCommands::Save(doc, &error), kSuccess) << error;
  // Two commands, each intercepted and then signalled. Saving does not change which document is in
  // front, so there is no "front" entry.
  EXPECT_EQ(Trace(), (Trace_{"intercept", "signal:3603", "intercept", "signal:3601"}));
  IDFile file;
  ASSERT_TRUE(doc->GetDocumentFile(file));
  EXPECT_EQ(file.GetPath(), path);

  // A copy leaves the document's own file alone.
  const std::string copy = TempPath("copy.zzdoc");
  ASSERT_EQ(DocCommands::SaveACopy(doc, IDFile(copy), &error), kSuccess) << error;
  ASSERT_TRUE(doc->GetDocumentFile(file));
  EXPECT_EQ(file.GetPath(), path);
  EXPECT_TRUE(std::ifstream(copy).good());

  // Revert: before-revert on the old document, after-revert on the reopened
  // one, then the front notice.
  UID item;
  // The item is added after the last save, so the file does not contain it. That makes it the
  // marker for the revert: finding no top-level items afterwards proves the content was read from
  // disk again.
  ASSERT_EQ(LayoutCommands::CreateItem(doc->GetDocumentDataBase(), kRectangleBoss, {0, 0, 5, 5}, &item), kSuccess);
  gLog.clear();
  IDocument* reverted = nil;
  // Revert replaces the document, so from here on the test works with `reverted` and leaves `doc`
  // alone.
  ASSERT_EQ(DocCommands::Revert(doc, &reverted, &error), kSuccess) << error;
  // A single "intercept" shows that revert runs as one command on the process path, with no
  // separate close and open commands and none of their signals.
  EXPECT_EQ(Trace(), (Trace_{"intercept", "signal:3607", "signal:3608", "front"}));
  ASSERT_TRUE(reverted);
  EXPECT_EQ(Front(), reverted);
  EXPECT_EQ(fList->GetDocCount(), 1);
  EXPECT_EQ(LayoutUtils::TopLevelItems(reverted->GetDocumentDataBase()).Length(), 0);

  gLog.clear();
  ASSERT_EQ(DocCommands::Close(reverted, &error), kSuccess) << error;
  // The last document has gone, but the front notice is still sent, and with its changedBy pointer
  // set.
  EXPECT_EQ(Trace(), (Trace_{"intercept", "signal:3609", "front"}));
  EXPECT_EQ(Front(), nil);
  EXPECT_EQ(fList->GetDocCount(), 0);

  gLog.clear();
  IDocument* opened = nil;
  ASSERT_EQ(DocCommands::Open(IDFile(path), &opened, &error), kSuccess) << error;
  EXPECT_EQ(Trace(), (Trace_{"intercept", "signal:3599", "front"}));
  EXPECT_EQ(Front(), opened);
  // Opening it again only brings it to the front.
  gLog.clear();
  IDocument* again = nil;
  // The open command still passes the interceptor, but the document list returns the document it
  // already has. It is in front already, so neither a signal nor a front notice follows.
  ASSERT_EQ(DocCommands::Open(IDFile(path), &again, &error), kSuccess);
  EXPECT_EQ(again, opened);
  EXPECT_EQ(Trace(), (Trace_{"intercept"}));
  std::remove(path.c_str());
  std::remove(copy.c_str());
}

TEST_F(DocCommandsTest, OpenRefusesMissingAndDamagedFiles) {
  std::string error;
  IDocument* doc = nil;
  EXPECT_NE(DocCommands::Open(IDFile(TempPath("missing.zzdoc")), &doc, &error), kSuccess);
  EXPECT_FALSE(error.empty());
  const std::string junk = TempPath("junk.zzdoc");
  // The temporary stream is closed at the end of the statement, so the text is on disk before Open
  // reads it.
  std::ofstream(junk) << "not a document";
  EXPECT_NE(DocCommands::Open(IDFile(junk), &doc, &error), kSuccess);
  // Both refusals leave the output pointer, the document list and the front document as they were.
  EXPECT_EQ(doc, nil);
  EXPECT_EQ(fList->GetDocCount(), 0);
  EXPECT_EQ(Front(), nil);
  std::remove(junk.c_str());
}

TEST_F(DocCommandsTest, HeldCloseKeepsTheDocumentOpenWithoutSignal) {
  IDocument* doc = nil;
  ASSERT_EQ(DocCommands::New(&doc), kSuccess);
  // Set after New, so only the close is affected. The hold comes before the command does anything,
  // which is why the log shows the interception and no close signal.
  fInterceptor.fHold = kCloseDocCmdBoss;
  gLog.clear();
  EXPECT_EQ(DocCommands::Close(doc), kCommandHeldError);
  EXPECT_EQ(Trace(), (Trace_{"intercept"}));
  EXPECT_EQ(fList->GetDocCount(), 1);
  EXPECT_EQ(Front(), doc);
  // With the hold lifted the same document closes normally, so the held attempt left it in a
  // usable state.
  fInterceptor.fHold = kInvalidClass;
  EXPECT_EQ(DocCommands::Close(doc), kSuccess);
  EXPECT_EQ(fList->GetDocCount(), 0);
}

TEST_F(DocCommandsTest, ClosingTheFrontDocumentBringsTheNextOne) {
  IDocument* a = nil;
  IDocument* b = nil;
  ASSERT_EQ(DocCommands::New(&a), kSuccess);
  ASSERT_EQ(DocCommands::New(&b), kSuccess);
  EXPECT_EQ(Front(), b);
  gLog.clear();
  ASSERT_EQ(DocCommands::Close(a), kSuccess);  // not the front one: no notice
  // `b` was created last and is in front, so closing `a` sends the close signal alone.
  EXPECT_EQ(Trace(), (Trace_{"intercept", "signal:3609"}));
  EXPECT_EQ(Front(), b);
  ASSERT_EQ(DocCommands::Close(b), kSuccess);
  EXPECT_EQ(Front(), nil);
}

TEST_F(DocCommandsTest, QuitClosesEveryDocumentAndSavesWhenAsked) {
  const std::string path = TempPath("quit.zzdoc");
  std::remove(path.c_str());
  IDocument* a = nil;
  IDocument* b = nil;
  ASSERT_EQ(DocCommands::New(&a), kSuccess);
  ASSERT_EQ(DocCommands::SaveAs(a, IDFile(path)), kSuccess);
  // Created after SaveAs, so `a` has an unsaved change. `b` is never saved and has no file, and
  // the quit still has to succeed.
  ASSERT_EQ(LayoutCommands::CreateItem(a->GetDocumentDataBase(), kOvalBoss, {0, 0, 9, 9}), kSuccess);
  ASSERT_EQ(DocCommands::New(&b), kSuccess);
  // The quit request is static state that outlives a single test, so it is cleared before the
  // check and again at the end.
  QuitCmd::ClearQuitRequest();
  gLog.clear();
  ASSERT_EQ(DocCommands::Quit(true), kSuccess);
  // Quit is one intercepted command. The two closes inside it signal without being intercepted,
  // the save of `a` sends no save signal, and one front notice follows when everything is closed.
  EXPECT_EQ(Trace(), (Trace_{"intercept", "signal:3609", "signal:3609", "front"}));
  EXPECT_EQ(fList->GetDocCount(), 0);
  EXPECT_TRUE(QuitCmd::IsQuitRequested());
  IDocument* reopened = nil;
  ASSERT_EQ(DocCommands::Open(IDFile(path), &reopened), kSuccess);
  // The one item was missing from the file when SaveAs wrote it, so finding it here shows that
  // quitting saved the document.
  EXPECT_EQ(LayoutUtils::TopLevelItems(reopened->GetDocumentDataBase()).Length(), 1);
  QuitCmd::ClearQuitRequest();
  std::remove(path.c_str());
}

TEST_F(DocCommandsTest, HeldQuitClosesNothing) {
  IDocument* doc = nil;
  ASSERT_EQ(DocCommands::New(&doc), kSuccess);
  // No reset is needed afterwards: each test gets its own fixture object, and with it a new
  // interceptor.
  fInterceptor.fHold = kQuitCmdBoss;
  EXPECT_EQ(DocCommands::Quit(false), kCommandHeldError);
  EXPECT_EQ(fList->GetDocCount(), 1);
}

TEST_F(DocCommandsTest, DocumentCommandUtilsKnowsTheKindsAndMakesCommands) {
  InterfacePtr<IDocumentCommandUtils> utils(UtilsBoss::QueryUtils<IDocumentCommandUtils>());
  ASSERT_TRUE(utils);
  EXPECT_TRUE(utils->IsCloseCommand(kCloseDocCmdBoss));
  EXPECT_TRUE(utils->IsSaveCommand(kSaveDocCmdBoss));
  EXPECT_TRUE(utils->IsSaveAsCommand(kSaveAsDocCmdBoss));
  EXPECT_TRUE(utils->IsSaveACopyCommand(kSaveACopyDocCmdBoss));
  // The kinds do not overlap: a plain save is not a save as, and quitting is not a close even
  // though it closes documents.
  EXPECT_FALSE(utils->IsSaveAsCommand(kSaveDocCmdBoss));
  EXPECT_FALSE(utils->IsCloseCommand(kQuitCmdBoss));

  IDocument* doc = nil;
  ASSERT_EQ(DocCommands::New(&doc), kSuccess);
  IDataBase* db = doc->GetDocumentDataBase();
  // Creating only builds the command, with its target and UI flags filled in. The document stays
  // open until ProcessCommand runs it below.
  InterfacePtr<ICommand> close(utils->CreateCloseCommand(UIDRef(db, db->GetRootUID()), K2::kMinimalUI));
  ASSERT_TRUE(close);
  EXPECT_EQ(close->GetClass(), kCloseDocCmdBoss);
  InterfacePtr<IUIFlagData> flags(close, IID_IUIFLAGDATA);
  ASSERT_TRUE(flags);
  EXPECT_EQ(flags->Get(), K2::kMinimalUI);
  // Only the class of the save command is checked; it is not processed, as this new document has
  // no file to save to.
  InterfacePtr<ICommand> save(utils->CreateSaveCommand(UIDRef(db, db->GetRootUID()), K2::kSuppressUI));
  ASSERT_TRUE(save);
  EXPECT_EQ(save->GetClass(), kSaveDocCmdBoss);
  EXPECT_EQ(CmdUtils::ProcessCommand(close), kSuccess);
  EXPECT_EQ(fList->GetDocCount(), 0);
}

TEST_F(DocCommandsTest, CommandBossesCarryTheirParameters) {
  // Each flag says whether the command boss must carry that data interface. A false is checked as
  // strictly as a true, so an extra interface on a boss fails the test too.
  struct Case {
    ClassID cls;
    bool uiFlags, file, boolean, integer;
  };
  const Case cases[] = {
      {kCloseDocCmdBoss, true, false, false, false}, {kSaveDocCmdBoss, true, false, false, false},
      {kSaveAsDocCmdBoss, true, true, true, false},  {kSaveACopyDocCmdBoss, true, true, true, false},
      {kQuitCmdBoss, false, false, true, true},      {kQuitWithoutSaveCmdBoss, false, false, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cls.Get());
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(c.cls));
    ASSERT_TRUE(cmd);
    // The temporary pointer takes the queried reference and releases it again at the end of the
    // expression.
    EXPECT_EQ(bool(InterfacePtr<IUIFlagData>(cmd, IID_IUIFLAGDATA)), c.uiFlags);
    EXPECT_EQ(bool(InterfacePtr<ICommandFileData>(cmd, IID_ICOMMANDFILEDATA)), c.file);
    EXPECT_EQ(bool(InterfacePtr<IBoolData>(cmd, IID_IBOOLDATA)), c.boolean);
    EXPECT_EQ(bool(InterfacePtr<IIntData>(cmd, IID_IINTDATA)), c.integer);
  }
  InterfacePtr<ICommand> quit(CmdUtils::CreateCommand(kQuitCmdBoss));
  InterfacePtr<IIntData> value(quit, IID_IINTDATA);
  value->Set(-7);
  EXPECT_EQ(value->Get(), -7);
}

TEST_F(DocCommandsTest, NotifyUtilityBroadcastsOnTheDocumentAndAcceptsTheWorkspace) {
  IDocument* doc = nil;
  ASSERT_EQ(DocCommands::New(&doc), kSuccess);
  IDataBase* db = doc->GetDocumentDataBase();
  // A second recorder, attached to the subject on the document's own root; the fixture's recorder
  // listens to the document list only.
  Recorder docRecorder;
  InterfacePtr<ISubject> subject(db, db->GetRootUID(), IID_ISUBJECT);
  docRecorder.Attach(subject, {PMIID(0x90B50)});
  InterfacePtr<IDocumentNotifyUtils> utils(UtilsBoss::QueryUtils<IDocumentNotifyUtils>());
  ASSERT_TRUE(utils);
  // Serves only as the changedBy pointer of the notice and is never processed.
  InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kSetItemNameCmdBoss));
  gLog.clear();
  // Of the three calls only this one reaches the document's observer. The workspace database and
  // nil are accepted but add no entry, so the log ends up with exactly one event.
  utils->NotifyDocumentObservers(db, ClassID(0x90B5D), PMIID(0x90B50), cmd.get());
  utils->NotifyDocumentObservers(GetExecutionContextSession()->GetWorkspaceDataBase(), ClassID(1), PMIID(0x90B50),
                                 cmd.get());
  utils->NotifyDocumentObservers(nil, ClassID(1), PMIID(0x90B50), nil);
  ASSERT_EQ(gLog.size(), 1u);
  EXPECT_EQ(gLog[0].change, 0x90B5Du);
  EXPECT_EQ(gLog[0].changedBy, static_cast<void*>(cmd.get()));
  docRecorder.Detach();
}

TEST_F(DocCommandsTest, SelectionFollowsTheFrontDocumentAndDropsDeletedItems) {
  IDocument* a = nil;
  IDocument* b = nil;
  ASSERT_EQ(DocCommands::New(&a), kSuccess);
  IDataBase* db = a->GetDocumentDataBase();
  UID r1, r2;
  ASSERT_EQ(LayoutCommands::CreateItem(db, kRectangleBoss, {0, 0, 5, 5}, &r1), kSuccess);
  ASSERT_EQ(LayoutCommands::CreateItem(db, kRectangleBoss, {0, 0, 5, 5}, &r2), kSuccess);
  InterfacePtr<ISelectionManager> sel(QueryActiveSelectionManager());
  ASSERT_TRUE(sel);
  Recorder selRecorder;
  InterfacePtr<ISubject> selSubject(sel, IID_ISUBJECT);
  selRecorder.Attach(selSubject, {IID_ISELECTIONCHANGE});
  gLog.clear();
  // A UIDList belongs to one database, so the whole selection request refers to document `a`.
  UIDList both(db);
  both.Append(r1);
  both.Append(r2);
  both.Append(db->GetRootUID());  // not a page item: left out
  EXPECT_TRUE(sel->SelectItems(both));
  // Selecting the same items again reports no change, and the log still holds the single notice
  // from the first call.
  EXPECT_FALSE(sel->SelectItems(both));  // no change, no notice
  EXPECT_EQ(gLog.size(), 1u);
  EXPECT_EQ(sel->GetSelectedItems().Length(), 2);

  InterfacePtr<IPMUnknown> layoutBoss(sel->QueryLayoutSelection());
  InterfacePtr<ILayoutTarget> target(layoutBoss, IID_ILAYOUTTARGET);
  ASSERT_TRUE(target);
#if ZZ_HOST_CS3
  // Builds differ in how the arguments are spelled, but both have to return the two selected
  // rectangles.
  EXPECT_EQ(target->GetUIDList(ILayoutTarget::kStripStandoffs, ILayoutTarget::kDontStripIfParentLocked).Length(), 2);
#else
  EXPECT_EQ(target->GetUIDList(1, 0).Length(), 2);
#endif

  // Nothing is called on the selection here: deleting the item is enough to take r1 out of it.
  ASSERT_EQ(LayoutCommands::Delete(UIDList(db, r1)), kSuccess);
  ASSERT_EQ(sel->GetSelectedItems().Length(), 1);
  EXPECT_EQ(sel->GetSelectedItems()[0], r2);

  ASSERT_EQ(DocCommands::New(&b), kSuccess);  // the new front document has its own selection
  // Without an argument the manager answers for the front document, now `b`, which has nothing
  // selected. The selection in `a` is kept meanwhile, as the next check shows for r2.
  EXPECT_TRUE(sel->GetSelectedItems().IsEmpty());
  EXPECT_TRUE(sel->IsSelected(UIDRef(db, r2)));
  ASSERT_EQ(DocCommands::Close(a), kSuccess);
  EXPECT_TRUE(sel->GetSelectedItems(db).IsEmpty());
  selRecorder.Detach();
}

}  // namespace
