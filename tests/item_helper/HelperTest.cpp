// The item-data helper on real page items of a new document: the component
// access rule (with the document's monitor and a component pushed as the
// running script's), the list filters, the getters with their mixed flag, the
// presence checks, the command issuers and the label setter. Items without a
// record are bosses of a small test plug-in placed in the same document.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ErrorUtils.h"
#include "IDataBase.h"
#include "IDocument.h"
#include "IScript.h"
#include "ISession.h"
#include "IZendrelData.h"
#include "IZendrelMonitor.h"
#include "IZendrelTempData.h"
#include "InterfacePtr.h"
#include "LayoutIDs.h"
#include "LinkedPlugInHost.h"
#include "PlugInDefinition.h"
#include "UIDList.h"
#include "ZZHost.h"
#include "ZendrelHelper.h"
#include "ZendrelID.h"
#include "ZendrelPlugIn.h"
#include "doccommands/DocCommands.h"
#include "layout/LayoutCommands.h"

namespace {

// Plants values straight into the records of items in a live document, calls the static functions
// of ZendrelHelper on lists of those items, and then compares what the getters answer or what the
// records hold. Each test gets its own host, document and monitor from the fixture. Whether an
// item is accessible depends on two things the tests control: the component ID stored on it and
// the ID last pushed through Run. Most expectations follow from that pair, so a push left behind
// changes the result of later calls in the same test.
constexpr PluginID kTestPluginID = 0x7E60;
// The plug-in ID shifted up by eight bits plus one: 0x7E60 becomes 0x7E6001.
constexpr ClassID kBareItemBoss = 0x7E6001;  // an object of the document with nothing of the plug-in

WideString W(const char* utf8) { return WideString(utf8); }
std::string U(const WideString& text) { return text.GetUTF8String(); }
// Renders a value so that type and content can be compared as one string: the text "3" gives '3'
// in quotes, while the int32 3 gives a bare 3.
std::string S(const ScriptData& value) {
  // Tested first so that a missing value, shown as (), stays distinct from an empty string, shown
  // as ''.
  if (value.GetType() == ScriptData::kEmpty) return "()";
  WideString text;
  if (ZendrelHelper::GetScriptDataWideString(value, text) == kSuccess) return "'" + U(text) + "'";
  int32 n = 0;
  if (value.GetInt32(n) == kSuccess) return std::to_string(n);
  // Only the type number is shown here, so two different values of such a type render alike.
  return "type" + std::to_string(value.GetType());
}

class HelperTest : public ::testing::Test {
 protected:
  // The order is fixed: the document can only be made once the host runs, and the monitor is
  // queried from the document. The monitor may come back null, which is not a failure here; tests
  // that depend on it check for themselves.
  void SetUp() override {
    fDef = PlugInDefinition{kTestPluginID, "HelperTest", "1.0", {}, {}, {}, {}, {}, {}};
    // The empty interface list is what makes these objects useful: asking one for a record yields
    // a null pointer.
    fDef.bosses.push_back(BossDefinition{kBareItemBoss, "kHelperTestBareBoss", kInvalidClass, {}});
    std::string error;
    // The host receives the address of the definition, so it is a fixture member that stays in
    // place until Shutdown.
    ASSERT_TRUE(zztest::LinkedPlugInHost::Start(&fDef, &error)) << error;
    ASSERT_EQ(DocCommands::New(&fDoc, &error), kSuccess) << error;
    fDB = fDoc->GetDocumentDataBase();
    fMonitor = InterfacePtr<IZendrelMonitor>(fDoc, IID_IZENDRELMONITOR);
  }
  // Pops whatever pushes a test left, including one that stopped early at a failed ASSERT. With no
  // pushes the loop body is not entered, so a null monitor is not touched.
  void TearDown() override {
    while (fPushed-- > 0) fMonitor->PopComponentID(&fRunning);
    // Released before Shutdown, because the pointer holds a reference to an interface of the
    // document that the host is about to take down.
    fMonitor.reset();
    // The error code is global, so it is reset to keep failures provoked by one test out of the
    // next.
    ErrorUtils::PMSetGlobalErrorCode(kSuccess);
    ZZHost::Shutdown();
  }

  // The access rule needs the document's monitor; without it every item is denied.
  bool HasMonitor() const { return bool(fMonitor); }

