// Cost of one item-script run through the host against the bare JavaScript
// engine running the same text in the same process.
//
// The host path is the one the plug-in takes for an item script: the script
// is wrapped as "{\nvar theItem = resolve(\"<specifier>\");\n<script>\n}\n"
// and handed to the host's runner (the run utility with the script name
// "main" on CS3, the JavaScript manager's script runner on CS2). The bare
// path compiles and runs the very same text in a JavaScriptEngine of its own,
// where `resolve` is a native function that answers its argument.
//
// "First" runs give every iteration a text never seen before (a numbered
// comment line), so the compile cache cannot help; "Repeated" runs reuse one
// text. Targets: host first run at most 1.3x the bare first run; a repeated
// host run at most half a first host run.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "IRunScriptUtils.h"
#include "IScriptManager.h"
#include "IScriptRunner.h"
#include "IScriptUtils.h"
#include "InterfacePtr.h"
#include "UtilsBoss.h"
#include "ZZHost.h"
#include "ZendrelPlugIn.h"
#include "scripting/JavaScriptEngine.h"
#include "scripting/JavaScriptManager.h"

namespace {

// A script of the size and kind item scripts have: a handler that looks at
// an event and builds a little text.
const char* const kItemScript =
    "function describe(e) {\n"
    "  var parts = [];\n"
    "  for (var i = 0; i < e.count; i++) parts.push(e.type + ':' + i);\n"
    "  return parts.join(',');\n"
    "}\n"
    "var evt = { type: 'afterMove', count: 8 };\n"
    "var seen = describe(evt);\n"
    "if (theItem === undefined || seen.length === 0) throw new Error('no item');\n";

struct HostFixture {
  std::string specifier;
  std::string error;

  static HostFixture& Get() {
    static HostFixture fixture;
    return fixture;
  }

 private:
  HostFixture() {
    ZZHostOptions options;
    options.linkedPlugIns = {ZendrelGetPlugInDefinition()};
    if (!ZZHost::Start(options, &error)) return;
    // The item is made the way an automation script makes one, so that it
    // sits on a laid-out document like any user's item.
    JavaScriptManager* js = JavaScriptManager::Get();
    ScriptData made;
    if (!js || js->RunText("setup", "app.documents.add().rectangles.add([0, 0, 100, 100]).toSpecifier();", false, false,
                           &made, &error) != kSuccess) {
      if (error.empty()) error = "the host has no JavaScript engine";
      return;
    }
    PMString text;
    if (made.GetPMString(text) == kSuccess) specifier = text.GetUTF8String();
    if (specifier.empty()) error = "the item has no specifier";
  }
};

// The specifier goes into a double-quoted string literal: its own quotes
// and backslashes are escaped.
std::string Wrapped(const std::string& specifier, const std::string& script) {
  std::string literal;
  for (char c : specifier) {
    if (c == '"' || c == '\\') literal += '\\';
    literal += c;
  }
  return "{\nvar theItem = resolve(\"" + literal + "\");\n" + script + "\n}\n";
}

std::string ScriptText(bool fresh, int64 n) {
  std::string text = kItemScript;
  if (fresh) text += "// run " + std::to_string(n) + "\n";
  return text;
}

// Runs a wrapped text the way the plug-in does for this host version.
bool RunThroughHost(const std::string& text) {
#if ZZ_HOST_CS3
  InterfacePtr<IRunScriptUtils> run(UtilsBoss::QueryUtils<IRunScriptUtils>());
  return run && run->RunScript(PMString("main"), PMString(text), kFalse, kFalse) == kSuccess;
#else
  InterfacePtr<IScriptUtils> utils(UtilsBoss::QueryUtils<IScriptUtils>());
  if (!utils) return false;
  InterfacePtr<IScriptManager> manager(utils->QueryScriptManager(kJavaScriptManagerBoss));
  InterfacePtr<IScriptRunner> runner(manager, PMIID(IScriptRunner::kDefaultIID));
  ScriptData result;
  PMString errorText;
  return runner && runner->Run(PMString(text), result, errorText, kFalse, kFalse) == kSuccess;
#endif
}

void HostRun(benchmark::State& state, bool fresh) {
  HostFixture& host = HostFixture::Get();
  if (!host.error.empty()) {
    state.SkipWithError(host.error.c_str());
    return;
  }
  static int64 counter = 0;
  for (auto _ : state) {
    // Building the text costs the same on both paths and is left in.
    const std::string text = Wrapped(host.specifier, ScriptText(fresh, ++counter));
    if (!RunThroughHost(text)) {
      state.SkipWithError("the script failed in the host");
      return;
    }
  }
}

void EngineRun(benchmark::State& state, bool fresh) {
  HostFixture& host = HostFixture::Get();
  const std::string specifier = host.specifier.empty() ? std::string("item") : host.specifier;
  static std::unique_ptr<JavaScriptEngine> engine;
  if (!engine) {
    engine = std::make_unique<JavaScriptEngine>();
    engine->RegisterFunction("resolve", [](const std::vector<JavaScriptEngine::Value>& args) {
      return args.empty() ? JavaScriptEngine::Value::Undefined() : args[0];
    });
  }
  static int64 counter = 0;
  for (auto _ : state) {
    const std::string text = Wrapped(specifier, ScriptText(fresh, ++counter));
    JavaScriptEngine::RunResult r = engine->Run("main", text);
    if (!r.ok) {
      state.SkipWithError(("the script failed in the bare engine: " + r.error).c_str());
      return;
    }
  }
}

void BM_HostFirstRun(benchmark::State& state) { HostRun(state, true); }
void BM_EngineFirstRun(benchmark::State& state) { EngineRun(state, true); }
void BM_HostRepeatedRun(benchmark::State& state) { HostRun(state, false); }
void BM_EngineRepeatedRun(benchmark::State& state) { EngineRun(state, false); }

BENCHMARK(BM_EngineFirstRun)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HostFirstRun)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EngineRepeatedRun)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HostRepeatedRun)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
