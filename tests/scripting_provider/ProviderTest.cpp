// The plug-in's script provider where a scenario script cannot reach: requests
// that are neither gets nor puts, objects that are accessible but lack a
// script handler or a temporary store, the typed parameter getters, the error
// string service, and the running-event properties read by an item's own
// script while its handler runs an event (sources, code, data, the component
// of the running script), plus observers and subjects through the document's
// repository.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CPMUnknown.h"
#include "CreateObject.h"
#include "ErrorUtils.h"
#include "IDataBase.h"
#include "IDocument.h"
#include "IErrorStringService.h"
#include "IScript.h"
#include "IScriptProvider.h"
#include "IZendrelData.h"
#include "IZendrelMonitor.h"
#include "IZendrelRepository.h"
#include "IZendrelScriptHandler.h"
#include "InterfacePtr.h"
#include "LayoutIDs.h"
#include "LinkedPlugInHost.h"
#include "PlugInDefinition.h"
#include "ScriptingIDs.h"
#include "TestScript.h"
#include "ZZHost.h"
#include "ZendrelHelper.h"
#include "ZendrelID.h"
#include "ZendrelPlugIn.h"
#include "ZendrelScriptProvider.h"
#include "ZendrelScriptingResources.h"
#include "doccommands/DocCommands.h"
#include "layout/LayoutCommands.h"
#include "scripting/JavaScriptManager.h"
#include "scripting/ScriptBridge.h"
#include "scripting/ScriptDeclarationRegistry.h"
#include "scripting/ScriptDispatcher.h"
#include "scripting/ScriptEventData.h"

namespace {

// Drives the plug-in's script provider directly, against a real host and document started afresh
// for each test. The usual path is Access, which wraps a property ID and an optional value in a
// ScriptEventData, passes it to AccessProperty with the target's IScript, and hands back the error
// code and answer. RunEvent takes the opposite route: it stores JavaScript in an item's record,
// fires the item's handler, and returns what the script printed into fOutput. Tests that need the
// monitor skip themselves when the document has none. The recurring distinction is between a
// request that fails and one that is refused silently with kSuccess.
constexpr PluginID kTestPluginID = 0x7E70;
// A record and the host's scripting marker, nothing else: accessible to
// every script, without a script handler or a temporary store.
constexpr ClassID kMarkedRecordBoss = 0x7E7001;
// Nothing of the plug-in, no scripting object.
constexpr ClassID kBareBoss = 0x7E7002;
constexpr ImplementationID kTestScriptImpl = 0x7E7101;

using zztest::TestScript;

WideString W(const char* utf8) { return WideString(utf8); }
std::string U(const WideString& text) { return text.GetUTF8String(); }

using Kind = ScriptEventData::Kind;

class ProviderTest : public ::testing::Test {
 protected:
  // The definition is filled in completely before Start receives its address, and the document and
  // provider can only be created once the host runs. A failed ASSERT here skips the test body, but
  // TearDown still runs, so TearDown has to cope with a partly finished setup.
  void SetUp() override {
    fDef = PlugInDefinition{kTestPluginID, "ProviderTest", "1.0", {}, {}, {}, {}, {}, {}};
    fDef.factories.push_back(ZZMakeFactory<TestScript>(kTestScriptImpl, "TestScript"));
    // The boss carries a record, an IScript and the marker, and no IID_IZENDRELSCRIPTHANDLER.
    // Properties that go through the handler must therefore fail on it, while those kept in the
    // record work.
    fDef.bosses.push_back(BossDefinition{kMarkedRecordBoss,
                                         "kProviderTestMarkedBoss",
                                         kInvalidClass,
                                         {{IID_IZENDRELDATA, kZendrelDataPersistImpl},
                                          {IID_ISCRIPT, kTestScriptImpl},
                                          {IID_ISCRIPTMARKER, kScriptMarkerImpl}}});
    fDef.bosses.push_back(BossDefinition{kBareBoss, "kProviderTestBareBoss", kInvalidClass, {}});
    std::string error;
    ASSERT_TRUE(zztest::LinkedPlugInHost::Start(&fDef, &error)) << error;
    ASSERT_EQ(DocCommands::New(&fDoc, &error), kSuccess) << error;
    fDB = fDoc->GetDocumentDataBase();
    // The monitor is not asserted, unlike the provider below: tests that depend on it use
    // REQUIRE_MONITOR, and the others run without it.
    fMonitor = InterfacePtr<IZendrelMonitor>(fDoc, IID_IZENDRELMONITOR);
    fProvider = InterfacePtr<IScriptProvider>(CreateObject2<IScriptProvider>(kZendrelScriptProviderBoss));
    ASSERT_TRUE(fProvider) << "the plug-in's provider boss";
    // The sink captures this fixture and appends, so text from several writes accumulates until
    // fOutput is cleared. TearDown removes it, because the lambda must not be called after the
    // fixture is gone.
    JavaScriptManager::Get()->GetBridge().SetOutputSink([this](const std::string& text) { fOutput += text; });
  }
  // The interface pointers are released before Shutdown, while the objects behind them still have
  // a host. The global error code is reset so that an error provoked by one test does not carry
  // over into the next. The manager is checked for null because setup may have stopped early.
  void TearDown() override {
    if (JavaScriptManager* manager = JavaScriptManager::Get()) manager->GetBridge().SetOutputSink(nullptr);
    fProvider.reset();
    fMonitor.reset();
    ErrorUtils::PMSetGlobalErrorCode(kSuccess);
    ZZHost::Shutdown();
  }

