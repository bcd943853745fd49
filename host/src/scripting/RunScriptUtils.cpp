// IRunScriptUtils on the utilities boss: runs a text in the session's engine
// under the given script name.
#include "CPMUnknown.h"
#include "IRunScriptUtils.h"
#include "objects/HostContribution.h"
#include "scripting/JavaScriptManager.h"

namespace {

class RunScriptUtils : public CPMUnknown<IRunScriptUtils> {
 public:
  explicit RunScriptUtils(IPMUnknown* boss) : CPMUnknown<IRunScriptUtils>(boss) {}

  ErrorCode RunScript(const PMString& scriptName, const PMString& text, int16 showErrors, int16 useDebugger) override {
    PMString errorText;
    // Callers of this form learn the status only: the error text goes into a local and is dropped.
    return RunScript(scriptName, text, showErrors, useDebugger, errorText);
  }

  ErrorCode RunScript(const PMString& scriptName, const PMString& text, int16 showErrors, int16 useDebugger,
                      PMString& errorText) override {
    // Cleared before the manager is looked up, so the early kFailure return leaves an empty text
    // and not the caller's old one.
    errorText = PMString();
    JavaScriptManager* js = JavaScriptManager::Get();
    if (!js) return kFailure;
    // An empty script name is passed on as "main".
    const std::string name = scriptName.IsEmpty() ? std::string("main") : scriptName.GetUTF8String();
    std::string error;
    const ErrorCode e = js->RunText(name, text.GetUTF8String(), showErrors != 0, useDebugger != 0, nil, &error);
    errorText = PMString(error);
    // The text is a finished message, so it is marked as not to be looked up as a translation key.
    errorText.SetTranslatable(kFalse);
    return e;
  }
};

HostContribution gContribution([](PlugInDefinition& def) {
  def.factories.push_back(ZZMakeFactory<RunScriptUtils>(kRunScriptUtilsImpl, "RunScriptUtils"));
});

}  // namespace
