// The queue's indexes against a plain model of the queue: a vector in
// scheduling order, searched from the front for an equal entry and walked in
// full at every pick (stale entries erased by the outermost pass, entries of
// items that are gone dropped, the highest priority among the due entries
// taken, the first queued on a tie). Random schedulings, merges, deletions of
// items, cancels and passes, forced or not, with scripts that schedule and
// delete in their turn, must give the same runs and the same queue: driven
// through the monitor, and on the queue alone, with nested passes.
#include <algorithm>
#include <random>
#include <set>

#include "MonitorTestHost.h"
#include "ZendrelEventQueue.h"

namespace montest {
namespace {

// What random schedulings pick from: mostly the default priority, some
// around it, one far above and one refused; no suffix or the text suffix.
const int32 kPriorities[] = {kDefaultEventPriority,
                             kDefaultEventPriority,
                             kDefaultEventPriority,
                             kDefaultEventPriority - 1,
                             kDefaultEventPriority + 1,
                             2000,
                             -1};
const char* const kSuffixes[] = {"", "-text"};

struct ModelEntry {
  const IZendrelEventData* record;  // identity only: the model never reads it
  UID target;
  int32 eventID;
  std::string suffix;
  std::vector<UID> sources;
  int32 priority;
  uint64 due;
  int32 count;
  bool stale;
};

class EventQueueReferenceTest : public MonitorFixture {
 protected:
  void SetUp() override {
    MonitorFixture::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(QueueAvailable()) << "event records, translator or repository missing";
    fLive = [this](UID uid) { return fDB->IsValidUID(uid) && fMonitor->IsItemRegistered(uid); };
    fEntries = [this]() -> const K2Vector<InterfacePtr<IZendrelEventData>>& { return Queue(); };
  }

  bool Live(UID uid) const { return fLive(uid); }

  // Schedules on the monitor and on the model alike.
  void Both(UID target, UID source, int32 id, const std::string& suffix, uint32 delayMs, int32 priority) {
    const uint64 before = SessionClock::Peek();
    fMonitor->ScheduleEvent(target, source, id, W(suffix.c_str()), delayMs, priority);
    if (priority < 0 || !Live(target) || !Live(source)) {
      EXPECT_EQ(SessionClock::Peek(), before);  // refused before the clock is read
      return;
    }
    // The scheduling reads the clock once; the read answers what Peek saw.
    const uint64 due = before + uint64(delayMs) * GlobalTime::kTicksPerMillisecond;
    const bool grouped = Record(target)->GetGroupedEvents();
    for (ModelEntry& e : fModel) {
      if (e.target != target || e.eventID != id || e.suffix != suffix) continue;
      const bool hasSource = std::find(e.sources.begin(), e.sources.end(), source) != e.sources.end();
      if (!grouped && !hasSource) continue;
      if (!hasSource) e.sources.push_back(source);
      if (due >= e.due) e.due = due;
      if (priority > e.priority) e.priority = priority;
      ++e.count;
      return;
    }
    fModel.push_back(ModelEntry{nullptr, target, id, suffix, {source}, priority, due, 1, false});
  }

  // One walk of the model's queue, then its pick: the index of the entry to
  // run, or -1.
  int32 ModelPick(bool force, uint64 now, int32 depth) {
    int32 best = -1;
    int32 bestPriority = -1;
    for (size_t i = 0; i < fModel.size();) {
      ModelEntry& e = fModel[i];
      if (e.stale) {
        if (depth == 1)
          fModel.erase(fModel.begin() + long(i));
        else
          ++i;
        continue;
      }
      if (!Live(e.target)) {
        fModel.erase(fModel.begin() + long(i));
        continue;
      }
      std::vector<UID> kept;
      for (UID s : e.sources)
        if (Live(s)) kept.push_back(s);
      if (kept.empty()) {
        fModel.erase(fModel.begin() + long(i));
        continue;
      }
      e.sources = kept;
      if ((force || now >= e.due) && e.priority > bestPriority) {
        best = int32(i);
        bestPriority = e.priority;
      }
      ++i;
    }
    return best;
  }

  void ExpectSameQueue(const char* where) {
    SCOPED_TRACE(where);
    const K2Vector<InterfacePtr<IZendrelEventData>>& entries = fEntries();
    ASSERT_EQ(size_t(entries.size()), fModel.size());
    for (size_t i = 0; i < fModel.size(); ++i) {
      SCOPED_TRACE(i);
      const ModelEntry& m = fModel[i];
      IZendrelEventData* e = entries[int32(i)].get();
      if (m.record) {
        EXPECT_EQ(e, m.record);
      }
      EXPECT_EQ(e->GetTargetUID(), m.target);
      EXPECT_EQ(e->GetEventID(), m.eventID);
      EXPECT_EQ(PMString(e->GetEventCodeSuffix()).GetUTF8String(), m.suffix);
      std::vector<UID> sources;
      for (UID s : e->GetSourceUIDList()) sources.push_back(s);
      EXPECT_EQ(sources, m.sources);
      EXPECT_EQ(e->GetPriority(), m.priority);
      EXPECT_EQ(e->GetScheduledOnOrAfter().GetTicks(), m.due);
      EXPECT_EQ(e->GetScheduledCount(), m.count);
      EXPECT_EQ(bool(e->GetStale()), m.stale);
    }
  }