  // An unchecked cast to the concrete class, needed for the typed parameter getters. It holds only
  // while kZendrelScriptProviderBoss implements IScriptProvider with ZendrelScriptProvider.
  ZendrelScriptProvider* Provider() { return static_cast<ZendrelScriptProvider*>(fProvider.get()); }

  // Makes a 100 by 100 rectangle. With the default empty component the record's component ID is
  // left alone, so the item belongs to no component; a name such as "X" makes it that component's
  // own. EXPECT is used because ASSERT cannot appear in a function that returns a value.
  UID NewItem(const char* component = "") {
    UID uid = kInvalidUID;
    EXPECT_EQ(LayoutCommands::CreateItem(fDB, kRectangleBoss, {10, 10, 110, 110}, &uid), kSuccess);
    if (component[0]) Record(uid)->SetComponentID(W(component));
    return uid;
  }
  InterfacePtr<IZendrelData> Record(UID uid) { return InterfacePtr<IZendrelData>(fDB, uid, IID_IZENDRELDATA); }
  InterfacePtr<IScript> Script(UID uid) { return InterfacePtr<IScript>(fDB, uid, IID_ISCRIPT); }
  UIDList List(std::initializer_list<UID> uids) {
    UIDList list(fDB);
    for (UID u : uids) list.Append(u);
    return list;
  }

  ErrorCode Access(Kind kind, ScriptID id, UID target, ScriptData* answer = nullptr,
                   const ScriptData* value = nullptr) {
    // A new event object per request, so no answer or parameter from an earlier access can be
    // mistaken for this one's. A put carries its value under the property's own ID.
    ScriptEventData data(kind);
    if (value) data.AddValue(id, *value);
    InterfacePtr<IScript> script = Script(target);
    EXPECT_TRUE(script);
    const ErrorCode e = fProvider->AccessProperty(id, &data, script.get());
    // The answer is copied out whatever the error code, since data ends with this function.
    // Callers have to check the returned code before relying on it.
    if (answer) *answer = data.GetAnswer();
    return e;
  }
  ErrorCode Get(ScriptID id, UID target, ScriptData& answer) { return Access(Kind::kGet, id, target, &answer); }
  ErrorCode Put(ScriptID id, UID target, const ScriptData& value) {
    return Access(Kind::kPut, id, target, nullptr, &value);
  }

