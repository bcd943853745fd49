// Cost per event of a document's event queue: scheduling one event for each
// of N registered items and running them all in one pass, for N = 1,000,
// 10,000 and 100,000; the same with observers (every item is tagged and ten
// observer items watch the tag, so each event also queues ten partner
// events); a burst of equal events that merge into one entry per item; and
// the idle passes that find nothing due in a queue of pending text edits.
//
// The items' script handlers only count the runs, so the figures are the
// queue's own cost, not the scripts'. Picks and merges go through the queue's
// ordered indexes, so the cost per event stays nearly flat as N grows; what
// is left is mostly the host's object lookups per scheduling.
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

#include "CPMUnknown.h"
#include "IDataBase.h"
#include "IDocument.h"
#include "IScript.h"
#include "ISession.h"
#include "IServiceRegistry.h"
#include "IZendrelData.h"
#include "IZendrelEventIDCodeTranslator.h"
#include "IZendrelMonitor.h"
#include "IZendrelScriptHandler.h"
#include "IZendrelSessionMonitor.h"
#include "InterfacePtr.h"
#include "PlugInDefinition.h"
#include "SessionClock.h"
#include "ZZHost.h"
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
  return provider ? static_cast<IZendrelEventIDCodeTranslator*>(provider->QueryInterface(IID_IZENDRELEVENTIDCODETRANSLATOR))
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

  BenchDoc* Doc(int32 count, bool observers) {
    BenchDoc& d = fDocs[{count, observers}];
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
    fDef.factories.push_back(ZZMakeFactory<zztest::InertSessionMonitor>(kBenchSessionMonitorImpl, "BenchSessionMonitor"));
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
  std::map<std::pair<int32, bool>, BenchDoc> fDocs;
};

void Report(benchmark::State& state, int64_t events) {
  state.counters["events"] = double(events) / double(state.iterations());
  // Inverted rate of events / 1e9: nanoseconds per event.
  state.counters["ns_per_event"] =
      benchmark::Counter(double(events) / 1e9, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Every item schedules one item event (and its observers' partner events),
// then one pass runs them all.
void BM_ScheduleAndProcess(benchmark::State& state, bool observers) {
  BenchHost& host = BenchHost::Get();
  BenchDoc* d = host.ok ? host.Doc(int32(state.range(0)), observers) : nil;
  if (!d) {
    state.SkipWithError("no host");
    return;
  }
  int64_t runs = 0;
  for (auto _ : state) {
    const int64_t before = gRuns;
    for (UID item : d->items) d->monitor->ScheduleItemEvent(item, kEventModified, WideString(), 0, kDefaultEventPriority);
    // A pass hands at most 10,000 entries to scripts; the rest waits.
    while (!d->monitor->NoScheduledEvents()) d->monitor->ProcessScheduledEvents(1);
    runs += gRuns - before;
  }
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
      for (UID item : d->items) d->monitor->ScheduleEvent(item, item, kEventModified, WideString("-text"), 0, kDefaultEventPriority);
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
    for (UID item : d->items) d->monitor->ScheduleEvent(item, item, kEventModified, WideString("-text"), 3000, kDefaultEventPriority);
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

// The 100,000-item cases take most of a minute, much of it in making the
// items, so a quick run may leave them out (--benchmark_filter='/1000/|/10000/').
BENCHMARK_CAPTURE(BM_ScheduleAndProcess, plain, false)
    ->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_ScheduleAndProcess, observers, true)
    ->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_MergingBurst)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_IdlePassesOverWaitingQueue)
    ->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
