/*
 * Turns changes to a document's items into queued events and runs the scripts that answer them. A
 * notification reaches ScheduleItemEvent, which addresses the item and its observers;
 * ScheduleEvent checks each address against registration and event filter, then appends or merges
 * a queue entry; ProcessScheduledEvents later picks entries and hands them to the target's script
 * handler. The queue, the pass depth, the transaction level and the stack of running handlers are
 * shared by these steps and decide whether a pass may start. No pass runs until
 * LoadScriptedPlugins has been called. Newly added items wait in a pending list that the
 * scheduling and notification paths empty first, because an unregistered item can neither get nor
 * cause an event.
 */
#include "ZendrelMonitor.h"

#include "CmdUtils.h"
#include "CreateObject.h"
#include "GlobalTime.h"
#include "HostIDs.h"
#include "HostTrace.h"
#include "IApplication.h"
#include "ICommand.h"
#include "ICommandFileData.h"
#include "ICommandSequence.h"
#include "IDFile.h"
#include "IDataBase.h"
#include "IDialogMgr.h"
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
#include "ZendrelHelper.h"
#include "ZendrelID.h"
#include "ZendrelNeighbours.h"
#include "ZendrelScriptedPluginCollectionHelper.h"

ZENDREL_REGISTER_FACTORY(ZendrelMonitor, kZendrelMonitorImpl, kPlain);

namespace {

// Answers an empty pointer for a nil database or kInvalidUID, so callers test only the result. It
// does not check that the item still exists or is registered.
InterfacePtr<IZendrelScriptHandler> QueryHandler(IDataBase* db, UID item) {
  if (!db || item == kInvalidUID) return InterfacePtr<IZendrelScriptHandler>();
  return InterfacePtr<IZendrelScriptHandler>(db, item, IID_IZENDRELSCRIPTHANDLER);
}

// Keeps an item in the list once however often its filter is parsed again, so one idle round does
// not schedule the same item twice.
void AppendOnce(UIDList& list, UID item) {
  if (!list.Contains(item)) list.Append(item);
}

void RemoveIfThere(UIDList& list, UID item) {
  int32 at = list.Location(item);
  if (at >= 0) list.Remove(at);
}

// One trace line about an event for `target`: "<what> <target> <code> <rest>".
void TraceEvent(const char* what, IDataBase* db, UID target, const WideString& code, const std::string& rest) {
  HostTrace::Line(std::string(what) + " " + ZendrelHelper::DescribeItem(db, target) + " " + code.GetUTF8String() +
                  rest);
}

// Empty when the item is its own source, so a trace line names a source only when it differs from
// the target.
std::string FromSource(IDataBase* db, UID target, UID source) {
  return source == target ? std::string() : " from " + ZendrelHelper::DescribeItem(db, source);
}

// For refusals found before ScheduleEvent has built the event code: the code is put together here
// again. Without a translator only the suffix is traced.
void TraceRefusedByFilter(IDataBase* db, IZendrelScriptHandler* handler, UID target, UID source, int32 eventID,
                          const WideString& suffix) {
  IZendrelEventIDCodeTranslator* translator = handler->GetTranslator();
  WideString code = translator ? translator->TranslateEventIDToCode(eventID) : WideString();
  code.Append(suffix);
  TraceEvent("refuse", db, target, code, FromSource(db, target, source) + ": not in its event filter");
}

}  // namespace

ZendrelMonitor::ZendrelMonitor(IPMUnknown* boss) : CPMUnknown<IZendrelMonitor>(boss) {}

ZendrelMonitor::~ZendrelMonitor() = default;

IDataBase* ZendrelMonitor::Database() const { return ::GetDataBase(this); }