  // Runs the item's own script for an event, as a queued or direct run would.
  std::string RunEvent(UID item, const char* javaScript, const UIDList& sources, const ScriptData& data) {
    // Filter and script are written straight into the record rather than through the provider, so
    // the provider's access rules play no part until the script itself runs.
    Record(item)->SetEventFilter(W("*"));
    Record(item)->SetJavaScript(W(javaScript));
    InterfacePtr<IZendrelScriptHandler> handler(fDB, item, IID_IZENDRELSCRIPTHANDLER);
    EXPECT_TRUE(handler);
    // Cleared just before the run, because tests call this repeatedly in a loop and compare the
    // whole output of a single run.
    fOutput.clear();
    // The event name is fixed, which is why expected texts contain "modified" wherever a script
    // prints eventCode.
    if (handler) handler->HandleEvent(W("modified"), sources, data);
    return fOutput;
  }
  PlugInDefinition fDef;
  IDocument* fDoc = nil;
  IDataBase* fDB = nil;
  InterfacePtr<IZendrelMonitor> fMonitor;
  InterfacePtr<IScriptProvider> fProvider;
  std::string fOutput;
};

#define REQUIRE_MONITOR() ASSERT_TRUE(fMonitor) << "the document carries no monitor"

const ScriptID kRecordProperties[] = {
    kZendrelEventFilterPropertyScriptID,
    kZendrelJavaScriptPropertyScriptID,
    kZendrelSubjectScriptTagExpressionPropertyScriptID,
    kZendrelComponentIDPropertyScriptID,
    kZendrelDisplayErrorDialogsPropertyScriptID,
    kZendrelUseDebuggerPropertyScriptID,
    kZendrelDataStorePropertyScriptID,
    kZendrelTempDataStorePropertyScriptID,
    kZendrelContextMenuPropertyScriptID,
    kZendrelEventCodePropertyScriptID,
    kZendrelEventDataPropertyScriptID,
    kZendrelEventSourcePropertyScriptID,
    kZendrelSubjectsPropertyScriptID,
};
// These are declared like the others, but the provider is expected to answer a get, a put and a
// call alike with the plug-in's failure code.
const ScriptID kPointerProperties[] = {kZendrelMouseXPosPropertyScriptID, kZendrelMouseYPosPropertyScriptID,
                                       kZendrelModifierKeysPropertyScriptID};

// ---------------------------------------------------------------------------
// Declarations

TEST_F(ProviderTest, PropertiesAreDeclaredOnEveryTarget) {
  struct Declared {
    const char* name;
    ScriptID id;
    bool readOnly;
  };
  const Declared declared[] = {
      {"eventFilter", kZendrelEventFilterPropertyScriptID, false},
      {"javaScript", kZendrelJavaScriptPropertyScriptID, false},
      {"subjectScriptTagExpression", kZendrelSubjectScriptTagExpressionPropertyScriptID, false},
      {"componentID", kZendrelComponentIDPropertyScriptID, false},
      {"displayErrorDialogs", kZendrelDisplayErrorDialogsPropertyScriptID, false},
      {"useDebugger", kZendrelUseDebuggerPropertyScriptID, false},
      {"dataStore", kZendrelDataStorePropertyScriptID, false},
      {"tempDataStore", kZendrelTempDataStorePropertyScriptID, false},
      {"contextMenu", kZendrelContextMenuPropertyScriptID, false},
      {"eventCode", kZendrelEventCodePropertyScriptID, true},
      {"eventData", kZendrelEventDataPropertyScriptID, true},
      {"eventSource", kZendrelEventSourcePropertyScriptID, true},
      {"observers", kZendrelObserversPropertyScriptID, true},
      {"subjects", kZendrelSubjectsPropertyScriptID, true},
      {"mouseXPos", kZendrelMouseXPosPropertyScriptID, false},
      {"mouseYPos", kZendrelMouseYPosPropertyScriptID, false},
      {"modifierKeys", kZendrelModifierKeysPropertyScriptID, false},
  };
  const ScriptID types[] = {kPageItemObjectScriptType,   kRectangleObjectScriptType,       kGroupObjectScriptType,
                            kTextFrameObjectScriptType,  kZendrelScriptedPluginObjectType, kDocumentObjectScriptType,
                            kApplicationObjectScriptType};
  ScriptDeclarationRegistry& registry = ScriptDeclarationRegistry::Get();
  for (ScriptID type : types)
    for (const Declared& d : declared) {
      const ScriptDeclarationRegistry::Property* p = registry.FindProperty(type, d.name);
      ASSERT_NE(p, nullptr) << ScriptIDToString(type) << " " << d.name;
      EXPECT_EQ(p->id, d.id) << d.name;
      EXPECT_EQ(p->readOnly, d.readOnly) << d.name;
      EXPECT_EQ(p->provider, kZendrelScriptProviderBoss) << d.name;
      EXPECT_EQ(p->owner, kZendrelPluginID) << d.name;
    }
  EXPECT_EQ(registry.TypeName(kZendrelScriptedPluginObjectType), "ScriptedPlugin");
}

// ---------------------------------------------------------------------------
// Dispatch

TEST_F(ProviderTest, OtherIDsReachTheBase) {
  const UID item = NewItem();
  for (ScriptID id : {ZZ_FOURCC("ZDzz"), ZZ_FOURCC("abcd"), kLabelPropertyScriptID}) {
    ScriptData answer;
    EXPECT_EQ(Get(id, item, answer), kScriptNotHandledError) << ScriptIDToString(id);
  }
  ScriptEventData call(Kind::kCall);
  InterfacePtr<IScript> script = Script(item);
  for (ScriptID id : {ZZ_FOURCC("ZDzz"), ZZ_FOURCC("LMov")})
    EXPECT_EQ(fProvider->HandleEvent(id, &call, script.get()), kScriptNotHandledError) << ScriptIDToString(id);
}

TEST_F(ProviderTest, RequestThatIsNeitherGetNorPut) {
  REQUIRE_MONITOR();
  // No script is running here, so no component is current. The item without a component is open to
  // the request, and the one owned by "X" is not.
  const UID open = NewItem(), owned = NewItem("X");
  for (ScriptID id : kRecordProperties) {
    // On the open item the request gets as far as its kind and fails. On the owned one the same
    // request reports success, in line with the rule that a refused access is silent.
    EXPECT_EQ(Access(Kind::kCall, id, open), kZendrelFailureErrorCode) << ScriptIDToString(id);
    EXPECT_EQ(Access(Kind::kCall, id, owned), kSuccess) << ScriptIDToString(id);
  }
  // Observers fail for both items, so here ownership does not turn the unsupported request into a
  // silent success.
  EXPECT_EQ(Access(Kind::kCall, kZendrelObserversPropertyScriptID, open), kZendrelFailureErrorCode);
  EXPECT_EQ(Access(Kind::kCall, kZendrelObserversPropertyScriptID, owned), kZendrelFailureErrorCode);
  for (ScriptID id : kPointerProperties)
    for (Kind kind : {Kind::kGet, Kind::kPut, Kind::kCall})
      for (UID target : {open, owned}) {
        // Three IDs, three kinds and two targets give 18 requests. The value is passed only for
        // the put, as a get or a call carries none.
        const ScriptData value(int32(1));
        EXPECT_EQ(Access(kind, id, target, nullptr, kind == Kind::kPut ? &value : nullptr), kZendrelFailureErrorCode)
            << ScriptIDToString(id);
      }
}

TEST_F(ProviderTest, AccessibleObjectWithoutHandlerOrTemporaryStore) {
  const UID marked = fDB->NewUID(kMarkedRecordBoss);
  // A precondition for the table below: if access were refused, requests could succeed silently
  // and the expected failures would say nothing about the missing handler.
  ASSERT_TRUE(ZendrelHelper::AccessAllowed(UIDRef(fDB, marked)));
  ScriptData answer;
  struct Case {
    ScriptID id;
    ErrorCode get;
  };
  // The last entry is the control. JavaScript lives in the record, which this boss has, so its
  // success shows that the failures above come from the missing parts and not from the object
  // being out of reach.
  const Case cases[] = {
      {kZendrelTempDataStorePropertyScriptID, kZendrelFailureErrorCode},
      {kZendrelContextMenuPropertyScriptID, kZendrelFailureErrorCode},
      {kZendrelEventCodePropertyScriptID, kZendrelFailureErrorCode},
      {kZendrelEventDataPropertyScriptID, kZendrelFailureErrorCode},
      {kZendrelEventSourcePropertyScriptID, kZendrelFailureErrorCode},
      {kZendrelObserversPropertyScriptID, kZendrelFailureErrorCode},
      {kZendrelSubjectsPropertyScriptID, kZendrelFailureErrorCode},
      {kZendrelJavaScriptPropertyScriptID, kSuccess},
  };
  for (const Case& c : cases) EXPECT_EQ(Get(c.id, marked, answer), c.get) << ScriptIDToString(c.id);

  // A context menu needs a script handler: the put is dropped silently.
  EXPECT_EQ(Put(kZendrelContextMenuPropertyScriptID, marked, ScriptData("Entry")), kSuccess);
  // The put returned kSuccess, so the error code cannot show that nothing was stored; only reading
  // the record can.
  EXPECT_TRUE(Record(marked)->GetContextMenu().IsEmpty());
  // The record itself is reachable.
  EXPECT_EQ(Put(kZendrelJavaScriptPropertyScriptID, marked, ScriptData("go()")), kSuccess);
  // Read from the record first, then through the provider, so a put and a get that were wrong in
  // the same way could not hide each other.
  EXPECT_EQ(U(Record(marked)->GetJavaScript()), "go()");
  EXPECT_EQ(Get(kZendrelJavaScriptPropertyScriptID, marked, answer), kSuccess);
  WideString text;
  ZendrelHelper::GetScriptDataWideString(answer, text);
  EXPECT_EQ(U(text), "go()");
}

TEST_F(ProviderTest, StoresAnswerTheirValues) {
  REQUIRE_MONITOR();
  const UID item = NewItem();
  ScriptData answer;
  ScriptListData list;
  list.push_back(ScriptData(int32(1)));
  list.push_back(ScriptData("two"));
  // A string, a number, a mixed list and an empty value, in that order on one item. The empty
  // value comes after the list, so it also shows that storing nothing replaces what was there.
  for (const ScriptData& value : {ScriptData("text"), ScriptData(int32(7)), ScriptData(list), ScriptData()}) {
    EXPECT_EQ(Put(kZendrelDataStorePropertyScriptID, item, value), kSuccess);
    EXPECT_EQ(Get(kZendrelDataStorePropertyScriptID, item, answer), kSuccess);
    EXPECT_EQ(answer, value);
    EXPECT_EQ(Put(kZendrelTempDataStorePropertyScriptID, item, value), kSuccess);
    EXPECT_EQ(Get(kZendrelTempDataStorePropertyScriptID, item, answer), kSuccess);
    EXPECT_EQ(answer, value);
  }
  EXPECT_EQ(Put(kZendrelContextMenuPropertyScriptID, item, ScriptData(list)), kSuccess);
  EXPECT_EQ(Get(kZendrelContextMenuPropertyScriptID, item, answer), kSuccess);
  EXPECT_EQ(answer, ScriptData(list));
}

// ---------------------------------------------------------------------------
// Parameter getters

TEST_F(ProviderTest, ParameterGetters) {
  constexpr ScriptID id = ZZ_FOURCC("ZDEI");
  enum Getter { kBool, kInt, kString };
  struct Case {
    const char* what;
    Getter getter;
    bool present;
    ScriptData value;
    int16 required;
    ErrorCode status;
    std::string out;  // the value as text; the default is "d"/-1/0
  };
  // Two rules meet here. An absent or mistyped value yields the default; it is an error only when
  // required is 1, kMissingParameterError if absent and kInvalidParameterError if mistyped. A real
  // counts as an integer only when it is whole: 3.0 gives 3, whereas 3.5 with required 0 gives the
  // default -1 and kSuccess.
  const Case cases[] = {
      {"bool given", kBool, true, ScriptData(int16(1), kTrue), 1, kSuccess, "1"},
      {"bool missing, optional", kBool, false, ScriptData(), 0, kSuccess, "0"},
      {"bool missing, required", kBool, false, ScriptData(), 1, kMissingParameterError, "0"},
      {"bool as string, optional", kBool, true, ScriptData("yes"), 0, kSuccess, "0"},
      {"bool as string, required", kBool, true, ScriptData("yes"), 1, kInvalidParameterError, "0"},
      {"int given", kInt, true, ScriptData(int32(42)), 1, kSuccess, "42"},
      {"int from integral real", kInt, true, ScriptData(PMReal(3.0)), 1, kSuccess, "3"},
      {"int from fraction, optional", kInt, true, ScriptData(PMReal(3.5)), 0, kSuccess, "-1"},
      {"int as string, required", kInt, true, ScriptData("3"), 1, kInvalidParameterError, "-1"},
      {"int missing, required", kInt, false, ScriptData(), 1, kMissingParameterError, "-1"},
      {"string given", kString, true, ScriptData("abc"), 1, kSuccess, "abc"},
      {"string empty", kString, true, ScriptData(""), 1, kSuccess, ""},
      {"string as number, required", kString, true, ScriptData(int32(5)), 1, kInvalidParameterError, "d"},
      {"string as number, optional", kString, true, ScriptData(int32(5)), 0, kSuccess, "d"},
      {"string missing, optional", kString, false, ScriptData(), 0, kSuccess, "d"},
      {"string missing, required", kString, false, ScriptData(), 1, kMissingParameterError, "d"},
  };
  for (const Case& c : cases) {
    ScriptEventData data(Kind::kCall);
    if (c.present) data.AddValue(id, c.value);
    ErrorCode e = kSuccess;
    std::string out;
    if (c.getter == kBool) {
      // Starts at 9, which is neither the default nor an expected result, so a getter that leaves
      // its output untouched is caught. The integer 9 and the string "x" below serve the same
      // purpose.
      int16 v = 9;
      e = Provider()->GetBoolean(v, id, &data, c.required, 0);
      out = std::to_string(v);
    } else if (c.getter == kInt) {
      int32 v = 9;
      e = Provider()->GetInt32(v, id, &data, c.required, -1);
      out = std::to_string(v);
    } else {
      WideString v = W("x");
      e = Provider()->GetWideString(v, id, &data, c.required, W("d"));
      out = U(v);
    }
    EXPECT_EQ(e, c.status) << c.what;
    EXPECT_EQ(out, c.out) << c.what;
    // The host's report names the parameter.
    if (e != kSuccess) {
      // Checked only for failures, and by searching for the four characters of the ID, so the rest
      // of the message may change freely.
      EXPECT_NE(data.GetErrorString().find("ZDEI"), std::string::npos) << c.what;
    }
  }
}

// ---------------------------------------------------------------------------
// Error strings

TEST_F(ProviderTest, ErrorStringsOfThePlugIn) {
  InterfacePtr<IErrorStringService> service(CreateObject2<IErrorStringService>(kZendrelErrorStringServiceBoss));
  ASSERT_TRUE(service);
  EXPECT_EQ(service->GetPluginID(), kZendrelPluginID);
  struct Case {
    ErrorCode code;
    bool has;
    const char* text;
  };
  // The last two codes have no text: one lies in the plug-in's own range but is unassigned, the
  // other is the host's general failure. For those the service must deny having a string and
  // return an empty one.
  const Case cases[] = {
      {kZendrelFailureErrorCode, true, "The Zendrel operation failed."},
      {kZendrelMixedValuesErrorCode, true, "The objects have differing values."},
      {ErrorCode(kZendrelPrefix + 2), false, ""},
      {kFailure, false, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(bool(service->HasUserErrorString(c.code)), c.has) << c.code;
    EXPECT_EQ(service->GetUserErrorString(c.code).GetUTF8String(), c.text) << c.code;
  }
  // What a script sees for the plug-in's codes.
  EXPECT_EQ(ScriptDispatcher::ErrorText(kZendrelFailureErrorCode, "", "eventFilter"), "The Zendrel operation failed.");
  EXPECT_EQ(ScriptDispatcher::ErrorText(kZendrelMixedValuesErrorCode, "", "eventFilter"),
            "The objects have differing values.");
}

// ---------------------------------------------------------------------------
// The running event, seen by the item's own script

constexpr const char* kShowEvent =
    "var s = theItem.eventSource;\n"
    "var text = s === undefined ? 'none' : (s instanceof Array ? 'list' : 'one');\n"
    "if (s instanceof Array) for (var i = 0; i < s.length; ++i) text += ' ' + s[i].id;\n"
    "else if (s !== undefined) text += ' ' + s.id;\n"
    "$.writeln(text + ' | ' + theItem.eventCode + ' | ' + theItem.eventData);\n";

// The script prints the shape of eventSource, the IDs in it, the event code and the data. With b
// as 12 and c as 13, two sources print "list 12 13 | modified | payload", and b alone prints "one
// 12 | modified | payload".
TEST_F(ProviderTest, EventSourceIsOneObjectOrAList) {
  REQUIRE_MONITOR();
  const UID target = NewItem(), b = NewItem(), c = NewItem(), gone = NewItem();
  const UID bare = fDB->NewUID(kBareBoss);
  ASSERT_EQ(LayoutCommands::Delete(List({gone})), kSuccess);
  const std::string ids = std::to_string(b.Get()) + " " + std::to_string(c.Get());
  struct Case {
    const char* what;
    UIDList sources;
    std::string shown;
  };
  // The shape follows from the sources that remain after unusable ones are dropped. A deleted item
  // next to c therefore gives the single object c, not a list of one, and an empty list gives
  // undefined.
  const Case cases[] = {
      {"no source", List({}), "none"},
      {"one source", List({b}), "one " + std::to_string(b.Get())},
      {"two sources", List({b, c}), "list " + ids},
      {"a deleted source", List({gone, c}), "one " + std::to_string(c.Get())},
      {"a source without a record", List({b, bare}), "one " + std::to_string(b.Get())},
      {"the target itself", List({target}), "one " + std::to_string(target.Get())},
  };
  for (const Case& c2 : cases)
    EXPECT_EQ(RunEvent(target, kShowEvent, c2.sources, ScriptData("payload")), c2.shown + " | modified | payload\n")
        << c2.what;
  // After the run the event is over.
  ScriptData answer;
  // Outside a run the code is an empty string with kSuccess. That differs from an object without a
  // handler, where the same get fails.
  EXPECT_EQ(Get(kZendrelEventCodePropertyScriptID, target, answer), kSuccess);
  EXPECT_EQ(answer, ScriptData(""));
}

TEST_F(ProviderTest, RunningScriptSeesItsOwnComponent) {
  REQUIRE_MONITOR();
  const UID runner = NewItem("comp");
  constexpr const char* kTouch =
      "var b = theItem.eventSource;\n"
      "var before = b.javaScript;\n"
      "b.javaScript = 'written';\n"
      "$.writeln('[' + before + '] [' + b.javaScript + '] ' + b.observers.length + ' ' + b.subjects.length);\n";
  struct Case {
    const char* component;
    const char* shown;
    const char* stored;
  };
  // The running script belongs to "comp", so it may touch items of "comp" and items without a
  // component. For "other" it reads an empty string and its write is dropped, yet no error is
  // raised: the script reaches its last line and prints.
  const Case cases[] = {
      {"comp", "[old] [written] 0 0\n", "written"},
      {"", "[old] [written] 0 0\n", "written"},
      {"other", "[] [] 0 0\n", "old"},
  };
  for (const Case& c : cases) {
    // A new item for each case, so that "old" is what the script finds and a write from an earlier
    // case cannot show up.
    const UID b = NewItem(c.component);
    Record(b)->SetJavaScript(W("old"));
    EXPECT_EQ(RunEvent(runner, kTouch, List({b}), ScriptData()), c.shown) << c.component;
    // The record is the proof. For "other", the script's own output cannot tell a dropped write
    // from one it is merely not allowed to read back.
    EXPECT_EQ(U(Record(b)->GetJavaScript()), c.stored) << c.component;
  }
}

// ---------------------------------------------------------------------------
// Observers and subjects

TEST_F(ProviderTest, ObserversAndSubjectsFromTheRepository) {
  REQUIRE_MONITOR();
  InterfacePtr<IZendrelRepository> repository(fDoc, IID_IZENDRELREPOSITORY);
  ASSERT_TRUE(repository) << "the document carries no repository";
  const UID subject = NewItem(), watcher = NewItem(), other = NewItem(), owned = NewItem("X");
  Script(subject)->SetTag(PMString("price-1"));
  Script(owned)->SetTag(PMString("price-2"));
  Record(watcher)->SetSubjectScriptTagExpression(W("price*"));
  // The labels were set directly, without the notice the repository learns
  // them from: it reads them afresh.
  for (UID u : {subject, watcher, other, owned}) fMonitor->ItemAdded(u);
  repository->RebuildTables();

  auto uids = [](const ScriptData& answer) {
    std::vector<UID> out;
    ScriptObjectList objects;
    if (answer.GetObjectList(objects) != kSuccess) return out;
    for (const InterfacePtr<IPMUnknown>& o : objects) out.push_back(::GetUID(o.get()));
    return out;
  };
  ScriptData answer;
  EXPECT_EQ(Get(kZendrelObserversPropertyScriptID, subject, answer), kSuccess);
  EXPECT_EQ(uids(answer), std::vector<UID>({watcher}));
  EXPECT_EQ(Get(kZendrelObserversPropertyScriptID, other, answer), kSuccess);
  EXPECT_EQ(uids(answer), std::vector<UID>());
  EXPECT_EQ(Get(kZendrelSubjectsPropertyScriptID, watcher, answer), kSuccess);
  const std::vector<UID> subjects = uids(answer);
  EXPECT_NE(std::find(subjects.begin(), subjects.end(), subject), subjects.end());
  // Another component's item: an empty list and no error.
  EXPECT_EQ(Get(kZendrelObserversPropertyScriptID, owned, answer), kSuccess);
  EXPECT_EQ(answer.GetType(), ScriptData::kObjectList);
  EXPECT_EQ(uids(answer), std::vector<UID>());
  EXPECT_EQ(Put(kZendrelObserversPropertyScriptID, owned, ScriptData("x")), kReadOnlyPropertyError);
}

TEST_F(ProviderTest, ObjectsFromUIDsKeepOrderAndDropTheMissing) {
  const UID a = NewItem(), b = NewItem(), gone = NewItem();
  const UID bare = fDB->NewUID(kBareBoss);
  ASSERT_EQ(LayoutCommands::Delete(List({gone})), kSuccess);
  // Of the five UIDs only b and a have a script object; the deleted, bare and invalid ones are
  // left out without a gap. Listing b before a, although a was created first, shows that the
  // list's order counts and not that of creation.
  const ScriptObjectList objects = ZendrelScriptProvider::ObjectsFromUIDs(List({b, gone, bare, kInvalidUID, a}));
  ASSERT_EQ(objects.size(), 2);
  EXPECT_EQ(::GetUID(objects[0].get()), b);
  EXPECT_EQ(::GetUID(objects[1].get()), a);
  // Without a database a UID cannot be resolved, so even the UID of an existing item gives an
  // empty result.
  EXPECT_EQ(ZendrelScriptProvider::ObjectsFromUIDs(UIDList(nil, a)).size(), 0);
}

}  // namespace
