// The selection suite on the abstract selection, as other code that holds a
// selection sees it: the record fields read and changed on the selected
// items, the single-item rules, the script menu tests, and the suite's
// changed mark when a record command touches the selection. Real page items
// in a real document, selected through the host's selection manager.
#include <string>

#include "../event_script_run/ScriptRunFixture.h"
#include "ISelectionExtension.h"
#include "ISelectionManager.h"
#include "IWorkspace.h"
#include "IZendrelMenuData.h"
#include "IZendrelSuite.h"

namespace {

using montest::W;

class SelectionSuiteTest : public scriptrun::ScriptRunFixture {
 protected:
  void SetUp() override {
    ScriptRunFixture::SetUp();
    fSelection.reset(QueryActiveSelectionManager());
    ASSERT_TRUE(fSelection);
    fSuite = InterfacePtr<IZendrelSuite>(fSelection, IID_IZENDRELSUITE);
    ASSERT_TRUE(fSuite);
  }
  void TearDown() override {
    fSuite.reset();
    fSelection.reset();
    ScriptRunFixture::TearDown();
  }
  void Select(std::initializer_list<UID> uids) {
    UIDList items(fDB);
    for (UID uid : uids) items.Append(uid);
    if (uids.size() == 0) {
      fSelection->DeselectAll();
    } else {
      fSelection->SelectItems(items, ISelectionManager::kReplace);
    }
  }
  std::string Script(UID uid) {
    InterfacePtr<IZendrelData> record(fDB, uid, IID_IZENDRELDATA);
    return record ? record->GetJavaScript().GetUTF8String() : "<none>";
  }
  int32 Steps() { return History()->CountUndoSteps(fDB); }