// Goes through the item's IID_ISCRIPT interface, so an item without one has no record. The
// notification walks use the empty answer to skip such items.
InterfacePtr<IZendrelData> ZendrelMonitor::QueryRecord(IDataBase* db, UID item) {
  if (!db || item == kInvalidUID) return InterfacePtr<IZendrelData>();
  InterfacePtr<IPMUnknown> script(db, item, IID_ISCRIPT);
  if (!script) return InterfacePtr<IZendrelData>();
  return InterfacePtr<IZendrelData>(script.get(), IID_IZENDRELDATA);
}

// Valid means that the UID exists in the database; live, below, also asks that the repository has
// it registered. Scheduling and running need live items, while registering a pending item can ask
// only for a valid one.
bool16 ZendrelMonitor::IsValid(IDataBase* db, UID item) const {
  return db && item != kInvalidUID && db->IsValidUID(item);
}

bool16 ZendrelMonitor::IsLive(IDataBase* db, UID item) const { return IsValid(db, item) && IsItemRegistered(item); }

// The same rule as IsLive, with the repository looked up once by the caller. Both pointers are
// captured raw, so the function must not outlive the caller's InterfacePtr. With either one nil,
// no item is live.
ZendrelEventQueue::IsLive ZendrelMonitor::LivenessIn(IDataBase* db, const IZendrelRepository* repository) {
  return [db, repository](UID item) {
    return db && repository && item != kInvalidUID && db->IsValidUID(item) && repository->IsItemRegistered(item);
  };
}

// ---- queue -------------------------------------------------------------

int32 ZendrelMonitor::ScheduledEventLocation(const UID& target, const UID& source, int32 eventID,
                                             const WideString& suffix) const {
  return fQueue.Location(target, source, eventID, suffix);
}

const K2Vector<InterfacePtr<IZendrelEventData>>& ZendrelMonitor::GetScheduledEvents() const { return fQueue.Entries(); }

bool16 ZendrelMonitor::IsEventScheduled(const UID& target, const UID& source, int32 eventID,
                                        const WideString& suffix) const {
  // FindEqual answers a handle, and 0 stands for no such entry.
  return fQueue.FindEqual(target, source, eventID, suffix) != 0;
}

