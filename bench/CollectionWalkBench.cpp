// Walking a document's items from a script: `pageItems.item(i)` for every i
// below `pageItems.length`, reading each item's label, for a small and a
// large document in the same run (the documents are made untimed). Between
// changes of the document each call must cost the same whatever the size,
// so the large walk costs at most a little more per item than the small one
// (counter "ratio"; "us_per_item_*" are the costs per item).
#include <benchmark/benchmark.h>

#include <string>

#include "BenchHost.h"

namespace {

// Seconds per item of a walk over a new document of `n` items.
double WalkSecondsPerItem(int64_t n, std::string* error) {
  *error = zzbench::Run(
      "var d = app.documents.add();\n"
      "for (var i = 0; i < " +
      std::to_string(n) +
      "; i++) {\n"
      "  var r = d.rectangles.add([0, 0, 4, 4]);\n"
      "  r.label = 'item ' + i;\n"
      "}\n");
  if (!error->empty()) return 0;
  const double s = zzbench::Seconds([&] {
    *error = zzbench::Run(
        "var d = app.activeDocument, seen = 0;\n"
        "for (var i = 0; i < d.pageItems.length; i++)\n"
        "  if (d.pageItems.item(i).label.length > 0) seen++;\n"
        "if (seen !== " +
        std::to_string(n) + ") throw new Error('walked ' + seen);\n");
  });
  if (error->empty()) *error = zzbench::Run("app.activeDocument.close();");
  return s / double(n);
}

void BM_WalkPageItems(benchmark::State& state) {
  if (!zzbench::StartHost().empty()) {
    state.SkipWithError(zzbench::StartHost().c_str());
    return;
  }
  for (auto _ : state) {
    std::string error;
    const double small = WalkSecondsPerItem(state.range(0), &error);
    const double large = error.empty() ? WalkSecondsPerItem(state.range(1), &error) : 0;
    if (!error.empty()) {
      state.SkipWithError(error.c_str());
      return;
    }
    state.counters["us_per_item_small"] = small * 1e6;
    state.counters["us_per_item_large"] = large * 1e6;
    state.counters["ratio"] = large / small;
  }
}
BENCHMARK(BM_WalkPageItems)->Args({10000, 100000})->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
