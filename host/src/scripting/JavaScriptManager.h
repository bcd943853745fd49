// JavaScriptManager: the session's JavaScript manager (IScriptManager on
// kJavaScriptManagerBoss). It owns the one engine every script of the session
// runs in, with the scripting bridge and the dispatcher installed, and runs
// texts for the runner (IScriptRunner), the run utility (IRunScriptUtils) and
// the app. The scripting utilities make the manager boss once per session and
// hold it; it goes with the utilities boss, before plug-ins are unloaded.
#pragma once

#include <memory>
#include <string>

#include "CPMUnknown.h"
#include "IScriptManager.h"
#include "ScriptData.h"
#include "scripting/JavaScriptEngine.h"
#include "scripting/ScriptBridge.h"
#include "scripting/ScriptDispatcher.h"

class JavaScriptManager : public CPMUnknown<IScriptManager> {
 public:
  explicit JavaScriptManager(IPMUnknown* boss);
  ~JavaScriptManager() override;

  // The running host's manager (made on first use), or nil without a host.
  // Not AddRef'ed: valid while the host runs.
  static JavaScriptManager* Get();

  const ScriptInfo::RequestContext& GetRequestContext() const override { return fContext; }
  int16 GetScriptingVersion() const override { return ZZ_HOST_CS3 ? 5 : 4; }

  // Runs `text` under `name`. kSuccess with `result` (if given) set to the
  // completion value, or kScriptRunError with `errorText` (if given) set to
  // "<file>:<line>: <error>". showErrors reports the error on the engine's
  // error sink (stderr unless replaced).
  ErrorCode RunText(const std::string& name, const std::string& text, bool showErrors, bool useDebugger,
                    ScriptData* result = nil, std::string* errorText = nil);

  JavaScriptEngine& GetEngine() { return *fEngine; }
  ScriptBridge& GetBridge() { return *fBridge; }

 private:
  ScriptInfo::RequestContext fContext;
  std::unique_ptr<JavaScriptEngine> fEngine;
  std::unique_ptr<ScriptDispatcher> fDispatcher;
  std::unique_ptr<ScriptBridge> fBridge;
};
