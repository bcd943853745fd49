// ScriptDispatcher: routes one property get or put, or one method call, on a
// scripting object to the provider that declares it, and turns a non-zero
// status into the text scripts see. Provider bosses are created once, on
// first use, and held until the dispatcher goes (with the session's
// JavaScript manager, before plug-ins are unloaded).
//
// Error texts, in order: the request's own text (parameter errors), the
// host's texts for its scripting codes, the error string service of the
// plug-in whose ID prefixes the code, any other error string service, any
// registered error string, "Error 0x...". Used on the host's thread;
// re-entrant (a provider may run scripts that dispatch again).
#pragma once

#include <map>
#include <string>

#include "IScriptProvider.h"
#include "InterfacePtr.h"
#include "ScriptData.h"
#include "scripting/ScriptDeclarationRegistry.h"
#include "scripting/ScriptEventData.h"

class IScript;

class ScriptDispatcher {
 public:
  ScriptDispatcher() = default;
  ScriptDispatcher(const ScriptDispatcher&) = delete;
  ScriptDispatcher& operator=(const ScriptDispatcher&) = delete;

  // Each answers the status; on failure `error` holds the script-facing text.
  ErrorCode Get(IScript* target, const ScriptDeclarationRegistry::Property& property, ScriptData& out,
                std::string& error);
  ErrorCode Put(IScript* target, const ScriptDeclarationRegistry::Property& property, const ScriptData& value,
                std::string& error);
  // `data` carries the parameters already; the method is set on it here.
  ErrorCode Call(IScript* target, const ScriptDeclarationRegistry::Method& method, ScriptEventData& data,
                 ScriptData& out, std::string& error);

  // The text for `code`; `what` names the property or method concerned.
  static std::string ErrorText(ErrorCode code, const std::string& requestText, const std::string& what);

 private:
  IScriptProvider* Provider(ClassID cls);
  ErrorCode Access(IScript* target, ScriptID id, bool isMethod, ClassID provider, ScriptEventData& data);

  std::map<ClassID, InterfacePtr<IScriptProvider>> fProviders;
};
