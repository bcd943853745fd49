// The application's actions and menus: menu order and shown paths, action
// states asked of components, choosing actions, dynamic menu parts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CActionComponent.h"
#include "IActionManager.h"
#include "IActionStateList.h"
#include "IApplication.h"
#include "IDynamicMenu.h"
#include "IMenuManager.h"
#include "IMenuSeparatorSink.h"
#include "ISession.h"
#include "InterfacePtr.h"
#include "PlugInDefinition.h"
#include "StringTables.h"
#include "ZZHost.h"

namespace {

// Runs a host with one linked plug-in whose single boss carries both an action component and a
// dynamic menu part. SetUp starts a new host for each test; the tests then drive the action
// manager and the menu manager and compare shown paths, states and chosen actions. The globals
// gAnswer and gDone link test and component: a test sets the answer beforehand and reads
// afterwards which actions arrived.
constexpr PluginID kPluginID = 0x7E00;
constexpr ImplementationID kComponentImpl = 0x7E01;
constexpr ImplementationID kPartImpl = 0x7E02;
constexpr ClassID kComponentBoss = 0x7E0001;
constexpr ActionID kFixedAction = 0x7E0010;  // from the resources, always enabled
constexpr ActionID kAskedAction = 0x7E0011;  // from the resources, the component decides
constexpr ActionID kPartAction = 0x7E0020;   // added by the dynamic part

// The host creates the component through a factory, so the tests reach it through these globals.
// SetUp resets both; without that, one test's choices would show up in the next.
std::vector<uint32> gDone;
int16 gAnswer = IActionStateList::kEnabledAction;

// Answers gAnswer for every action; records what is chosen and, when asked
// to, removes the chosen action while it handles it.
class TestComponent : public CActionComponent {
 public:
  explicit TestComponent(IPMUnknown* boss) : CActionComponent(boss) {}
  using CActionComponent::DoAction;
  using CActionComponent::UpdateActionStates;
  void UpdateActionStates(IActiveContext*, IActionStateList* states, ActionPoint, IPMUnknown*) override {
    for (int32 n = 0; n < states->Length(); ++n) states->SetNthActionState(n, gAnswer);
  }
  void DoAction(IActiveContext*, ActionID action, ActionPoint, IPMUnknown*) override {
    gDone.push_back(action.Get());
    // The removal happens on every call, while PerformAction for the same action is still running,
    // so the manager has to cope with its entry vanishing under it. The ID is recorded first.
    InterfacePtr<IActionManager> actions(Actions());
#if ZZ_HOST_CS3
    actions->RemoveAction(action, kFalse);
#else
    actions->RemoveAction(action);
#endif
  }
  // Goes through the session of the running host, so it works only between ZZHost::Start and
  // Shutdown.
  static InterfacePtr<IActionManager> Actions() {
    InterfacePtr<IApplication> app(GetExecutionContextSession()->QueryApplication());
    return InterfacePtr<IActionManager>(app->QueryActionManager());
  }
};

// Fills the context menu "RtMouseTest" with one item served by the
// component on its own boss.
class TestPart : public CPMUnknown<IDynamicMenu> {
 public:
  explicit TestPart(IPMUnknown* boss) : CPMUnknown<IDynamicMenu>(boss) {}
  void RebuildMenu(ActionID, IPMUnknown*) override {
    // Counted before the name is built, so the first rebuild adds ".Entry 1" and a second would
    // add ".Entry 2". The shown name therefore tells how often the part was asked.
    ++fRebuilds;
    InterfacePtr<IActionManager> actions = TestComponent::Actions();
    InterfacePtr<IMenuManager> menus(actions, IID_IMENUMANAGER);
    // Queried from the part itself, which yields the component on the same boss; that component
    // then decides the state of the part's action.
    InterfacePtr<IActionComponent> own(this, IID_IACTIONCOMPONENT);
    actions->AddAction(own.get(), kPartAction, PMString(".Entry " + std::to_string(fRebuilds)), "", 0,
                       IActionManager::kComponentDecides, kInvalidInterfaceID, 0);
    menus->AddMenuItem(kPartAction, "RtMouseTest", 1.0, 0, 0);
  }
  int32 fRebuilds = 0;
};

class MenuModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gDone.clear();
    gAnswer = IActionStateList::kEnabledAction;
    // The host gets a pointer to this member, so the definition is complete before Start and lives
    // in the fixture until after Shutdown.
    fDef = PlugInDefinition{kPluginID, "MenuModelTest", "1.0", {}, {}, {}, {}, {}, {}};
    fDef.factories.push_back(ZZMakeFactory<TestComponent>(kComponentImpl, "TestComponent"));
    fDef.factories.push_back(ZZMakeFactory<TestPart>(kPartImpl, "TestPart"));
    fDef.bosses.push_back(
        BossDefinition{kComponentBoss,
                       "kComponentBoss",
                       kInvalidClass,
                       {{IID_IACTIONCOMPONENT, kComponentImpl}, {PMIID(IDynamicMenu::kDefaultIID), kPartImpl}}});
    fDef.stringTables.push_back(StringTable{"enUS", {{"kTestMenuKey", "Tools"}, {"kTestItemKey", "Fixed"}}});
    // One action is named by a string table key and the other by a literal with a leading dot, so
    // both kinds of name are covered.
    fDef.actions = {{kFixedAction, kComponentBoss, "kTestItemKey", "", IActionManager::kAlwaysEnabled},
                    {kAskedAction, kComponentBoss, ".Asked", "", IActionManager::kComponentDecides}};
    // Ties the part to the menu name that BuildMenu is later called with.
    fDef.dynamicMenus = {{kComponentBoss, "RtMouseTest"}};
    ZZHostOptions options;
    options.linkedPlugIns = {&fDef};
    std::string error;
    ASSERT_TRUE(ZZHost::Start(options, &error)) << error;
    fActions = TestComponent::Actions();
    fMenus = InterfacePtr<IMenuManager>(fActions, IID_IMENUMANAGER);
    ASSERT_TRUE(fActions && fMenus);
  }
  void TearDown() override {
    // Both pointers let go before Shutdown; released later, they would reach into a host that is
    // gone.
    fMenus.reset();
    fActions.reset();
    ZZHost::Shutdown();
  }

  // Keeps the order the manager answers and sorts nothing, so comparing the result also checks the
  // menu order.
  std::vector<std::string> Shown() const {
    std::vector<std::string> out;
    for (const auto& item : fMenus->GetMenuItems()) out.push_back(item.shownPath);
    return out;
  }
  void Add(ActionID action, const char* name) {
    // Borrows the component of kAskedAction, so that action must still exist when Add is called;
    // once it has been chosen, it is removed.
    InterfacePtr<IActionComponent> component(fActions->QueryActionComponent(kAskedAction));
    fActions->AddAction(component.get(), action, name, "", 0, IActionManager::kComponentDecides, kInvalidInterfaceID,
                        1);
  }

  PlugInDefinition fDef;
  InterfacePtr<IActionManager> fActions;
  InterfacePtr<IMenuManager> fMenus;
};

