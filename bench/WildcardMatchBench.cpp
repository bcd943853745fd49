// Wildcard matching on hostile input: a pattern of many "*" that cannot
// match a long run of one letter. A backtracking matcher needs exponential
// time here; the utilities' matcher must finish in milliseconds.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "InterfacePtr.h"
#include "UtilsBoss.h"
#include "ZZHost.h"
#include "ZendrelPlugIn.h"
#include "ZendrelUtilities.h"

namespace {

InterfacePtr<IZendrelUtilities> StartHost() {
  if (!ZZHost::IsRunning()) {
    ZZHostOptions options;
    options.linkedPlugIns = {ZendrelGetPlugInDefinition()};
    std::string error;
    if (!ZZHost::Start(options, &error)) return InterfacePtr<IZendrelUtilities>();
  }
  return InterfacePtr<IZendrelUtilities>(UtilsBoss::QueryUtils<IZendrelUtilities>());
}

void BM_WildCardStarsAgainstLongRun(benchmark::State& state) {
  InterfacePtr<IZendrelUtilities> utils = StartHost();
  if (!utils) {
    state.SkipWithError("the host did not start");
    return;
  }
  const WideString pattern("*a*a*a*a*a*a*a*a*b");
  const WideString text(std::string(size_t(state.range(0)), 'a'));
  for (auto _ : state) benchmark::DoNotOptimize(utils->WildCardMatch(pattern, text));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_WildCardStarsAgainstLongRun)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
