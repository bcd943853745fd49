// A scheduled event runs the item's own JavaScript: real page items of a new
// document, their script records set through the item commands, the
// document's monitor, the items' script handlers and the event translator,
// and the host's JavaScript engine with `theItem` bound. Only the session
// monitor is a stand-in that counts passes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../event_monitor/MonitorTestHost.h"
#include "CmdUtils.h"
#include "ICommand.h"
#include "ILabelData.h"
#include "IUndoHistory.h"
#include "LayoutIDs.h"
#include "LinkedPlugInHost.h"
#include "ScriptingIDs.h"
#include "doccommands/DocCommands.h"
#include "layout/LayoutCommands.h"
#include "scripting/JavaScriptManager.h"
#include "scripting/ScriptBridge.h"

namespace {

using montest::W;


class ScheduledScriptRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    montest::gRuns.clear();
    montest::gStartPasses = montest::gEndPasses = 0;
    fDef = montest::MakeTestPlugIn(true);
    std::string error;
    ASSERT_TRUE(zztest::LinkedPlugInHost::Start(&fDef, &error)) << error;
    ASSERT_EQ(DocCommands::New(&fDoc, &error), kSuccess) << error;
    fDB = fDoc->GetDocumentDataBase();
    fMonitor = InterfacePtr<IZendrelMonitor>(fDoc, IID_IZENDRELMONITOR);
    ASSERT_TRUE(fMonitor);
    JavaScriptManager::Get()->GetBridge().SetOutputSink([this](const std::string& text) { fOutput += text; });
    InterfacePtr<IZendrelEventIDCodeTranslator> translator(montest::QuerySessionTranslator());
    InterfacePtr<IZendrelRepository> repository(fDoc, IID_IZENDRELREPOSITORY);
    if (!translator || !repository) GTEST_SKIP() << "translator or repository not built yet";
    fMonitor->LoadScriptedPlugins();
  }
  void TearDown() override {
    if (JavaScriptManager* manager = JavaScriptManager::Get()) manager->GetBridge().SetOutputSink(nullptr);
    fMonitor.reset();
    ZZHost::Shutdown();
  }

  // A rectangle with the given tag (its label) and script record, registered
  // with the document's monitor.
  UID NewItem(const char* tag, const char* filter, const char* javaScript, const char* observes = "") {
    UID uid;
    EXPECT_EQ(LayoutCommands::CreateItem(fDB, kRectangleBoss, {10, 10, 110, 110}, &uid), kSuccess);
    SetLabel(uid, tag);
    SetRecord(uid, kZendrelSetEventFilterCmdBoss, [&](IZendrelData& d) { d.SetEventFilter(W(filter)); });
    SetRecord(uid, kZendrelSetJavaScriptCmdBoss, [&](IZendrelData& d) { d.SetJavaScript(W(javaScript)); });
    if (*observes)
      SetRecord(uid, kZendrelSetSubjectScriptTagExpressionCmdBoss,
                [&](IZendrelData& d) { d.SetSubjectScriptTagExpression(W(observes)); });
    // The document's change notices may have registered it already, before
    // its record was set: the tables are brought up to date either way.
    if (!fMonitor->IsItemRegistered(uid)) fMonitor->ItemAdded(uid);
    const UIDList items(fDB, uid);
    fMonitor->NotifyPageItemsScriptTagChanged(items, 0);
    fMonitor->NotifyPageItemsSubjectScriptTagExpressionChanged(items);
    fMonitor->NotifyPageItemsEventFilterChanged(items);
    return uid;
  }
  // Sets the item's label (its script tag) through the host's undoable command.
  void SetLabel(UID uid, const char* label) {
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kSetScriptLabelCmdBoss));
    ASSERT_TRUE(cmd);
    InterfacePtr<ILabelData> data(cmd, PMIID(ILabelData::kDefaultIID));
    InterfacePtr<IScript> script(fDB, uid, PMIID(IID_ISCRIPT));
    ASSERT_TRUE(data && script);
    K2Vector<IScript*> objects;
    objects.push_back(script.get());
    data->Set(objects, PMString(label), PMString());
    ASSERT_EQ(CmdUtils::ProcessCommand(cmd.get()), kSuccess);
  }
  template <class Fill>
  void SetRecord(UID uid, ClassID cmdClass, Fill fill) {
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(cmdClass));
    ASSERT_TRUE(cmd);
    InterfacePtr<IZendrelData> data(cmd, IID_IZENDRELDATA);
    ASSERT_TRUE(data);
    fill(*data);
    cmd->SetItemList(UIDList(fDB, uid));
    ASSERT_EQ(CmdUtils::ProcessCommand(cmd.get()), kSuccess);
  }
  std::string Label(UID uid) {
    InterfacePtr<IScript> script(fDB, uid, PMIID(IID_ISCRIPT));
    return script ? script->GetTag().GetUTF8String() : "<no script>";
  }
  InterfacePtr<IUndoHistory> History() {
    return InterfacePtr<IUndoHistory>(
        static_cast<IUndoHistory*>(GetExecutionContextSession()->QueryInterface(IID_IUNDOHISTORY)));
  }

  PlugInDefinition fDef;
  IDocument* fDoc = nil;
  IDataBase* fDB = nil;
  InterfacePtr<IZendrelMonitor> fMonitor;
  std::string fOutput;
};