  std::vector<ModelEntry> fModel;
  std::function<bool(UID)> fLive;
  std::function<const K2Vector<InterfacePtr<IZendrelEventData>>&()> fEntries;
};

TEST_F(EventQueueReferenceTest, RandomOperationsMatchTheModel) {
  Load();
  // Loading sent "docLoaded" into nothing; start both from an empty queue.
  fMonitor->DeleteScheduledEvents();
  const int32 kIDs[] = {2, 6};
  const uint32 kDelays[] = {0, 0, 1000, 3000};

  int32 totalRuns = 0;
  for (uint32 seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE(seed);
    std::mt19937 rng(seed);
    auto pick = [&](int32 n) { return int32(rng() % uint32(n)); };
    fModel.clear();
    std::vector<UID> items;
    for (int32 i = 0; i < 7; ++i) items.push_back(NewItem());
    for (int32 i = 0; i < 3; ++i) Record(items[size_t(i)])->SetDataStoreRecord(ScriptData(true), W("$GROUP_EVENTS$"));
    auto anyItem = [&] { return items[size_t(pick(int32(items.size())))]; };
    auto randomSchedule = [&] {
      Both(anyItem(), anyItem(), kIDs[pick(2)], kSuffixes[pick(2)], kDelays[pick(4)], kPriorities[pick(7)]);
    };
    auto toggleItem = [&] {
      const UID uid = anyItem();
      if (fMonitor->IsItemRegistered(uid))
        fMonitor->ItemDeleted(uid);
      else
        fMonitor->ItemAdded(uid);
    };

    bool force = false;
    uint64 now = 0;
    int32 runs = 0;
    gHook = [&](const ScriptRun& run) {
      // The model walks and picks where the pass picked.
      const int32 at = ModelPick(force, now, 1);
      ASSERT_GE(at, 0) << "the pass ran an entry the model would not";
      ModelEntry& m = fModel[size_t(at)];
      const int32 runningID = m.eventID;
      const std::string runningSuffix = m.suffix;
      EXPECT_EQ(run.target, m.target);
      EXPECT_EQ(run.eventID, m.eventID);
      EXPECT_EQ(run.suffix, m.suffix);
      EXPECT_EQ(run.sources, m.sources);
      ++runs;
      // The handled entry is stale while the script runs; it goes after.
      m.stale = true;
      const UID running = m.target;
      const int32 action = pick(10);
      if (action < 5) {
        randomSchedule();
        if (action < 2) randomSchedule();
      } else if (action == 5) {
        // An equal event for the running item merges into its stale entry.
        Both(running, running, runningID, runningSuffix, 0, kDefaultEventPriority);
      } else if (action == 6) {
        toggleItem();
      } else if (action == 7) {
        fMonitor->DeleteScheduledEvents();
        for (ModelEntry& e : fModel) e.stale = true;
      }
      // The pass erases the handled entry by identity once the script is
      // done; the script only appended to the model, so it is still at `at`.
      fModel.erase(fModel.begin() + long(at));
    };

    for (int32 step = 0; step < 400; ++step) {
      const int32 op = pick(20);
      if (op < 11) {
        randomSchedule();
      } else if (op < 13) {
        toggleItem();
      } else if (op == 13) {
        SessionClock::Advance(uint64(pick(3000)));
      } else if (op == 14) {
        fMonitor->DeleteScheduledEvents();
        fModel.clear();
      } else {
        force = pick(3) == 0;
        const int32 runsBefore = runs;
        now = SessionClock::Peek();  // the pass reads the clock once, first
        fMonitor->ProcessScheduledEvents(force ? 1 : 0);
        if (HasFatalFailure()) return;
        // The walk that found nothing more to run, then the end of the pass.
        if (runs != runsBefore || !fModel.empty()) {
          EXPECT_EQ(ModelPick(force, now, 1), -1);
          for (size_t i = fModel.size(); i-- > 0;)
            if (fModel[i].stale) fModel.erase(fModel.begin() + long(i));
        }
      }
      ExpectSameQueue("after a step");
      if (HasFailure()) return;
    }
    gHook = nullptr;
    fMonitor->DeleteScheduledEvents();
    totalRuns += runs;
  }
  // The operations must have kept the passes busy to prove anything.
  EXPECT_GT(totalRuns, 1500);
}

// How much one random run does: `items` items, `steps` operations per seed,
// and, when `burst` is above 0, an operation that schedules that many random
// events at once, while cancelling everything becomes rare, so that the
// queue grows to thousands of entries and its lists are compacted and cut
// while in use. With `farUIDs` the items carry UIDs far apart, as in a
// damaged document, where no table by UID may grow to them.
struct AloneRun {
  bool farUIDs;
  int32 items;
  int32 steps;
  uint32 seeds;
  int32 burst;
  int32 minRuns;
  int32 minNestedRuns;
};

// The queue on its own: the test is the monitor. It schedules only items
// that take part (the monitor refuses the others), tells the queue of items
// that go, and runs passes, some of them nested inside a run.
class EventQueueAloneTest : public EventQueueReferenceTest {
 protected:
  void SetUp() override {
    EventQueueReferenceTest::SetUp();
    if (HasFatalFailure()) return;
    fLive = [this](UID uid) { return fLiveItems.count(uid.Get()) != 0; };
    fEntries = [this]() -> const K2Vector<InterfacePtr<IZendrelEventData>>& { return fQueue.Entries(); };
  }

