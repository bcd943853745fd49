#include "ZendrelEventQueue.h"

#include <iterator>

ZendrelEventQueue::ZendrelEventQueue() = default;

ZendrelEventQueue::~ZendrelEventQueue() = default;

size_t ZendrelEventQueue::MergeKeyHash::operator()(const MergeKey& k) const {
  size_t h = std::hash<std::u16string>()(k.suffix);
  h ^= (size_t(k.target) * 0x9E3779B97F4A7C15ull) + (h << 6) + (h >> 2);
  h ^= (size_t(uint32(k.eventID)) * 0xC2B2AE3D27D4EB4Full) + (h << 6) + (h >> 2);
  return h;
}

void ZendrelEventQueue::Changed() {
  fViewValid = false;
  fView.clear();
}

// ---- indexes -----------------------------------------------------------

void ZendrelEventQueue::IndexItem(UID item, Seq seq) { fByItem[item.Get()].insert(seq); }

void ZendrelEventQueue::UnindexItem(UID item, Seq seq) {
  auto it = fByItem.find(item.Get());
  if (it == fByItem.end()) return;
  it->second.erase(seq);
  if (it->second.empty()) fByItem.erase(it);
}

void ZendrelEventQueue::IndexSource(Seq seq, const MergeKey& key, UID source) {
  fByKey[key].bySource[source.Get()].insert(seq);
  IndexItem(source, seq);
}

void ZendrelEventQueue::UnindexSource(Seq seq, const MergeKey& key, UID source) {
  auto bucket = fByKey.find(key);
  if (bucket != fByKey.end()) {
    auto it = bucket->second.bySource.find(source.Get());
    if (it != bucket->second.bySource.end()) {
      it->second.erase(seq);
      if (it->second.empty()) bucket->second.bySource.erase(it);
    }
  }
  // The target may also be among the sources: it stays filed as the target.
  const Entry& e = fQueue.at(seq);
  if (source != e.data->GetTargetUID()) UnindexItem(source, seq);
}

void ZendrelEventQueue::FilePick(Seq seq, Entry& e) {
  e.pickable = true;
  e.priority = e.data->GetPriority();
  e.due = e.data->GetScheduledOnOrAfter().GetTicks();
  e.ready = e.due <= fReadyThrough;
  auto [picks, dues] = Half(e.ready);
  picks.insert(PickKey(-int64(e.priority), seq));
  dues.insert(DueKey(e.due, seq));
}

void ZendrelEventQueue::UnfilePick(Seq seq, Entry& e) {
  if (!e.pickable) return;
  e.pickable = false;
  auto [picks, dues] = Half(e.ready);
  picks.erase(PickKey(-int64(e.priority), seq));
  dues.erase(DueKey(e.due, seq));
}

std::pair<std::set<ZendrelEventQueue::PickKey>&, std::set<ZendrelEventQueue::DueKey>&> ZendrelEventQueue::Half(
    bool ready) {
  if (ready) return {fReadyPick, fReadyDue};
  return {fWaitingPick, fWaitingDue};
}

void ZendrelEventQueue::MarkStale(Seq seq, Entry& e) {
  UnfilePick(seq, e);
  e.data->SetStale(1);
  fStaleToErase.push_back(seq);
}

void ZendrelEventQueue::MakeReadyThrough(uint64 now) {
  // Passes mostly read a later time than the one before; a nested pass reads
  // a later one than the pass it runs in, which then goes back to its own.
  while (!fWaitingDue.empty() && fWaitingDue.begin()->first <= now) {
    const Seq seq = fWaitingDue.begin()->second;
    Entry& e = fQueue.at(seq);
    fWaitingDue.erase(fWaitingDue.begin());
    fWaitingPick.erase(PickKey(-int64(e.priority), seq));
    fReadyPick.insert(PickKey(-int64(e.priority), seq));
    fReadyDue.insert(DueKey(e.due, seq));
    e.ready = true;
  }
  while (!fReadyDue.empty() && std::prev(fReadyDue.end())->first > now) {
    const auto last = std::prev(fReadyDue.end());
    const Seq seq = last->second;
    Entry& e = fQueue.at(seq);
    fReadyDue.erase(last);
    fReadyPick.erase(PickKey(-int64(e.priority), seq));
    fWaitingPick.insert(PickKey(-int64(e.priority), seq));
    fWaitingDue.insert(DueKey(e.due, seq));
    e.ready = false;
  }
  fReadyThrough = now;
}

