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
// the records' queue fields (sources, due time, priority, count, stale mark)
// while they are queued; it keeps a record's sole source beside the entry,
// so that merging need not read the record. It is not thread-safe and need
// not be re-entrant: it never calls out except to `IsLive`.
//
// Every change of the queue goes through Append, Merge, Erase, MarkStale and
// Clear, so a report of what the queue does (appends, merges, drops) hooks
// in there. A Handle names an entry until the entry goes; a handle kept
// longer names nothing, it never names another entry.
#pragma once

#include <cstddef>
#include <functional>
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
  // Names a queued entry while it is queued; 0 names none.
  using Handle = uint64;
  // Whether an item (target or source) still takes part in events.
  using IsLive = std::function<bool(UID item)>;

  ZendrelEventQueue();
  ~ZendrelEventQueue();
  ZendrelEventQueue(const ZendrelEventQueue&) = delete;
  ZendrelEventQueue& operator=(const ZendrelEventQueue&) = delete;

  bool Empty() const { return fLive == 0; }
  size_t Size() const { return fLive; }

  // The first entry, in queue order, with this target, event ID and suffix
  // and, unless `source` is kInvalidUID, with `source` among its sources;
  // 0 for none. Stale entries count.
  Handle FindEqual(const UID& target, const UID& source, int32 eventID, const WideString& suffix) const;
  // The position of that entry in queue order, else -1. Counting walks the
  // queue: for diagnostics.
  int32 Location(const UID& target, const UID& source, int32 eventID, const WideString& suffix) const;
  // The record of a queued entry, held, or nil.
  InterfacePtr<IZendrelEventData> Record(Handle entry) const;

  // Appends a new entry for the record (its fields say what it is).
  Handle Append(InterfacePtr<IZendrelEventData> record);
  // Merges one more scheduling into the entry: adds the source, and only
  // ever delays it and raises its priority.
  void Merge(Handle entry, const UID& source, GlobalTime due, int32 priority);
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
  // next one taken while it is gone. The entry to run, or 0 when nothing is
  // due (or, when `force`, nothing is left).
  Handle NextToRun(bool force, uint64 now, bool outermost, const IsLive& isLive);
  // The entry's script is about to run: it is stale until EndRun, so that no
  // nested pass picks or erases it.
  void BeginRun(Handle entry);
  // The entry's script is done: the entry goes, if it is still queued.
  void EndRun(Handle entry);
  // The end of a pass: the outermost one erases the entries marked stale.
  void EndPass(bool outermost);

  // The queue in scheduling order, read only (diagnostics and tests). The
  // list is a snapshot, valid until the queue next changes.
  const K2Vector<InterfacePtr<IZendrelEventData>>& Entries() const;

 private:
  // Queue order: entries are numbered as they are appended, from 1.
  using Seq = uint64;
  // An entry is kept in a slot of fSlots; a slot is reused once its entry is
  // gone, with a new generation, so an index may keep a slot reference after
  // the entry went and simply finds it stale. The indexes are flat (tables by
  // UID, vectors and heaps) and let go of stale references lazily, so that
  // scheduling, merging and picking touch few places whatever the length of
  // the queue, mostly in the order items are scheduled in.
  struct Ref {
    uint32 slot = 0;
    uint32 generation = 0;
    bool operator==(const Ref& o) const { return slot == o.slot && generation == o.generation; }
  };
  // Which entries of one merge key name one source: the first in queue order,
  // and how many there are (0: none). Mostly one; when several do, all of
  // them are listed in fSourceLists.
  struct SourceSlot {
    Ref first;
    uint32 count = 0;
  };
  // The entries of one merge key, linked in queue order (appends come last)
  // through the entries from `first` to `last`. `sources` counts the sources
  // the entries name; a key naming few is searched by source by scanning its
  // entries, and only a key that came to name more has its sources indexed
  // (from then on): in `bySourceUID`, a table by source UID, so that sources
  // named in item order are found in order in memory, or in fFarSources for
  // a UID the table would have to grow too far for.
  //
  // The key itself is its target, event ID and suffix; the keys of one
  // target are linked from the target's ItemSlot (`nextOfTarget`), as an
  // item has few (one per event of the vocabulary, with or without a
  // suffix). Keys live in fKeys, named by their place there (0 names none),
  // and a place is reused once its key has no entries left.
  struct KeyIndex {
    Ref first;
    Ref last;
    uint32 live = 0;
    uint32 sources = 0;
    bool bySource = false;
    std::vector<SourceSlot> bySourceUID;
    uint32 target = 0;
    int32 eventID = 0;
    std::u16string suffix;
    uint32 nextOfTarget = 0;
  };
  // One merge key and one source.
  struct SourceKey {
    uint32 key;
    uint32 source;
    bool operator==(const SourceKey& o) const { return key == o.key && source == o.source; }
  };
  struct SourceKeyHash {
    size_t operator()(const SourceKey& k) const;
  };
  // The entries naming an item as target or source, possibly with stale or
  // repeated references; `live` counts the namings that hold.
  struct ItemIndex {
    std::vector<Ref> refs;
    uint32 live = 0;
  };
  // What the queue keeps of one item: the entries naming it and the first of
  // the keys it is the target of. Kept in a table by UID (fItems), so that
  // items scheduled in order are found in order in memory, or in fFarItems
  // for a UID the table would have to grow too far for.
  struct ItemSlot {
    ItemIndex index;
    uint32 firstKey = 0;
    bool Empty() const { return index.live == 0 && index.refs.empty() && firstKey == 0; }
  };
  struct Entry {
    InterfacePtr<IZendrelEventData> data;
    Seq seq = 0;  // 0: the slot is free
    uint32 generation = 0;
    uint32 key = 0;
    // The entries before and after this one in its key's list.
    Ref prevInKey;
    Ref nextInKey;
    // The record's one source when it names exactly one (most do), else
    // kInvalidUID: merging looks sources up without reading the record.
    UID soleSource = kInvalidUID;
    // Filed for picking (not stale) in the ready or waiting half under these values.
    bool pickable = false;
    bool ready = false;
    int32 priority = 0;
    uint64 due = 0;
    // The last heap compaction that kept a filing of this entry.
    uint32 compactMark = 0;
  };
  // One filing of an entry in a heap. `order` is the heap's order value:
  // -priority for the pick heaps, the due time for the due heaps.
  struct Filing {
    int64 order;
    Seq seq;
    Ref ref;
  };
  // Filings, least (or, for `largestFirst`, greatest) order first, then queue
  // order; filings the entry no longer matches are skipped. Most filings come
  // in that order already (appends of one priority, due times that only
  // grow): they go to `run`, a sorted list read from `head`, which costs
  // nothing to take from whatever its length; the others go to the binary
  // heap `items`. The front is the better of the two fronts.
  struct Heap {
    std::vector<Filing> items;
    std::vector<Filing> run;
    size_t head = 0;
    bool largestFirst = false;
    // Where the front found by the last Top is: the run or the heap.
    bool topInRun = false;
    bool Before(const Filing& a, const Filing& b) const;
    size_t Size() const { return items.size() + run.size() - head; }
  };
  enum HeapKind { kReadyPick, kReadyDue, kWaitingPick, kWaitingDue, kHeapCount };

  Entry* Find(Ref ref);
  const Entry* Find(Ref ref) const;
  static Handle HandleOf(Ref ref) { return (Handle(ref.generation) << 32) | ref.slot; }
  static Ref RefOf(Handle handle) { return Ref{uint32(handle & 0xFFFFFFFFu), uint32(handle >> 32)}; }
  Ref RefOf(const Entry& e) const { return Ref{uint32(&e - fSlots.data()), e.generation}; }

  void Erase(Entry& e);
  // The record's sources changed: the entry notes its sole source again.
  static void NoteSources(Entry& e);
  const ItemSlot* FindItem(uint32 item) const;
  ItemSlot* FindItem(uint32 item) { return const_cast<ItemSlot*>(std::as_const(*this).FindItem(item)); }
  ItemSlot& ItemFor(uint32 item);
  // A far item's slot goes once it holds nothing.
  void ReleaseItemIfEmpty(uint32 item);
  // The key with this target, event ID and suffix (0 for none), or made.
  uint32 FindKey(uint32 target, int32 eventID, const std::u16string& suffix) const;
  uint32 KeyFor(uint32 target, int32 eventID, const std::u16string& suffix);
  // The key has no entries left: its place is freed for another.
  void ReleaseKey(uint32 key);
  void IndexSource(Entry& e, UID source);
  // Files every source of the key's live entries in the key's source index.
  void BuildSourceIndex(uint32 key);
  void FileSource(uint32 key, const Entry& e, UID source);
  // The key's slot for the source, or nullptr when no entry of the key is
  // filed under it; SourceSlotFor makes the slot when there is none.
  const SourceSlot* FindSourceSlot(uint32 key, uint32 source) const;
  SourceSlot* FindSourceSlot(uint32 key, uint32 source) {
    return const_cast<SourceSlot*>(std::as_const(*this).FindSourceSlot(key, source));
  }
  SourceSlot* SourceSlotFor(uint32 key, uint32 source);
  // The slot names no entry any more: a far one is let go of.
  void ReleaseSourceSlot(uint32 key, uint32 source, SourceSlot* slot);
  void UnindexSource(Entry& e, UID source);
  void IndexItem(UID item, Ref ref);
  void UnindexItem(UID item);
  // Files / unfiles a non-stale entry under its priority and due time.
  void FilePick(Entry& e);
  void UnfilePick(Entry& e);
  void Push(HeapKind kind, const Entry& e);
  // Whether the filing still describes its entry in this heap.
  bool Holds(HeapKind kind, const Filing& f) const;
  // The heap's top after dropping filings that no longer hold, or nullptr.
  const Filing* Top(HeapKind kind);
  void Pop(HeapKind kind);
  // Rebuilds the heaps from the entries when stale filings outnumber the
  // live ones, so that the heaps stay proportional to the queue.
  void CompactHeaps();
  // Marks the entry stale for good; the outermost pass erases it.
  void MarkStale(Entry& e);
  // Moves entries between ready and waiting so that exactly the entries due
  // at `now` are ready.
  void MakeReadyThrough(uint64 now);
  // The next entry a pass would run, before its validity is checked.
  Entry* NextCandidate(bool force, uint64 now);
  // What one walk of the pass does to one entry: drops a target or sources
  // that are gone. False when the entry was erased.
  bool CheckEntry(Entry& e, const IsLive& isLive);
  // The part of a walk that depends on the pass: stale entries (outermost
  // pass only) and entries of items reported gone since the last walk.
  void ApplyWalk(bool outermost, const IsLive& isLive);
  void EraseStale();
  void Changed();
  static void SortUnique(std::vector<Ref>& refs);

  std::vector<Entry> fSlots;
  std::vector<uint32> fFreeSlots;
  size_t fLive = 0;
  Seq fNextSeq = 1;
  uint32 fNextGeneration = 1;
  std::vector<KeyIndex> fKeys;
  std::vector<uint32> fFreeKeys;
  std::unordered_map<SourceKey, SourceSlot, SourceKeyHash> fFarSources;
  // Every entry of a key naming a source that several of its entries name,
  // in queue order.
  std::unordered_map<SourceKey, std::vector<Ref>, SourceKeyHash> fSourceLists;
  std::vector<ItemSlot> fItems;
  std::unordered_map<uint32, ItemSlot> fFarItems;
  // Due entries (due <= fReadyThrough) and the others, each in pick and due order.
  Heap fHeaps[kHeapCount];
  uint32 fCompactMark = 0;
  size_t fPickable[2] = {0, 0};  // waiting, ready
  uint64 fReadyThrough = 0;
  // Entries marked stale while a pass runs, to be erased.
  std::vector<Ref> fStaleToErase;
  // Items reported gone whose entries the next walk drops; all entries
  // after the registrations were rebuilt.
  std::unordered_set<uint32> fGoneItems;
  bool fCheckAll = false;
  mutable K2Vector<InterfacePtr<IZendrelEventData>> fView;
  mutable bool fViewValid = false;
};
