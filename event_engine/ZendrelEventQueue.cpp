#include "ZendrelEventQueue.h"

#include <algorithm>

namespace {

// Once the lazily cleaned lists hold this many more references than live
// ones (and twice as many), they are compacted.
constexpr size_t kCompactSlack = 16;
// A merge key whose entries name at most this many sources is searched by
// source by scanning them.
constexpr uint32 kSourceScanLimit = 8;
// A table by UID grows to at most this many places beyond four per thing it
// holds; a UID further out goes to the table's hash map.
constexpr size_t kTableSlack = 4096;

}  // namespace

void ZendrelEventQueue::SortUnique(std::vector<Ref>& refs) {
  std::sort(refs.begin(), refs.end(), [](const Ref& a, const Ref& b) {
    return a.slot != b.slot ? a.slot < b.slot : a.generation < b.generation;
  });
  refs.erase(std::unique(refs.begin(), refs.end()), refs.end());
}

ZendrelEventQueue::ZendrelEventQueue() { fHeaps[kReadyDue].largestFirst = true; }

ZendrelEventQueue::~ZendrelEventQueue() = default;

size_t ZendrelEventQueue::SourceKeyHash::operator()(const SourceKey& k) const {
  // The source enters unmixed, so that one key's sources named in item
  // order sit in neighbouring buckets.
  return size_t(k.key) * 0x9E3779B97F4A7C15ull + size_t(k.source);
}

void ZendrelEventQueue::Changed() {
  fViewValid = false;
  fView.clear();
}

ZendrelEventQueue::Entry* ZendrelEventQueue::Find(Ref ref) {
  if (ref.slot >= fSlots.size()) return nullptr;
  Entry& e = fSlots[ref.slot];
  return e.seq != 0 && e.generation == ref.generation ? &e : nullptr;
}

const ZendrelEventQueue::Entry* ZendrelEventQueue::Find(Ref ref) const {
  return const_cast<ZendrelEventQueue*>(this)->Find(ref);
}

// ---- indexes -----------------------------------------------------------

const ZendrelEventQueue::ItemSlot* ZendrelEventQueue::FindItem(uint32 item) const {
  if (item < fItems.size()) return &fItems[item];
  if (fFarItems.empty()) return nullptr;
  auto it = fFarItems.find(item);
  return it == fFarItems.end() ? nullptr : &it->second;
}

ZendrelEventQueue::ItemSlot& ZendrelEventQueue::ItemFor(uint32 item) {
  if (item < fItems.size()) return fItems[item];
  // The table grows to the UIDs the queue names, but not far beyond the
  // number of entries it has held, whatever UID an item carries. Far items
  // the table grows over move into it.
  if (item < kTableSlack + 4 * fSlots.size()) {
    fItems.resize(std::max(size_t(item) + 1, 2 * fItems.size()));
    for (auto it = fFarItems.begin(); it != fFarItems.end();) {
      if (it->first < fItems.size()) {
        fItems[it->first] = std::move(it->second);
        it = fFarItems.erase(it);
      } else {
        ++it;
      }
    }
    return fItems[item];
  }
  return fFarItems[item];
}

void ZendrelEventQueue::ReleaseItemIfEmpty(uint32 item) {
  if (item < fItems.size()) return;
  auto it = fFarItems.find(item);
  if (it != fFarItems.end() && it->second.Empty()) fFarItems.erase(it);
}

uint32 ZendrelEventQueue::FindKey(uint32 target, int32 eventID, const std::u16string& suffix) const {
  const ItemSlot* item = FindItem(target);
  for (uint32 k = item ? item->firstKey : 0; k != 0; k = fKeys[k].nextOfTarget)
    if (fKeys[k].eventID == eventID && fKeys[k].suffix == suffix) return k;
  return 0;
}

