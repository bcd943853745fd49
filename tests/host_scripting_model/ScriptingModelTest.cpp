// The scripting object model driven from JavaScript: a test plug-in declares
// properties and methods on the application and on its own database objects,
// and scripts read, write and call them through the session's engine.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CErrorStringService.h"
#include "CScript.h"
#include "CScriptProvider.h"
#include "IDataBase.h"
#include "IRunScriptUtils.h"
#include "IScript.h"
#include "IScriptErrorUtils.h"
#include "IScriptEventData.h"
#include "IScriptManager.h"
#include "IScriptRunner.h"
#include "IScriptUtils.h"
#include "InterfacePtr.h"
#include "PlugInDefinition.h"
#include "ScriptingIDs.h"
#include "UtilsBoss.h"
#include "ZZHost.h"
#include "database/DataBase.h"
#include "scripting/JavaScriptEngine.h"
#include "scripting/JavaScriptManager.h"

namespace {

// Class and implementation IDs reuse the same numbers here (0x7E5001 is both a boss and an
// implementation), so a new entry has to be unique among IDs of its own kind.
constexpr PluginID kTestPluginID = 0x7E5000;
constexpr ClassID kTestProviderBoss = 0x7E5001;
constexpr ClassID kTestErrorBoss = 0x7E5002;
constexpr ClassID kTestItemBoss = 0x7E5003;
constexpr ImplementationID kTestProviderImpl = 0x7E5001;
constexpr ImplementationID kTestErrorImpl = 0x7E5002;
constexpr ImplementationID kTestItemScriptImpl = 0x7E5003;
constexpr ErrorCode kTestFailureCode = 0x7E5000;
constexpr ScriptID kTestItemType = ZZ_FOURCC("tItm");

// These codes join the two halves of the plug-in: MakeTestPlugIn declares a script name under a
// code, and TestProvider switches on that code. A shorter name is padded to four characters, as in
// "Tro ".
constexpr ScriptID kAnyProp = ZZ_FOURCC("Tany");
constexpr ScriptID kReadOnlyProp = ZZ_FOURCC("Tro ");
constexpr ScriptID kFailingProp = ZZ_FOURCC("Terr");
constexpr ScriptID kTypeOfMethod = ZZ_FOURCC("Ttyp");
constexpr ScriptID kEchoMethod = ZZ_FOURCC("Tech");
constexpr ScriptID kRunMethod = ZZ_FOURCC("Trun");
constexpr ScriptID kNeedsMethod = ZZ_FOURCC("Tned");
constexpr ScriptID kValueParam = ZZ_FOURCC("Tval");
constexpr ScriptID kTextParam = ZZ_FOURCC("Ttxt");
constexpr ScriptID kCountParam = ZZ_FOURCC("Tcnt");

// Serves the application and the test items alike: the cases handled here do not look at `target`,
// which is just passed on to the base class for unknown IDs.
class TestProvider : public CScriptProvider {
 public:
  explicit TestProvider(IPMUnknown* boss) : CScriptProvider(boss) {}

  // Reads and writes of a property arrive through this one method, and IsPropertyPut tells them
  // apart. The returned code decides whether the script goes on or gets an exception.
  ErrorCode AccessProperty(ScriptID id, IScriptEventData* data, IScript* target) override {
    switch (id) {
      case kAnyProp:
        // On a put the new value travels under the property's own ID. GetValue's status is
        // returned as it is, so a value that cannot be fetched makes the assignment fail in the
        // script.
        if (data->IsPropertyPut()) return data->GetValue(kAnyProp, fStored);
        data->ReturnPropertyValue(fStored);
        return kSuccess;
      case kReadOnlyProp:
        // The declaration marks this property read-only as well; the check here answers a put that
        // reaches the provider all the same.
        if (data->IsPropertyPut()) return kReadOnlyPropertyError;
        data->ReturnPropertyValue(ScriptData("fixed"));
        return kSuccess;
      case kFailingProp:
        // Just the code is returned. Its text comes from string table 650, which MakeTestPlugIn
        // fills for this code.
        return kTestFailureCode;
      default:
        return CScriptProvider::AccessProperty(id, data, target);
    }
  }