TEST_F(ScheduledScriptRunTest, QueuedEventRunsTheItemsScriptWithTheItemBound) {
  const UID item = NewItem("", "modified,selected",
                           "theItem.label = 'ran ' + theItem.label.length; $.writeln('label: ' + theItem.label);");
  fMonitor->ScheduleItemEvent(item, kEventModified, WideString(), 0, kDefaultEventPriority);
  ASSERT_FALSE(fMonitor->NoScheduledEvents());
  EXPECT_EQ(Label(item), "");  // nothing runs before the pass
  fMonitor->ProcessScheduledEvents(0);
  EXPECT_EQ(Label(item), "ran 0");
  EXPECT_EQ(fOutput, "label: ran 0\n");
  EXPECT_TRUE(fMonitor->NoScheduledEvents());
  EXPECT_EQ(montest::gStartPasses, 1);
  EXPECT_TRUE(fMonitor->GetActiveScriptEventHandlers().empty());
}

TEST_F(ScheduledScriptRunTest, FilterAndDueTimeDecideWhatRuns) {
  const UID item = NewItem("", "modified-text", "$.writeln('text edit of ' + theItem.label);");
  SetLabel(item, "frame");
  fMonitor->ScheduleItemEvent(item, kEventSelected, WideString(), 0, kDefaultEventPriority);  // not in the filter
  fMonitor->ScheduleItemEvent(item, kEventModified, W("-text"), 3000, kDefaultEventPriority);
  fMonitor->ProcessScheduledEvents(0);
  EXPECT_EQ(fOutput, "");  // not due yet
  SessionClock::Advance(3000);
  fMonitor->ProcessScheduledEvents(0);
  EXPECT_EQ(fOutput, "text edit of frame\n");
}

TEST_F(ScheduledScriptRunTest, ObserverScriptRunsForItsSubject) {
  const UID subject = NewItem("box", "", "");
  const UID observer = NewItem("", "subjectModified", "$.writeln('observer ' + theItem.label + ' saw a change');",
                               "box");
  SetLabel(observer, "watcher");
  fMonitor->ScheduleItemEvent(subject, kEventModified, WideString(), 0, kDefaultEventPriority);
  fMonitor->ProcessScheduledEvents(0);
  EXPECT_EQ(fOutput, "observer watcher saw a change\n");
}

TEST_F(ScheduledScriptRunTest, OnePassOfScriptsIsOneUndoStep) {
  InterfacePtr<IUndoHistory> history = History();
  ASSERT_TRUE(history);
  const UID a = NewItem("a", "modified", "theItem.label = theItem.label + ' done';");
  const UID b = NewItem("b", "modified", "theItem.label = theItem.label + ' done';");
  fMonitor->ScheduleItemEvent(a, kEventModified, WideString(), 0, kDefaultEventPriority);
  fMonitor->ScheduleItemEvent(b, kEventModified, WideString(), 0, kDefaultEventPriority);
  const int32 before = history->CountUndoSteps(fDB);
  fMonitor->ProcessScheduledEvents(0);
  EXPECT_EQ(Label(a), "a done");
  EXPECT_EQ(Label(b), "b done");
  EXPECT_EQ(history->CountUndoSteps(fDB), before + 1);
  history->Undo(fDB);
  EXPECT_EQ(Label(a), "a");
  EXPECT_EQ(Label(b), "b");
}

TEST_F(ScheduledScriptRunTest, ScriptErrorDoesNotStopThePass) {
  const UID broken = NewItem("", "modified", "this is not JavaScript (");
  const UID fine = NewItem("", "modified", "$.writeln('still runs');");
  fMonitor->ScheduleItemEvent(broken, kEventModified, WideString(), 0, kDefaultEventPriority);
  fMonitor->ScheduleItemEvent(fine, kEventModified, WideString(), 0, kDefaultEventPriority);
  fMonitor->ProcessScheduledEvents(0);
  EXPECT_NE(fOutput.find("still runs\n"), std::string::npos);
  EXPECT_TRUE(fMonitor->NoScheduledEvents());
  EXPECT_TRUE(fMonitor->GetActiveScriptEventHandlers().empty());
}

}  // namespace
