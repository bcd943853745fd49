// Cost per event of a document's event queue: scheduling one event for each
// of N registered items and running them all in one pass, for N = 1,000,
// 10,000 and 100,000; the same with observers (every item is tagged and ten
// observer items watch the tag, so each event also queues ten partner
// events); a burst of equal events that merge into one entry per item; and
// the idle passes that find nothing due in a queue of pending text edits;
// and the queue on its own (appends, merges and a pass, without the monitor
// and the host's lookups). One more case spreads the items over documents
// of 1,000 (BM_SpreadOverDocuments: 100,000 items are 100 documents, each
// moved in turn): it has as many items in memory as the largest cases but
// no queue or document larger than the smallest, which shows how much of
// the growth is the machine's caches rather than the size of a document.
//
// The items' script handlers only count the runs, so the figures are the
// engine's own cost, not the scripts'. Each size repeats until it has run
// about as many events as the largest, and at the end the run reports, for
// every case, the cost per event at 100,000 items over the cost at 1,000,
// measured in this one process.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "CPMUnknown.h"
#include "CreateObject.h"
#include "IDataBase.h"
#include "IDocument.h"
#include "IScript.h"
#include "IServiceRegistry.h"
#include "ISession.h"
#include "IZendrelData.h"
#include "IZendrelEventIDCodeTranslator.h"
#include "IZendrelMonitor.h"
#include "IZendrelScriptHandler.h"
#include "IZendrelSessionMonitor.h"
#include "InterfacePtr.h"
#include "PlugInDefinition.h"
#include "SessionClock.h"
#include "ZZHost.h"
#include "ZendrelEventQueue.h"
#include "ZendrelID.h"
#include "ZendrelPlugIn.h"
#include "session/DocumentManager.h"

// The tests' stand-ins: a scripting object that keeps its tag, and a session
// monitor that lets every pass run.
#include "../tests/support/InertSessionMonitor.h"
#include "../tests/support/TestScript.h"

namespace {

constexpr PluginID kBenchPluginID = 0x7E60;
constexpr ClassID kBenchItemBoss = 0x7E6001;
constexpr ImplementationID kBenchScriptImpl = 0x7E6101;
constexpr ImplementationID kBenchHandlerImpl = 0x7E6102;
constexpr ImplementationID kBenchSessionMonitorImpl = 0x7E6103;
constexpr int32 kObservers = 10;

int64_t gRuns = 0;

IZendrelEventIDCodeTranslator* QuerySessionTranslator() {
  ISession* session = GetExecutionContextSession();
  if (!session) return nil;
  InterfacePtr<IServiceRegistry> registry(session, PMIID(IServiceRegistry::kDefaultIID));
  if (!registry) return nil;
  InterfacePtr<IPMUnknown> provider(registry->QueryServiceProviderByServiceID(kZendrelEventTranslatorService));
  return provider
             ? static_cast<IZendrelEventIDCodeTranslator*>(provider->QueryInterface(IID_IZENDRELEVENTIDCODETRANSLATOR))
             : nil;
}

// Allows every event and counts the runs.
class BenchHandler : public CPMUnknown<IZendrelScriptHandler> {
 public:
  explicit BenchHandler(IPMUnknown* boss) : CPMUnknown<IZendrelScriptHandler>(boss) {}
  ~BenchHandler() override {
    if (fTranslator) fTranslator->Release();
  }
  void DisableAllEvents() override {}
  void EnableAllEvents() override {}
  bool16 EventIsAllowed(int32) const override { return kTrue; }
  const WideString& GetEventCode() const override { return fEmpty; }
  const ScriptData& GetEventData() const override { return fData; }
  bool16 GetEventEnabled(int32) const override { return kFalse; }
  const UIDList& GetEventSourceUIDList() const override { return fSources; }
  IZendrelEventIDCodeTranslator* GetTranslator() override {
    if (!fTranslator) fTranslator = QuerySessionTranslator();
    return fTranslator;
  }
  void HandleEvent(const WideString&, const UIDList&, const ScriptData&) override {}
  void HandleEvent(int32, const UIDList&, const WideString&) override { ++gRuns; }
  void ParseEventFilter() override {}
  IZendrelMonitor* QueryZendrelMonitor() override { return nil; }
  IZendrelRepository* QueryZendrelRepository() override { return nil; }
  IZendrelEventIDCodeTranslator* QueryTranslator() override { return nil; }
  bool16 RunStandaloneScript() override { return kFalse; }
  void SetDataBase(IDataBase*) override {}
  void SetEventEnabled(int32, bool16) override {}