uint32 ZendrelEventQueue::KeyFor(uint32 target, int32 eventID, const std::u16string& suffix) {
  if (const uint32 found = FindKey(target, eventID, suffix)) return found;
  if (fKeys.empty()) fKeys.emplace_back();  // place 0 names no key
  uint32 k = 0;
  if (!fFreeKeys.empty()) {
    k = fFreeKeys.back();
    fFreeKeys.pop_back();
  } else {
    k = uint32(fKeys.size());
    fKeys.emplace_back();
  }
  KeyIndex& key = fKeys[k];
  key.target = target;
  key.eventID = eventID;
  key.suffix = suffix;
  ItemSlot& item = ItemFor(target);
  key.nextOfTarget = item.firstKey;
  item.firstKey = k;
  return k;
}

void ZendrelEventQueue::ReleaseKey(uint32 k) {
  KeyIndex& key = fKeys[k];
  if (ItemSlot* item = FindItem(key.target)) {
    uint32* link = &item->firstKey;
    while (*link != 0 && *link != k) link = &fKeys[*link].nextOfTarget;
    if (*link == k) *link = key.nextOfTarget;
  }
  const uint32 target = key.target;
  key = KeyIndex();
  fFreeKeys.push_back(k);
  ReleaseItemIfEmpty(target);
}

void ZendrelEventQueue::IndexItem(UID item, Ref ref) {
  ItemIndex& index = ItemFor(item.Get()).index;
  index.refs.push_back(ref);
  ++index.live;
}

void ZendrelEventQueue::UnindexItem(UID item) {
  ItemSlot* slot = FindItem(item.Get());
  if (!slot || slot->index.live == 0) return;
  ItemIndex& index = slot->index;
  if (--index.live == 0) {
    index.refs.clear();
    ReleaseItemIfEmpty(item.Get());
    return;
  }
  if (index.refs.size() <= 2 * size_t(index.live) + kCompactSlack) return;
  // Keeps one reference to each entry that still names the item.
  std::vector<Ref> kept;
  kept.reserve(index.live);
  for (const Ref& ref : index.refs) {
    const Entry* e = Find(ref);
    if (e && (e->data->GetTargetUID() == item || e->data->GetSourceUIDList().Contains(item))) kept.push_back(ref);
  }
  SortUnique(kept);
  index.refs.swap(kept);
}

const ZendrelEventQueue::SourceSlot* ZendrelEventQueue::FindSourceSlot(uint32 k, uint32 source) const {
  const KeyIndex& key = fKeys[k];
  if (source < key.bySourceUID.size() && key.bySourceUID[source].count != 0) return &key.bySourceUID[source];
  if (fFarSources.empty()) return nullptr;
  auto it = fFarSources.find(SourceKey{k, source});
  return it == fFarSources.end() ? nullptr : &it->second;
}

ZendrelEventQueue::SourceSlot* ZendrelEventQueue::SourceSlotFor(uint32 k, uint32 source) {
  if (SourceSlot* slot = FindSourceSlot(k, source)) return slot;
  KeyIndex& key = fKeys[k];
  // The table grows to the UIDs a key names, but not far beyond the number
  // of sources it has, whatever UID one of them carries.
  if (source < key.bySourceUID.size() || source < kTableSlack + 4 * size_t(key.sources)) {
    if (source >= key.bySourceUID.size()) key.bySourceUID.resize(size_t(source) + 1);
    return &key.bySourceUID[source];
  }
  return &fFarSources[SourceKey{k, source}];
}

void ZendrelEventQueue::ReleaseSourceSlot(uint32 k, uint32 source, SourceSlot* slot) {
  slot->count = 0;
  const KeyIndex& key = fKeys[k];
  if (source >= key.bySourceUID.size() || slot != &key.bySourceUID[source]) fFarSources.erase(SourceKey{k, source});
}

void ZendrelEventQueue::FileSource(uint32 key, const Entry& e, UID source) {
  SourceSlot* slot = SourceSlotFor(key, source.Get());
  const Ref ref = RefOf(e);
  if (slot->count == 0) {
    slot->first = ref;
    slot->count = 1;
    return;
  }
  if (slot->count == 1 && slot->first == ref) return;
  std::vector<Ref>& list = fSourceLists[SourceKey{key, source.Get()}];
  if (list.empty()) list.push_back(slot->first);
  if (std::find(list.begin(), list.end(), ref) != list.end()) return;
  // Mostly appended last; a source merged into an older entry goes before
  // the younger ones, keeping queue order.
  auto at = list.end();
  while (at != list.begin() && Find(*(at - 1))->seq > e.seq) --at;
  list.insert(at, ref);
  slot->first = list.front();
  slot->count = uint32(list.size());
}