  // A rectangle with a record; `component` is stored directly.
  UID NewItem(const char* component = "") {
    UID uid = kInvalidUID;
    // EXPECT is used because the ASSERT macros only work in functions returning void. If creation
    // fails, the test goes on with an invalid UID.
    EXPECT_EQ(LayoutCommands::CreateItem(fDB, kRectangleBoss, {10, 10, 110, 110}, &uid), kSuccess);
    // Writing through the record bypasses the access rule, so an item can be given a foreign
    // component without running as that component.
    if (component[0]) Record(uid)->SetComponentID(W(component));
    return uid;
  }
  UID NewBare() { return fDB->NewUID(kBareItemBoss); }
  // Null for an object without a record. Many tests dereference the result at once, so they pass
  // only items from NewItem.
  InterfacePtr<IZendrelData> Record(UID uid) { return InterfacePtr<IZendrelData>(fDB, uid, IID_IZENDRELDATA); }
  InterfacePtr<IZendrelTempData> Temp(UID uid) {
    return InterfacePtr<IZendrelTempData>(fDB, uid, IID_IZENDRELTEMPDATA);
  }
  UIDList List(std::initializer_list<UID> uids) {
    UIDList list(fDB);
    for (UID u : uids) list.Append(u);
    return list;
  }
  // Makes `component` the component of the running script.
  void Run(const char* component) {
    fRunning = W(component);
    // The monitor gets the address of the member, not of a temporary. A second Run before a pop
    // overwrites the text that the first push pointed to.
    fMonitor->PushComponentID(&fRunning);
    ++fPushed;
  }
  // Gives a null database and an invalid UID when the session has no workspace; callers assert on
  // the database before using the result.
  UIDRef Workspace() const {
    IDataBase* db = GetExecutionContextSession()->GetWorkspaceDataBase();
    return UIDRef(db, db ? db->GetRootUID() : kInvalidUID);
  }

