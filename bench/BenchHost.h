// What the benchmarks that measure a user's work share: one host for the
// process with the plug-in linked in (as the app runs it, less the module
// load), scripts run through the session's JavaScript manager as the app runs
// an automation script, and a wall clock.
#pragma once

#include <chrono>
#include <string>

#include "ScriptData.h"
#include "ZZHost.h"
#include "ZendrelPlugIn.h"
#include "scripting/JavaScriptManager.h"

namespace zzbench {

// Starts the process's host on first use. "" when it runs, else why not.
inline const std::string& StartHost() {
  static const std::string error = [] {
    ZZHostOptions options;
    options.linkedPlugIns = {ZendrelGetPlugInDefinition()};
    std::string why;
    if (!ZZHost::Start(options, &why)) return why.empty() ? std::string("the host did not start") : why;
    if (!JavaScriptManager::Get()) return std::string("the host has no JavaScript engine");
    return std::string();
  }();
  return error;
}

// Runs an automation script. "" on success, else the error text.
inline std::string Run(const std::string& text, ScriptData* result = nullptr) {
  JavaScriptManager* js = JavaScriptManager::Get();
  if (!js) return "no host";
  std::string error;
  if (js->RunText("bench", text, false, false, result, &error) != kSuccess)
    return error.empty() ? std::string("the script failed") : error;
  return std::string();
}

// Seconds `f` takes on the wall clock.
template <typename F>
double Seconds(F&& f) {
  const auto start = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace zzbench
