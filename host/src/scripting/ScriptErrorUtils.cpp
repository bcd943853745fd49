// IScriptErrorUtils on the utilities boss: the error for a required parameter
// that is missing or unusable, with a text that names the parameter.
#include "CPMUnknown.h"
#include "IScriptErrorUtils.h"
#include "IScriptEventData.h"
#include "ScriptingIDs.h"
#include "objects/HostContribution.h"
#include "scripting/ScriptDeclarationRegistry.h"
#include "scripting/ScriptEventData.h"

namespace {

// Builds the text a script sees when a provider rejects a parameter, and stores it in the request.
// ErrorText prefers that text over all its other sources.
class ScriptErrorUtils : public CPMUnknown<IScriptErrorUtils> {
 public:
  explicit ScriptErrorUtils(IPMUnknown* boss) : CPMUnknown<IScriptErrorUtils>(boss) {}

  ErrorCode SetMissingOrInvalidParameterError(IScriptEventData* data, ScriptID parameter) override {
    if (!data) return kMissingParameterError;
    // The request itself decides between the two errors: a value that was not passed is missing,
    // one that was passed is invalid.
    const bool missing = !data->HasValue(parameter);
    std::string name = "'" + ScriptIDToString(parameter) + "'";
    std::string method;
    // Only the host's own request type knows its method. For another implementation, or when no
    // method is set, the text falls back to the four characters of the ID.
    if (auto* host = dynamic_cast<ScriptEventData*>(data)) {
      if (const ScriptDeclarationRegistry::Method* m = host->GetMethod()) {
        method = m->name;
        for (size_t i = 0; i < m->parameters.size(); ++i)
          if (m->parameters[i].id == parameter) {
            // Positions count from 1 for the reader: the second parameter "to" of "move", if
            // absent, gives "Missing required parameter 'to' (parameter 2) of method 'move'".
            name = "'" + m->parameters[i].name + "' (parameter " + std::to_string(i + 1) + ")";
            break;
          }
      }
    }
    std::string text = missing ? "Missing required parameter " + name : "Invalid value for parameter " + name;
    if (!method.empty()) text += " of method '" + method + "'";
    PMString t(text);
    // The text is finished wording, not a key to be looked up for translation.
    t.SetTranslatable(kFalse);
    data->SetErrorString(t);
    return missing ? kMissingParameterError : kInvalidParameterError;
  }
};

HostContribution gContribution([](PlugInDefinition& def) {
  def.factories.push_back(ZZMakeFactory<ScriptErrorUtils>(kScriptErrorUtilsImpl, "ScriptErrorUtils"));
});

}  // namespace
