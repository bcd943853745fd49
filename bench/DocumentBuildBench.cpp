// Building a document from one automation script: a new document, then N
// rectangles made one by one with `rectangles.add`, each its own command and
// undo step, as a user's script makes them. Measured for a small and a large
// N in the same run; the large document must cost at most 1.5x per item what
// the small one costs (counter "ratio"), so a script can make a document of
// 100,000 items well inside the script time limit.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchHost.h"

namespace {

std::string BuildScript(int64_t n) {
  return "var d = app.documents.add();\n"
         "for (var i = 0; i < " +
         std::to_string(n) +
         "; i++) {\n"
         "  var x = (i % 100) * 5, y = Math.floor(i / 100) % 100 * 5;\n"
         "  d.rectangles.add([y, x, y + 4, x + 4]);\n"
         "}\n"
         "if (d.rectangles.length !== " +
         std::to_string(n) + ") throw new Error('wrong count');\n";
}

// Seconds per item for a document of `n` items; the document is closed
// again outside the measured time.
double SecondsPerItem(int64_t n, std::string* error) {
  const double s = zzbench::Seconds([&] { *error = zzbench::Run(BuildScript(n)); });
  if (error->empty()) *error = zzbench::Run("app.activeDocument.close();");
  return s / double(n);
}

void BM_BuildDocument(benchmark::State& state) {
  if (!zzbench::StartHost().empty()) {
    state.SkipWithError(zzbench::StartHost().c_str());
    return;
  }
  const int64_t small = state.range(0), large = state.range(1);
  for (auto _ : state) {
    std::string error;
    const double perSmall = SecondsPerItem(small, &error);
    const double perLarge = error.empty() ? SecondsPerItem(large, &error) : 0;
    if (!error.empty()) {
      state.SkipWithError(error.c_str());
      return;
    }
    state.counters["us_per_item_small"] = perSmall * 1e6;
    state.counters["us_per_item_large"] = perLarge * 1e6;
    state.counters["ratio"] = perLarge / perSmall;
  }
}
BENCHMARK(BM_BuildDocument)->Args({10000, 100000})->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
