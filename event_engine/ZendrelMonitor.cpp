#include "ZendrelMonitor.h"

#include <iterator>

#include "CmdUtils.h"
#include "CreateObject.h"
#include "GlobalTime.h"
#include "HostIDs.h"
#include "IApplication.h"
#include "ICommand.h"
#include "ICommandFileData.h"
#include "ICommandSequence.h"
#include "IDFile.h"
#include "IDialogMgr.h"
#include "IDataBase.h"
#include "ISession.h"
#include "IZendrelData.h"
#include "IZendrelEventData.h"
#include "IZendrelEventIDCodeTranslator.h"
#include "IZendrelRepository.h"
#include "IZendrelScriptHandler.h"
#include "IZendrelSessionMonitor.h"
#include "IZendrelUtilities.h"
#include "InterfacePtr.h"
#include "UtilsBoss.h"
#include "ZendrelEvents.h"
#include "ZendrelFactoryList.h"
#include "ZendrelID.h"
#include "ZendrelScriptedPluginCollectionHelper.h"

ZENDREL_REGISTER_FACTORY(ZendrelMonitor, kZendrelMonitorImpl, kPlain);

namespace {

InterfacePtr<IZendrelSessionMonitor> QuerySessionMonitor() {
  ISession* session = GetExecutionContextSession();
  return session ? InterfacePtr<IZendrelSessionMonitor>(session, IID_IZENDRELSESSIONMONITOR)
                 : InterfacePtr<IZendrelSessionMonitor>();
}

InterfacePtr<IZendrelScriptHandler> QueryHandler(IDataBase* db, UID item) {
  if (!db || item == kInvalidUID) return InterfacePtr<IZendrelScriptHandler>();
  return InterfacePtr<IZendrelScriptHandler>(db, item, IID_IZENDRELSCRIPTHANDLER);
}

void AppendOnce(UIDList& list, UID item) {
  if (!list.Contains(item)) list.Append(item);
}

void RemoveIfThere(UIDList& list, UID item) {
  int32 at = list.Location(item);
  if (at >= 0) list.Remove(at);
}

}  // namespace

ZendrelMonitor::ZendrelMonitor(IPMUnknown* boss) : CPMUnknown<IZendrelMonitor>(boss) {}

ZendrelMonitor::~ZendrelMonitor() = default;

IDataBase* ZendrelMonitor::Database() const { return ::GetDataBase(this); }

InterfacePtr<IZendrelData> ZendrelMonitor::QueryRecord(IDataBase* db, UID item) {
  if (!db || item == kInvalidUID) return InterfacePtr<IZendrelData>();
  InterfacePtr<IPMUnknown> script(db, item, IID_ISCRIPT);
  if (!script) return InterfacePtr<IZendrelData>();
  return InterfacePtr<IZendrelData>(script.get(), IID_IZENDRELDATA);
}

bool16 ZendrelMonitor::IsValid(IDataBase* db, UID item) const {
  return db && item != kInvalidUID && db->IsValidUID(item);
}

bool16 ZendrelMonitor::IsLive(IDataBase* db, UID item) const { return IsValid(db, item) && IsItemRegistered(item); }

// ---- queue indexes -----------------------------------------------------

size_t ZendrelMonitor::MergeKeyHash::operator()(const MergeKey& k) const {
  size_t h = std::hash<std::u16string>()(k.suffix);
  h ^= (size_t(k.target) * 0x9E3779B97F4A7C15ull) + (h << 6) + (h >> 2);
  h ^= (size_t(uint32(k.eventID)) * 0xC2B2AE3D27D4EB4Full) + (h << 6) + (h >> 2);
  return h;
}

bool16 ZendrelMonitor::IsLiveIn(IDataBase* db, const IZendrelRepository* repository, UID item) {
  return db && repository && item != kInvalidUID && db->IsValidUID(item) && repository->IsItemRegistered(item);
}