bool ZendrelEventQueue::NextCandidate(bool force, uint64 now, Seq* seq) {
  const PickKey* best = nullptr;
  if (force) {
    // Every entry is a candidate: the better of the two fronts.
    if (!fReadyPick.empty()) best = &*fReadyPick.begin();
    if (!fWaitingPick.empty() && (!best || *fWaitingPick.begin() < *best)) best = &*fWaitingPick.begin();
  } else {
    MakeReadyThrough(now);
    if (!fReadyPick.empty()) best = &*fReadyPick.begin();
  }
  // A candidate needs a priority above -1, as the pick starts from there.
  if (!best || -best->first < 0) return false;
  *seq = best->second;
  return true;
}

// ---- entries -----------------------------------------------------------

ZendrelEventQueue::Seq ZendrelEventQueue::FindEqual(const UID& target, const UID& source, int32 eventID,
                                                    const WideString& suffix) const {
  auto bucket = fByKey.find(MergeKey{target.Get(), eventID, suffix.GetUnits()});
  if (bucket == fByKey.end()) return 0;
  const std::set<Seq>* seqs = &bucket->second.all;
  if (source != kInvalidUID) {
    auto it = bucket->second.bySource.find(source.Get());
    if (it == bucket->second.bySource.end()) return 0;
    seqs = &it->second;
  }
  return seqs->empty() ? 0 : *seqs->begin();
}

int32 ZendrelEventQueue::Location(const UID& target, const UID& source, int32 eventID,
                                  const WideString& suffix) const {
  const Seq seq = FindEqual(target, source, eventID, suffix);
  if (!seq) return -1;
  return int32(std::distance(fQueue.begin(), fQueue.find(seq)));
}

IZendrelEventData* ZendrelEventQueue::Record(Seq seq) const {
  auto it = fQueue.find(seq);
  return it == fQueue.end() ? nil : it->second.data.get();
}

ZendrelEventQueue::Seq ZendrelEventQueue::Append(InterfacePtr<IZendrelEventData> record) {
  const Seq seq = fNextSeq++;
  Entry& e = fQueue[seq];
  e.data = std::move(record);
  e.key = MergeKey{e.data->GetTargetUID().Get(), e.data->GetEventID(), e.data->GetEventCodeSuffix().GetUnits()};
  fSeqOfRecord[e.data.get()] = seq;
  fByKey[e.key].all.insert(seq);
  IndexItem(e.data->GetTargetUID(), seq);
  for (UID source : e.data->GetSourceUIDList()) IndexSource(seq, e.key, source);
  if (!e.data->GetStale()) FilePick(seq, e);
  Changed();
  return seq;
}

void ZendrelEventQueue::Merge(Seq seq, const UID& source, GlobalTime due, int32 priority) {
  auto it = fQueue.find(seq);
  if (it == fQueue.end()) return;
  Entry& e = it->second;
  IZendrelEventData* entry = e.data.get();
  const bool pickable = e.pickable;
  UnfilePick(seq, e);
  const int32 sourcesBefore = entry->GetSourceUIDList().size();
  entry->AddSourceUID(source);
  if (entry->GetSourceUIDList().size() != sourcesBefore) IndexSource(seq, e.key, source);
  if (due.GetTicks() >= entry->GetScheduledOnOrAfter().GetTicks()) entry->SetScheduledOnOrAfter(due);
  if (priority > entry->GetPriority()) entry->SetPriority(priority);
  entry->IncrementScheduledCount();
  if (pickable) FilePick(seq, e);
}

void ZendrelEventQueue::Erase(Seq seq) {
  auto it = fQueue.find(seq);
  if (it == fQueue.end()) return;
  Entry& e = it->second;
  UnfilePick(seq, e);
  for (UID source : e.data->GetSourceUIDList()) UnindexSource(seq, e.key, source);
  UnindexItem(e.data->GetTargetUID(), seq);
  auto bucket = fByKey.find(e.key);
  if (bucket != fByKey.end()) {
    bucket->second.all.erase(seq);
    if (bucket->second.all.empty()) fByKey.erase(bucket);
  }
  fSeqOfRecord.erase(e.data.get());
  // The record goes with the last reference, after the indexes let go of it.
  InterfacePtr<IZendrelEventData> keep = std::move(e.data);
  fQueue.erase(it);
  Changed();
}

void ZendrelEventQueue::EraseRecord(const IZendrelEventData* record) {
  auto it = fSeqOfRecord.find(record);
  if (it != fSeqOfRecord.end()) Erase(it->second);
}