void ZendrelEventQueue::BuildSourceIndex(uint32 k) {
  fKeys[k].bySource = true;
  for (const Entry* e = Find(fKeys[k].first); e; e = Find(e->nextInKey))
    for (UID source : e->data->GetSourceUIDList()) FileSource(k, *e, source);
}

void ZendrelEventQueue::IndexSource(Entry& e, UID source) {
  KeyIndex& key = fKeys[e.key];
  ++key.sources;
  if (key.bySource)
    FileSource(e.key, e, source);
  else if (key.sources > kSourceScanLimit)
    BuildSourceIndex(e.key);
  IndexItem(source, RefOf(e));
}

void ZendrelEventQueue::UnindexSource(Entry& e, UID source) {
  KeyIndex& key = fKeys[e.key];
  --key.sources;
  SourceSlot* slot = key.bySource ? FindSourceSlot(e.key, source.Get()) : nullptr;
  if (slot) {
    const Ref ref = RefOf(e);
    if (slot->count == 1) {
      if (slot->first == ref) ReleaseSourceSlot(e.key, source.Get(), slot);
    } else {
      auto it = fSourceLists.find(SourceKey{e.key, source.Get()});
      if (it != fSourceLists.end()) {
        std::vector<Ref>& list = it->second;
        auto at = std::find(list.begin(), list.end(), ref);
        if (at != list.end()) list.erase(at);
        slot->first = list.empty() ? Ref() : list.front();
        slot->count = uint32(list.size());
        if (list.size() <= 1) fSourceLists.erase(it);
        if (slot->count == 0) ReleaseSourceSlot(e.key, source.Get(), slot);
      }
    }
  }
  UnindexItem(source);
}

// ---- pick heaps --------------------------------------------------------

bool ZendrelEventQueue::Heap::Before(const Filing& a, const Filing& b) const {
  if (a.order != b.order) return largestFirst ? a.order > b.order : a.order < b.order;
  return largestFirst ? a.seq > b.seq : a.seq < b.seq;
}

void ZendrelEventQueue::Push(HeapKind kind, const Entry& e) {
  Heap& heap = fHeaps[kind];
  const bool pick = kind == kReadyPick || kind == kWaitingPick;
  const Filing f{pick ? -int64(e.priority) : int64(e.due), e.seq, RefOf(e)};
  if (heap.head == heap.run.size() || !heap.Before(f, heap.run.back())) {
    heap.run.push_back(f);
    return;
  }
  heap.items.push_back(f);
  std::push_heap(heap.items.begin(), heap.items.end(),
                 [&heap](const Filing& a, const Filing& b) { return heap.Before(b, a); });
}

bool ZendrelEventQueue::Holds(HeapKind kind, const Filing& f) const {
  const Entry* e = Find(f.ref);
  if (!e || !e->pickable || e->ready != (kind == kReadyPick || kind == kReadyDue)) return false;
  const bool pick = kind == kReadyPick || kind == kWaitingPick;
  return pick ? f.order == -int64(e->priority) : f.order == int64(e->due);
}

void ZendrelEventQueue::Pop(HeapKind kind) {
  Heap& heap = fHeaps[kind];
  if (heap.topInRun) {
    // The part taken is let go of once it is most of the list.
    if (++heap.head == heap.run.size()) {
      heap.run.clear();
      heap.head = 0;
    } else if (heap.head >= 4 * kCompactSlack && 2 * heap.head >= heap.run.size()) {
      heap.run.erase(heap.run.begin(), heap.run.begin() + std::ptrdiff_t(heap.head));
      heap.head = 0;
    }
    return;
  }
  std::pop_heap(heap.items.begin(), heap.items.end(),
                [&heap](const Filing& a, const Filing& b) { return heap.Before(b, a); });
  heap.items.pop_back();
}

