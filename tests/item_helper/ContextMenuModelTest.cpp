// Context-menu descriptions become entries (an item's own entries, the
// entries its observers add, the entries common to a selection), lists of
// items are asked whether they or their observers accept an event code, and
// the start-up clean-up removes the plug-in's dynamic menu items. Real page
// items with real records and the document's repository, and the
// application's own action and menu managers.
#include <set>
#include <utility>

#include "../event_script_run/ScriptRunFixture.h"
#include "IActionManager.h"
#include "IApplication.h"
#include "IMenuManager.h"
#include "IWorkspace.h"
#include "ZendrelHelper.h"

namespace {

using montest::W;

using Entries = std::vector<std::pair<std::string, std::string>>;

ScriptData Str(const char* s) { return ScriptData(s); }
ScriptData List(std::initializer_list<ScriptData> elements) {
  ScriptListData list;
  for (const ScriptData& e : elements) list.push_back(e);
  return ScriptData(list);
}

Entries ToEntries(const K2Vector<WideString>& labels, const K2Vector<WideString>& codes) {
  EXPECT_EQ(labels.size(), codes.size());
  Entries out;
  for (int32 i = 0; i < labels.size() && i < codes.size(); ++i)
    out.emplace_back(labels[i].GetUTF8String(), codes[i].GetUTF8String());
  return out;
}

class ContextMenuModelTest : public scriptrun::ScriptRunFixture {
 protected:
  UID ItemWithMenu(const char* tag, const ScriptData& menu, const char* observes = "", const char* filter = "") {
    const UID uid = NewItem(tag, filter, "", observes);
    SetRecord(uid, kZendrelSetContextMenuCmdBoss, [&](IZendrelData& d) { d.SetContextMenu(menu); });
    return uid;
  }
  InterfacePtr<IZendrelData> Record(UID uid) { return InterfacePtr<IZendrelData>(fDB, uid, IID_IZENDRELDATA); }
  Entries Extract(UID uid, int16 observerMenu) {
    K2Vector<WideString> labels, codes;
    labels.push_back(W("stale"));  // replaced, never appended to
    ZendrelHelper::ExtractContextMenu(Record(uid), labels, codes, observerMenu);
    return ToEntries(labels, codes);
  }
  Entries Calculate(UID uid) {
    K2Vector<WideString> labels, codes;
    ZendrelHelper::CalculateContextMenu(Record(uid), labels, codes);
    return ToEntries(labels, codes);
  }
};

TEST_F(ContextMenuModelTest, DescriptionsGiveItemAndObserverEntries) {
  struct Case {
    const char* name;
    ScriptData menu;
    Entries items;
    Entries observers;
  };
  const Case cases[] = {
      {"one string", Str("Open"), {{"Open", "Open"}}, {}},
      {"one observer string", Str("subjectPick"), {}, {{"subjectPick", "subjectPick"}}},
      {"mixed list",
       List({Str("Plain"), List({Str("Label"), Str("code")}), List({Str("one")}), List({Str(""), Str("x")}),
             List({Str("Watch"), Str("subjectWatch"), Str("extra")}), ScriptData(int32(5)),
             List({List({Str("deep"), Str("deep")}), Str("x")}), List({ScriptData(int32(1)), Str("y")})}),
       {{"Plain", "Plain"}, {"Label", "code"}},
       {{"Watch", "subjectWatch"}}},
      {"duplicates kept", List({Str("Twice"), Str("Twice")}), {{"Twice", "Twice"}, {"Twice", "Twice"}}, {}},
      {"empty string", Str(""), {}, {}},
      {"empty list", List({}), {}, {}},
      {"number", ScriptData(int32(3)), {}, {}},
      {"empty", ScriptData(), {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const UID item = ItemWithMenu("", c.menu);
    EXPECT_EQ(Extract(item, 0), c.items);
    EXPECT_EQ(Extract(item, 1), c.observers);
    EXPECT_EQ(Calculate(item), c.items);
  }
}

TEST_F(ContextMenuModelTest, ObserversAddTheirObserverEntriesOnce) {
  const UID subject = ItemWithMenu("box", List({Str("Own"), Str("subjectNotMine")}));
  ItemWithMenu("", List({List({Str("Same"), Str("subjectX")}), List({Str("A"), Str("subjectY")}), Str("ObsOwn")}),
               "box");
  ItemWithMenu("", List({List({Str("Same"), Str("subjectX")}), List({Str("B"), Str("subjectY")})}), "b*");
  ItemWithMenu("", List({List({Str("Elsewhere"), Str("subjectZ")})}), "other");
  const Entries expected = {{"Own", "Own"}, {"Same", "subjectX"}, {"A", "subjectY"}, {"B", "subjectY"}};
  EXPECT_EQ(Calculate(subject), expected);
}

TEST_F(ContextMenuModelTest, SelectionKeepsEntriesEveryItemOffers) {
  const UID first = ItemWithMenu("", List({List({Str("A"), Str("a")}), List({Str("B"), Str("b")})}));
  const UID second = ItemWithMenu("", List({List({Str("B"), Str("b")}), List({Str("C"), Str("a")})}));
  // The same code under another label first, then under the same label.
  const UID third = ItemWithMenu("", List({List({Str("C"), Str("a")}), List({Str("A"), Str("a")})}));
  const UID bare = fDB->NewUID(montest::kBareBoss);  // no record

  struct Case {
    const char* name;
    std::vector<UID> items;
    Entries expected;
  };
  const Case cases[] = {
      {"one item", {first}, {{"A", "a"}, {"B", "b"}}},
      {"code under another label", {first, second}, {{"B", "b"}}},
      {"same entry at a later position", {first, third}, {{"A", "a"}}},
      {"first order kept", {second, first}, {{"B", "b"}}},
      {"no record first", {bare, first}, {}},
      {"no record last", {first, second, bare}, {}},
      {"empty selection", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UIDList items(fDB);
    for (UID u : c.items) items.Append(u);
    K2Vector<WideString> labels, codes;
    codes.push_back(W("stale"));
    ZendrelHelper::GetContextMenuItems(items, labels, codes);
    EXPECT_EQ(ToEntries(labels, codes), c.expected);
  }
}

TEST_F(ContextMenuModelTest, EventCodeQueriesAskFiltersOfItemsAndObservers) {
  const UID box = NewItem("box", "menuOpen", "");
  const UID plain = NewItem("plain", "", "");
  NewItem("first", "subjectMenu*", "", "box");
  NewItem("second", "", "", "box");
  const UID bare = fDB->NewUID(montest::kBareBoss);

  auto list = [&](std::initializer_list<UID> uids) {
    UIDList items(fDB);
    for (UID u : uids) items.Append(u);
    return items;
  };
  EXPECT_TRUE(ZendrelHelper::AcceptsEventCode(list({bare, plain, box}), W("menuOpen")));
  EXPECT_FALSE(ZendrelHelper::AcceptsEventCode(list({plain, box}), W("menuClose")));
  EXPECT_FALSE(ZendrelHelper::AcceptsEventCode(list({}), W("menuOpen")));
  EXPECT_TRUE(ZendrelHelper::HasObserverForEventCode(list({plain, box}), W("subjectMenuOpen")));
  EXPECT_FALSE(ZendrelHelper::HasObserverForEventCode(list({box}), W("subjectIdle")));
  EXPECT_FALSE(ZendrelHelper::HasObserverForEventCode(list({plain}), W("subjectMenuOpen")));

  // The workspace has a record but no repository at its root: no answer.
  InterfacePtr<IWorkspace> workspace(GetExecutionContextSession()->QueryWorkspace());
  ASSERT_TRUE(workspace);
  InterfacePtr<IZendrelData> record(workspace, IID_IZENDRELDATA);
  ASSERT_TRUE(record);
  record->SetEventFilter(W("*"));
  const UIDList workspaceItems(::GetDataBase(workspace), ::GetUID(workspace));
  EXPECT_FALSE(ZendrelHelper::AcceptsEventCode(workspaceItems, W("menuOpen")));
  EXPECT_FALSE(ZendrelHelper::HasObserverForEventCode(workspaceItems, W("menuOpen")));
}

TEST_F(ContextMenuModelTest, StartUpCleanUpRemovesBothRangesMenusAndContextActions) {
  InterfacePtr<IApplication> app(GetExecutionContextSession()->QueryApplication());
  InterfacePtr<IActionManager> actions(app->QueryActionManager());
  InterfacePtr<IMenuManager> menus(actions, IID_IMENUMANAGER);
  ASSERT_TRUE(actions && menus);
  const uint32 about = kZendrelAboutActionID.Get();
  const uint32 lastScript = kZendrelLastMenuActionID.Get();
  const uint32 firstContext = kZendrelFirstContextMenuActionID.Get();
  const uint32 lastContext = kZendrelLastContextMenuActionID.Get();
  // Start-up placed the About item already; the menus hold only this test's items.
  menus->RemoveAllMenuItems(kZendrelAboutActionID);
  for (uint32 id : {about, lastScript, firstContext, lastContext, lastContext + 1}) {
    actions->AddAction(nil, ActionID(id), ".Item", "", 0, IActionManager::kAlwaysEnabled, kInvalidInterfaceID, 0);
    menus->AddMenuItem(ActionID(id), "Main:Left", 1.0);
    menus->AddMenuItem(ActionID(id), "RtMouseLayout:Left", 1.0);
  }

  ZendrelHelper::CleanupCustomizedMenus();

  std::multiset<uint32> shown;
  for (const IMenuManager::MenuItem& item : menus->GetMenuItems()) shown.insert(item.action.Get());
  EXPECT_EQ(shown, (std::multiset<uint32>{about, about, lastContext + 1, lastContext + 1}));
  std::set<uint32> known;
  for (uint32 id : {about, lastScript, firstContext, lastContext, lastContext + 1})
    if (actions->IsValidAction(ActionID(id))) known.insert(id);
  EXPECT_EQ(known, (std::set<uint32>{about, lastScript, lastContext + 1}));
}

}  // namespace