// Queues one event for one target. The checks run in order: target live, event ID allowed by the
// handler, source live, code known, code named by the filter, source tag matching. A refusal is
// not reported to the caller; the last two leave a trace line when tracing is on.
void ZendrelMonitor::ScheduleEvent(const UID& target, const UID& source, int32 eventID, const WideString& suffix,
                                   uint32 delayMs, int32 priority) {
  if (fSchedulerClosed || priority < 0) return;
  IDataBase* db = Database();
  // The repository is asked once for every liveness check of this call.
  InterfacePtr<IZendrelRepository> repository(this, IID_IZENDRELREPOSITORY);
  const ZendrelEventQueue::IsLive isLive = LivenessIn(db, repository.get());
  if (!isLive(target)) return;
  InterfacePtr<IZendrelScriptHandler> handler = QueryHandler(db, target);
  if (!handler || !handler->EventIsAllowed(eventID)) return;
  // An item's own event names it twice: it is looked up once.
  const bool sameItem = source == target;
  if (!sameItem && !isLive(source)) return;

  IZendrelEventIDCodeTranslator* translator = handler->GetTranslator();
  if (!translator) return;
  // An ID the translator has no code for comes back empty and is dropped here, before the suffix
  // could make the code look filled.
  WideString code = translator->TranslateEventIDToCode(eventID);
  if (code.empty()) return;
  code.Append(suffix);

  InterfacePtr<IZendrelData> targetRecord = QueryRecord(db, target);
  if (!targetRecord) return;
  InterfacePtr<IZendrelUtilities> utils(UtilsBoss::QueryUtils<IZendrelUtilities>());
  if (!utils) return;
  // The whole code, suffix included, has to be named by the filter.
  WideString argument;
  // On a match, argument receives the tag pattern the filter gives for this event. An empty
  // pattern or the match-all wildcard lets any source through.
  if (!utils->WildCardEventFilterMatch(targetRecord->GetEventFilter(), code, &argument, 0)) {
    if (HostTrace::IsOn())
      TraceEvent("refuse", db, target, code, FromSource(db, target, source) + ": not in its event filter");
    return;
  }

  InterfacePtr<IZendrelData> sourceRecord = sameItem ? targetRecord : QueryRecord(db, source);
  if (!sourceRecord) return;
  // A tag pattern in parentheses restricts the event to sources it matches.
  if (!argument.empty() && argument != utils->GetWildCardMatchAll() &&
      !utils->WildCardListMatch(argument, sourceRecord->GetScriptTag())) {
    if (HostTrace::IsOn())
      TraceEvent("refuse", db, target, code,
                 FromSource(db, target, source) + ": the source is outside the tag pattern (" +
                     argument.GetUTF8String() + ")");
    return;
  }

  // The delay counts from this call; a delay of 0 makes the entry due at the current time.
  const GlobalTime due = GlobalTime::CurrentTime() + GlobalTime::MillisecondsToTicks(uint64(delayMs));
  const bool16 grouped = targetRecord->GetGroupedEvents();
  // A target with grouped events is looked up without its source, so a new source can join an
  // entry that is already waiting. Otherwise the source is part of the key, and events from A and
  // from B are looked up separately.
  const ZendrelEventQueue::Handle seq = fQueue.FindEqual(target, grouped ? kInvalidUID : source, eventID, suffix);
  if (!seq) {
    InterfacePtr<IZendrelEventData> entry(
        static_cast<IZendrelEventData*>(CreateObject(kZendrelEventDataBoss, IID_IZENDRELEVENTDATA)));
    if (!entry) return;
    entry->SetTargetUID(target);
    // The entry starts with one source but holds a list, which lets a single script run answer for
    // several sources after merges.
    entry->SetSourceUIDList(UIDList(db, source));
    entry->SetEventID(eventID);
    entry->SetEventCodeSuffix(suffix);
    entry->SetPriority(priority);
    entry->SetScheduledOnOrAfter(due);
    entry->SetScheduledCount(1);
    // The queue takes over the pointer, so entry must not be used after this line; the trace below
    // uses the local values.
    fQueue.Append(std::move(entry));
    if (HostTrace::IsOn())
      TraceEvent("schedule", db, target, code,
                 FromSource(db, target, source) + " due in " + std::to_string(delayMs) + " ms, priority " +
                     std::to_string(priority));
    return;
  }
  fQueue.Merge(seq, source, due, priority);
  if (HostTrace::IsOn())
    TraceEvent("merge", db, target, code,
               FromSource(db, target, source) + " into the queued entry, due in " + std::to_string(delayMs) + " ms");
}

// One change to an item becomes several addresses: the item gets eventID with itself as source,
// and its observers get the partner event with the item as source. For item A watched by B, that
// is (A, A, eventID) and (B, A, partner).
void ZendrelMonitor::ScheduleItemEvent(const UID& item, int32 eventID, const WideString& suffix, uint32 delayMs,
                                       int32 priority) {
  // An item added a moment ago may still be pending; without this step ScheduleEvent would find it
  // unregistered and drop its event.
  ProcessPendingPageItems();
  IDataBase* db = Database();
  if (!IsValid(db, item)) return;
  InterfacePtr<IZendrelData> record = QueryRecord(db, item);
  if (!record) return;
  InterfacePtr<IZendrelScriptHandler> handler(record.get(), IID_IZENDRELSCRIPTHANDLER);
  InterfacePtr<IZendrelRepository> repository(this, IID_IZENDRELREPOSITORY);
  if (!handler || !repository) return;

  const WideString tag = record->GetScriptTag();
  // ScheduleEvent makes the same test but returns without a trace line; asking here lets the
  // refusal be traced.
  if (handler->EventIsAllowed(eventID))
    ScheduleEvent(item, item, eventID, suffix, delayMs, priority);
  else if (HostTrace::IsOn())
    TraceRefusedByFilter(db, handler.get(), item, item, eventID, suffix);
  const int32 partner = SubjectPartnerEventID(eventID);
  // An item without a tag can matter only to observers that match the empty tag, so the observer
  // walk is skipped when none of them wants the partner event.
  if (tag.empty() && !repository->HasMatchEmptyScriptTagObserver(partner)) return;
  // A copy: scheduling may run nothing, but the repository's list must not
  // change under the walk whatever the handlers do.
  const UIDList observers = repository->GetObservers(item);
  for (UID observer : observers) {
    InterfacePtr<IZendrelScriptHandler> observerHandler = QueryHandler(db, observer);
    if (observerHandler && observerHandler->EventIsAllowed(partner))
      ScheduleEvent(observer, item, partner, suffix, delayMs, priority);
    else if (observerHandler && HostTrace::IsOn())
      TraceRefusedByFilter(db, observerHandler.get(), observer, item, partner, suffix);
  }
}

