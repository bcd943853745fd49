// Opening a saved document of N labelled items, every item with a script
// record (an event filter and a script), against opening the same document
// whose items carry no records, in the same run. Opening includes the
// plug-in wiring the document in (its tables rebuilt, every item's filter
// read), which happens before `app.open` returns. Both documents are made
// and saved once, outside the measured time; each open is timed on its own
// and the document closed again untimed.
//
// Targets for N = 100,000: "open_with_records_s" under 1 s, and "ratio"
// (with records over without) at most 1.5.
//
// The documents are made in a child process of the benchmark, so that the
// opens run in a process that has not built them: as a user opens a saved
// document in a new session of the app, with none of the building's memory
// left behind in the heap.
#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "BenchHost.h"

namespace {

std::string TempFile(const std::string& name) {
  const char* dir = std::getenv("TMPDIR");
  return std::string(dir && *dir ? dir : "/tmp") + "/zz_open_bench_" + std::to_string(::getpid()) + "_" + name;
}

// Makes and saves a document of `n` rectangles, each labelled "item <i>",
// with or without a script record on every item.
std::string MakeDocument(int64_t n, bool records, const std::string& path) {
  return zzbench::Run(
      "var d = app.documents.add();\n"
      "for (var i = 0; i < " +
      std::to_string(n) +
      "; i++) {\n"
      "  var x = (i % 100) * 5, y = Math.floor(i / 100) % 100 * 5;\n"
      "  var r = d.rectangles.add([y, x, y + 4, x + 4]);\n"
      "  r.label = 'item ' + i;\n" +
      (records ? "  r.eventFilter = 'modified,selected';\n"
                 "  r.javaScript = 'theItem.label = theItem.label;';\n"
               : "") +
      "}\n"
      "d.save(new File('" +
      path +
      "'));\n"
      "d.close();\n");
}

// Makes both documents in a child process; "" when it made them.
std::string MakeDocumentsApart(int64_t n, const std::string& withRecords, const std::string& without) {
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child < 0) return "cannot fork";
  if (child == 0) {
    std::string error = MakeDocument(n, true, withRecords);
    if (error.empty()) error = MakeDocument(n, false, without);
    if (!error.empty()) std::fprintf(stderr, "%s\n", error.c_str());
    std::fflush(nullptr);
    ::_exit(error.empty() ? 0 : 1);
  }
  int status = 0;
  if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return "the documents could not be made";
  return std::string();
}

// Seconds `app.open` takes for the document at `path`, or a negative number
// with `error` set.
double OpenSeconds(const std::string& path, int64_t n, std::string* error) {
  const double s = zzbench::Seconds([&] { *error = zzbench::Run("app.open(new File('" + path + "'));"); });
  if (!error->empty()) return -1;
  *error = zzbench::Run(
      "var d = app.activeDocument;\n"
      "if (d.rectangles.length !== " +
      std::to_string(n) +
      ") throw new Error('wrong count');\n"
      "d.close();\n");
  return error->empty() ? s : -1;
}

void BM_OpenDocument(benchmark::State& state) {
  if (!zzbench::StartHost().empty()) {
    state.SkipWithError(zzbench::StartHost().c_str());
    return;
  }
  const int64_t n = state.range(0);
  const std::string withRecords = TempFile("records.zzdoc"), without = TempFile("plain.zzdoc");
  std::string error = MakeDocumentsApart(n, withRecords, without);
  for (auto _ : state) {
    if (!error.empty()) break;
    const double plain = OpenSeconds(without, n, &error);
    const double scripted = error.empty() ? OpenSeconds(withRecords, n, &error) : 0;
    if (!error.empty()) break;
    state.counters["open_without_records_s"] = plain;
    state.counters["open_with_records_s"] = scripted;
    state.counters["ratio"] = scripted / plain;
  }
  std::remove(withRecords.c_str());
  std::remove(without.c_str());
  if (!error.empty()) state.SkipWithError(error.c_str());
}
BENCHMARK(BM_OpenDocument)->Arg(10000)->Arg(100000)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