const ZendrelEventQueue::Filing* ZendrelEventQueue::Top(HeapKind kind) {
  Heap& heap = fHeaps[kind];
  heap.topInRun = true;
  while (heap.head < heap.run.size() && !Holds(kind, heap.run[heap.head])) Pop(kind);
  heap.topInRun = false;
  while (!heap.items.empty() && !Holds(kind, heap.items.front())) Pop(kind);
  const Filing* inRun = heap.head < heap.run.size() ? &heap.run[heap.head] : nullptr;
  const Filing* inHeap = heap.items.empty() ? nullptr : &heap.items.front();
  heap.topInRun = inRun && (!inHeap || !heap.Before(*inHeap, *inRun));
  return heap.topInRun ? inRun : inHeap;
}

void ZendrelEventQueue::CompactHeaps() {
  size_t filings = 0;
  for (const Heap& heap : fHeaps) filings += heap.Size();
  const size_t live = 2 * (fPickable[0] + fPickable[1]);
  if (filings <= 2 * live + 4 * kCompactSlack) return;
  for (int32 kind = 0; kind < kHeapCount; ++kind) {
    Heap& heap = fHeaps[kind];
    // A filing made twice with the same values holds twice: the entry keeps
    // the first, marked with this compaction's number. The run keeps its
    // order, so it stays sorted.
    if (++fCompactMark == 0) {
      for (Entry& e : fSlots) e.compactMark = 0;
      fCompactMark = 1;
    }
    auto keep = [this, kind](const Filing& f) {
      if (!Holds(HeapKind(kind), f)) return false;
      Entry* e = Find(f.ref);
      if (e->compactMark == fCompactMark) return false;
      e->compactMark = fCompactMark;
      return true;
    };
    std::vector<Filing> run;
    run.reserve((heap.run.size() - heap.head) / 2);
    for (size_t i = heap.head; i < heap.run.size(); ++i)
      if (keep(heap.run[i])) run.push_back(heap.run[i]);
    std::vector<Filing> items;
    items.reserve(heap.items.size() / 2);
    for (const Filing& f : heap.items)
      if (keep(f)) items.push_back(f);
    std::make_heap(items.begin(), items.end(), [&heap](const Filing& a, const Filing& b) { return heap.Before(b, a); });
    heap.run.swap(run);
    heap.head = 0;
    heap.items.swap(items);
  }
}

void ZendrelEventQueue::FilePick(Entry& e) {
  e.pickable = true;
  e.priority = e.data->GetPriority();
  e.due = e.data->GetScheduledOnOrAfter().GetTicks();
  e.ready = e.due <= fReadyThrough;
  ++fPickable[e.ready];
  Push(e.ready ? kReadyPick : kWaitingPick, e);
  Push(e.ready ? kReadyDue : kWaitingDue, e);
  CompactHeaps();
}

void ZendrelEventQueue::UnfilePick(Entry& e) {
  // The filings stay in the heaps and no longer hold.
  if (!e.pickable) return;
  e.pickable = false;
  --fPickable[e.ready];
}

void ZendrelEventQueue::MarkStale(Entry& e) {
  UnfilePick(e);
  e.data->SetStale(1);
  fStaleToErase.push_back(RefOf(e));
}

void ZendrelEventQueue::MakeReadyThrough(uint64 now) {
  // Passes mostly read a later time than the one before; a nested pass reads
  // a later one than the pass it runs in, which then goes back to its own.
  auto move = [this](HeapKind from, const Filing& top, bool ready) {
    Entry* e = Find(top.ref);
    Pop(from);
    --fPickable[e->ready];
    e->ready = ready;
    ++fPickable[e->ready];
    Push(ready ? kReadyPick : kWaitingPick, *e);
    Push(ready ? kReadyDue : kWaitingDue, *e);
  };
  for (const Filing* f = Top(kWaitingDue); f && uint64(f->order) <= now; f = Top(kWaitingDue))
    move(kWaitingDue, *f, true);
  for (const Filing* f = Top(kReadyDue); f && uint64(f->order) > now; f = Top(kReadyDue)) move(kReadyDue, *f, false);
  fReadyThrough = now;
  CompactHeaps();
}

