#include "ZendrelMonitor.h"

#include "CmdUtils.h"
#include "CreateObject.h"
#include "GlobalTime.h"
#include "HostIDs.h"
#include "IApplication.h"
#include "ICommand.h"
#include "ICommandFileData.h"
#include "ICommandSequence.h"
#include "IDFile.h"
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
#include "ZendrelFactoryList.h"
#include "ZendrelID.h"

#if __has_include("ZendrelScriptedPluginCollectionHelper.h")
#include "ZendrelScriptedPluginCollectionHelper.h"
#define ZENDREL_MONITOR_HAS_PLUGINS_FOLDER 1
#else
#define ZENDREL_MONITOR_HAS_PLUGINS_FOLDER 0
#endif

ZENDREL_REGISTER_FACTORY(ZendrelMonitor, kZendrelMonitorImpl, kPlain);

namespace {

// Event IDs the monitor sends itself.
constexpr int32 kEventSelected = 6;
constexpr int32 kEventDeselected = 8;
constexpr int32 kEventCreated = 10;
constexpr int32 kEventDelete = 12;
constexpr int32 kEventDocLoaded = 14;
constexpr int32 kEventDocSave = 15;
constexpr int32 kEventScriptTagChanged = 16;
constexpr int32 kEventDocClose = 18;
constexpr int32 kEventDocSelected = 21;
constexpr int32 kEventDocDeselected = 22;
constexpr int32 kEventDocSaved = 23;
constexpr int32 kEventIdle = 5;
constexpr int32 kEventFileChanged = 19;
constexpr int32 kEventSubjectFileChanged = 20;
constexpr int32 kDefaultPriority = 1000;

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

// ---- queue -------------------------------------------------------------

int32 ZendrelMonitor::ScheduledEventLocation(const UID& target, const UID& source, int32 eventID,
                                             const WideString& suffix) const {
  for (int32 i = 0; i < fScheduledEvents.size(); ++i) {
    const IZendrelEventData* e = fScheduledEvents[i].get();
    if (e->GetTargetUID() == target && e->GetEventID() == eventID && e->GetEventCodeSuffix() == suffix &&
        (source == kInvalidUID || e->GetSourceUIDList().Contains(source)))
      return i;
  }
  return -1;
}

bool16 ZendrelMonitor::IsEventScheduled(const UID& target, const UID& source, int32 eventID,
                                        const WideString& suffix) const {
  return ScheduledEventLocation(target, source, eventID, suffix) != -1;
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
  const int32 at = ScheduledEventLocation(target, grouped ? kInvalidUID : source, eventID, suffix);
  if (at == -1) {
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
    fScheduledEvents.push_back(std::move(entry));
    return;
  }
  // A merge only ever delays the entry and raises its priority.
  IZendrelEventData* entry = fScheduledEvents[at].get();
  entry->AddSourceUID(source);
  if (due.GetTicks() >= entry->GetScheduledOnOrAfter().GetTicks()) entry->SetScheduledOnOrAfter(due);
  if (priority > entry->GetPriority()) entry->SetPriority(priority);
  entry->IncrementScheduledCount();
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
  const int32 partner = eventID + 1;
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

void ZendrelMonitor::EraseEntry(const IZendrelEventData* entry) {
  for (int32 i = 0; i < fScheduledEvents.size(); ++i) {
    if (fScheduledEvents[i].get() == entry) {
      fScheduledEvents.erase(i);
      return;
    }
  }
}

void ZendrelMonitor::ProcessScheduledEvents(int16 force) {
  if (fScriptedPluginsState == 0) return;
  IDataBase* db = Database();
  if (!db) return;
  ProcessPendingPageItems();
  if (fActiveScriptEventHandlers.size() != 0) return;
  if (fScheduledEvents.size() == 0) return;
  if (fTransactionLevel > 0 && !force) return;
  ISession* session = GetExecutionContextSession();
  if (!session) return;
  InterfacePtr<IApplication> application(session->QueryApplication());
  if (!application) return;
  // The host's application carries no dialog manager with a modal-state
  // query, so the modal test is skipped, as for any application without one.
  InterfacePtr<IZendrelSessionMonitor> sessionMonitor = QuerySessionMonitor();
  if (!sessionMonitor) return;

  sessionMonitor->NotifyStartProcessingScheduledEvents();
  fProcessingDepth += 1;
  const GlobalTime now = GlobalTime::CurrentTime();
  ICommandSequence* sequence = nil;
  int32 handled = 0;
  // Every pick checks every entry; the repository is looked up once.
  InterfacePtr<IZendrelRepository> repository(this, IID_IZENDRELREPOSITORY);
  auto live = [db, &repository](UID uid) {
    return uid != kInvalidUID && db->IsValidUID(uid) && repository && repository->IsItemRegistered(uid);
  };

  while (handled < kMaxEventsPerPass) {
    InterfacePtr<IZendrelEventData> best;
    int32 bestPriority = -1;
    int32 i = 0;
    while (i < fScheduledEvents.size()) {
      IZendrelEventData* entry = fScheduledEvents[i].get();
      if (entry->GetStale()) {
        if (fProcessingDepth == 1)
          fScheduledEvents.erase(i);
        else
          ++i;
        continue;
      }
      if (!live(entry->GetTargetUID())) {
        fScheduledEvents.erase(i);
        continue;
      }
      const UIDList& sources = entry->GetSourceUIDList();
      int32 firstGone = 0;
      while (firstGone < sources.size() && live(sources[firstGone])) ++firstGone;
      if (firstGone < sources.size()) {
        // Only a list that lost a source is copied, keeping the order.
        UIDList kept(sources.GetDataBase());
        for (int32 k = 0; k < sources.size(); ++k)
          if (k < firstGone || (k > firstGone && live(sources[k]))) kept.Append(sources[k]);
        if (kept.IsEmpty()) {
          fScheduledEvents.erase(i);
          continue;
        }
        entry->SetSourceUIDList(kept);
      }
      const bool due = force || now.GetTicks() >= entry->GetScheduledOnOrAfter().GetTicks();
      if (due && entry->GetPriority() > bestPriority) {
        best = fScheduledEvents[i];
        bestPriority = entry->GetPriority();
      }
      ++i;
    }
    if (!best) break;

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
    best->SetStale(1);
    HandleEvent(best);
    EraseEntry(best.get());
    ++handled;
  }

  if (sequence) CmdUtils::EndCommandSequence(sequence);
  if (fProcessingDepth == 1) {
    for (int32 i = fScheduledEvents.size() - 1; i >= 0; --i)
      if (fScheduledEvents[i]->GetStale()) fScheduledEvents.erase(i);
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
    fScheduledEvents.clear();
    return;
  }
  // A pass is walking the queue: mark, and let the outermost pass erase.
  for (const InterfacePtr<IZendrelEventData>& entry : fScheduledEvents) entry->SetStale(1);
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
    ScheduleItemEvent(uid, kEventCreated, WideString(), 0, kDefaultPriority);
    ScheduleItemEvent(uid, kEventScriptTagChanged, WideString(), 0, kDefaultPriority);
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
    if (fireEvents) ScheduleItemEvent(uid, kEventScriptTagChanged, WideString(), 0, kDefaultPriority);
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
    ScheduleItemEvent(uid, kEventDelete, WideString(), 0, kDefaultPriority);
    ProcessScheduledEvents(1);
  }
}

void ZendrelMonitor::NotifySelectionEvent(const UID& item, int16 selected) {
  ProcessPendingPageItems();
  IDataBase* db = Database();
  if (!IsValid(db, item) || !QueryRecord(db, item)) return;
  ScheduleItemEvent(item, selected ? kEventSelected : kEventDeselected, WideString(), 0, kDefaultPriority);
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
#if ZENDREL_MONITOR_HAS_PLUGINS_FOLDER
  const bool16 haveFolder = ZendrelScriptedPluginCollectionHelper::GetPluginsFolder(folder) == 0;
#else
  const bool16 haveFolder = kFalse;
#endif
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
         fScheduledEvents.size() == 0;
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