  PlugInDefinition fDef;
  IDocument* fDoc = nil;
  IDataBase* fDB = nil;
  InterfacePtr<IZendrelMonitor> fMonitor;
  WideString fRunning;
  // Pushes not yet popped. A test that pops by itself must lower this too, or TearDown pops once
  // too often.
  int32 fPushed = 0;
};

#define REQUIRE_MONITOR() ASSERT_TRUE(HasMonitor()) << "the document carries no monitor"

// ---------------------------------------------------------------------------
// Access rule

TEST_F(HelperTest, AccessRuleComparesComponentWithRunningScript) {
  REQUIRE_MONITOR();
  struct Case {
    const char* itemComponent;
    const char* running;  // nil: no script runs
    bool allowed;
  };
  const Case cases[] = {
      {"", nil, true},   {"A", nil, false}, {"", "A", true},   {"A", "A", true},
      {"A", "B", false}, {"A", "", false},  {"a", "A", false},  // exact comparison
  };
  for (const Case& c : cases) {
    const UID item = NewItem(c.itemComponent);
    if (c.running) Run(c.running);
    EXPECT_EQ(bool(ZendrelHelper::AccessAllowed(UIDRef(fDB, item))), c.allowed)
        << "item '" << c.itemComponent << "', running " << (c.running ? c.running : "nothing");
    if (c.running) {
      fMonitor->PopComponentID(&fRunning);
      --fPushed;
    }
  }
}

TEST_F(HelperTest, AccessRuleDeniesWhatItCannotCheck) {
  REQUIRE_MONITOR();
  const UID bare = NewBare();
  // The UID is kept after the deletion so that the rule can be asked about an object that no
  // longer exists.
  const UID deleted = NewItem();
  ASSERT_EQ(LayoutCommands::Delete(List({deleted})), kSuccess);
  // None of these targets was given a component ID, so each denial comes from a lookup that fails
  // and not from a mismatch of IDs.
  EXPECT_FALSE(ZendrelHelper::AccessAllowed(UIDRef()));
  EXPECT_FALSE(ZendrelHelper::AccessAllowed(UIDRef(nil, NewItem())));
  EXPECT_FALSE(ZendrelHelper::AccessAllowed(UIDRef(fDB, kInvalidUID)));
  EXPECT_FALSE(ZendrelHelper::AccessAllowed(UIDRef(fDB, bare)));
  EXPECT_FALSE(ZendrelHelper::AccessAllowed(UIDRef(fDB, deleted)));
  // The document itself carries no script handler.
  EXPECT_FALSE(ZendrelHelper::AccessAllowed(UIDRef(fDB, fDB->GetRootUID())));
}

TEST_F(HelperTest, WorkspacePassesWhateverRuns) {
  const UIDRef ws = Workspace();
  ASSERT_NE(ws.GetDataBase(), nil);
  EXPECT_TRUE(ZendrelHelper::AccessAllowed(ws));
  EXPECT_TRUE(ZendrelHelper::HasAccessibleZendrelData(UIDList(ws)));
  ASSERT_TRUE(HasMonitor());
  Run("A");
  EXPECT_TRUE(ZendrelHelper::AccessAllowed(ws));
  Run("");
  EXPECT_TRUE(ZendrelHelper::AccessAllowed(ws));
}

// ---------------------------------------------------------------------------
// Getters

TEST_F(HelperTest, JavaScriptGetterOverLists) {
  REQUIRE_MONITOR();
  const UID same1 = NewItem(), same2 = NewItem(), other = NewItem(), emptyScript = NewItem();
  const UID denied1 = NewItem("X"), denied2 = NewItem("X"), bare = NewBare();
  // The denied items store the same text as the open ones, so a difference in the result can only
  // come from the access rule.
  for (UID u : {same1, same2, denied1, denied2}) Record(u)->SetJavaScript(W("go()"));
  Record(other)->SetJavaScript(W("stop()"));
  struct Case {
    const char* what;
    UIDList items;
    const char* value;
    int16 mixed;
  };
  // An item that is denied or has no record counts as one with empty text. Hence "go()" beside a
  // denied "go()" is mixed, while two denied items, or a denied one and an empty script, agree on
  // "" with mixed 0. Order does not matter: the item without a record gives the same answer in
  // first and second place.
  const Case cases[] = {
      {"same text", List({same1, same2}), "go()", 0},
      {"different texts", List({same1, other}), "", 1},
      {"text and no record", List({same1, bare}), "", 1},
      {"no record first", List({bare, same1}), "", 1},
      {"empty list", List({}), "", 0},
      {"allowed text and denied", List({same1, denied1}), "", 1},
      {"two denied", List({denied1, denied2}), "", 0},
      {"denied and empty script", List({denied1, emptyScript}), "", 0},
      {"single", List({other}), "stop()", 0},
  };
  for (const Case& c : cases) {
    // The start values "stale" and 7 show that the getter sets both outputs, even for an empty
    // list.
    WideString value = W("stale");
    int16 mixed = 7;
    ZendrelHelper::GetZendrelJavaScript(c.items, value, mixed);
    EXPECT_EQ(U(value), c.value) << c.what;
    EXPECT_EQ(mixed, c.mixed) << c.what;
  }
}

TEST_F(HelperTest, FlagsAgreeAsTruthValues) {
  REQUIRE_MONITOR();
  struct Case {
    int16 a, b;
    int16 value, mixed;
  };
  // Two nonzero flags agree, and the first item supplies the value: 1,2 gives 1 and 2,1 gives 2.
  // Zero against nonzero is mixed and gives value 0, whichever comes first.
  const Case cases[] = {{1, 2, 1, 0}, {2, 1, 2, 0}, {1, 0, 0, 1}, {0, 0, 0, 0}, {0, 3, 0, 1}};
  for (const Case& c : cases) {
    const UID a = NewItem(), b = NewItem();
    Record(a)->SetUseDebugger(c.a);
    Record(b)->SetUseDebugger(c.b);
    Record(a)->SetDisplayErrorDialogs(c.a);
    Record(b)->SetDisplayErrorDialogs(c.b);
    int16 value = 9, mixed = 9;
    ZendrelHelper::GetZendrelUseDebugger(List({a, b}), value, mixed);
    EXPECT_EQ(value, c.value) << c.a << "," << c.b;
    EXPECT_EQ(mixed, c.mixed) << c.a << "," << c.b;
    // Set back to 9 so that the results of the first getter cannot pass for those of the second.
    value = mixed = 9;
    ZendrelHelper::GetZendrelDisplayErrorDialogs(List({a, b}), value, mixed);
    EXPECT_EQ(value, c.value) << c.a << "," << c.b;
    EXPECT_EQ(mixed, c.mixed) << c.a << "," << c.b;
  }
}

TEST_F(HelperTest, StringGettersReadTheirFieldsAndApplyAccess) {
  REQUIRE_MONITOR();
  const UID open = NewItem(), denied = NewItem("X");
  for (UID u : {open, denied}) {
    Record(u)->SetEventFilter(W("modified"));
    Record(u)->SetSubjectScriptTagExpression(W("tag*"));
    Record(u)->SetScriptTag(W("label"));
  }
  using Getter = void (*)(const UIDList&, WideString&, int16&);
  struct Case {
    const char* what;
    Getter get;
    const char* open;
    const char* denied;
  };
  // For the component ID both columns are empty for different reasons: the open item has none,
  // while the denied item holds "X" but may not show it.
  const Case cases[] = {
      {"event filter", &ZendrelHelper::GetZendrelEventFilter, "modified", ""},
      {"subject expression", &ZendrelHelper::GetZendrelSubjectScriptTagExpression, "tag*", ""},
      {"component ID", &ZendrelHelper::GetZendrelComponentID, "", ""},
      // The script tag is the host's label: no access test.
      {"script tag", &ZendrelHelper::GetZendrelScriptTag, "label", "label"},
  };
  for (const Case& c : cases) {
    WideString value;
    int16 mixed = 5;
    c.get(List({open}), value, mixed);
    EXPECT_EQ(U(value), c.open) << c.what;
    EXPECT_EQ(mixed, 0) << c.what;
    c.get(List({denied}), value, mixed);
    EXPECT_EQ(U(value), c.denied) << c.what;
    // A single item cannot disagree with itself, so even a denied read reports 0.
    EXPECT_EQ(mixed, 0) << c.what;
  }
  // A running component reads its own component ID.
  Run("X");
  WideString value;
  int16 mixed = 5;
  ZendrelHelper::GetZendrelComponentID(List({denied}), value, mixed);
  EXPECT_EQ(U(value), "X");
}

TEST_F(HelperTest, ContextMenuIsReadOnEveryItem) {
  REQUIRE_MONITOR();
  const UID denied = NewItem("X");
  Record(denied)->SetContextMenu(ScriptData("Entry"));
  ScriptData value;
  int16 mixed = 5;
  // No component runs, so the access rule would deny this item; the getter returns its menu all
  // the same. The matching issuer does apply the rule.
  ZendrelHelper::GetZendrelContextMenu(List({denied}), value, mixed);
  EXPECT_EQ(S(value), "'Entry'");
  EXPECT_EQ(mixed, 0);
}

TEST_F(HelperTest, VersionKeyAnswersThePlugInVersion) {
  const UID item = NewItem();
  // A record stored under the same key must not show through: the key is answered without regard
  // to the items, so an empty list and a list with a bare object get the same text and are not
  // mixed.
  Record(item)->SetDataStoreRecord(ScriptData("stored"), W("$VERSION$"));
  for (const UIDList& items : {List({}), List({item}), List({item, NewBare()})}) {
    ScriptData value;
    int16 mixed = 5;
    ZendrelHelper::GetZendrelDataStoreRecord(items, W("$VERSION$"), value, mixed);
    EXPECT_EQ(S(value), "'1.0.42.3'");
    EXPECT_EQ(mixed, 0);
  }
}

TEST_F(HelperTest, ExternalKeysPassTheAccessRule) {
  REQUIRE_MONITOR();
  const UID denied = NewItem("X");
  struct Case {
    const char* key;
    bool external;
  };
  const Case cases[] = {{"externalA", true},  {"external", true}, {"External", false},
                        {"xexternal", false}, {"plain", false},   {"", false}};
  for (const Case& c : cases) {
    Record(denied)->SetDataStoreRecord(ScriptData("old"), W(c.key));
    ScriptData value;
    int16 mixed = 5;
    ZendrelHelper::GetZendrelDataStoreRecord(List({denied}), W(c.key), value, mixed);
    EXPECT_EQ(S(value), c.external ? "'old'" : "()") << c.key;
    EXPECT_EQ(mixed, 0) << c.key;
    const ErrorCode e = ZendrelHelper::ProcessZendrelSetDataStoreRecordCmd(List({denied}), W(c.key), ScriptData("new"));
    EXPECT_EQ(e, c.external ? kSuccess : kFailure) << c.key;
    EXPECT_EQ(S(Record(denied)->GetDataStoreRecord(W(c.key))), c.external ? "'new'" : "'old'") << c.key;
  }
}

TEST_F(HelperTest, DataStoreGetterComparesValues) {
  REQUIRE_MONITOR();
  const UID a = NewItem(), b = NewItem(), c = NewItem();
  Record(a)->SetDataStoreRecord(ScriptData(int32(3)), W("k"));
  Record(b)->SetDataStoreRecord(ScriptData(int32(3)), W("k"));
  Record(c)->SetDataStoreRecord(ScriptData("3"), W("k"));
  ScriptData value;
  int16 mixed = 5;
  ZendrelHelper::GetZendrelDataStoreRecord(List({a, b}), W("k"), value, mixed);
  EXPECT_EQ(S(value), "3");
  EXPECT_EQ(mixed, 0);
  // The int32 3 and the text "3" differ in type, so they are mixed. The outputs still hold 3 and 0
  // from the call above, so this also shows that the old value is cleared.
  ZendrelHelper::GetZendrelDataStoreRecord(List({a, c}), W("k"), value, mixed);
  EXPECT_EQ(S(value), "()");
  EXPECT_EQ(mixed, 1);
  // A key that no listed item has reads as empty and agreed, not as mixed.
  ZendrelHelper::GetZendrelDataStoreRecord(List({a}), W("missing"), value, mixed);
  EXPECT_EQ(S(value), "()");
  EXPECT_EQ(mixed, 0);
}

// ---------------------------------------------------------------------------
// Filters and presence checks

TEST_F(HelperTest, FiltersRemoveInPlace) {
  REQUIRE_MONITOR();
  const UID script = NewItem(), emptyScript = NewItem(), denied = NewItem("X"), bare = NewBare();
  Record(script)->SetJavaScript(W("a()"));
  Record(denied)->SetJavaScript(W("b()"));

  // The last item has a record but no text; this filter drops it just like the object without a
  // record.
  UIDList list = List({script, bare, emptyScript});
  ZendrelHelper::FilterForAccessibleJavaScript(list, 0);
  EXPECT_EQ(list, List({script}));

  list = List({script, bare});
  ZendrelHelper::FilterForAccessibleJavaScript(list, 0);
  EXPECT_EQ(list, List({script}));

  // Items to remove stand at the front and next to each other at the end, where removal by index
  // could skip a neighbour or run past the end.
  list = List({denied, script, denied, emptyScript});
  ZendrelHelper::FilterForAccessibleJavaScript(list, 0);
  EXPECT_EQ(list, List({script}));
  list = List({denied, script, bare, emptyScript});
  // With 1 as the last argument the access test is left out, so the denied item stays; an empty or
  // absent script is still removed.
  ZendrelHelper::FilterForAccessibleJavaScript(list, 1);
  EXPECT_EQ(list, List({denied, script}));

  list = List({bare, script, denied, bare, emptyScript});
  // Asks only for a record, so the denied item and the one with an empty script both remain, in
  // their old order.
  ZendrelHelper::FilterForZendrelData(list);
  EXPECT_EQ(list, List({script, denied, emptyScript}));

  list = List({bare, script, denied, bare, emptyScript});
  ZendrelHelper::FilterForAccessibleZendrelData(list);
  EXPECT_EQ(list, List({script, emptyScript}));
}

TEST_F(HelperTest, PresenceChecks) {
  REQUIRE_MONITOR();
  const UID open = NewItem(), denied = NewItem("X"), bare = NewBare();
  struct Case {
    UIDList items;
    bool accessible, data, script;
  };
  const Case cases[] = {
      {List({}), false, false, false},     {List({bare}), false, false, false},
      {List({denied}), false, true, true}, {List({bare, denied, open}), true, true, true},
      {List({open}), true, true, true},
  };
  int index = 0;
  for (const Case& c : cases) {
    EXPECT_EQ(bool(ZendrelHelper::HasAccessibleZendrelData(c.items)), c.accessible) << index;
    EXPECT_EQ(bool(ZendrelHelper::HasZendrelData(c.items)), c.data) << index;
    EXPECT_EQ(bool(ZendrelHelper::HasIScriptInterface(c.items)), c.script) << index;
    ++index;
  }
}

// ---------------------------------------------------------------------------
// Issuers

// Each issuer with a check that its value arrived on an item.
struct Issuer {
  const char* what;
  // A plain function pointer, so the lambdas in the table must not capture anything.
  ErrorCode (*issue)(const UIDList&);
  std::string (*read)(IZendrelData&, IZendrelTempData&);
  // Must differ from what the denied item reads before the call, because the tests take inequality
  // as proof that it was left alone.
  const char* expected;
};

const std::vector<Issuer>& Issuers() {
  // The component row writes an empty ID; the brackets make that visible, so a denied item reads
  // [X] until something reaches it.
  static const std::vector<Issuer> all = {
      {"component ID", [](const UIDList& l) { return ZendrelHelper::ProcessZendrelSetComponentIDCmd(l, W("")); },
       [](IZendrelData& r, IZendrelTempData&) { return "[" + U(r.GetComponentID()) + "]"; }, "[]"},
      {"context menu",
       [](const UIDList& l) { return ZendrelHelper::ProcessZendrelSetContextMenuCmd(l, ScriptData("Menu")); },
       [](IZendrelData& r, IZendrelTempData&) { return S(r.GetContextMenu()); }, "'Menu'"},
      {"data store record",
       [](const UIDList& l) {
         // The issuers take the key before the value, the reverse of SetDataStoreRecord on the
         // record.
         return ZendrelHelper::ProcessZendrelSetDataStoreRecordCmd(l, W("k"), ScriptData(int32(5)));
       },
       [](IZendrelData& r, IZendrelTempData&) { return S(r.GetDataStoreRecord(W("k"))); }, "5"},
      {"display error dialogs",
       [](const UIDList& l) { return ZendrelHelper::ProcessZendrelSetDisplayErrorDialogsCmd(l, 1); },
       [](IZendrelData& r, IZendrelTempData&) { return std::to_string(r.GetDisplayErrorDialogs()); }, "1"},
      {"javaScript", [](const UIDList& l) { return ZendrelHelper::ProcessZendrelSetJavaScriptCmd(l, W("x()")); },
       [](IZendrelData& r, IZendrelTempData&) { return U(r.GetJavaScript()); }, "x()"},
      {"event filter",
       [](const UIDList& l) { return ZendrelHelper::ProcessZendrelSetEventFilterCmd(l, W("moved"), 0); },
       [](IZendrelData& r, IZendrelTempData&) { return U(r.GetEventFilter()); }, "moved"},
      {"subject expression",
       [](const UIDList& l) { return ZendrelHelper::ProcessZendrelSetSubjectScriptTagExpressionCmd(l, W("s*")); },
       [](IZendrelData& r, IZendrelTempData&) { return U(r.GetSubjectScriptTagExpression()); }, "s*"},
      {"temporary record",
       [](const UIDList& l) {
         return ZendrelHelper::ProcessZendrelSetTempDataStoreRecordCmd(l, W("t"), ScriptData("tmp"));
       },
       [](IZendrelData&, IZendrelTempData& t) { return S(t.GetTempDataStoreRecord(W("t"))); }, "'tmp'"},
      {"use debugger", [](const UIDList& l) { return ZendrelHelper::ProcessZendrelSetUseDebuggerCmd(l, 1); },
       [](IZendrelData& r, IZendrelTempData&) { return std::to_string(r.GetUseDebugger()); }, "1"},
  };
  return all;
}

TEST_F(HelperTest, IssuersChangeOnlyAccessibleItems) {
  REQUIRE_MONITOR();
  for (const Issuer& i : Issuers()) {
    // New items for each issuer, so a value written by an earlier row cannot satisfy or spoil a
    // later check.
    const UID open = NewItem(), denied = NewItem("X"), bare = NewBare();
    const UIDList items = List({open, bare, denied});
    // A copy to compare with afterwards: the issuer must narrow its own list and leave the
    // caller's as it was.
    const UIDList before = items;
    EXPECT_EQ(i.issue(items), kSuccess) << i.what;
    EXPECT_EQ(items, before) << i.what;
    EXPECT_EQ(i.read(*Record(open), *Temp(open)), i.expected) << i.what;
    EXPECT_NE(i.read(*Record(denied), *Temp(denied)), i.expected) << i.what;
    EXPECT_EQ(U(Record(denied)->GetComponentID()), "X") << i.what;
  }
}

TEST_F(HelperTest, IssuersFailWithNothingToChange) {
  REQUIRE_MONITOR();
  const UID denied = NewItem("X");
  // When filtering leaves nothing, the issuer reports failure instead of succeeding without an
  // effect.
  for (const Issuer& i : Issuers()) {
    EXPECT_EQ(i.issue(List({})), kFailure) << i.what << ": empty list";
    EXPECT_EQ(i.issue(List({denied})), kFailure) << i.what << ": only a denied item";
    EXPECT_EQ(i.issue(List({NewBare()})), kFailure) << i.what << ": only an item without a record";
  }
  EXPECT_EQ(U(Record(denied)->GetJavaScript()), "");
}

TEST_F(HelperTest, SkipAccessReachesEveryItem) {
  REQUIRE_MONITOR();
  const UID open = NewItem(), denied = NewItem("X"), bare = NewBare();
  EXPECT_EQ(ZendrelHelper::ProcessZendrelSetEventFilterCmd(List({open, denied, bare}), W("idle"), 1), kSuccess);
  EXPECT_EQ(U(Record(open)->GetEventFilter()), "idle");
  EXPECT_EQ(U(Record(denied)->GetEventFilter()), "idle");
  EXPECT_EQ(ZendrelHelper::ProcessZendrelSetEventFilterCmd(List({denied}), W("moved"), 0), kFailure);
  EXPECT_EQ(U(Record(denied)->GetEventFilter()), "idle");

  // The file watch's bookkeeping write.
  EXPECT_EQ(
      ZendrelHelper::ProcessZendrelSetDataStoreRecordCmd(List({denied}), W("$LASTMODIFIED$"), ScriptData(int32(12)), 1),
      kSuccess);
  EXPECT_EQ(S(Record(denied)->GetDataStoreRecord(W("$LASTMODIFIED$"))), "12");
  EXPECT_EQ(
      ZendrelHelper::ProcessZendrelSetDataStoreRecordCmd(List({denied}), W("$LASTMODIFIED$"), ScriptData(int32(13))),
      kFailure);
}

TEST_F(HelperTest, IssuersWriteTheWorkspace) {
  const UIDRef ws = Workspace();
  ASSERT_NE(ws.GetDataBase(), nil);
  ASSERT_TRUE(HasMonitor());
  Run("A");
  EXPECT_EQ(ZendrelHelper::ProcessZendrelSetDataStoreRecordCmd(UIDList(ws), W("app"), ScriptData("wide")), kSuccess);
  ScriptData value;
  int16 mixed = 5;
  ZendrelHelper::GetZendrelDataStoreRecord(UIDList(ws), W("app"), value, mixed);
  EXPECT_EQ(S(value), "'wide'");
  EXPECT_EQ(mixed, 0);
}

// Needs no monitor, because neither setting nor reading the label tests access; the item with
// component "X" is labelled like the open one.
TEST_F(HelperTest, LabelSetterSetsTheHostLabel) {
  const UID a = NewItem(), denied = NewItem("X"), bare = NewBare();
  // An empty list fails here, whereas a list holding only objects without scripting succeeds.
  EXPECT_EQ(ZendrelHelper::ProcessSetScriptingTagCmd(List({}), W("t")), kFailure);
  EXPECT_EQ(ZendrelHelper::ProcessSetScriptingTagCmd(List({a, bare, denied}), W("tagged")), kSuccess);
  for (UID u : {a, denied}) {
    InterfacePtr<IScript> script(fDB, u, IID_ISCRIPT);
    ASSERT_TRUE(script);
    EXPECT_EQ(script->GetTag().GetUTF8String(), "tagged");
  }
  WideString tag;
  int16 mixed = 5;
  ZendrelHelper::GetZendrelScriptTag(List({a, denied}), tag, mixed);
  EXPECT_EQ(U(tag), "tagged");
  EXPECT_EQ(mixed, 0);
  // Only objects without scripting: nothing to label, and no failure.
  EXPECT_EQ(ZendrelHelper::ProcessSetScriptingTagCmd(List({bare}), W("t")), kSuccess);
}

}  // namespace