// Runs one pass over the queue if nothing stands in the way. A nonzero force lifts the transaction
// check and is passed on to the queue's choice of entries; the other conditions hold for forced
// passes too.
void ZendrelMonitor::ProcessScheduledEvents(int16 force) {
  if (fScriptedPluginsState == 0) return;
  IDataBase* db = Database();
  if (!db) return;
  // Done before the remaining checks, so pending items are registered even when the pass itself
  // cannot start.
  ProcessPendingPageItems();
  // While a script handler is registered as running, no new pass starts, not even a forced one.
  // What the script schedules stays queued.
  if (fActiveScriptEventHandlers.size() != 0) return;
  if (fQueue.Empty()) return;
  if (fTransactionLevel > 0 && !force) return;
  ISession* session = GetExecutionContextSession();
  if (!session) return;
  InterfacePtr<IApplication> application(session->QueryApplication());
  if (!application) return;
  // Nothing runs under a modal dialog; an application without a dialog
  // manager has no modal state to wait for.
  InterfacePtr<IDialogMgr> dialogs(application.get(), IID_IDIALOGMANAGER);
  if (dialogs && dialogs->IsModalDialogOpen()) return;
  InterfacePtr<IZendrelSessionMonitor> sessionMonitor = ZendrelNeighbours::QuerySessionMonitor();
  if (!sessionMonitor) return;

  // From here to the end of the method there must be no early return. The start and end
  // notifications and the depth have to balance, or IsIdle would stay false and
  // DeleteScheduledEvents would go on marking entries instead of clearing them.
  sessionMonitor->NotifyStartProcessingScheduledEvents();
  fProcessingDepth += 1;
  // Read once, so due times are measured against the same instant throughout the pass, however
  // long the scripts take.
  const uint64 now = GlobalTime::CurrentTime().GetTicks();
  ICommandSequence* sequence = nil;
  int32 handled = 0;
  InterfacePtr<IZendrelRepository> repository(this, IID_IZENDRELREPOSITORY);
  const bool outermost = fProcessingDepth == 1;
  const ZendrelEventQueue::IsLive isLive = LivenessIn(db, repository.get());

  // The limit ends a pass in which scripts keep scheduling new events for each other; the
  // remaining entries wait for a later pass.
  while (handled < kMaxEventsPerPass) {
    const ZendrelEventQueue::Handle next = fQueue.NextToRun(force != 0, now, outermost, isLive);
    if (!next) break;
    // Held: the script may drop the entry from the queue while it runs.
    const InterfacePtr<IZendrelEventData> best = fQueue.Record(next);
    // The sequence is opened only once there is an entry to run, so a pass that finds nothing due
    // opens none. If the host gives no sequence, the scripts run without one.
    if (handled == 0 && outermost) {
      // Every script of the outermost pass runs inside one sequence, which
      // the host records as one undo step.
      sequence = CmdUtils::BeginCommandSequence();
      if (sequence) {
        sequence->SetUndoability(ICommand::kAutoUndoSequence);
        sequence->SetName(PMString(kZendrelHandleEventCmdStringKey));
      }
    }
    // Stale while its script runs, so that no nested pass picks or erases it.
    fQueue.BeginRun(next);
    HandleEvent(best);
    fQueue.EndRun(next);
    ++handled;
    // A script that opened a modal dialog stops the pass; the rest waits
    // until the dialog is closed.
    if (dialogs && dialogs->IsModalDialogOpen()) break;
  }

  if (sequence) CmdUtils::EndCommandSequence(sequence);
  fQueue.EndPass(outermost);
  sessionMonitor->NotifyEndProcessingScheduledEvents();
  // Lowered last, so whatever the end of the sequence or the end notification sets off still
  // counts as happening inside this pass.
  fProcessingDepth -= 1;
}