  ErrorCode HandleEvent(ScriptID id, IScriptEventData* data, IScript* target) override {
    // The "value" parameter is declared optional, so typeOf and echo do not check GetValue's
    // status; without an argument they work on this default-constructed value.
    ScriptData value;
    switch (id) {
      case kTypeOfMethod:
        data->GetValue(kValueParam, value);
        // The type tag goes back as a plain number, which lets a test compare what the conversion
        // chose with the ScriptData constants.
        data->ReturnResult(ScriptData(int32(value.GetType())));
        return kSuccess;
      case kEchoMethod:
        data->GetValue(kValueParam, value);
        data->ReturnResult(value);
        return kSuccess;
      // Runs a second script while the calling script is still waiting inside this method, so the
      // engine is entered again from within itself. The braces are needed because `run` is
      // initialised inside a switch that has later labels.
      case kRunMethod: {
        PMString text;
        // The type check runs after the value has been fetched, thanks to the short circuit; a
        // missing argument and one of the wrong type both end in ParameterError.
        if (data->GetValue(kTextParam, value) != kSuccess || value.GetPMString(text) != kSuccess)
          return ParameterError(data, kTextParam);
        InterfacePtr<IRunScriptUtils> run(UtilsBoss::QueryUtils<IRunScriptUtils>());
        // The status of the inner run is the method's result, not its error code. A failing inner
        // script therefore gives the outer one a nonzero number to look at instead of an
        // exception.
        data->ReturnResult(ScriptData(int32(run->RunScript(PMString("main"), text, kFalse, kFalse))));
        return kSuccess;
      }
      case kNeedsMethod: {
        int32 count = 0;
        if (data->GetValue(kCountParam, value) != kSuccess || value.GetInt32(count) != kSuccess)
          return ParameterError(data, kCountParam);
        // Doubling shows that the argument really arrived: 21 in gives 42 out.
        data->ReturnResult(ScriptData(int32(count * 2)));
        return kSuccess;
      }
      default:
        return CScriptProvider::HandleEvent(id, data, target);
    }
  }