  void Schedule(UID target, UID source, int32 id, const std::string& suffix, uint64 due, int32 priority, bool grouped) {
    const ZendrelEventQueue::Handle seq =
        fQueue.FindEqual(target, grouped ? kInvalidUID : source, id, W(suffix.c_str()));
    if (seq) {
      fQueue.Merge(seq, source, GlobalTime(due), priority);
    } else {
      InterfacePtr<IZendrelEventData> record(
          static_cast<IZendrelEventData*>(CreateObject(kZendrelEventDataBoss, IID_IZENDRELEVENTDATA)));
      ASSERT_TRUE(record);
      record->SetTargetUID(target);
      record->SetSourceUIDList(UIDList(fDB, source));
      record->SetEventID(id);
      record->SetEventCodeSuffix(W(suffix.c_str()));
      record->SetPriority(priority);
      record->SetScheduledOnOrAfter(GlobalTime(due));
      record->SetScheduledCount(1);
      const IZendrelEventData* identity = record.get();
      fQueue.Append(std::move(record));
      fModel.push_back(ModelEntry{identity, target, id, suffix, {source}, priority, due, 1, false});
      return;
    }
    for (ModelEntry& e : fModel) {
      if (e.target != target || e.eventID != id || e.suffix != suffix) continue;
      const bool hasSource = std::find(e.sources.begin(), e.sources.end(), source) != e.sources.end();
      if (!grouped && !hasSource) continue;
      if (!hasSource) e.sources.push_back(source);
      if (due >= e.due) e.due = due;
      if (priority > e.priority) e.priority = priority;
      ++e.count;
      return;
    }
    ADD_FAILURE() << "the queue merged where the model has no equal entry";
  }

  size_t ModelIndex(const IZendrelEventData* record) const {
    for (size_t i = 0; i < fModel.size(); ++i)
      if (fModel[i].record == record) return i;
    return fModel.size();
  }

