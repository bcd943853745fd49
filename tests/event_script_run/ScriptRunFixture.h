// The fixture of the script run tests: a host with the plug-in linked in,
// a new document whose page items are real rectangles with real script
// handlers, the document's monitor with its scripted plug-ins loaded, and
// the host's JavaScript engine, whose output the fixture collects. Only the
// session monitor is a stand-in that counts passes.
#pragma once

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

namespace scriptrun {

using montest::W;

class ScriptRunFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    montest::gRuns.clear();
    montest::gStartPasses = montest::gEndPasses = montest::gPostponedProcessed = 0;
    fDef = montest::MakeTestPlugIn(true);
    AddToTestPlugIn(fDef);
    std::string error;
    ASSERT_TRUE(zztest::LinkedPlugInHost::Start(&fDef, &error)) << error;
    ASSERT_EQ(DocCommands::New(&fDoc, &error), kSuccess) << error;
    fDB = fDoc->GetDocumentDataBase();
    fMonitor = InterfacePtr<IZendrelMonitor>(fDoc, IID_IZENDRELMONITOR);
    ASSERT_TRUE(fMonitor);
    JavaScriptManager::Get()->GetBridge().SetOutputSink([this](const std::string& text) { fOutput += text; });
    InterfacePtr<IZendrelEventIDCodeTranslator> translator(montest::QuerySessionTranslator());
    InterfacePtr<IZendrelRepository> repository(fDoc, IID_IZENDRELREPOSITORY);
    ASSERT_TRUE(translator && repository) << "the event translator or the document repository is missing";
    fMonitor->LoadScriptedPlugins();
  }
  void TearDown() override {
    if (JavaScriptManager* manager = JavaScriptManager::Get()) manager->GetBridge().SetOutputSink(nullptr);
    fMonitor.reset();
    ZZHost::Shutdown();
  }

  // A fixture that needs more stand-ins adds them to the test plug-in here.
  virtual void AddToTestPlugIn(PlugInDefinition&) {}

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

}  // namespace scriptrun