ZendrelEventQueue::Entry* ZendrelEventQueue::NextCandidate(bool force, uint64 now) {
  const Filing* best = nullptr;
  if (force) {
    // Every entry is a candidate: the better of the two fronts.
    best = Top(kReadyPick);
    const Filing* waiting = Top(kWaitingPick);
    if (waiting && (!best || fHeaps[kWaitingPick].Before(*waiting, *best))) best = waiting;
  } else {
    MakeReadyThrough(now);
    best = Top(kReadyPick);
  }
  // A candidate needs a priority above -1, as the pick starts from there.
  if (!best || -best->order < 0) return nullptr;
  return Find(best->ref);
}

// ---- entries -----------------------------------------------------------

ZendrelEventQueue::Handle ZendrelEventQueue::FindEqual(const UID& target, const UID& source, int32 eventID,
                                                       const WideString& suffix) const {
  const uint32 k = FindKey(target.Get(), eventID, suffix.GetUnits());
  if (k == 0) return 0;
  const KeyIndex& key = fKeys[k];
  if (source == kInvalidUID) return HandleOf(key.first);
  if (!key.bySource) {
    for (const Entry* e = Find(key.first); e; e = Find(e->nextInKey))
      if (e->soleSource != kInvalidUID ? e->soleSource == source : e->data->GetSourceUIDList().Contains(source))
        return HandleOf(RefOf(*e));
    return 0;
  }
  const SourceSlot* slot = FindSourceSlot(k, source.Get());
  return slot ? HandleOf(slot->first) : 0;
}

int32 ZendrelEventQueue::Location(const UID& target, const UID& source, int32 eventID, const WideString& suffix) const {
  const Entry* found = Find(RefOf(FindEqual(target, source, eventID, suffix)));
  if (!found) return -1;
  int32 before = 0;
  for (const Entry& e : fSlots)
    if (e.seq != 0 && e.seq < found->seq) ++before;
  return before;
}

InterfacePtr<IZendrelEventData> ZendrelEventQueue::Record(Handle entry) const {
  const Entry* e = Find(RefOf(entry));
  return e ? e->data : InterfacePtr<IZendrelEventData>();
}

ZendrelEventQueue::Handle ZendrelEventQueue::Append(InterfacePtr<IZendrelEventData> record) {
  uint32 slot = 0;
  if (!fFreeSlots.empty()) {
    slot = fFreeSlots.back();
    fFreeSlots.pop_back();
  } else {
    slot = uint32(fSlots.size());
    fSlots.emplace_back();
  }
  Entry& e = fSlots[slot];
  // Generations are never reused, not even after Clear: a handle kept
  // across any change names its entry or nothing.
  e.generation = fNextGeneration++;
  if (fNextGeneration == 0) fNextGeneration = 1;
  e.seq = fNextSeq++;
  e.data = std::move(record);
  const Ref ref = RefOf(e);
  e.key = KeyFor(e.data->GetTargetUID().Get(), e.data->GetEventID(), e.data->GetEventCodeSuffix().GetUnits());
  KeyIndex& key = fKeys[e.key];
  e.prevInKey = key.last;
  e.nextInKey = Ref();
  if (Entry* last = Find(key.last))
    last->nextInKey = ref;
  else
    key.first = ref;
  key.last = ref;
  ++key.live;
  IndexItem(e.data->GetTargetUID(), ref);
  NoteSources(e);
  for (UID source : e.data->GetSourceUIDList()) IndexSource(e, source);
  ++fLive;
  if (!e.data->GetStale()) FilePick(e);
  Changed();
  return HandleOf(ref);
}