  InterfacePtr<ISelectionManager> fSelection;
  InterfacePtr<IZendrelSuite> fSuite;
};

TEST_F(SelectionSuiteTest, ApplyChangesOnlyTheItemsThatDifferInOneStep) {
  const UID a = NewItem("a", "x", "same");
  const UID b = NewItem("b", "x", "same");
  Select({a, b});
  const int32 before = Steps();
  EXPECT_EQ(fSuite->ApplyZendrelJavaScript(W("same")), kSuccess);
  EXPECT_EQ(Steps(), before);  // nothing to change: no command, no undo step

  SetRecord(b, kZendrelSetJavaScriptCmdBoss, [](IZendrelData& d) { d.SetJavaScript(W("new")); });
  const int32 withB = Steps();
  EXPECT_EQ(fSuite->ApplyZendrelJavaScript(W("new")), kSuccess);
  EXPECT_EQ(Script(a), "new");
  EXPECT_EQ(Steps(), withB + 1);
  ASSERT_EQ(History()->Undo(fDB), kSuccess);
  EXPECT_EQ(Script(a), "same");
  EXPECT_EQ(Script(b), "new");

  // Flags are compared as the numbers they are.
  EXPECT_EQ(fSuite->ApplyZendrelUseDebugger(1), kSuccess);
  EXPECT_EQ(fSuite->ApplyZendrelUseDebugger(2), kSuccess);
  int16 flag = 0;
  fSuite->GetZendrelUseDebugger(flag);
  EXPECT_EQ(flag, 2);
}

TEST_F(SelectionSuiteTest, TextFieldsNeedASingleItemFlagsAnyItem) {
  const UID a = NewItem("a", "one", "s");
  const UID b = NewItem("b", "two", "s");
  struct Case {
    const char* name;
    std::vector<UID> selection;
    bool canApplyText, canApplyFlag, canGetText, canGetFlag;
    const char* filter;
  };
  const Case cases[] = {
      {"nothing", {}, false, false, false, false, ""},
      {"one item", {a}, true, true, true, true, "one"},
      {"two items", {a, b}, false, true, false, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UIDList items(fDB);
    for (UID uid : c.selection) items.Append(uid);
    if (c.selection.empty()) {
      fSelection->DeselectAll();
    } else {
      fSelection->SelectItems(items, ISelectionManager::kReplace);
    }
    EXPECT_EQ(bool(fSuite->CanApplyZendrelJavaScript()), c.canApplyText);
    EXPECT_EQ(bool(fSuite->CanApplyZendrelEventFilter()), c.canApplyText);
    EXPECT_EQ(bool(fSuite->CanApplyZendrelDisplayErrorDialogs()), c.canApplyFlag);
    EXPECT_EQ(bool(fSuite->CanGetZendrelJavaScript()), c.canGetText);  // equal scripts do not help two items
    EXPECT_EQ(bool(fSuite->CanGetZendrelUseDebugger()), c.canGetFlag);
    WideString filter(W("stale"));
    fSuite->GetZendrelEventFilter(filter);  // differing filters read as ""
    EXPECT_EQ(filter.GetUTF8String(), c.filter);
    EXPECT_EQ(fSuite->ApplyZendrelDisplayErrorDialogs(1), kSuccess);
    K2Vector<WideString> labels, codes;
    labels.push_back(W("stale"));
    if (c.selection.empty()) {
      fSuite->GetContextMenuItems(labels, codes);
      EXPECT_EQ(labels.size(), 0);
      EXPECT_EQ(codes.size(), 0);
    }
  }
  Select({a, b});
  SetRecord(b, kZendrelSetUseDebuggerCmdBoss, [](IZendrelData& d) { d.SetUseDebugger(1); });
  EXPECT_FALSE(fSuite->CanGetZendrelUseDebugger());
}

TEST_F(SelectionSuiteTest, ScriptMenuTestsAskTheSelectedItemsFilters) {
  const UID a = NewItem("a", "menuGo", "");
  const UID watcher = NewItem("w", "subjectLook", "", "a");
  (void)watcher;
  InterfacePtr<IWorkspace> workspace(GetExecutionContextSession()->QueryWorkspace());
  InterfacePtr<IZendrelMenuData> table(workspace, IID_IZENDRELMENUDATA);
  ASSERT_TRUE(table);
  const ActionID go = table->RegisterMenuEvent(W("menuGo"), W("M:Go"), -1.0);
  const ActionID look = table->RegisterMenuEvent(W("subjectLook"), W("M:Look"), -1.0);
  ASSERT_NE(go, kInvalidActionID);
  Select({});
  EXPECT_FALSE(fSuite->HaveDynamicMenu(go));
  Select({a});
  EXPECT_TRUE(fSuite->HaveDynamicMenu(go));
  EXPECT_FALSE(fSuite->HaveDynamicMenu(look));
  EXPECT_TRUE(fSuite->HaveDynamicObserverMenu(look));
  EXPECT_FALSE(fSuite->HaveDynamicObserverMenu(go));
  EXPECT_FALSE(fSuite->HaveDynamicMenu(kZendrelAboutActionID));
  EXPECT_FALSE(fSuite->HaveDynamicMenu(kZendrelFirstContextMenuActionID));
}

TEST_F(SelectionSuiteTest, ARecordChangeOfASelectedItemMarksTheSuiteOnce) {
  const UID a = NewItem("a", "x", "s");
  const UID other = NewItem("o", "x", "s");
  Select({a});
  InterfacePtr<IPMUnknown> layout(fSelection->QueryLayoutSelection());
  InterfacePtr<ISelectionExtension> extension(layout, IID_ISELECTIONEXTENSION);
  ASSERT_TRUE(extension);

  auto command = [&](UID uid) {
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kZendrelSetJavaScriptCmdBoss));
    InterfacePtr<IZendrelData> data(cmd, IID_IZENDRELDATA);
    data->SetJavaScript(W("changed"));
    cmd->SetItemList(UIDList(fDB, uid));
    EXPECT_EQ(CmdUtils::ProcessCommand(cmd.get()), kSuccess);
    return cmd;
  };
  InterfacePtr<ICommand> onSelected = command(a);
  InterfacePtr<ICommand> onOther = command(other);
  struct Case {
    const char* name;
    PMIID protocol;
    PMIID changed;
    ICommand* cmd;
    bool marks;
  };
  const Case cases[] = {
      {"selected item", kSelectionAttributeChangedProtocol, IID_IZENDRELDATA, onSelected.get(), true},
      {"other item", kSelectionAttributeChangedProtocol, IID_IZENDRELDATA, onOther.get(), false},
      {"other protocol", PMIID(0x2C63), IID_IZENDRELDATA, onSelected.get(), false},
      {"other change", kSelectionAttributeChangedProtocol, PMIID(0x2C04), onSelected.get(), false},
      {"no command", kSelectionAttributeChangedProtocol, IID_IZENDRELDATA, nil, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SuiteBroadcastData data;
    const SelectionChangeMessage message{kZendrelSetJavaScriptCmdBoss, c.changed, c.cmd};
    extension->SelectionAttributeChanged(&data, c.protocol, &message);
    EXPECT_EQ(data.size(), c.marks ? 1 : 0);
    extension->SelectionAttributeChanged(&data, c.protocol, &message);
    EXPECT_EQ(data.size(), c.marks ? 1 : 0);  // never a second entry
  }
  // After an undo the command reports state 4: the older host counts it.
  ASSERT_EQ(History()->Undo(fDB), kSuccess);
  ASSERT_EQ(History()->Undo(fDB), kSuccess);
  SuiteBroadcastData data;
  const SelectionChangeMessage message{kZendrelSetJavaScriptCmdBoss, IID_IZENDRELDATA, onSelected.get()};
  extension->SelectionAttributeChanged(&data, kSelectionAttributeChangedProtocol, &message);
  EXPECT_EQ(data.size(), ZZ_HOST_CS3 ? 0 : 1);
}

}  // namespace
