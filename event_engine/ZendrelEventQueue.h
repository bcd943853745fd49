// ZendrelEventQueue: the queue of scheduled events of one document, in
// scheduling order, with the indexes that answer what a scheduling and a
// pass ask without walking it: which queued entry an event merges into
// (same target, event ID and suffix, and the same source unless the target
// groups its events), and which entry runs next (highest priority, then
// queue order, among the due ones, or among all in a forced pass).
//
// It knows nothing of databases, repositories or scripts: whether an item
// still takes part is asked through the caller's `IsLive`. A pass checks
// only the entry it is about to run; entries of items reported gone are
// dropped at the next walk, as a walk over the whole queue would drop them.
// Entries made stale (a cancel while a pass runs, the entry whose script is
// running) are never picked; the outermost pass erases them.
//
// The queue holds one reference to each record and is the only writer of
// the records' queue fields while they are queued. It is not thread-safe and
// need not be re-entrant: it never calls out except to `IsLive`.
//
// Every change of the queue goes through Append, Merge, Erase, MarkStale and
// Clear, so a report of what the queue does (appends, merges, drops) hooks
// in there.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "GlobalTime.h"
#include "IZendrelEventData.h"
#include "InterfacePtr.h"
#include "K2Vector.h"
#include "UIDList.h"
#include "WideString.h"
#include "ZendrelLinkage.h"

class ZENDREL_LOCAL ZendrelEventQueue {
 public:
  // Queue order: entries are numbered as they are appended, from 1.
  using Seq = uint64;
  // Whether an item (target or source) still takes part in events.
  using IsLive = std::function<bool(UID item)>;

  ZendrelEventQueue();
  ~ZendrelEventQueue();
  ZendrelEventQueue(const ZendrelEventQueue&) = delete;
  ZendrelEventQueue& operator=(const ZendrelEventQueue&) = delete;

  bool Empty() const { return fQueue.empty(); }
  size_t Size() const { return fQueue.size(); }

  // The first entry, in queue order, with this target, event ID and suffix
  // and, unless `source` is kInvalidUID, with `source` among its sources;
  // 0 for none. Stale entries count.
  Seq FindEqual(const UID& target, const UID& source, int32 eventID, const WideString& suffix) const;
  // The position of that entry in queue order, else -1. Counting walks the
  // queue: for diagnostics.
  int32 Location(const UID& target, const UID& source, int32 eventID, const WideString& suffix) const;
  // The record of a queued entry, or nil.
  IZendrelEventData* Record(Seq seq) const;

  // Appends a new entry for the record (its fields say what it is).
  Seq Append(InterfacePtr<IZendrelEventData> record);
  // Merges one more scheduling into the entry: adds the source, and only
  // ever delays it and raises its priority.
  void Merge(Seq seq, const UID& source, GlobalTime due, int32 priority);
  // Erases the entry of this record wherever it stands now, if it is queued.
  void EraseRecord(const IZendrelEventData* record);
  void Clear();
  // Marks every entry that is not stale yet stale for good (a cancel while
  // a pass runs); the outermost pass erases them.
  void MarkAllStale();

  // The item is gone: the next walk drops it from the entries naming it.
  void NoteItemGone(const UID& item);
  // Registrations may have changed for any item: the next walk checks all.
  void CheckAllAtNextWalk();

  // One step of a pass: the walk (stale entries erased when `outermost`,
  // entries of gone items checked), then the best candidate checked, and the
  // next one taken while it is gone. The record to run, or nil when nothing
  // is due (or, when `force`, nothing is left).
  InterfacePtr<IZendrelEventData> NextToRun(bool force, uint64 now, bool outermost, const IsLive& isLive);
  // The record's script is about to run: its entry is stale until EndRun, so
  // that no nested pass picks or erases it.
  void BeginRun(IZendrelEventData* record);
  // The record's script is done: its entry goes, wherever it stands now.
  void EndRun(IZendrelEventData* record) { EraseRecord(record); }
  // The end of a pass: the outermost one erases the entries marked stale.
  void EndPass(bool outermost);

  // The queue in scheduling order, read only (diagnostics and tests). The
  // list is a snapshot, valid until the queue next changes.
  const K2Vector<InterfacePtr<IZendrelEventData>>& Entries() const;

 private:
  // The equal-entry key: target, event ID and suffix.
  struct MergeKey {
    uint32 target;
    int32 eventID;
    std::u16string suffix;
    bool operator==(const MergeKey& o) const {
      return target == o.target && eventID == o.eventID && suffix == o.suffix;
    }
  };
  struct MergeKeyHash {
    size_t operator()(const MergeKey& k) const;
  };
  // The entries of one merge key in queue order, all and by source.
  struct MergeBucket {
    std::set<Seq> all;
    std::unordered_map<uint32, std::set<Seq>> bySource;
  };
  // Pick order: highest priority first, then queue order.
  using PickKey = std::pair<int64, Seq>;
  using DueKey = std::pair<uint64, Seq>;
  struct Entry {
    InterfacePtr<IZendrelEventData> data;
    MergeKey key;
    // Filed in the pick indexes (not stale) under these values.
    bool pickable = false;
    bool ready = false;
    int32 priority = 0;
    uint64 due = 0;
  };

  void Erase(Seq seq);
  void IndexSource(Seq seq, const MergeKey& key, UID source);
  void UnindexSource(Seq seq, const MergeKey& key, UID source);
  void IndexItem(UID item, Seq seq);
  void UnindexItem(UID item, Seq seq);
  // Files / unfiles a non-stale entry under its priority and due time.
  void FilePick(Seq seq, Entry& e);
  void UnfilePick(Seq seq, Entry& e);
  // The pick and due orders of the ready or the waiting half.
  std::pair<std::set<PickKey>&, std::set<DueKey>&> Half(bool ready);
  // Marks the entry stale for good; the outermost pass erases it.
  void MarkStale(Seq seq, Entry& e);
  // Moves entries between ready and waiting so that exactly the entries due
  // at `now` are ready.
  void MakeReadyThrough(uint64 now);
  // The next entry a pass would run, before its validity is checked.
  bool NextCandidate(bool force, uint64 now, Seq* seq);
  // What one walk of the pass does to one entry: drops a target or sources
  // that are gone. False when the entry was erased.
  bool CheckEntry(Seq seq, const IsLive& isLive);
  // The part of a walk that depends on the pass: stale entries (outermost
  // pass only) and entries of items reported gone since the last walk.
  void ApplyWalk(bool outermost, const IsLive& isLive);
  void EraseStale();
  void Changed();

  std::map<Seq, Entry> fQueue;
  Seq fNextSeq = 1;
  std::unordered_map<const IZendrelEventData*, Seq> fSeqOfRecord;
  std::unordered_map<MergeKey, MergeBucket, MergeKeyHash> fByKey;
  // Entries naming an item as target or source.
  std::unordered_map<uint32, std::set<Seq>> fByItem;
  // Due entries (due <= fReadyThrough) and the others, each in pick and due order.
  std::set<PickKey> fReadyPick;
  std::set<DueKey> fReadyDue;
  std::set<PickKey> fWaitingPick;
  std::set<DueKey> fWaitingDue;
  uint64 fReadyThrough = 0;
  // Entries marked stale while a pass runs, to be erased.
  std::vector<Seq> fStaleToErase;
  // Items reported gone whose entries the next walk drops; all entries
  // after the registrations were rebuilt.
  std::unordered_set<uint32> fGoneItems;
  bool fCheckAll = false;
  mutable K2Vector<InterfacePtr<IZendrelEventData>> fView;
  mutable bool fViewValid = false;
};