void ZendrelEventQueue::Merge(Handle entry, const UID& source, GlobalTime due, int32 priority) {
  Entry* e = Find(RefOf(entry));
  if (!e) return;
  IZendrelEventData* record = e->data.get();
  // A source the entry names already changes nothing in the list.
  if (e->soleSource != source) {
    const int32 sourcesBefore = record->GetSourceUIDList().size();
    record->AddSourceUID(source);
    if (record->GetSourceUIDList().size() != sourcesBefore) {
      NoteSources(*e);
      IndexSource(*e, source);
    }
  }
  if (due.GetTicks() >= record->GetScheduledOnOrAfter().GetTicks()) record->SetScheduledOnOrAfter(due);
  if (priority > record->GetPriority()) record->SetPriority(priority);
  record->IncrementScheduledCount();
  if (!e->pickable) return;
  // Filed again under what changed; the old filings stop holding.
  const int32 newPriority = record->GetPriority();
  const uint64 newDue = record->GetScheduledOnOrAfter().GetTicks();
  const bool newReady = newDue <= fReadyThrough;
  const bool refilePick = newReady != e->ready || newPriority != e->priority;
  const bool refileDue = newReady != e->ready || newDue != e->due;
  --fPickable[e->ready];
  e->ready = newReady;
  ++fPickable[e->ready];
  e->priority = newPriority;
  e->due = newDue;
  if (refilePick) Push(newReady ? kReadyPick : kWaitingPick, *e);
  if (refileDue) Push(newReady ? kReadyDue : kWaitingDue, *e);
  CompactHeaps();
}

void ZendrelEventQueue::NoteSources(Entry& e) {
  const UIDList& sources = e.data->GetSourceUIDList();
  e.soleSource = sources.size() == 1 ? sources[0] : kInvalidUID;
}

void ZendrelEventQueue::Erase(Entry& e) {
  UnfilePick(e);
  for (UID source : e.data->GetSourceUIDList()) UnindexSource(e, source);
  UnindexItem(e.data->GetTargetUID());
  const uint32 k = e.key;
  KeyIndex& key = fKeys[k];
  if (Entry* prev = Find(e.prevInKey))
    prev->nextInKey = e.nextInKey;
  else
    key.first = e.nextInKey;
  if (Entry* next = Find(e.nextInKey))
    next->prevInKey = e.prevInKey;
  else
    key.last = e.prevInKey;
  // The record goes with the last reference, after the indexes let go of it.
  InterfacePtr<IZendrelEventData> keep = std::move(e.data);
  e.seq = 0;
  e.key = 0;
  e.prevInKey = e.nextInKey = Ref();
  e.soleSource = kInvalidUID;
  fFreeSlots.push_back(uint32(&e - fSlots.data()));
  --fLive;
  if (--key.live == 0) ReleaseKey(k);
  Changed();
}

void ZendrelEventQueue::EndRun(Handle entry) {
  if (Entry* e = Find(RefOf(entry))) Erase(*e);
}

void ZendrelEventQueue::Clear() {
  Changed();
  for (Heap& heap : fHeaps) {
    heap.items.clear();
    heap.run.clear();
    heap.head = 0;
  }
  fPickable[0] = fPickable[1] = 0;
  fFarSources.clear();
  fSourceLists.clear();
  fKeys.clear();
  fFreeKeys.clear();
  fItems.clear();
  fFarItems.clear();
  fStaleToErase.clear();
  fGoneItems.clear();
  fCheckAll = false;
  fFreeSlots.clear();
  fLive = 0;
  std::vector<Entry> gone;
  gone.swap(fSlots);
}

void ZendrelEventQueue::MarkAllStale() {
  // Entries that are stale already are not filed for picking, so each is
  // marked once.
  for (Entry& e : fSlots)
    if (e.seq != 0 && e.pickable) MarkStale(e);
}

const K2Vector<InterfacePtr<IZendrelEventData>>& ZendrelEventQueue::Entries() const {
  if (!fViewValid) {
    std::vector<const Entry*> order;
    order.reserve(fLive);
    for (const Entry& e : fSlots)
      if (e.seq != 0) order.push_back(&e);
    std::sort(order.begin(), order.end(), [](const Entry* a, const Entry* b) { return a->seq < b->seq; });
    fView.clear();
    fView.reserve(int32(order.size()));
    for (const Entry* e : order) fView.push_back(e->data);
    fViewValid = true;
  }
  return fView;
}