 private:
  IZendrelEventIDCodeTranslator* fTranslator = nil;
  WideString fEmpty;
  ScriptData fData;
  UIDList fSources;
};

// One document per (size, observers) with its registered items, made once.
struct BenchDoc {
  IDocument* doc = nil;
  IDataBase* db = nil;
  InterfacePtr<IZendrelMonitor> monitor;
  std::vector<UID> items;
};

class BenchHost {
 public:
  static BenchHost& Get() {
    static BenchHost host;
    return host;
  }
  bool ok = false;

  // `copy` tells apart documents of the same kind, as the spread case needs.
  BenchDoc* Doc(int32 count, bool observers, int32 copy = 0) {
    BenchDoc& d = fDocs[{count, observers, copy}];
    if (d.doc) return &d;
    std::string error;
    d.doc = DocumentManager::Get()->NewDocument(&error);
    if (!d.doc) return nil;
    d.db = d.doc->GetDocumentDataBase();
    d.monitor = InterfacePtr<IZendrelMonitor>(d.doc, IID_IZENDRELMONITOR);
    if (!d.monitor) return nil;
    d.monitor->LoadScriptedPlugins();
    d.monitor->DeleteScheduledEvents();
    for (int32 i = 0; i < count; ++i) d.items.push_back(NewItem(d, observers ? "box" : "", ""));
    if (observers)
      for (int32 i = 0; i < kObservers; ++i) NewItem(d, "", "box");
    return &d;
  }

  ~BenchHost() {
    for (auto& [key, d] : fDocs) {
      d.monitor.reset();
      if (d.doc) DocumentManager::Get()->CloseDocument(d.doc);
    }
    if (ok) ZZHost::Shutdown();
  }

 private:
  BenchHost() {
    fDef = PlugInDefinition{kBenchPluginID, "EventQueueBench", "1.0", {}, {}, {}, {}, {}, {}};
    fDef.factories.push_back(ZZMakeFactory<zztest::TestScript>(kBenchScriptImpl, "BenchScript"));
    fDef.factories.push_back(ZZMakeFactory<BenchHandler>(kBenchHandlerImpl, "BenchHandler"));
    fDef.factories.push_back(
        ZZMakeFactory<zztest::InertSessionMonitor>(kBenchSessionMonitorImpl, "BenchSessionMonitor"));
    fDef.bosses.push_back(BossDefinition{kBenchItemBoss,
                                         "kBenchItemBoss",
                                         kInvalidClass,
                                         {{IID_IZENDRELDATA, kZendrelDataPersistImpl},
                                          {IID_ISCRIPT, kBenchScriptImpl},
                                          {IID_IZENDRELSCRIPTHANDLER, kBenchHandlerImpl}}});
    fDef.addIns.push_back(AddInDefinition{kSessionBoss, {{IID_IZENDRELSESSIONMONITOR, kBenchSessionMonitorImpl}}});
    ZZHostOptions options;
    options.linkedPlugIns = {ZendrelGetPlugInDefinition(), &fDef};
    std::string error;
    ok = ZZHost::Start(options, &error);
  }

  static UID NewItem(BenchDoc& d, const char* tag, const char* observes) {
    const UID uid = d.db->NewUID(kBenchItemBoss);
    InterfacePtr<IZendrelData> record(d.db, uid, IID_IZENDRELDATA);
    record->SetEventFilter(WideString("*"));
    record->SetScriptTag(WideString(tag));
    record->SetSubjectScriptTagExpression(WideString(observes));
    d.monitor->ItemAdded(uid);
    return uid;
  }