// Checks liveness again, because items can be deleted or unregistered between scheduling and
// running. An entry whose target or whole source list is gone runs no script.
void ZendrelMonitor::HandleEvent(InterfacePtr<IZendrelEventData> event) {
  if (!event) return;
  IDataBase* db = Database();
  if (!db) return;
  const UID target = event->GetTargetUID();
  InterfacePtr<IZendrelRepository> repository(this, IID_IZENDRELREPOSITORY);
  const ZendrelEventQueue::IsLive isLive = LivenessIn(db, repository.get());
  if (!isLive(target)) return;
  InterfacePtr<IZendrelScriptHandler> handler = QueryHandler(db, target);
  if (!handler) return;
  // A local copy, trimmed from the back so that a removal moves only entries already checked. With
  // sources 7, 9, 11 and 9 deleted, index 2 is kept, index 1 removed, index 0 kept, and the script
  // gets 7 and 11.
  UIDList sources = event->GetSourceUIDList();
  for (int32 i = sources.size() - 1; i >= 0; --i)
    if (sources[i] != target && !isLive(sources[i])) sources.Remove(i);  // the target was just checked
  if (sources.IsEmpty()) return;
  // Copies: the script may change or merge into the entry while it runs.
  const int32 eventID = event->GetEventID();
  const WideString suffix = event->GetEventCodeSuffix();
  handler->HandleEvent(eventID, sources, suffix);
}

// A pass still holds the handle of the entry it is running and uses it after the script returns,
// so the queue cannot simply be emptied under it.
void ZendrelMonitor::DeleteScheduledEvents() {
  // While a pass runs, entries are marked and the outermost pass erases them.
  if (fProcessingDepth <= 0)
    fQueue.Clear();
  else
    fQueue.MarkAllStale();
}

// ---- registry ----------------------------------------------------------

bool16 ZendrelMonitor::IsItemRegistered(const UID& item) const {
  InterfacePtr<IZendrelRepository> repository(this, IID_IZENDRELREPOSITORY);
  return repository && repository->IsItemRegistered(item);
}

// An item without a component ID is open to all callers. One with an ID is open only while the
// innermost running script belongs to the same component: with A pushed and then B, an item of B
// is allowed and an item of A is refused.
bool16 ZendrelMonitor::AccessAllowed(const UID& item) const {
  if (item == kInvalidUID) return kFalse;
  IDataBase* db = Database();
  if (!IsLive(db, item)) return kFalse;
  InterfacePtr<IZendrelData> record = QueryRecord(db, item);
  if (!record) return kFalse;
  const WideString& id = record->GetComponentID();
  if (id.empty()) return kTrue;
  if (fComponentIDStack.size() == 0) {
    if (HostTrace::IsOn())
      HostTrace::Line("refuse access to " + ZendrelHelper::DescribeItem(db, item) + " (component \"" +
                      id.GetUTF8String() + "\") outside any item script");
    return kFalse;
  }
  const WideString* innermost = fComponentIDStack[fComponentIDStack.size() - 1];
  if (innermost && *innermost == id) return kTrue;
  if (HostTrace::IsOn())
    HostTrace::Line("refuse access to " + ZendrelHelper::DescribeItem(db, item) + " (component \"" +
                    id.GetUTF8String() + "\") for a script of component \"" +
                    (innermost ? innermost->GetUTF8String() : std::string()) + "\"");
  return kFalse;
}