 private:
  // Passes the event data along with the ID so that the error text can name the method, the
  // parameter and its position. The code that comes back has to be returned by HandleEvent, or the
  // call would count as a success.
  static ErrorCode ParameterError(IScriptEventData* data, ScriptID id) {
    InterfacePtr<IScriptErrorUtils> utils(UtilsBoss::QueryUtils<IScriptErrorUtils>());
    return utils->SetMissingOrInvalidParameterError(data, id);
  }
  // Kept in the provider and not in the target, so it outlasts a single script: a value put in one
  // Run can be read in a later one.
  ScriptData fStored;
};

// The number 650 has to match the ErrorStringTable registered in MakeTestPlugIn, or
// kTestFailureCode would have no text to show.
class TestErrorStrings : public CErrorStringService {
 public:
  explicit TestErrorStrings(IPMUnknown* boss) : CErrorStringService(boss, kTestPluginID, 650) {}
};

// GetObjectType links a database object to its declaration: the type it returns is the one listed
// in `on`, and its declared name "TestItem" is what String(item) prints.
class TestItemScript : public CScript {
 public:
  explicit TestItemScript(IPMUnknown* boss) : CScript(boss) {}
  ScriptID GetObjectType() const override { return kTestItemType; }
};

// Builds the whole plug-in as data: factories make implementations, bosses bind interfaces to them
// by ID, and the script declarations name the boss that serves each property or method. An ID
// changed in one of these places must be changed in the others. The host is later given a pointer
// to the result, so the caller has to keep it alive.
PlugInDefinition MakeTestPlugIn() {
  PlugInDefinition def{kTestPluginID, "ScriptingModelTest", "1.0", {}, {}, {}, {}, {}, {}};
  def.factories.push_back(ZZMakeFactory<TestProvider>(kTestProviderImpl, "TestProvider"));
  def.factories.push_back(ZZMakeFactory<TestErrorStrings>(kTestErrorImpl, "TestErrorStrings"));
  // Registered as persistent, unlike the other two, because the boss using it lives in a database
  // under a UID; see NewItem.
  def.factories.push_back(
      ZZMakeFactory<TestItemScript>(kTestItemScriptImpl, "TestItemScript", ImplementationFactory::kPersistent));
  def.bosses.push_back(BossDefinition{
      kTestProviderBoss, "kTestProviderBoss", kInvalidClass, {{IID_ISCRIPTPROVIDER, kTestProviderImpl}}});
  def.bosses.push_back(
      BossDefinition{kTestErrorBoss, "kTestErrorBoss", kInvalidClass, {{IID_IERRORSTRINGSERVICE, kTestErrorImpl}}});
  def.bosses.push_back(
      BossDefinition{kTestItemBoss, "kTestItemBoss", kInvalidClass, {{IID_ISCRIPT, kTestItemScriptImpl}}});
  def.errorStringTables.push_back(
      ErrorStringTable{650, "enUS", {{kTestFailureCode, "The test plug-in could not do it"}}});

  ScriptDeclarationSet set;
  set.objectTypes.push_back(ScriptObjectTypeDeclaration{kTestItemType, "TestItem", {}, {}});
  // Both types share one list, so the same names work on `app` and on an item; the specifier test
  // relies on this when it reads theItem.readOnlyThing.
  const std::vector<ScriptID> on{kApplicationObjectScriptType, kTestItemType};
  set.properties.push_back(
      ScriptPropertyDeclaration{"anyValue", kAnyProp, ScriptValueType::kAny, kFalse, kTestProviderBoss, on});
  // The kTrue after the value type is the read-only flag; the other two properties pass kFalse.
  set.properties.push_back(ScriptPropertyDeclaration{"readOnlyThing", kReadOnlyProp, ScriptValueType::kString, kTrue,
                                                     kTestProviderBoss, on});
  set.properties.push_back(
      ScriptPropertyDeclaration{"failing", kFailingProp, ScriptValueType::kString, kFalse, kTestProviderBoss, on});
  // kAny leaves the choice of host type to the value itself, which is what typeOf and echo are
  // there to show. The last flag says whether the parameter is required: kFalse here, kTrue for
  // "text" and "count".
  const ScriptParameterDeclaration value{"value", kValueParam, ScriptValueType::kAny, kFalse};
  set.methods.push_back(
      ScriptMethodDeclaration{"typeOf", kTypeOfMethod, {value}, ScriptValueType::kInt32, kTestProviderBoss, on});
  set.methods.push_back(
      ScriptMethodDeclaration{"echo", kEchoMethod, {value}, ScriptValueType::kAny, kTestProviderBoss, on});
  set.methods.push_back(ScriptMethodDeclaration{"runNested",
                                                kRunMethod,
                                                {{"text", kTextParam, ScriptValueType::kString, kTrue}},
                                                ScriptValueType::kInt32,
                                                kTestProviderBoss,
                                                on});
  // With "count" declared as a required int32, leaving it out and passing 'x' give two different
  // error texts.
  set.methods.push_back(ScriptMethodDeclaration{"needsCount",
                                                kNeedsMethod,
                                                {{"count", kCountParam, ScriptValueType::kInt32, kTrue}},
                                                ScriptValueType::kInt32,
                                                kTestProviderBoss,
                                                on});
  def.scripting.push_back(set);
  return def;
}

// Each test gets its own started host, so a value stored in the provider or a script global does
// not carry over to the next test.
class ScriptingModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fDef = MakeTestPlugIn();
    ZZHostOptions options;
    // The host works with a pointer to the member, so fDef must be filled before Start and stay in
    // place until Shutdown.
    options.linkedPlugIns = {&fDef};
    std::string error;
    ASSERT_TRUE(ZZHost::Start(options, &error)) << error;
    fJS = JavaScriptManager::Get();
    ASSERT_NE(fJS, nullptr);
    // Output is appended, not replaced. A test that runs several scripts has to clear fOut in
    // between if it wants to compare the output of just one.
    fJS->GetBridge().SetOutputSink([this](const std::string& text) { fOut += text; });
  }
  void TearDown() override {
    // The session's undo history keeps the database's commands until the
    // session ends, so the database goes after it.
    ZZHost::Shutdown();
    fDB.reset();
  }

  // Runs `text`; answers "" on success or the error text.
  std::string Run(const std::string& text) {
    std::string error;
    // "main" is the script name that error texts begin with, as in "main:2: Error: ...".
    fJS->RunText("main", text, false, false, nullptr, &error);
    return error;
  }

  // The first call also creates the database, with an object of the same class as its root; the
  // item handed out is a further object with a UID of its own. Later calls add to the same
  // database.
  InterfacePtr<IScript> NewItem() {
    if (!fDB) {
      std::string error;
      fDB = DataBase::CreateNew(kTestItemBoss, &error);
    }
    const UID uid = fDB->NewUID(kTestItemBoss);
    return InterfacePtr<IScript>(fDB.get(), uid, IID_ISCRIPT);
  }

  PlugInDefinition fDef;
  JavaScriptManager* fJS = nullptr;
  std::string fOut;
  std::unique_ptr<DataBase> fDB;
};

