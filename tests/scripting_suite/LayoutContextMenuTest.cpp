// The layout context menu as the host builds it: the entries common to the
// selection become actions and menu items under the plug-in's submenu, the
// previous ones go first, and the entry list answers by action ID and index.
#include <string>

#include "../event_script_run/ScriptRunFixture.h"
#include "IActionComponent.h"
#include "IActionManager.h"
#include "IActionStateList.h"
#include "IActiveContext.h"
#include "IApplication.h"
#include "IMenuManager.h"
#include "ISelectionManager.h"
#include "IZendrelContextMenuData.h"
#include "actions/ActionStateList.h"

namespace {

using montest::W;

class LayoutContextMenuTest : public scriptrun::ScriptRunFixture {
 protected:
  void SetUp() override {
    ScriptRunFixture::SetUp();
    InterfacePtr<IApplication> app(GetExecutionContextSession()->QueryApplication());
    fActions.reset(app->QueryActionManager());
    fMenus = InterfacePtr<IMenuManager>(fActions, IID_IMENUMANAGER);
    fSelection.reset(QueryActiveSelectionManager());
    InterfacePtr<IActionComponent> component(fActions->QueryActionComponent(kZendrelAboutActionID));
    fEntries = InterfacePtr<IZendrelContextMenuData>(component, IID_IZENDRELCONTEXTMENUDATA);
    ASSERT_TRUE(fMenus && fSelection && fEntries);
  }
  void TearDown() override {
    fEntries.reset();
    fSelection.reset();
    fMenus.reset();
    fActions.reset();
    ScriptRunFixture::TearDown();
  }
  UID WithMenu(const ScriptData& menu) {
    const UID uid = NewItem("", "", "");
    SetRecord(uid, kZendrelSetContextMenuCmdBoss, [&](IZendrelData& d) { d.SetContextMenu(menu); });
    return uid;
  }
  // The items of the layout context menu once it is built (the main menu's
  // items, such as the About item start-up places, are not among them).
  std::vector<IMenuManager::MenuItem> Open() {
    fMenus->BuildMenu("RtMouseLayout");
    std::vector<IMenuManager::MenuItem> shown;
    for (const IMenuManager::MenuItem& item : fMenus->GetMenuItems())
      if (item.menuPath.GetUTF8String().rfind("RtMouseLayout", 0) == 0) shown.push_back(item);
    return shown;
  }

  InterfacePtr<IActionManager> fActions;
  InterfacePtr<IMenuManager> fMenus;
  InterfacePtr<ISelectionManager> fSelection;
  InterfacePtr<IZendrelContextMenuData> fEntries;
};

TEST_F(LayoutContextMenuTest, EntriesBecomeActionsAndItemsFromTenOn) {
  ScriptListData entries;
  for (int32 i = 0; i < 60; ++i) {
    ScriptListData pair;
    pair.push_back(ScriptData(i == 1 ? ".Dotted" : ("E" + std::to_string(i)).c_str()));
    pair.push_back(ScriptData(("e" + std::to_string(i)).c_str()));
    entries.push_back(ScriptData(pair));
  }
  const UID item = WithMenu(ScriptData(entries));
  fSelection->SelectItems(UIDList(fDB, item), ISelectionManager::kReplace);
  const std::vector<IMenuManager::MenuItem> shown = Open();
  ASSERT_EQ(shown.size(), 50u);
  EXPECT_EQ(fEntries->GetLength(), 50);
  EXPECT_EQ(shown.front().action, kZendrelFirstContextMenuActionID);
  EXPECT_EQ(shown.back().action, kZendrelLastContextMenuActionID);
  EXPECT_EQ(shown[0].position, 10.0);
  EXPECT_EQ(shown[1].position, 11.0);
  EXPECT_EQ(shown[0].menuPath.GetUTF8String(), "RtMouseLayout:0x90B50kZendrelContextMenuKey");
  EXPECT_EQ(fActions->GetActionName(shown[0].action).GetUTF8String(), ".E0");
  EXPECT_EQ(fActions->GetActionName(shown[1].action).GetUTF8String(), ".Dotted");  // no second dot
  IActiveContext* context = GetExecutionContextSession()->GetActiveContext();
  EXPECT_EQ(fActions->GetActionState(context, shown[49].action), IActionStateList::kEnabledAction);
  EXPECT_EQ(fActions->GetActionState(nil, shown[49].action),
            IActionStateList::kDisabledAction);  // no context: nothing decided

  EXPECT_EQ(fEntries->GetEventCode(kZendrelLastContextMenuActionID).GetUTF8String(), "e49");
  EXPECT_EQ(fEntries->GetEventCode(49).GetUTF8String(), "e49");
  EXPECT_TRUE(fEntries->GetEventCode(ActionID(kZendrelLastContextMenuActionID.Get() + 1)).empty());
  EXPECT_TRUE(fEntries->GetName(-1).empty());
  EXPECT_EQ(fEntries->GetActionID(50), kInvalidActionID);

  // Nothing selected: the previous entries go, none come.
  fSelection->DeselectAll();
  EXPECT_TRUE(Open().empty());
  EXPECT_EQ(fEntries->GetLength(), 0);
  EXPECT_FALSE(fActions->IsValidAction(kZendrelFirstContextMenuActionID));
}

TEST_F(LayoutContextMenuTest, TheComponentDecidesOnlyItsTwoRanges) {
  InterfacePtr<IActionComponent> component(fActions->QueryActionComponent(kZendrelAboutActionID));
  ASSERT_TRUE(component);
  const uint32 ids[] = {kZendrelFirstMenuActionID.Get() - 1,       kZendrelLastMenuActionID.Get(),
                        kZendrelFirstContextMenuActionID.Get(),    kZendrelLastContextMenuActionID.Get(),
                        kZendrelLastContextMenuActionID.Get() + 1, kZendrelAboutActionID.Get()};
  const int16 expected[] = {0, 0, 1, 1, 0, 0};  // a script menu slot without a code stays disabled
  std::vector<ActionID> actions;
  for (uint32 id : ids) actions.push_back(ActionID(id));
  ActionStateList states(actions);
  for (int32 n = 0; n < states.Length(); ++n) states.SetNthActionState(n, 1);
  IActiveContext* context = GetExecutionContextSession()->GetActiveContext();
  component->UpdateActionStates(context, &states, ActionPoint(), nil);
  for (int32 n = 0; n < states.Length(); ++n) EXPECT_EQ(states.GetNthActionState(n), expected[n]) << std::hex << ids[n];
  // Nothing to run for IDs outside the ranges or entries that do not exist.
  for (uint32 id : ids) component->DoAction(context, ActionID(id), ActionPoint(), nil);
  EXPECT_EQ(fOutput, "");
}

TEST_F(LayoutContextMenuTest, TheRebuildCommandNeedsExactlyOneObject) {
  InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kZendrelContextMenuRebuildCmdBoss));
  ASSERT_TRUE(cmd);
  EXPECT_NE(CmdUtils::ProcessCommand(cmd.get()), kSuccess);
}

}  // namespace