// Only remembers the item; registration comes with the next ProcessPendingPageItems. An item noted
// twice does no harm, since registered items are skipped there.
void ZendrelMonitor::AddPendingPageItem(const UID& item) {
  if (fPendingPageItems.GetDataBase() == nil) fPendingPageItems.SetDataBase(Database());
  fPendingPageItems.Append(item);
}

void ZendrelMonitor::ProcessPendingPageItems() {
  if (fPendingPageItems.IsEmpty()) return;
  const UIDList pending = fPendingPageItems;
  // Emptied before the walk, so a call that comes back here finds nothing to repeat, and items
  // noted during the walk are kept for the next round.
  fPendingPageItems.Clear();
  IDataBase* db = Database();
  if (!db) return;
  for (UID uid : pending) {
    // An item deleted while it was pending is passed over here.
    if (!IsValid(db, uid) || !QueryRecord(db, uid)) continue;
    if (!IsItemRegistered(uid)) ItemAdded(uid);
  }
}

void ZendrelMonitor::ItemAdded(const UID& item) {
  InterfacePtr<IZendrelRepository> repository(this, IID_IZENDRELREPOSITORY);
  if (!repository) return;
  // The repository has to know the item first, because ItemEventFilterChanged does nothing for an
  // unregistered item.
  repository->ItemAdded(item);
  ItemEventFilterChanged(item, kItemAdded);
}

void ZendrelMonitor::ItemDeleted(const UID& item) {
  InterfacePtr<IZendrelRepository> repository(this, IID_IZENDRELREPOSITORY);
  if (!repository) return;
  // The reverse of the order in ItemAdded: the item must still be registered when it is taken off
  // the idle and file-check lists. Only then does the repository forget it and the queue learn
  // that it is gone.
  ItemEventFilterChanged(item, kItemDeleted);
  repository->ItemDeleted(item);
  fQueue.NoteItemGone(item);
}

// Brings the idle and file-check lists, which ZendrelIdleTask walks, into line with the item's
// event filter.
void ZendrelMonitor::ItemEventFilterChanged(const UID& item, ItemChange change) {
  if (item == kInvalidUID) return;
  IDataBase* db = Database();
  if (!db || !IsItemRegistered(item)) return;
  // Stays empty for kItemDeleted, and an empty handler takes the item off both lists below.
  InterfacePtr<IZendrelScriptHandler> handler;
  if (change == kItemChanged || change == kItemAdded) {
    handler = QueryHandler(db, item);
    // Parsed before GetEventEnabled is asked, so the answers below reflect the changed filter and
    // not the previous one.
    if (handler) handler->ParseEventFilter();
  }
  if (fIdleProcessors.GetDataBase() == nil) fIdleProcessors.SetDataBase(db);
  if (fFileCheckers.GetDataBase() == nil) fFileCheckers.SetDataBase(db);
  if (handler && handler->GetEventEnabled(kEventIdle))
    AppendOnce(fIdleProcessors, item);
  else
    RemoveIfThere(fIdleProcessors, item);
  // Either event is enough: an item may watch its own file or those of its subjects, and the idle
  // task tells the two apart when it checks.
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
  fQueue.CheckAllAtNextWalk();
  IDataBase* db = Database();
  if (!db) return;
  for (UID uid : db->GetAllUIDs())
    if (QueryRecord(db, uid) && IsItemRegistered(uid)) ItemEventFilterChanged(uid, kItemChanged);
}