void ZendrelEventQueue::Clear() {
  Changed();
  fReadyPick.clear();
  fReadyDue.clear();
  fWaitingPick.clear();
  fWaitingDue.clear();
  fByKey.clear();
  fByItem.clear();
  fSeqOfRecord.clear();
  fStaleToErase.clear();
  fGoneItems.clear();
  fCheckAll = false;
  std::map<Seq, Entry> gone;
  gone.swap(fQueue);
}

void ZendrelEventQueue::MarkAllStale() {
  // Entries that are stale already are not filed for picking, so each is
  // marked once.
  std::vector<Seq> live;
  live.reserve(fReadyPick.size() + fWaitingPick.size());
  for (const PickKey& k : fReadyPick) live.push_back(k.second);
  for (const PickKey& k : fWaitingPick) live.push_back(k.second);
  for (Seq seq : live) MarkStale(seq, fQueue.at(seq));
}

const K2Vector<InterfacePtr<IZendrelEventData>>& ZendrelEventQueue::Entries() const {
  if (!fViewValid) {
    fView.clear();
    fView.reserve(int32(fQueue.size()));
    for (const auto& [seq, e] : fQueue) fView.push_back(e.data);
    fViewValid = true;
  }
  return fView;
}

// ---- walks and passes --------------------------------------------------

void ZendrelEventQueue::NoteItemGone(const UID& item) {
  // Only items with queued entries matter: an item that is gone is refused
  // when it is scheduled again.
  if (fByItem.count(item.Get())) fGoneItems.insert(item.Get());
}

void ZendrelEventQueue::CheckAllAtNextWalk() { fCheckAll = !fQueue.empty(); }

bool ZendrelEventQueue::CheckEntry(Seq seq, const IsLive& isLive) {
  auto it = fQueue.find(seq);
  if (it == fQueue.end()) return false;
  Entry& e = it->second;
  if (!isLive(e.data->GetTargetUID())) {
    Erase(seq);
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
    Erase(seq);
    return false;
  }
  for (UID source : dropped) UnindexSource(seq, e.key, source);
  e.data->SetSourceUIDList(kept);
  return true;
}

void ZendrelEventQueue::EraseStale() {
  std::vector<Seq> stale;
  stale.swap(fStaleToErase);
  for (Seq seq : stale) Erase(seq);
}

void ZendrelEventQueue::ApplyWalk(bool outermost, const IsLive& isLive) {
  if (outermost && !fStaleToErase.empty()) EraseStale();
  // Stale entries are left alone here: at a nested level they stay, and the
  // entry running now is removed by the pass that picked it.
  std::vector<Seq> toCheck;
  if (fCheckAll) {
    for (const auto& [seq, e] : fQueue)
      if (!e.data->GetStale()) toCheck.push_back(seq);
  } else if (!fGoneItems.empty()) {
    std::set<Seq> seqs;
    for (uint32 item : fGoneItems) {
      auto it = fByItem.find(item);
      if (it != fByItem.end()) seqs.insert(it->second.begin(), it->second.end());
    }
    for (Seq seq : seqs)
      if (!fQueue.at(seq).data->GetStale()) toCheck.push_back(seq);
  }
  fCheckAll = false;
  fGoneItems.clear();
  for (Seq seq : toCheck) CheckEntry(seq, isLive);
}

InterfacePtr<IZendrelEventData> ZendrelEventQueue::NextToRun(bool force, uint64 now, bool outermost,
                                                              const IsLive& isLive) {
  // What a walk over the queue would drop goes first; then the best
  // candidate is checked, and the next one taken while it is gone.
  ApplyWalk(outermost, isLive);
  Seq seq = 0;
  while (NextCandidate(force, now, &seq)) {
    Entry& e = fQueue.at(seq);
    if (e.data->GetStale()) {
      // Marked by someone else: never run, erased like any stale entry.
      MarkStale(seq, e);
      if (outermost) ApplyWalk(outermost, isLive);
      continue;
    }
    if (CheckEntry(seq, isLive)) return e.data;
  }
  return InterfacePtr<IZendrelEventData>();
}

void ZendrelEventQueue::BeginRun(IZendrelEventData* record) {
  auto it = fSeqOfRecord.find(record);
  if (it == fSeqOfRecord.end()) return;
  UnfilePick(it->second, fQueue.at(it->second));
  record->SetStale(1);
}

void ZendrelEventQueue::EndPass(bool outermost) {
  if (outermost) EraseStale();
}