TEST_F(ScriptingModelTest, ApplicationObjectHasHostProperties) {
  // $.writeln puts nothing between its arguments and ends with a newline, hence the explicit ' '
  // arguments.
  EXPECT_EQ(Run("$.writeln(app.name, ' ', app.version, ' ', String(app));"), "");
  EXPECT_EQ(fOut, std::string("zizizodo ") + (ZZ_HOST_CS3 ? "5.0" : "4.0") + " [object Application]\n");
  InterfacePtr<IScript> app(static_cast<IScript*>(UtilsBoss::QueryUtils(IID_ISCRIPT)));
  EXPECT_FALSE(app);  // the utilities are not scriptable
}

// Checks both directions at once: typeOf shows which host type the value became, and echo shows
// what that host value turns into on its way back.
TEST_F(ScriptingModelTest, ValuesRoundTripThroughAProvider) {
  struct Case {
    const char* expr;
    int32 type;
    const char* back;  // String(echo(expr))
  };
  // The numbers sit on the edge of int32: -2147483648 still fits, while 2147483648 is one past the
  // maximum and becomes a real. A list prints flattened, so [1, 'a', [true]] gives "1,a,true". The
  // record mixes a declared property name with an undeclared one, and both keys must come back,
  // giving "3/x".
  const Case cases[] = {
      {"true", ScriptData::kBoolean, "true"},
      {"'text'", ScriptData::kString, "text"},
      {"42", ScriptData::kInt32, "42"},
      {"-2147483648", ScriptData::kInt32, "-2147483648"},
      {"2147483648", ScriptData::kReal, "2147483648"},
      {"1.5", ScriptData::kReal, "1.5"},
      {"undefined", ScriptData::kEmpty, "undefined"},
      {"[1, 'a', [true]]", ScriptData::kList, "1,a,true"},
      {"app", ScriptData::kObject, "[object Application]"},
      {"new Date(86400000)", ScriptData::kDate, "86400000"},
      {"new File('/tmp/x.zzdoc')", ScriptData::kFile, "/tmp/x.zzdoc"},
      {"({anyValue: 3, abcd: 'x'})", ScriptData::kRecord, "3/x"},
  };
  for (const Case& c : cases) {
    fOut.clear();
    // A Date is printed as milliseconds because its String form depends on the time zone, and a
    // record by its two fields. `e &&` keeps the undefined case from throwing. For `app` the
    // anyValue test reads the provider's stored value, so this test must not assign app.anyValue,
    // or the application would be printed as a record.
    const std::string script = std::string("var v = ") + c.expr +
                               "; var t = app.typeOf(v); var e = app.echo(v);"
                               "$.write(t, '|', e instanceof Date ? e.getTime() :"
                               " (e && e.anyValue !== undefined ? e.anyValue + '/' + e.abcd : String(e)));";
    ASSERT_EQ(Run(script), "") << c.expr;
    EXPECT_EQ(fOut, std::to_string(c.type) + "|" + c.back) << c.expr;
  }
}