// Counts open transactions, starting with an outermost one. A begin seen at database level 2 is
// ignored; the next at level 1 sets the count to 1, a nested one makes it 2, and the two ends
// bring it back to 0.
void ZendrelMonitor::NotifyBeginTransaction() {
  if (fTransactionTracking) {
    fTransactionLevel += 1;
    return;
  }
  IDataBase* db = Database();
  if (!db) return;
  // Observing began inside a transaction: wait for the next outermost one.
  if (db->GetTransactionLevel() > 1) return;
  // Stays set from now on, so later begins are counted without asking the database.
  fTransactionTracking = 1;
  fTransactionLevel += 1;
}

void ZendrelMonitor::NotifyEndTransaction() {
  // The end of a transaction whose begin was not counted; without this check the level would fall
  // below zero.
  if (fTransactionLevel == 0) return;
  fTransactionLevel -= 1;
  if (fTransactionLevel <= 0) ProcessPendingPageItems();
}

// ---- notifications -----------------------------------------------------

template <class Fn>
void ZendrelMonitor::ForEachNotifiedItem(const UIDList& items, bool registeredOnly, bool needsRepository, Fn&& fn) {
  // Registers items added just before, which the registeredOnly test below would otherwise skip.
  ProcessPendingPageItems();
  IDataBase* db = Database();
  if (!db) return;
  InterfacePtr<IZendrelRepository> repository(this, IID_IZENDRELREPOSITORY);
  if (needsRepository && !repository) return;
  // Copied: what is done for one item may change the notifying command's list.
  const UIDList list = items;
  for (UID uid : list) {
    // Tested item by item as the walk goes on, because fn may run scripts that delete or
    // unregister items further down the list.
    if (!IsValid(db, uid) || !QueryRecord(db, uid) || (registeredOnly && !IsItemRegistered(uid))) continue;
    // The repository may be nil here unless needsRepository was set, so a callback that uses it
    // must ask for it.
    fn(uid, repository.get());
  }
}

void ZendrelMonitor::NotifyPageItemsAdded(const UIDList& items) {
  ForEachNotifiedItem(items, true, false, [this](UID uid, IZendrelRepository*) {
    // Created is scheduled ahead of scriptTagChanged. The second event also tells observers that
    // an item with this tag has appeared.
    ScheduleItemEvent(uid, kEventCreated, WideString(), 0, kDefaultEventPriority);
    ScheduleItemEvent(uid, kEventScriptTagChanged, WideString(), 0, kDefaultEventPriority);
  });
}

void ZendrelMonitor::NotifyPageItemsEventFilterChanged(const UIDList& items) {
  ForEachNotifiedItem(items, true, false,
                      [this](UID uid, IZendrelRepository*) { ItemEventFilterChanged(uid, kItemChanged); });
}

void ZendrelMonitor::NotifyPageItemsScriptTagChanged(const UIDList& items, int16 fireEvents) {
  ForEachNotifiedItem(items, false, true, [this, fireEvents](UID uid, IZendrelRepository* repository) {
    // Comes before the event, since ScheduleItemEvent asks the repository for the item's observers
    // and these have to fit the new tag. With fireEvents 0 only the repository is updated.
    repository->ItemScriptTagChanged(uid, kItemChanged);
    if (fireEvents) ScheduleItemEvent(uid, kEventScriptTagChanged, WideString(), 0, kDefaultEventPriority);
  });
}

void ZendrelMonitor::NotifyPageItemsSubjectScriptTagExpressionChanged(const UIDList& items) {
  ForEachNotifiedItem(items, false, true, [](UID uid, IZendrelRepository* repository) {
    repository->ItemSubjectScriptTagExpressionChanged(uid, kItemChanged);
  });
}

void ZendrelMonitor::NotifyPageItemsWillDelete(const UIDList& items) {
  // Each item's "delete" runs while it still exists, before the next item
  // is looked at; the pass runs inside the deleting command.
  ForEachNotifiedItem(items, true, false, [this](UID uid, IZendrelRepository*) {
    ScheduleItemEvent(uid, kEventDelete, WideString(), 0, kDefaultEventPriority);
    // Forced, because an ordinary pass would be put off while a transaction is open, and by then
    // the item would no longer exist.
    ProcessScheduledEvents(1);
  });
}