// Items are added out of order on purpose. Under Tools the positions 10, 15, 20 and 30 give Fixed,
// Sub, the separator and Late. Plain staying last shows that its first position, 50.0, held
// against the later 5.0.
TEST_F(MenuModelTest, ItemsShowInMenuOrderWithKeysTranslatedAndDotsDropped) {
  Add(0x7E0100, ".Late");
  Add(0x7E0101, ".-");
  Add(0x7E0102, ".Deep");
  Add(0x7E0103, ".Gone");
  Add(0x7E0104, ".Plain");
  fMenus->AddMenuItem(0x7E0100, "Main:kTestMenuKey", 30.0, 0, 0);
  fMenus->AddMenuItem(kFixedAction, "Main:kTestMenuKey", 10.0, 0, 0);
  fMenus->AddMenuItem(0x7E0101, "Main:kTestMenuKey", 20.0, 0, 0);
  fMenus->AddMenuItem(0x7E0102, "Main:kTestMenuKey:.Sub", 15.0, 0, 0);
  fMenus->AddMenuItem(0x7E0103, "Main", 1.0, 0, 0);
  fMenus->AddMenuItem(0x7E0104, "Main", 50.0, 0, 0);
  fMenus->AddMenuItem(0x7E0104, "Main", 5.0, 0, 0);  // the same item again: kept once, where it was
  // Removing an action takes its menu item along: Gone was added at position 1.0 but is absent
  // from the expected list.
  fActions->RemoveAction(0x7E0103
#if ZZ_HOST_CS3
                         ,
                         kFalse
#endif
  );
  const std::vector<std::string> expected = {"Main:Tools:Fixed", "Main:Tools:Sub:Deep", "Main:Tools:-",
                                             "Main:Tools:Late", "Main:Plain"};
  EXPECT_EQ(Shown(), expected);
  fMenus->RemoveMenuItem(0x7E0100, "Main:kTestMenuKey");
  // A menu item is matched by action and path together, so Fixed under Tools survives.
  fMenus->RemoveMenuItem(kFixedAction, "Main");  // another path: stays
  EXPECT_EQ(Shown(),
            (std::vector<std::string>{"Main:Tools:Fixed", "Main:Tools:Sub:Deep", "Main:Tools:-", "Main:Plain"}));
}