// What one value may make in the host is bounded: a sparse array or a shared
// object graph that stands for billions of values is refused with an error
// (instead of converting until memory runs out), and nothing is stored.
TEST_F(ScriptingModelTest, OneConversionIsBoundedInSize) {
  struct Case {
    const char* make;  // sets v
    const char* back;  // what app.anyValue then holds
  };
  // The first array has 2^32 - 1 slots but no elements, so the bound has to count length, not
  // stored entries. The second is 31 arrays standing for 2 * 2^30 = 2^31 numbers. The third adds a
  // cycle at the bottom of the doubling. The last is large but honest, and must pass.
  const Case cases[] = {
      {"v = []; v.length = 4294967295;", "RangeError|before"},
      {"v = [1, 1]; for (var i = 0; i < 30; i++) v = [v, v];", "RangeError|before"},
      {"v = {}; v.anyValue = v; for (var i = 0; i < 30; i++) v = {anyValue: v, abcd: v};", "RangeError|before"},
      {"v = []; for (var i = 0; i < 100000; i++) v.push(i);", "ok|100000"},
  };
  for (const Case& c : cases) {
    fOut.clear();
    // Every case first stores 'before', so a refused assignment shows up as the old value still
    // being there. The last line prints a string as it is and an array by its length.
    const std::string script =
        std::string("app.anyValue = 'before'; var v; ") + c.make +
        "var got = 'ok'; try { app.anyValue = v; } catch (e) { got = e.name; }"
        "$.write(got, '|', typeof app.anyValue === 'string' ? app.anyValue : app.anyValue.length);";
    ASSERT_EQ(Run(script), "") << c.make;
    EXPECT_EQ(fOut, c.back) << c.make;
  }
}

// The script's time limit holds inside a long conversion too: it stops there
// rather than after it, and nothing is stored.
TEST_F(ScriptingModelTest, TheTimeLimitHoldsInsideAConversion) {
  JavaScriptEngine& engine = fJS->GetEngine();
  const auto limit = engine.TimeLimit();
  // The script waits 4 ms in a loop before it assigns, so that little of the 5 ms is left when the
  // conversion begins.
  engine.SetTimeLimit(std::chrono::milliseconds(5));
  // 2^17 - 1 values, within the size bound, made in a few steps.
  const std::string error =
      Run("app.anyValue = 'before'; var v = [0, 0]; for (var i = 0; i < 16; i++) v = [v, v];"
          "var t = Date.now(); while (Date.now() - t < 4) {} app.anyValue = v; app.anyValue = v;");
  // Put back before the checks, because the Run below needs the normal limit to read the value.
  engine.SetTimeLimit(limit);
  EXPECT_NE(error.find("time limit"), std::string::npos) << error;
  fOut.clear();
  ASSERT_EQ(Run("$.write(app.anyValue);"), "");
  EXPECT_EQ(fOut, "before");
}

TEST_F(ScriptingModelTest, PropertiesGetAndPut) {
  EXPECT_EQ(Run("app.anyValue = [1, 2]; $.write(app.anyValue.length, app.anyValue[1]);"
                "app.anyValue = 'x'; $.write(app.anyValue, typeof app.anyValue);"
                "app.label = 'L'; $.write(app.label, 'anyValue' in app, 'nothing' in app, app.nothing);"),
            "");
  // Written without separators: length 2, element 2, "x", "string", "L", then true and false for
  // the two `in` tests, then undefined. Reading an unknown name is no error, while assigning to
  // one throws, as the next test shows.
  EXPECT_EQ(fOut, "22xstringLtruefalseundefined");
}