void ZendrelMonitor::NotifySelectionEvent(const UID& item, int16 selected) {
  ProcessPendingPageItems();
  IDataBase* db = Database();
  if (!IsValid(db, item) || !QueryRecord(db, item)) return;
  // Registration is not tested here; ScheduleEvent drops the event if the item is not live.
  ScheduleItemEvent(item, selected ? kEventSelected : kEventDeselected, WideString(), 0, kDefaultEventPriority);
}

// ---- broadcasts and loading --------------------------------------------

void ZendrelMonitor::BroadcastEventID(int32 eventID, const WideString& suffix) {
  InterfacePtr<IZendrelRepository> repository(this, IID_IZENDRELREPOSITORY);
  if (repository) repository->BroadcastEventID(eventID, suffix);
}

void ZendrelMonitor::BroadcastCloseEvent() {
  if (fCloseEventSent) return;
  // Set before the broadcast, so a second close request that arrives during it sends nothing.
  fCloseEventSent = 1;
  BroadcastEventID(kEventDocClose, WideString());
}

void ZendrelMonitor::BroadcastSavedEvent(int16) { BroadcastEventID(kEventDocSaved, WideString()); }

void ZendrelMonitor::BroadcastSaveEvent(int16) { BroadcastEventID(kEventDocSave, WideString()); }

void ZendrelMonitor::BroadcastToFrontEvent(int16 toFront) {
  BroadcastEventID(toFront ? kEventDocSelected : kEventDocDeselected, WideString());
}

// Answers true only when the load command ran and succeeded. False can also mean that loading was
// already started, that there is no plug-ins folder or that the command could not be set up.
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
      // Set before the command is processed, so a command that ran and failed does not lead to a
      // second docLoaded broadcast below.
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
  // Before loading, passes do not run, so entries already queued do not count as work to wait for.
  if (fScriptedPluginsState == 0) return kTrue;
  return fScriptedPluginsState == 1 && fProcessingDepth == 0 && fActiveScriptEventHandlers.size() == 0 &&
         fQueue.Empty();
}

// ---- run stacks --------------------------------------------------------

void ZendrelMonitor::PushComponentID(const WideString* componentID) { fComponentIDStack.push_back(componentID); }

// Removes the innermost entry whatever ID is passed, so pushes and pops must nest strictly. The
// stack holds only pointers: a pushed string has to live until its pop.
void ZendrelMonitor::PopComponentID(const WideString*) {
  if (fComponentIDStack.size() > 0) fComponentIDStack.erase(fComponentIDStack.size() - 1);
}

void ZendrelMonitor::RegisterScriptEventHandler(const UID& target, const WideString& eventCode, const UIDList& sources,
                                                const ScriptData& eventData) {
  // While this list holds a record, ProcessScheduledEvents starts no pass and IsIdle answers false
  // once the plug-ins are loaded.
  fActiveScriptEventHandlers.push_back(ScriptEventHandlerRecord(target, PMString(eventCode), sources, eventData));
  InterfacePtr<IZendrelSessionMonitor> sessionMonitor = ZendrelNeighbours::QuerySessionMonitor();
  if (sessionMonitor) sessionMonitor->NotifyStartScriptHandler();
}

// Ignores its arguments and drops the latest record, so handlers must end in the reverse order of
// their start. The session monitor is told first, so the record is still listed during both the
// start and the end notification.
void ZendrelMonitor::UnregisterScriptEventHandler(const UID&, const WideString&, const UIDList&, const ScriptData&) {
  InterfacePtr<IZendrelSessionMonitor> sessionMonitor = ZendrelNeighbours::QuerySessionMonitor();
  if (sessionMonitor) sessionMonitor->NotifyEndScriptHandler();
  if (fActiveScriptEventHandlers.size() > 0) fActiveScriptEventHandlers.erase(fActiveScriptEventHandlers.size() - 1);
}
