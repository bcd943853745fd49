/*
 * Runs script texts in a single engine and turns each outcome into an error code, a ScriptData
 * value or a message. The constructor builds the engine and dispatcher before the bridge that
 * refers to both. Get finds the instance through the scripting utilities, and the contribution at
 * the end registers the class factory.
 */
#include "scripting/JavaScriptManager.h"

#include "IScriptUtils.h"
#include "InterfacePtr.h"
#include "UtilsBoss.h"
#include "objects/HostContribution.h"

JavaScriptManager::JavaScriptManager(IPMUnknown* boss)
    : CPMUnknown<IScriptManager>(boss),
      fEngine(std::make_unique<JavaScriptEngine>()),
      fDispatcher(std::make_unique<ScriptDispatcher>()),
      fBridge(std::make_unique<ScriptBridge>(*fEngine, *fDispatcher)) {}

JavaScriptManager::~JavaScriptManager() {
  // The engine first: its wrappers release the objects they hold, while the
  // providers and plug-ins still exist.
  fEngine.reset();
  // The bridge holds a reference to the dispatcher, so it goes before it.
  fBridge.reset();
  fDispatcher.reset();
}

JavaScriptManager* JavaScriptManager::Get() {
  InterfacePtr<IScriptUtils> utils(UtilsBoss::QueryUtils<IScriptUtils>());
  if (!utils) return nil;
  InterfacePtr<IScriptManager> manager(utils->QueryScriptManager(kJavaScriptManagerBoss));
  // The utilities hold the manager for the session.
  return static_cast<JavaScriptManager*>(manager.get());
}

ErrorCode JavaScriptManager::RunText(const std::string& name, const std::string& text, bool showErrors,
                                     bool useDebugger, ScriptData* result, std::string* errorText) {
  JavaScriptEngine::RunOptions options;
  options.showErrors = showErrors;
  options.useDebugger = useDebugger;
  const JavaScriptEngine::RunResult r = fEngine->Run(name, text, options);
  if (!r.ok) {
    if (errorText) *errorText = (r.line > 0 ? r.file + ":" + std::to_string(r.line) + ": " : r.file + ": ") + r.error;
    return kScriptRunError;
  }
  if (result) {
    using Kind = JavaScriptEngine::Value::Kind;
    switch (r.value.kind) {
      case Kind::kBoolean:
        *result = ScriptData(r.value.boolean);
        break;
      // Whole numbers in int32 range stay integers, so 7 becomes an int32 and 7.5 a PMReal.
      case Kind::kNumber:
        *result = r.value.IsInt32() ? ScriptData(int32(r.value.number)) : ScriptData(PMReal(r.value.number));
        break;
      case Kind::kString:
      case Kind::kObject:
        *result = ScriptData(r.value.text.c_str());
        break;
      default:
        // Clears what the caller's variable held before, so an old value is not taken for this
        // run's result.
        result->SetEmpty();
        break;
    }
  }
  return kSuccess;
}

namespace {
HostContribution gContribution([](PlugInDefinition& def) {
  def.factories.push_back(ZZMakeFactory<JavaScriptManager>(kJavaScriptManagerImpl, "JavaScriptManager"));
});
}  // namespace