TEST_F(ScriptingModelTest, ErrorsBecomeCatchableErrorsWithTheirTexts) {
  EXPECT_EQ(Run("try { app.readOnlyThing = 1; } catch (e) { $.writeln(e instanceof Error, ': ', e.message); }"
                "try { app.failing; } catch (e) { $.writeln(e.message); }"
                "try { app.needsCount(); } catch (e) { $.writeln(e.message); }"
                "try { app.needsCount('x'); } catch (e) { $.writeln(e.message); }"
                "try { app.name = 'y'; } catch (e) { $.writeln(e.message); }"
                "try { app.nothing = 1; } catch (e) { $.writeln(e.name); }"
                "$.writeln(app.needsCount(21));"),
            "");
  // The lines follow the try blocks in order. Positions in the texts count from 1, and the final
  // 42 shows that the failed calls before it did not disturb a good one.
  EXPECT_EQ(fOut,
            "true: The property 'readOnlyThing' is read-only\n"
            "The test plug-in could not do it\n"
            "Missing required parameter 'count' (parameter 1) of method 'needsCount'\n"
            "Invalid value for parameter 'count' (parameter 1) of method 'needsCount'\n"
            "The property 'name' is read-only\n"
            "TypeError\n"
            "42\n");
  // Uncaught, the same text ends the run with its line.
  EXPECT_EQ(Run("var a = 1;\napp.failing;"), "main:2: Error: The test plug-in could not do it");
}

TEST_F(ScriptingModelTest, SpecifiersResolveBackToTheSameObject) {
  InterfacePtr<IScript> item = NewItem();
  ASSERT_TRUE(item);
  InterfacePtr<IScriptUtils> utils(UtilsBoss::QueryUtils<IScriptUtils>());
  InterfacePtr<IScriptManager> manager(utils->QueryScriptManager(kJavaScriptManagerBoss));
  ASSERT_TRUE(manager);
  PMString spec;
  ASSERT_EQ(utils->GetObjectSpecifier(item, manager->GetRequestContext(), spec), kSuccess);
  // The specifier is pasted into a quoted JavaScript string with just its double quotes escaped. A
  // backslash or a line break in it would change or break that string, so both are ruled out
  // first.
  EXPECT_EQ(spec.IndexOfCharacter('\\'), -1);
  EXPECT_EQ(spec.IndexOfCharacter('\n'), -1);
  const std::string s = spec.GetUTF8String();
  // The item's script as the plug-in wraps it (quotes escaped).
  std::string escaped;
  for (char c : s) escaped += (c == '"' ? std::string("\\\"") : std::string(1, c));
  // The === holds only if resolving the same specifier twice gives the same script object, not
  // just an equal one. An unknown document and plain garbage answer null instead of throwing, and
  // 'application' leads back to `app`.
  const std::string wrapped = "{\nvar theItem = resolve(\"" + escaped +
                              "\");\n$.write(theItem === resolve(theItem.toSpecifier()), ' ', String(theItem),"
                              " ' ', theItem.readOnlyThing, ' ', resolve('document[id=999,name=\"\"]/object[uid=1]'),"
                              " ' ', resolve('garbage'), ' ', resolve('application') === app);\n}\n";
  EXPECT_EQ(Run(wrapped), "");
  EXPECT_EQ(fOut, "true [object TestItem] fixed null null true");
  InterfacePtr<IScript> back(utils->QueryObjectFromSpecifier(spec));
  // On the host side too, the specifier must lead to the very same interface pointer.
  EXPECT_EQ(back.get(), item.get());
}

TEST_F(ScriptingModelTest, LabelsAreSetThroughAnUndoableCommand) {
  InterfacePtr<IScript> item = NewItem();
  InterfacePtr<IScriptUtils> utils(UtilsBoss::QueryUtils<IScriptUtils>());
  K2Vector<IScript*> list;
  // The list holds bare pointers, so `item` has to stay alive until the last SetScriptLabel call.
  list.push_back(item.get());
  EXPECT_EQ(utils->SetScriptLabel(list, ScriptInfo::RequestContext(), PMString("tagged"), PMString("Label")), kSuccess);
  EXPECT_EQ(item->GetTag().GetUTF8String(), "tagged");
  // A property name other than "Label" is refused here, and the next line checks that the refusal
  // left the old tag alone.
  EXPECT_EQ(utils->SetScriptLabel(list, ScriptInfo::RequestContext(), PMString("x"), PMString("Other")), kFailure);
  EXPECT_EQ(item->GetTag().GetUTF8String(), "tagged");
}

