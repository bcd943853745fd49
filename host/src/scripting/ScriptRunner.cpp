// IScriptRunner on the JavaScript manager boss: runs a text as "main" in the
// manager's engine.
#include "CPMUnknown.h"
#include "IScriptRunner.h"
#include "InterfacePtr.h"
#include "objects/HostContribution.h"
#include "scripting/JavaScriptManager.h"

namespace {

class ScriptRunner : public CPMUnknown<IScriptRunner> {
 public:
  explicit ScriptRunner(IPMUnknown* boss) : CPMUnknown<IScriptRunner>(boss) {}

  // The nonzero test turns the two int16 switches into bools for the manager.
  ErrorCode Run(const PMString& text, ScriptData& result, PMString& errorText, int16 showErrors,
                int16 useDebugger) override {
    // The manager is asked for on this same boss, so the runner works only where both interfaces
    // are aggregated.
    InterfacePtr<IScriptManager> manager(this, PMIID(IScriptManager::kDefaultIID));
    if (!manager) return kFailure;
    // An unchecked cast: it holds as long as the boss implements IScriptManager with
    // JavaScriptManager.
    auto* js = static_cast<JavaScriptManager*>(manager.get());
    std::string error;
    const ErrorCode e = js->RunText("main", text.GetUTF8String(), showErrors != 0, useDebugger != 0, &result, &error);
    // Overwritten on success too, so text from an earlier run does not linger.
    errorText = PMString(error);
    errorText.SetTranslatable(kFalse);
    return e;
  }
};

HostContribution gContribution([](PlugInDefinition& def) {
  def.factories.push_back(ZZMakeFactory<ScriptRunner>(kScriptRunnerImpl, "ScriptRunner"));
});

}  // namespace