  PlugInDefinition fDef;
  std::map<std::tuple<int32, bool, int32>, BenchDoc> fDocs;
};

void Report(benchmark::State& state, int64_t events) {
  state.counters["events"] = double(events) / double(state.iterations());
  // Inverted rate of events / 1e9: nanoseconds per event.
  state.counters["ns_per_event"] =
      benchmark::Counter(double(events) / 1e9, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Every item schedules one item event (and its observers' partner events),
// then one pass runs them all.
// Moves every item of the document once and runs what that scheduled;
// answers the number of runs.
int64_t MoveEveryItem(BenchDoc& d) {
  const int64_t before = gRuns;
  for (UID item : d.items) d.monitor->ScheduleItemEvent(item, kEventModified, WideString(), 0, kDefaultEventPriority);
  // A pass hands at most 10,000 entries to scripts; the rest waits.
  while (!d.monitor->NoScheduledEvents()) d.monitor->ProcessScheduledEvents(1);
  return gRuns - before;
}

void BM_ScheduleAndProcess(benchmark::State& state, bool observers) {
  BenchHost& host = BenchHost::Get();
  BenchDoc* d = host.ok ? host.Doc(int32(state.range(0)), observers) : nil;
  if (!d) {
    state.SkipWithError("no host");
    return;
  }
  int64_t runs = 0;
  for (auto _ : state) runs += MoveEveryItem(*d);
  Report(state, runs);
}

// As the plain case, with the items in documents of 1,000: each iteration
// moves the items of the next document.
void BM_SpreadOverDocuments(benchmark::State& state) {
  BenchHost& host = BenchHost::Get();
  const int32 documents = int32(state.range(0) / 1000);
  std::vector<BenchDoc*> docs;
  for (int32 k = 0; k < documents && host.ok; ++k) docs.push_back(host.Doc(1000, false, k));
  if (docs.empty() || std::find(docs.begin(), docs.end(), nullptr) != docs.end()) {
    state.SkipWithError("no host");
    return;
  }
  int64_t runs = 0;
  size_t next = 0;
  for (auto _ : state) runs += MoveEveryItem(*docs[next++ % docs.size()]);
  Report(state, runs);
}

// Ten equal events per item, merged into one entry each, then one pass.
void BM_MergingBurst(benchmark::State& state) {
  BenchHost& host = BenchHost::Get();
  BenchDoc* d = host.ok ? host.Doc(int32(state.range(0)), false) : nil;
  if (!d) {
    state.SkipWithError("no host");
    return;
  }
  int64_t scheduled = 0;
  for (auto _ : state) {
    for (int round = 0; round < 10; ++round)
      for (UID item : d->items)
        d->monitor->ScheduleEvent(item, item, kEventModified, WideString("-text"), 0, kDefaultEventPriority);
    while (!d->monitor->NoScheduledEvents()) d->monitor->ProcessScheduledEvents(1);
    scheduled += int64_t(d->items.size()) * 10;
  }
  Report(state, scheduled);
}

// Every item has a text edit pending for 3 s; the idle task's passes come
// every 50 ms in between and find nothing due. Reports the cost of one such
// pass, then lets the edits fall due and runs them.
void BM_IdlePassesOverWaitingQueue(benchmark::State& state) {
  BenchHost& host = BenchHost::Get();
  BenchDoc* d = host.ok ? host.Doc(int32(state.range(0)), false) : nil;
  if (!d) {
    state.SkipWithError("no host");
    return;
  }
  constexpr int32 kIdlePasses = 1000;
  int64_t passes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    for (UID item : d->items)
      d->monitor->ScheduleEvent(item, item, kEventModified, WideString("-text"), 3000, kDefaultEventPriority);
    state.ResumeTiming();
    for (int32 i = 0; i < kIdlePasses; ++i) d->monitor->ProcessScheduledEvents(0);
    passes += kIdlePasses;
    state.PauseTiming();
    SessionClock::Advance(3000);
    while (!d->monitor->NoScheduledEvents()) d->monitor->ProcessScheduledEvents(0);
    state.ResumeTiming();
  }
  state.counters["ns_per_pass"] =
      benchmark::Counter(double(passes) / 1e9, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The queue alone: N records appended, ten merges into each, then one pass
// that runs them all; every item takes part.
void BM_QueueAlone(benchmark::State& state) {
  BenchHost& host = BenchHost::Get();
  BenchDoc* d = host.ok ? host.Doc(int32(state.range(0)), false) : nil;
  if (!d) {
    state.SkipWithError("no host");
    return;
  }
  const ZendrelEventQueue::IsLive live = [](UID) { return true; };
  int64_t events = 0;
  uint64 now = 1;
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<InterfacePtr<IZendrelEventData>> records;
    records.reserve(d->items.size());
    for (UID item : d->items) {
      InterfacePtr<IZendrelEventData> r(
          static_cast<IZendrelEventData*>(CreateObject(kZendrelEventDataBoss, IID_IZENDRELEVENTDATA)));
      r->SetTargetUID(item);
      r->SetSourceUIDList(UIDList(d->db, item));
      r->SetEventID(kEventModified);
      r->SetScheduledOnOrAfter(GlobalTime(now));
      records.push_back(std::move(r));
    }
    ZendrelEventQueue queue;
    const WideString noSuffix;
    state.ResumeTiming();
    for (InterfacePtr<IZendrelEventData>& r : records) queue.Append(std::move(r));
    for (int round = 0; round < 10; ++round)
      for (UID item : d->items)
        queue.Merge(queue.FindEqual(item, item, kEventModified, noSuffix), item, GlobalTime(++now),
                    kDefaultEventPriority);
    while (const ZendrelEventQueue::Handle next = queue.NextToRun(true, now, true, live)) {
      queue.BeginRun(next);
      queue.EndRun(next);
    }
    queue.EndPass(true);
    events += int64_t(d->items.size()) * 11;
  }
  Report(state, events);
}

void Sizes(benchmark::internal::Benchmark* b) { b->Unit(benchmark::kMillisecond); }

// Each size repeats until it has run about as many events as the largest,
// so that the small sizes are not one short, noisy measurement. The
// 100,000-item cases take most of a minute, much of it in making the items,
// so a quick run may leave them out (--benchmark_filter='/1000/|/10000/').
[[maybe_unused]] const bool kRegistered = [] {
  auto plain = [](benchmark::State& s) { BM_ScheduleAndProcess(s, false); };
  auto observers = [](benchmark::State& s) { BM_ScheduleAndProcess(s, true); };
  for (int32 n : {1000, 10000, 100000}) {
    const int64_t repeat = 100000 / n;
    benchmark::RegisterBenchmark("BM_ScheduleAndProcess/plain", plain)->Arg(n)->Iterations(repeat)->Apply(Sizes);
    benchmark::RegisterBenchmark("BM_ScheduleAndProcess/observers", observers)
        ->Arg(n)
        ->Iterations(repeat)
        ->Apply(Sizes);
    benchmark::RegisterBenchmark("BM_MergingBurst", BM_MergingBurst)->Arg(n)->Iterations(repeat)->Apply(Sizes);
    benchmark::RegisterBenchmark("BM_IdlePassesOverWaitingQueue", BM_IdlePassesOverWaitingQueue)
        ->Arg(n)
        ->Iterations(repeat)
        ->Apply(Sizes);
    benchmark::RegisterBenchmark("BM_QueueAlone", BM_QueueAlone)->Arg(n)->Iterations(repeat)->Apply(Sizes);
  }
  // Every size moves 100 documents' worth of items, one document at a time.
  for (int32 n : {1000, 100000})
    benchmark::RegisterBenchmark("BM_SpreadOverDocuments", BM_SpreadOverDocuments)
        ->Arg(n)
        ->Iterations(100)
        ->Apply(Sizes);
  return true;
}();

// Shows every run as the console does and keeps each case's cost per event
// (or per pass) by size, for the ratios at the end.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      const std::string name = run.run_name.function_name;
      const std::string args = run.run_name.args;
      for (const char* counter : {"ns_per_event", "ns_per_pass"}) {
        auto it = run.counters.find(counter);
        if (it == run.counters.end()) continue;
        // The counters come finished: nanoseconds per event (or pass).
        fCost[name][args.substr(0, args.find('/'))] = it->second.value;
      }
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    std::printf("\ncost per event at 100,000 items over the cost at 1,000 (goal: at most 1.5):\n");
    for (const auto& [name, bySize] : fCost) {
      auto small = bySize.find("1000"), large = bySize.find("100000");
      if (small == bySize.end() || large == bySize.end() || small->second <= 0) continue;
      std::printf("  %-36s %.2f\n", name.c_str(), large->second / small->second);
    }
  }

 private:
  std::map<std::string, std::map<std::string, double>> fCost;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