TEST_F(ScriptingModelTest, ObjectsOfADeletedItemReportAnError) {
  InterfacePtr<IScript> item = NewItem();
  const UID uid = item->GetUID();
  // `kept` becomes a global that the later Run still sees. The specifier sits between single
  // quotes because it contains double ones itself.
  ASSERT_EQ(Run("var kept = resolve('" + std::string(item->GetObjectSpecifier().GetUTF8String()) + "');"), "");
  // The UID and the specifier were taken beforehand; the test's own reference is dropped so that
  // the script's object is what remains when the item is deleted.
  item.reset();
  ASSERT_EQ(fDB->DeleteUID(uid), kSuccess);
  // isValid can be asked without risk of an exception, whereas a real property access on the dead
  // object throws.
  EXPECT_EQ(Run("$.write(kept.isValid); try { kept.readOnlyThing; } catch (e) { $.write(' ', e.message); }"), "");
  EXPECT_EQ(fOut, "false The object no longer exists");
}

TEST_F(ScriptingModelTest, NestedRunsShareTheGlobals) {
  EXPECT_EQ(Run("var outer = 1; var status = app.runNested('outer = outer + 1; inner = 5;');"
                "$.write(status, outer, inner, app.runNested('throw new Error(\"x\")') != 0);"),
            "");
  // Reads as status 0, outer 2, inner 5, true. `inner` is assigned without var in the nested run
  // and is visible outside it; the error thrown by the second nested run turns into a nonzero
  // status and the outer script continues.
  EXPECT_EQ(fOut, "025true");
}

TEST_F(ScriptingModelTest, RunnersRunTextAndReportErrorsPerFlag) {
  InterfacePtr<IScriptUtils> utils(UtilsBoss::QueryUtils<IScriptUtils>());
  InterfacePtr<IScriptManager> manager(utils->QueryScriptManager(kJavaScriptManagerBoss));
  InterfacePtr<IScriptRunner> runner(manager, IID_ISCRIPTRUNNER);
  InterfacePtr<IRunScriptUtils> run(UtilsBoss::QueryUtils<IRunScriptUtils>());
  ASSERT_TRUE(runner);
  ASSERT_TRUE(run);
  ScriptData result;
  PMString error;
  // Run hands back the value of the script's last expression, here 42. RunScript below gives just
  // a status, so that call is checked through the output sink instead.
  EXPECT_EQ(runner->Run(PMString("6 * 7"), result, error, kFalse, kFalse), kSuccess);
  int32 v = 0;
  EXPECT_EQ(result.GetInt32(v), kSuccess);
  EXPECT_EQ(v, 42);
  EXPECT_EQ(run->RunScript(PMString("main"), PMString("$.write('ok');"), kFalse, kFalse), kSuccess);
  EXPECT_EQ(fOut, "ok");

  for (int16 show : {kFalse, kTrue}) {
    testing::internal::CaptureStderr();
    EXPECT_NE(runner->Run(PMString("1;\nnoSuchThing();"), result, error, show, kFalse), kSuccess);
    const std::string err1 = testing::internal::GetCapturedStderr();
    testing::internal::CaptureStderr();
    EXPECT_NE(run->RunScript(PMString("main"), PMString("\n\nnoSuchThing();"), show, kFalse), kSuccess);
    const std::string err2 = testing::internal::GetCapturedStderr();
    if (show) {
      EXPECT_NE(err1.find("main:2: ReferenceError"), std::string::npos) << err1;
      EXPECT_NE(err2.find("main:3: ReferenceError"), std::string::npos) << err2;
    } else {
      EXPECT_EQ(err1, "");
      EXPECT_EQ(err2, "");
    }
    EXPECT_NE(error.GetUTF8String().find("main:2: ReferenceError"), std::string::npos);
  }
}

}  // namespace