TEST_F(MenuModelTest, StatesComeFromTheComponentUnlessAlwaysEnabled) {
  InterfacePtr<IMenuSeparatorSink> sink(fActions, IID_IMENUSEPARATORSINK);
  Add(0x7E0200, ".Line");
  sink->AddSeparatorAction(0x7E0200);
  struct Case {
    ActionID action;
    int16 answer;
    int16 state;
  };
  // The answer often differs from the expected state, to show who decides. The fixed action stays
  // enabled though the component says disabled; the separator 0x7E0200 stays disabled though the
  // component says enabled; 0x7E0999 was never added and counts as disabled.
  const Case cases[] = {
      {kFixedAction, IActionStateList::kDisabledAction, IActionStateList::kEnabledAction},
      {kAskedAction, IActionStateList::kDisabledAction, IActionStateList::kDisabledAction},
      {kAskedAction, IActionStateList::kEnabledAction, IActionStateList::kEnabledAction},
      {kAskedAction, 7, IActionStateList::kDisabledAction},  // not a state: disabled
      {0x7E0200, IActionStateList::kEnabledAction, IActionStateList::kDisabledAction},
      {0x7E0999, IActionStateList::kEnabledAction, IActionStateList::kDisabledAction},
  };
  for (const Case& c : cases) {
    gAnswer = c.answer;
    EXPECT_EQ(fActions->GetActionState(nil, c.action), c.state) << std::hex << c.action.Get();
  }
  EXPECT_EQ(fActions->IsSeparator(0x7E0200), kTrue);
}

TEST_F(MenuModelTest, ChoosingHandsTheActionToItsComponentWhichMayRemoveIt) {
  EXPECT_EQ(fActions->PerformAction(nil, kAskedAction), kTrue);
  EXPECT_EQ(gDone, std::vector<uint32>{kAskedAction.Get()});
  EXPECT_EQ(fActions->IsValidAction(kAskedAction), kFalse);
  // The component removed the action during the first call, so the second is refused before
  // DoAction runs, and gDone keeps its one entry.
  EXPECT_EQ(fActions->PerformAction(nil, kAskedAction), kFalse);
  EXPECT_EQ(gDone.size(), 1u);
}

TEST_F(MenuModelTest, BuildingAMenuRebuildsOnlyItsOwnDynamicParts) {
  fMenus->BuildMenu("RtMouseOther");
  EXPECT_EQ(Shown(), std::vector<std::string>{});
  // "Entry 1" rather than "Entry 2" proves that building RtMouseOther did not call the part.
  fMenus->BuildMenu("RtMouseTest");
  EXPECT_EQ(Shown(), std::vector<std::string>{"RtMouseTest:Entry 1"});
  // The part and the component are one boss: the component serves the part's action.
  InterfacePtr<IActionComponent> served(fActions->QueryActionComponent(kPartAction));
  InterfacePtr<IActionComponent> fromResources(fActions->QueryActionComponent(kFixedAction));
  EXPECT_EQ(served.get(), fromResources.get());
  // The stored name keeps its leading dot; only the shown path drops it.
  EXPECT_EQ(fActions->GetActionName(kPartAction).GetUTF8String(), ".Entry 1");
}

}  // namespace