void ZendrelMonitor::IndexItem(UID item, Seq seq) { fByItem[item.Get()].insert(seq); }

void ZendrelMonitor::UnindexItem(UID item, Seq seq) {
  auto it = fByItem.find(item.Get());
  if (it == fByItem.end()) return;
  it->second.erase(seq);
  if (it->second.empty()) fByItem.erase(it);
}

void ZendrelMonitor::IndexSource(Seq seq, const MergeKey& key, UID source) {
  fByKey[key].bySource[source.Get()].insert(seq);
  IndexItem(source, seq);
}

void ZendrelMonitor::UnindexSource(Seq seq, const MergeKey& key, UID source) {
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

void ZendrelMonitor::FilePick(Seq seq, Entry& e) {
  e.pickable = true;
  e.priority = e.data->GetPriority();
  e.due = e.data->GetScheduledOnOrAfter().GetTicks();
  e.ready = e.due <= fReadyThrough;
  auto [picks, dues] = Half(e.ready);
  picks.insert(PickKey(-int64(e.priority), seq));
  dues.insert(DueKey(e.due, seq));
}

void ZendrelMonitor::UnfilePick(Seq seq, Entry& e) {
  if (!e.pickable) return;
  e.pickable = false;
  auto [picks, dues] = Half(e.ready);
  picks.erase(PickKey(-int64(e.priority), seq));
  dues.erase(DueKey(e.due, seq));
}

std::pair<std::set<ZendrelMonitor::PickKey>&, std::set<ZendrelMonitor::DueKey>&> ZendrelMonitor::Half(bool ready) {
  if (ready) return {fReadyPick, fReadyDue};
  return {fWaitingPick, fWaitingDue};
}

void ZendrelMonitor::MarkStale(Seq seq, Entry& e) {
  UnfilePick(seq, e);
  e.data->SetStale(1);
  fStaleToErase.push_back(seq);
}

void ZendrelMonitor::MakeReadyThrough(uint64 now) {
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

bool ZendrelMonitor::NextCandidate(bool force, uint64 now, Seq* seq) {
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

ZendrelMonitor::Seq ZendrelMonitor::Append(InterfacePtr<IZendrelEventData> data) {
  const Seq seq = fNextSeq++;
  Entry& e = fQueue[seq];
  e.data = std::move(data);
  e.key = MergeKey{e.data->GetTargetUID().Get(), e.data->GetEventID(), e.data->GetEventCodeSuffix().GetUnits()};
  fSeqOfRecord[e.data.get()] = seq;
  fByKey[e.key].all.insert(seq);
  IndexItem(e.data->GetTargetUID(), seq);
  for (UID source : e.data->GetSourceUIDList()) IndexSource(seq, e.key, source);
  if (!e.data->GetStale()) FilePick(seq, e);
  fQueueViewValid = false;
  fQueueView.clear();
  return seq;
}

void ZendrelMonitor::Erase(Seq seq) {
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
  fQueueViewValid = false;
  fQueueView.clear();
}

void ZendrelMonitor::EraseEntry(const IZendrelEventData* entry) {
  auto it = fSeqOfRecord.find(entry);
  if (it != fSeqOfRecord.end()) Erase(it->second);
}

void ZendrelMonitor::ClearQueue() {
  fQueueView.clear();
  fQueueViewValid = false;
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

const K2Vector<InterfacePtr<IZendrelEventData>>& ZendrelMonitor::GetScheduledEvents() const {
  if (!fQueueViewValid) {
    fQueueView.clear();
    fQueueView.reserve(int32(fQueue.size()));
    for (const auto& [seq, e] : fQueue) fQueueView.push_back(e.data);
    fQueueViewValid = true;
  }
  return fQueueView;
}

void ZendrelMonitor::NoteItemGone(UID item) {
  // Only items with queued entries matter: an item that is gone is refused
  // when it is scheduled again.
  if (fByItem.count(item.Get())) fGoneItems.insert(item.Get());
}

bool16 ZendrelMonitor::CheckEntry(Seq seq, IDataBase* db, const IZendrelRepository* repository) {
  auto it = fQueue.find(seq);
  if (it == fQueue.end()) return kFalse;
  Entry& e = it->second;
  if (!IsLiveIn(db, repository, e.data->GetTargetUID())) {
    Erase(seq);
    return kFalse;
  }
  const UIDList& sources = e.data->GetSourceUIDList();
  int32 firstGone = 0;
  while (firstGone < sources.size() && IsLiveIn(db, repository, sources[firstGone])) ++firstGone;
  if (firstGone == sources.size()) return kTrue;
  // Only a list that lost a source is copied, keeping the order.
  UIDList kept(sources.GetDataBase());
  std::vector<UID> dropped;
  for (int32 k = 0; k < sources.size(); ++k) {
    if (k < firstGone || (k > firstGone && IsLiveIn(db, repository, sources[k])))
      kept.Append(sources[k]);
    else
      dropped.push_back(sources[k]);
  }
  if (kept.IsEmpty()) {
    Erase(seq);
    return kFalse;
  }
  for (UID source : dropped) UnindexSource(seq, e.key, source);
  e.data->SetSourceUIDList(kept);
  return kTrue;
}

void ZendrelMonitor::ApplyWalk(IDataBase* db, const IZendrelRepository* repository) {
  if (fProcessingDepth == 1 && !fStaleToErase.empty()) {
    std::vector<Seq> stale;
    stale.swap(fStaleToErase);
    for (Seq seq : stale) Erase(seq);
  }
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
  for (Seq seq : toCheck) CheckEntry(seq, db, repository);
}

// ---- queue -------------------------------------------------------------

const ZendrelMonitor::Entry* ZendrelMonitor::FindEqual(const UID& target, const UID& source, int32 eventID,
                                                       const WideString& suffix, Seq* seq) const {
  auto bucket = fByKey.find(MergeKey{target.Get(), eventID, suffix.GetUnits()});
  if (bucket == fByKey.end()) return nullptr;
  const std::set<Seq>* seqs = &bucket->second.all;
  if (source != kInvalidUID) {
    auto it = bucket->second.bySource.find(source.Get());
    if (it == bucket->second.bySource.end()) return nullptr;
    seqs = &it->second;
  }
  if (seqs->empty()) return nullptr;
  if (seq) *seq = *seqs->begin();
  return &fQueue.at(*seqs->begin());
}

int32 ZendrelMonitor::ScheduledEventLocation(const UID& target, const UID& source, int32 eventID,
                                             const WideString& suffix) const {
  Seq seq = 0;
  if (!FindEqual(target, source, eventID, suffix, &seq)) return -1;
  return int32(std::distance(fQueue.begin(), fQueue.find(seq)));
}

bool16 ZendrelMonitor::IsEventScheduled(const UID& target, const UID& source, int32 eventID,
                                        const WideString& suffix) const {
  return FindEqual(target, source, eventID, suffix, nullptr) != nullptr;
}

void ZendrelMonitor::ScheduleEvent(const UID& target, const UID& source, int32 eventID, const WideString& suffix,
                                   uint32 delayMs, int32 priority) {
  if (fSchedulerClosed || priority < 0) return;
  IDataBase* db = Database();
  if (!IsLive(db, target)) return;
  InterfacePtr<IZendrelScriptHandler> handler = QueryHandler(db, target);
  if (!handler || !handler->EventIsAllowed(eventID)) return;
  if (!IsLive(db, source)) return;

  IZendrelEventIDCodeTranslator* translator = handler->GetTranslator();
  if (!translator) return;
  WideString code = translator->TranslateEventIDToCode(eventID);
  if (code.empty()) return;
  code.Append(suffix);

  InterfacePtr<IZendrelData> targetRecord = QueryRecord(db, target);
  if (!targetRecord) return;
  InterfacePtr<IZendrelUtilities> utils(static_cast<IZendrelUtilities*>(UtilsBoss::QueryUtils(IID_IZENDRELUTILITIES)));
  if (!utils) return;
  // The whole code, suffix included, has to be named by the filter.
  WideString argument;
  if (!utils->WildCardEventFilterMatch(targetRecord->GetEventFilter(), code, &argument, 0)) return;

  InterfacePtr<IZendrelData> sourceRecord = QueryRecord(db, source);
  if (!sourceRecord) return;
  // A tag pattern in parentheses restricts the event to sources it matches.
  if (!argument.empty() && argument != utils->GetWildCardMatchAll() &&
      !utils->WildCardListMatch(argument, sourceRecord->GetScriptTag()))
    return;

  const GlobalTime due = GlobalTime::CurrentTime() + GlobalTime::MillisecondsToTicks(uint64(delayMs));
  const bool16 grouped = targetRecord->GetGroupedEvents();
  Seq seq = 0;
  if (!FindEqual(target, grouped ? kInvalidUID : source, eventID, suffix, &seq)) {
    InterfacePtr<IZendrelEventData> entry(
        static_cast<IZendrelEventData*>(CreateObject(kZendrelEventDataBoss, IID_IZENDRELEVENTDATA)));
    if (!entry) return;
    entry->SetTargetUID(target);
    entry->SetSourceUIDList(UIDList(db, source));
    entry->SetEventID(eventID);
    entry->SetEventCodeSuffix(suffix);
    entry->SetPriority(priority);
    entry->SetScheduledOnOrAfter(due);
    entry->SetScheduledCount(1);
    Append(std::move(entry));
    return;
  }
  // A merge only ever delays the entry and raises its priority.
  Entry& e = fQueue.at(seq);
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

void ZendrelMonitor::ScheduleItemEvent(const UID& item, int32 eventID, const WideString& suffix, uint32 delayMs,
                                       int32 priority) {
  ProcessPendingPageItems();
  IDataBase* db = Database();
  if (!IsValid(db, item)) return;
  InterfacePtr<IZendrelData> record = QueryRecord(db, item);
  if (!record) return;
  InterfacePtr<IZendrelScriptHandler> handler(record.get(), IID_IZENDRELSCRIPTHANDLER);
  InterfacePtr<IZendrelRepository> repository(this, IID_IZENDRELREPOSITORY);
  if (!handler || !repository) return;

  const WideString tag = record->GetScriptTag();
  if (handler->EventIsAllowed(eventID)) ScheduleEvent(item, item, eventID, suffix, delayMs, priority);
  const int32 partner = SubjectPartnerEventID(eventID);
  if (tag.empty() && !repository->HasMatchEmptyScriptTagObserver(partner)) return;
  // A copy: scheduling may run nothing, but the repository's list must not
  // change under the walk whatever the handlers do.
  const UIDList observers = repository->GetObservers(item);
  for (UID observer : observers) {
    InterfacePtr<IZendrelScriptHandler> observerHandler = QueryHandler(db, observer);
    if (observerHandler && observerHandler->EventIsAllowed(partner))
      ScheduleEvent(observer, item, partner, suffix, delayMs, priority);
  }
}

void ZendrelMonitor::ProcessScheduledEvents(int16 force) {
  if (fScriptedPluginsState == 0) return;
  IDataBase* db = Database();
  if (!db) return;
  ProcessPendingPageItems();
  if (fActiveScriptEventHandlers.size() != 0) return;
  if (fQueue.empty()) return;
  if (fTransactionLevel > 0 && !force) return;
  ISession* session = GetExecutionContextSession();
  if (!session) return;
  InterfacePtr<IApplication> application(session->QueryApplication());
  if (!application) return;
  // Nothing runs under a modal dialog; an application without a dialog
  // manager has no modal state to wait for.
  InterfacePtr<IDialogMgr> dialogs(application.get(), IID_IDIALOGMANAGER);
  if (dialogs && dialogs->IsModalDialogOpen()) return;
  InterfacePtr<IZendrelSessionMonitor> sessionMonitor = QuerySessionMonitor();
  if (!sessionMonitor) return;

  sessionMonitor->NotifyStartProcessingScheduledEvents();
  fProcessingDepth += 1;
  const uint64 now = GlobalTime::CurrentTime().GetTicks();
  ICommandSequence* sequence = nil;
  int32 handled = 0;
  InterfacePtr<IZendrelRepository> repository(this, IID_IZENDRELREPOSITORY);

  while (handled < kMaxEventsPerPass) {
    // What a walk over the queue would drop goes first; then the best
    // candidate is checked, and the next one taken while it is gone.
    ApplyWalk(db, repository.get());
    Seq seq = 0;
    bool found = false;
    while (NextCandidate(force != 0, now, &seq)) {
      Entry& e = fQueue.at(seq);
      if (e.data->GetStale()) {
        // Marked by someone else: never run, erased like any stale entry.
        MarkStale(seq, e);
        if (fProcessingDepth == 1) ApplyWalk(db, repository.get());
        continue;
      }
      if (CheckEntry(seq, db, repository.get())) {
        found = true;
        break;
      }
    }
    if (!found) break;
    InterfacePtr<IZendrelEventData> best = fQueue.at(seq).data;

    if (handled == 0 && fProcessingDepth == 1) {
      // Every script of the outermost pass runs inside one sequence, which
      // the host records as one undo step.
      sequence = CmdUtils::BeginCommandSequence();
      if (sequence) {
        sequence->SetUndoability(ICommand::kAutoUndoSequence);
        sequence->SetName(PMString(kZendrelHandleEventCmdStringKey));
      }
    }
    // Stale while its script runs, so that no nested pass picks or erases it.
    UnfilePick(seq, fQueue.at(seq));
    best->SetStale(1);
    HandleEvent(best);
    EraseEntry(best.get());
    ++handled;
    // A script that opened a modal dialog stops the pass; the rest waits
    // until the dialog is closed.
    if (dialogs && dialogs->IsModalDialogOpen()) break;
  }

  if (sequence) CmdUtils::EndCommandSequence(sequence);
  if (fProcessingDepth == 1) {
    std::vector<Seq> stale;
    stale.swap(fStaleToErase);
    for (Seq s : stale) Erase(s);
  }
  sessionMonitor->NotifyEndProcessingScheduledEvents();
  fProcessingDepth -= 1;
}

void ZendrelMonitor::HandleEvent(InterfacePtr<IZendrelEventData> event) {
  if (!event) return;
  IDataBase* db = Database();
  if (!db) return;
  const UID target = event->GetTargetUID();
  if (!IsLive(db, target)) return;
  InterfacePtr<IZendrelScriptHandler> handler = QueryHandler(db, target);
  if (!handler) return;
  UIDList sources = event->GetSourceUIDList();
  for (int32 i = sources.size() - 1; i >= 0; --i)
    if (!IsLive(db, sources[i])) sources.Remove(i);
  if (sources.IsEmpty()) return;
  // Copies: the script may change or merge into the entry while it runs.
  const int32 eventID = event->GetEventID();
  const WideString suffix = event->GetEventCodeSuffix();
  handler->HandleEvent(eventID, sources, suffix);
}

void ZendrelMonitor::DeleteScheduledEvents() {
  if (fProcessingDepth <= 0) {
    ClearQueue();
    return;
  }
  // A pass is running: mark, and let the outermost pass erase. Entries that
  // are stale already are not filed for picking, so each is marked once.
  std::vector<Seq> live;
  live.reserve(fReadyPick.size() + fWaitingPick.size());
  for (const PickKey& k : fReadyPick) live.push_back(k.second);
  for (const PickKey& k : fWaitingPick) live.push_back(k.second);
  for (Seq seq : live) MarkStale(seq, fQueue.at(seq));
}

// ---- registry ----------------------------------------------------------

bool16 ZendrelMonitor::IsItemRegistered(const UID& item) const {
  InterfacePtr<IZendrelRepository> repository(this, IID_IZENDRELREPOSITORY);
  return repository && repository->IsItemRegistered(item);
}

bool16 ZendrelMonitor::AccessAllowed(const UID& item) const {
  if (item == kInvalidUID) return kFalse;
  IDataBase* db = Database();
  if (!IsLive(db, item)) return kFalse;
  InterfacePtr<IZendrelData> record = QueryRecord(db, item);
  if (!record) return kFalse;
  const WideString& id = record->GetComponentID();
  if (id.empty()) return kTrue;
  if (fComponentIDStack.size() == 0) return kFalse;
  const WideString* innermost = fComponentIDStack[fComponentIDStack.size() - 1];
  return innermost && *innermost == id;
}

void ZendrelMonitor::AddPendingPageItem(const UID& item) {
  if (fPendingPageItems.GetDataBase() == nil) fPendingPageItems.SetDataBase(Database());
  fPendingPageItems.Append(item);
}

void ZendrelMonitor::ProcessPendingPageItems() {
  if (fPendingPageItems.IsEmpty()) return;
  const UIDList pending = fPendingPageItems;
  fPendingPageItems.Clear();
  IDataBase* db = Database();
  if (!db) return;
  for (UID uid : pending) {
    if (!IsValid(db, uid) || !QueryRecord(db, uid)) continue;
    if (!IsItemRegistered(uid)) ItemAdded(uid);
  }
}

void ZendrelMonitor::ItemAdded(const UID& item) {
  InterfacePtr<IZendrelRepository> repository(this, IID_IZENDRELREPOSITORY);
  if (!repository) return;
  repository->ItemAdded(item);
  ItemEventFilterChanged(item, kItemAdded);
}

void ZendrelMonitor::ItemDeleted(const UID& item) {
  InterfacePtr<IZendrelRepository> repository(this, IID_IZENDRELREPOSITORY);
  if (!repository) return;
  ItemEventFilterChanged(item, kItemDeleted);
  repository->ItemDeleted(item);
  NoteItemGone(item);
}

void ZendrelMonitor::ItemEventFilterChanged(const UID& item, ItemChange change) {
  if (item == kInvalidUID) return;
  IDataBase* db = Database();
  if (!db || !IsItemRegistered(item)) return;
  InterfacePtr<IZendrelScriptHandler> handler;
  if (change == kItemChanged || change == kItemAdded) {
    handler = QueryHandler(db, item);
    if (handler) handler->ParseEventFilter();
  }
  if (fIdleProcessors.GetDataBase() == nil) fIdleProcessors.SetDataBase(db);
  if (fFileCheckers.GetDataBase() == nil) fFileCheckers.SetDataBase(db);
  if (handler && handler->GetEventEnabled(kEventIdle))
    AppendOnce(fIdleProcessors, item);
  else
    RemoveIfThere(fIdleProcessors, item);
  if (handler && (handler->GetEventEnabled(kEventFileChanged) || handler->GetEventEnabled(kEventSubjectFileChanged)))
    AppendOnce(fFileCheckers, item);
  else
    RemoveIfThere(fFileCheckers, item);
}

void ZendrelMonitor::RebuildTables() {
  InterfacePtr<IZendrelRepository> repository(this, IID_IZENDRELREPOSITORY);
  if (!repository) return;
  repository->RebuildTables();
  // Registrations may have changed for any item: the next walk checks all.
  fCheckAll = !fQueue.empty();
  IDataBase* db = Database();
  if (!db) return;
  for (UID uid : db->GetAllUIDs())
    if (QueryRecord(db, uid) && IsItemRegistered(uid)) ItemEventFilterChanged(uid, kItemChanged);
}

void ZendrelMonitor::NotifyBeginTransaction() {
  if (fTransactionTracking) {
    fTransactionLevel += 1;
    return;
  }
  IDataBase* db = Database();
  if (!db) return;
  // Observing began inside a transaction: wait for the next outermost one.
  if (db->GetTransactionLevel() > 1) return;
  fTransactionTracking = 1;
  fTransactionLevel += 1;
}

void ZendrelMonitor::NotifyEndTransaction() {
  if (fTransactionLevel == 0) return;
  fTransactionLevel -= 1;
  if (fTransactionLevel <= 0) ProcessPendingPageItems();
}

// ---- notifications -----------------------------------------------------

void ZendrelMonitor::NotifyPageItemsAdded(const UIDList& items) {
  ProcessPendingPageItems();
  IDataBase* db = Database();
  if (!db) return;
  const UIDList list = items;
  for (UID uid : list) {
    if (!IsValid(db, uid) || !QueryRecord(db, uid) || !IsItemRegistered(uid)) continue;
    ScheduleItemEvent(uid, kEventCreated, WideString(), 0, kDefaultEventPriority);
    ScheduleItemEvent(uid, kEventScriptTagChanged, WideString(), 0, kDefaultEventPriority);
  }
}

void ZendrelMonitor::NotifyPageItemsEventFilterChanged(const UIDList& items) {
  ProcessPendingPageItems();
  IDataBase* db = Database();
  if (!db) return;
  const UIDList list = items;
  for (UID uid : list) {
    if (!IsValid(db, uid) || !QueryRecord(db, uid) || !IsItemRegistered(uid)) continue;
    ItemEventFilterChanged(uid, kItemChanged);
  }
}

void ZendrelMonitor::NotifyPageItemsScriptTagChanged(const UIDList& items, int16 fireEvents) {
  ProcessPendingPageItems();
  IDataBase* db = Database();
  if (!db) return;
  InterfacePtr<IZendrelRepository> repository(this, IID_IZENDRELREPOSITORY);
  if (!repository) return;
  const UIDList list = items;
  for (UID uid : list) {
    if (!IsValid(db, uid) || !QueryRecord(db, uid)) continue;
    repository->ItemScriptTagChanged(uid, kItemChanged);
    if (fireEvents) ScheduleItemEvent(uid, kEventScriptTagChanged, WideString(), 0, kDefaultEventPriority);
  }
}

void ZendrelMonitor::NotifyPageItemsSubjectScriptTagExpressionChanged(const UIDList& items) {
  ProcessPendingPageItems();
  IDataBase* db = Database();
  if (!db) return;
  InterfacePtr<IZendrelRepository> repository(this, IID_IZENDRELREPOSITORY);
  if (!repository) return;
  const UIDList list = items;
  for (UID uid : list) {
    if (!IsValid(db, uid) || !QueryRecord(db, uid)) continue;
    repository->ItemSubjectScriptTagExpressionChanged(uid, kItemChanged);
  }
}

void ZendrelMonitor::NotifyPageItemsWillDelete(const UIDList& items) {
  ProcessPendingPageItems();
  IDataBase* db = Database();
  if (!db) return;
  // Each item's "delete" runs while it still exists, before the next item
  // is looked at; the pass runs inside the deleting command.
  const UIDList list = items;
  for (UID uid : list) {
    if (!IsValid(db, uid) || !QueryRecord(db, uid) || !IsItemRegistered(uid)) continue;
    ScheduleItemEvent(uid, kEventDelete, WideString(), 0, kDefaultEventPriority);
    ProcessScheduledEvents(1);
  }
}

void ZendrelMonitor::NotifySelectionEvent(const UID& item, int16 selected) {
  ProcessPendingPageItems();
  IDataBase* db = Database();
  if (!IsValid(db, item) || !QueryRecord(db, item)) return;
  ScheduleItemEvent(item, selected ? kEventSelected : kEventDeselected, WideString(), 0, kDefaultEventPriority);
}

// ---- broadcasts and loading --------------------------------------------

void ZendrelMonitor::BroadcastEventID(int32 eventID, const WideString& suffix) {
  InterfacePtr<IZendrelRepository> repository(this, IID_IZENDRELREPOSITORY);
  if (repository) repository->BroadcastEventID(eventID, suffix);
}

void ZendrelMonitor::BroadcastCloseEvent() {
  if (fCloseEventSent) return;
  fCloseEventSent = 1;
  BroadcastEventID(kEventDocClose, WideString());
}

void ZendrelMonitor::BroadcastSavedEvent(int16) { BroadcastEventID(kEventDocSaved, WideString()); }

void ZendrelMonitor::BroadcastSaveEvent(int16) { BroadcastEventID(kEventDocSave, WideString()); }

void ZendrelMonitor::BroadcastToFrontEvent(int16 toFront) {
  BroadcastEventID(toFront ? kEventDocSelected : kEventDocDeselected, WideString());
}

bool16 ZendrelMonitor::LoadScriptedPlugins() {
  if (fScriptedPluginsState != 0) return kFalse;
  // Loaded from here on, whatever follows: the queue is processed from now.
  fScriptedPluginsState = 1;

  bool16 commandRan = kFalse;
  bool16 succeeded = kFalse;
  IDFile folder;
  const bool16 haveFolder = ZendrelScriptedPluginCollectionHelper::GetPluginsFolder(folder) == 0;
  if (haveFolder) {
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kZendrelLoadScriptedPluginsCmdBoss));
    InterfacePtr<ICommandFileData> fileData(cmd.get(), IID_ICOMMANDFILEDATA);
    if (cmd && fileData) {
      fileData->Set(folder);
      cmd->SetItemList(UIDList(Database(), ::GetUID(this)));
      commandRan = kTrue;
      succeeded = CmdUtils::ProcessCommand(cmd.get()) == kSuccess;
    }
  }
  // The load command broadcasts "docLoaded"; when it could not run, the
  // items still get it from here.
  if (!commandRan) BroadcastEventID(kEventDocLoaded, WideString());
  return succeeded;
}

bool16 ZendrelMonitor::IsIdle() const {
  if (fScriptedPluginsState == 0) return kTrue;
  return fScriptedPluginsState == 1 && fProcessingDepth == 0 && fActiveScriptEventHandlers.size() == 0 &&
         fQueue.empty();
}

// ---- run stacks --------------------------------------------------------

void ZendrelMonitor::PushComponentID(const WideString* componentID) { fComponentIDStack.push_back(componentID); }

void ZendrelMonitor::PopComponentID(const WideString*) {
  if (fComponentIDStack.size() > 0) fComponentIDStack.erase(fComponentIDStack.size() - 1);
}

void ZendrelMonitor::RegisterScriptEventHandler(const UID& target, const WideString& eventCode,
                                                const UIDList& sources, const ScriptData& eventData) {
  fActiveScriptEventHandlers.push_back(ScriptEventHandlerRecord(target, PMString(eventCode), sources, eventData));
  InterfacePtr<IZendrelSessionMonitor> sessionMonitor = QuerySessionMonitor();
  if (sessionMonitor) sessionMonitor->NotifyStartScriptHandler();
}

void ZendrelMonitor::UnregisterScriptEventHandler(const UID&, const WideString&, const UIDList&,
                                                  const ScriptData&) {
  InterfacePtr<IZendrelSessionMonitor> sessionMonitor = QuerySessionMonitor();
  if (sessionMonitor) sessionMonitor->NotifyEndScriptHandler();
  if (fActiveScriptEventHandlers.size() > 0)
    fActiveScriptEventHandlers.erase(fActiveScriptEventHandlers.size() - 1);
}