// ---- walks and passes --------------------------------------------------

void ZendrelEventQueue::NoteItemGone(const UID& item) {
  // Only items with queued entries matter: an item that is gone is refused
  // when it is scheduled again.
  const ItemSlot* slot = FindItem(item.Get());
  if (slot && slot->index.live != 0) fGoneItems.insert(item.Get());
}

void ZendrelEventQueue::CheckAllAtNextWalk() { fCheckAll = fLive != 0; }

bool ZendrelEventQueue::CheckEntry(Entry& e, const IsLive& isLive) {
  if (!isLive(e.data->GetTargetUID())) {
    Erase(e);
    return false;
  }
  const UIDList& sources = e.data->GetSourceUIDList();
  int32 firstGone = 0;
  while (firstGone < sources.size() && isLive(sources[firstGone])) ++firstGone;
  if (firstGone == sources.size()) return true;
  // Only a list that lost a source is copied, keeping the order.
  UIDList kept(sources.GetDataBase());
  std::vector<UID> dropped;
  for (int32 k = 0; k < sources.size(); ++k) {
    if (k < firstGone || (k > firstGone && isLive(sources[k])))
      kept.Append(sources[k]);
    else
      dropped.push_back(sources[k]);
  }
  if (kept.IsEmpty()) {
    Erase(e);
    return false;
  }
  for (UID source : dropped) UnindexSource(e, source);
  e.data->SetSourceUIDList(kept);
  NoteSources(e);
  return true;
}

void ZendrelEventQueue::EraseStale() {
  std::vector<Ref> stale;
  stale.swap(fStaleToErase);
  for (const Ref& ref : stale)
    if (Entry* e = Find(ref)) Erase(*e);
}

void ZendrelEventQueue::ApplyWalk(bool outermost, const IsLive& isLive) {
  if (outermost && !fStaleToErase.empty()) EraseStale();
  // Stale entries are left alone here: at a nested level they stay, and the
  // entry running now is removed by the pass that picked it. Each entry is
  // checked on its own, so the order of the checks does not matter.
  std::vector<Ref> toCheck;
  if (fCheckAll) {
    for (const Entry& e : fSlots)
      if (e.seq != 0 && !e.data->GetStale()) toCheck.push_back(RefOf(e));
  } else if (!fGoneItems.empty()) {
    for (uint32 item : fGoneItems) {
      const ItemSlot* slot = FindItem(item);
      if (!slot) continue;
      for (const Ref& ref : slot->index.refs) {
        const Entry* e = Find(ref);
        if (e && !e->data->GetStale()) toCheck.push_back(ref);
      }
    }
    SortUnique(toCheck);
  }
  fCheckAll = false;
  fGoneItems.clear();
  for (const Ref& ref : toCheck)
    if (Entry* e = Find(ref)) CheckEntry(*e, isLive);
}

ZendrelEventQueue::Handle ZendrelEventQueue::NextToRun(bool force, uint64 now, bool outermost, const IsLive& isLive) {
  // What a walk over the queue would drop goes first; then the best
  // candidate is checked, and the next one taken while it is gone.
  ApplyWalk(outermost, isLive);
  while (Entry* e = NextCandidate(force, now)) {
    if (e->data->GetStale()) {
      // Marked by someone else: never run, erased like any stale entry.
      MarkStale(*e);
      if (outermost) ApplyWalk(outermost, isLive);
      continue;
    }
    if (CheckEntry(*e, isLive)) return HandleOf(RefOf(*e));
  }
  return 0;
}

void ZendrelEventQueue::BeginRun(Handle entry) {
  Entry* e = Find(RefOf(entry));
  if (!e) return;
  UnfilePick(*e);
  e->data->SetStale(1);
}

void ZendrelEventQueue::EndPass(bool outermost) {
  if (outermost) EraseStale();
}
