// End-to-end event throughput: N registered items share one one-statement
// script whose filter takes "modified". One round moves every item from an
// automation script, then lets the host idle until every item's script has
// run (the idle task passes the queue, each item's script is wrapped with
// its specifier and run in the host's engine). The same round on the same
// items without records measures what moving and idling cost without the
// event machinery; the difference is what the events cost, and
// "events_per_s" is the events over it. A measure is three rounds: the
// first, when every item's script is new to the engine, and two more, as a
// user moves items again. Target for N = 10,000: at least 50,000.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchHost.h"

namespace {

// Makes document `name` of `n` rectangles, kept in the global array `name`;
// with records, each item runs "zzRuns++;" on "modified".
std::string MakeItems(const std::string& name, int64_t n, bool records) {
  return zzbench::Run("var " + name +
                      " = [];\n"
                      "var d = app.documents.add();\n"
                      "for (var i = 0; i < " +
                      std::to_string(n) +
                      "; i++) {\n"
                      "  var x = (i % 100) * 5, y = Math.floor(i / 100) % 100 * 5;\n"
                      "  var r = d.rectangles.add([y, x, y + 4, x + 4]);\n" +
                      (records ? "  r.eventFilter = 'modified';\n"
                                 "  r.javaScript = 'zzRuns++;';\n"
                               : "") +
                      "  " + name +
                      ".push(r);\n"
                      "}\n"
                      "zzRuns = 0;\n"
                      "app.idle(100);\n");
}

// One round over the items of `name`: move each, then idle until `expected`
// scripts have run (at most a bounded number of idle calls).
std::string Round(const std::string& name, int64_t expected) {
  return zzbench::Run(
      "zzRuns = 0;\n"
      "app.activeDocument = " +
      name +
      "[0].parent;\n"
      "for (var i = 0; i < " +
      name + ".length; i++) " + name +
      "[i].move(undefined, [1, 1]);\n"
      "for (var turns = 0; zzRuns < " +
      std::to_string(expected) +
      " && turns < 100000; turns++)\n"
      "  app.idle(10);\n"
      "app.idle(10);\n"
      "if (zzRuns !== " +
      std::to_string(expected) + ") throw new Error('ran ' + zzRuns);\n");
}

void BM_MoveAndIdle(benchmark::State& state) {
  if (!zzbench::StartHost().empty()) {
    state.SkipWithError(zzbench::StartHost().c_str());
    return;
  }
  const int64_t n = state.range(0);
  std::string error = MakeItems("zzScripted", n, true);
  if (error.empty()) error = MakeItems("zzPlain", n, false);
  constexpr int kRounds = 3;
  for (auto _ : state) {
    double scripted = 0, plain = 0;
    for (int round = 0; round < kRounds && error.empty(); ++round) {
      scripted += zzbench::Seconds([&] { error = Round("zzScripted", n); });
      if (error.empty()) plain += zzbench::Seconds([&] { error = Round("zzPlain", 0); });
    }
    if (!error.empty()) break;
    const double events = double(n) * kRounds;
    state.counters["rounds_with_records_s"] = scripted;
    state.counters["rounds_without_records_s"] = plain;
    state.counters["us_per_event"] = (scripted - plain) / events * 1e6;
    state.counters["events_per_s"] = events / (scripted - plain);
  }
  if (error.empty()) error = zzbench::Run("while (app.documents.length > 0) app.documents.item(0).close();");
  if (!error.empty()) state.SkipWithError(error.c_str());
}
BENCHMARK(BM_MoveAndIdle)->Arg(1000)->Arg(10000)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