  ZendrelEventQueue fQueue;
  std::set<uint32> fLiveItems;
  // Random operations and passes on the queue and the model alike.
  void RunAgainstTheModel(const AloneRun& config);
};

TEST_F(EventQueueAloneTest, RandomOperationsMatchTheModel) {
  RunAgainstTheModel(AloneRun{false, 12, 400, 40, 0, 1500, 50});
}

TEST_F(EventQueueAloneTest, LongQueuesMatchTheModel) {
  for (bool far : {false, true}) {
    SCOPED_TRACE(far ? "far UIDs" : "UIDs in sequence");
    RunAgainstTheModel(AloneRun{far, 60, 120, 4, 1500, 3000, 10});
  }
}

void EventQueueAloneTest::RunAgainstTheModel(const AloneRun& config) {
  const int32 kIDs[] = {kEventModified, kEventSelected};
  const uint64 kDelays[] = {0, 0, 1000, 3000};
  int32 totalRuns = 0;
  int32 nestedRuns = 0;
  for (uint32 seed = 1; seed <= config.seeds; ++seed) {
    SCOPED_TRACE(seed);
    std::mt19937 rng(seed);
    auto pick = [&](int32 n) { return int32(rng() % uint32(n)); };
    fModel.clear();
    fQueue.Clear();
    fLiveItems.clear();
    std::vector<UID> items;
    std::set<uint32> grouped;
    // Enough items that one key can name more sources than the queue scans
    // (it indexes them by source from then on).
    for (int32 i = 0; i < config.items; ++i) {
      // The queue never looks items up: far UIDs need no objects.
      items.push_back(config.farUIDs ? UID(0x40000000u + 7919u * uint32(i)) : fDB->NewUID(kItemBoss));
      fLiveItems.insert(items.back().Get());
      if (i < 4) grouped.insert(items.back().Get());
    }
    uint64 clock = 1;
    auto anyItem = [&] { return items[size_t(pick(int32(items.size())))]; };
    auto randomSchedule = [&] {
      const UID target = anyItem(), source = anyItem();
      if (!Live(target) || !Live(source)) return;
      const int32 priority = kPriorities[pick(7)];
      if (priority < 0) return;  // refused before it reaches the queue
      Schedule(target, source, kIDs[pick(2)], kSuffixes[pick(2)],
               clock + kDelays[pick(4)] * GlobalTime::kTicksPerMillisecond, priority, grouped.count(target.Get()) != 0);
    };
    auto toggleItem = [&] {
      const UID uid = anyItem();
      if (fLiveItems.erase(uid.Get()))
        fQueue.NoteItemGone(uid);
      else
        fLiveItems.insert(uid.Get());
    };
    const ZendrelEventQueue::IsLive isLive = fLive;

    // One pass on the queue and the model alike; a run may start a nested one.
    std::function<void(bool, uint64, int32)> pass = [&](bool force, uint64 now, int32 depth) {
      for (;;) {
        const ZendrelEventQueue::Handle handle = fQueue.NextToRun(force, now, depth == 1, isLive);
        const InterfacePtr<IZendrelEventData> next = fQueue.Record(handle);
        const int32 at = ModelPick(force, now, depth);
        if (!handle) {
          EXPECT_EQ(at, -1) << "the model has an entry to run";
          break;
        }
        ASSERT_GE(at, 0) << "the queue ran an entry the model would not";
        const ModelEntry& m = fModel[size_t(at)];
        EXPECT_EQ(next.get(), m.record);
        EXPECT_EQ(next->GetTargetUID(), m.target);
        std::vector<UID> sources;
        for (UID s : next->GetSourceUIDList()) sources.push_back(s);
        EXPECT_EQ(sources, m.sources);
        fQueue.BeginRun(handle);
        fModel[size_t(at)].stale = true;
        ++totalRuns;
        if (depth > 1) ++nestedRuns;
        const UID running = m.target;
        const int32 runningID = m.eventID;
        const std::string runningSuffix = m.suffix;
        const int32 action = pick(12);
        if (action < 5) {
          randomSchedule();
          if (action < 2) randomSchedule();
        } else if (action == 5 && Live(running)) {
          // An equal event for the running item merges into its stale entry.
          Schedule(running, running, runningID, runningSuffix, clock, kDefaultEventPriority,
                   grouped.count(running.Get()) != 0);
        } else if (action == 6) {
          toggleItem();
        } else if (action == 7 && (config.burst == 0 || pick(50) == 0)) {
          fQueue.MarkAllStale();
          for (ModelEntry& e : fModel) e.stale = true;
        } else if (action == 8 && depth == 1) {
          clock += uint64(pick(2000)) * GlobalTime::kTicksPerMillisecond;
          pass(pick(3) == 0, clock, 2);
          if (HasFatalFailure()) return;
        }
        const size_t index = ModelIndex(next.get());
        ASSERT_LT(index, fModel.size()) << "the running entry left the model";
        fQueue.EndRun(handle);
        fModel.erase(fModel.begin() + long(index));
      }
      if (depth == 1) {
        fQueue.EndPass(true);
        for (size_t i = fModel.size(); i-- > 0;)
          if (fModel[i].stale) fModel.erase(fModel.begin() + long(i));
      }
    };

    for (int32 step = 0; step < config.steps; ++step) {
      const int32 op = pick(20);
      if (op < 11) {
        randomSchedule();
      } else if (op == 16 && config.burst > 0) {
        for (int32 i = 0; i < config.burst; ++i) randomSchedule();
      } else if (op < 13) {
        toggleItem();
      } else if (op == 13) {
        clock += uint64(pick(3000)) * GlobalTime::kTicksPerMillisecond;
      } else if (op == 14 && (config.burst == 0 || pick(10) == 0)) {
        fQueue.Clear();
        fModel.clear();
      } else if (op == 15) {
        // One target hears from every item at once: its key names many sources.
        const UID target = anyItem();
        const int32 id = kIDs[pick(2)];
        const char* suffix = kSuffixes[pick(2)];
        for (UID source : items)
          if (Live(target) && Live(source))
            Schedule(target, source, id, suffix, clock, kDefaultEventPriority, grouped.count(target.Get()) != 0);
      } else {
        clock += 1;
        pass(pick(3) == 0, clock, 1);
        if (HasFatalFailure()) return;
      }
      ExpectSameQueue("after a step");
      if (HasFailure()) return;
    }
    fQueue.Clear();
  }
  EXPECT_GT(totalRuns, config.minRuns);
  EXPECT_GT(nestedRuns, config.minNestedRuns);
}

}  // namespace
}  // namespace montest
