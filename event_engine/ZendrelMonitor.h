// ZendrelMonitor: the event engine of one document, on the document boss. It
// decides what enters the document's event queue (each target's event filter
// and tag pattern, the scheduler's state), runs the queue in passes (held
// back inside transactions and under a modal dialog, one undo step per
// outermost pass), keeps the registration of the document's scripted items,
// the transaction nesting, and the two stacks of running scripts and their
// component IDs. The queue itself, its order, merging and picking, is a
// ZendrelEventQueue; the monitor is the only one that changes it.
//
// Only the host's main thread enters it. Re-entrance is normal: a script run
// from a pass calls back into the monitor; nested passes do nothing while a
// script of the document runs, and only the outermost pass erases entries it
// marked stale.
#pragma once

#include "CPMUnknown.h"
#include "IZendrelMonitor.h"
#include "ZendrelEventQueue.h"
#include "ZendrelLinkage.h"

class IDataBase;
class IZendrelData;
class IZendrelRepository;

class ZENDREL_LOCAL ZendrelMonitor : public CPMUnknown<IZendrelMonitor> {
 public:
  // A pass hands at most this many entries to their scripts; what is left
  // stays queued for the next pass. Two scripts that keep scheduling events
  // for each other would otherwise keep a forced pass running for ever.
  static constexpr int32 kMaxEventsPerPass = 10000;

  explicit ZendrelMonitor(IPMUnknown* boss);
  ~ZendrelMonitor() override;

  bool16 AccessAllowed(const UID& item) const override;
  void AddPendingPageItem(const UID& item) override;
  void BroadcastCloseEvent() override;
  void BroadcastEventID(int32 eventID, const WideString& suffix) override;
  void BroadcastSavedEvent(int16 saveAs) override;
  void BroadcastSaveEvent(int16 saveAs) override;
  void BroadcastToFrontEvent(int16 toFront) override;
  void CloseScheduler() override { fSchedulerClosed = 1; }
  void DeleteScheduledEvents() override;
  bool16 ScriptedPluginsLoaded() const override { return fScriptedPluginsState == 1; }
  const K2Vector<ScriptEventHandlerRecord>& GetActiveScriptEventHandlers() const override {
    return fActiveScriptEventHandlers;
  }
  int16 GetExpectAfterOpen() const override { return fExpectAfterOpen; }
  int16 GetExpectBeforeClose() const override { return fExpectBeforeClose; }
  const UIDList& GetFileCheckers() const override { return fFileCheckers; }
  const UIDList& GetIdleProcessors() const override { return fIdleProcessors; }
  int16 GetIdleTaskActive() const override { return fIdleTaskActive; }
  bool16 GetInsideCommand() const override { return fTransactionLevel > 0; }
  int32 GetTransactionLevel() const override { return fTransactionLevel; }
  void HandleEvent(InterfacePtr<IZendrelEventData> event) override;
  bool16 IsEventScheduled(const UID& target, const UID& source, int32 eventID, const WideString& suffix) const override;
  bool16 IsIdle() const override;
  bool16 IsItemRegistered(const UID& item) const override;
  bool16 IsProcessingScheduledEvents() const override { return fProcessingDepth > 0; }
  void ItemAdded(const UID& item) override;
  void ItemDeleted(const UID& item) override;
  void ItemEventFilterChanged(const UID& item, ItemChange change) override;
  bool16 LoadScriptedPlugins() override;
  bool16 NoScheduledEvents() const override { return fQueue.Empty(); }
  void NotifyBeginTransaction() override;
  void NotifyEndTransaction() override;
  void NotifyPageItemsScriptTagChanged(const UIDList& items, int16 fireEvents) override;
  void NotifyPageItemsAdded(const UIDList& items) override;
  void NotifyPageItemsEventFilterChanged(const UIDList& items) override;
  void NotifyPageItemsWillDelete(const UIDList& items) override;
  void NotifyPageItemsSubjectScriptTagExpressionChanged(const UIDList& items) override;
  void NotifySelectionEvent(const UID& item, int16 selected) override;
  void OpenScheduler() override { fSchedulerClosed = 0; }
  void PopComponentID(const WideString* componentID) override;
  void ProcessPendingPageItems() override;
  void ProcessScheduledEvents(int16 force) override;
  void PushComponentID(const WideString* componentID) override;
  void RebuildTables() override;
  void RegisterScriptEventHandler(const UID& target, const WideString& eventCode, const UIDList& sources,
                                  const ScriptData& eventData) override;
  void ScheduleEvent(const UID& target, const UID& source, int32 eventID, const WideString& suffix, uint32 delayMs,
                     int32 priority) override;
  void ScheduleItemEvent(const UID& item, int32 eventID, const WideString& suffix, uint32 delayMs,
                         int32 priority) override;
  void SetExpectAfterOpen(int16 expect) override { fExpectAfterOpen = expect; }
  void SetExpectBeforeClose(int16 expect) override { fExpectBeforeClose = expect; }
  void SetIdleTaskActive(int16 active) override { fIdleTaskActive = active; }
  void UnregisterScriptEventHandler(const UID& target, const WideString& eventCode, const UIDList& sources,
                                    const ScriptData& eventData) override;

  // The position of the first entry equal to the arguments (a kInvalidUID
  // source matches any source list), else -1. Stale entries count. Counting
  // the position walks the queue: for diagnostics; scheduling uses the index.
  int32 ScheduledEventLocation(const UID& target, const UID& source, int32 eventID, const WideString& suffix) const;
  // The queue in scheduling order, read only (diagnostics and tests). The
  // list is a snapshot, valid until the queue next changes.
  const K2Vector<InterfacePtr<IZendrelEventData>>& GetScheduledEvents() const;

 private:
  IDataBase* Database() const;
  // The item's script record (its IScript asked for the record), or nil.
  static InterfacePtr<IZendrelData> QueryRecord(IDataBase* db, UID item);
  bool16 IsValid(IDataBase* db, UID item) const;
  // Registered and reported valid by the database.
  bool16 IsLive(IDataBase* db, UID item) const;
  // The walk the item notifications share: pending items are taken in
  // first; then each item of the list that is valid and carries a record
  // (and, with `registeredOnly`, is registered) is handed to `fn` with the
  // repository, which must be there when `needsRepository`.
  template <class Fn>
  void ForEachNotifiedItem(const UIDList& items, bool registeredOnly, bool needsRepository, Fn&& fn);
  // What the queue asks of an item: valid in the database and registered
  // with the repository.
  static ZendrelEventQueue::IsLive LivenessIn(IDataBase* db, const IZendrelRepository* repository);

  K2Vector<ScriptEventHandlerRecord> fActiveScriptEventHandlers;
  UIDList fIdleProcessors;
  UIDList fFileCheckers;
  int32 fProcessingDepth = 0;
  ZendrelEventQueue fQueue;
  int16 fExpectAfterOpen = 1;
  int16 fExpectBeforeClose = 0;
  int16 fIdleTaskActive = 0;
  int16 fSchedulerClosed = 0;
  K2Vector<const WideString*> fComponentIDStack;
  UIDList fPendingPageItems;
  int32 fTransactionLevel = 0;
  int16 fTransactionTracking = 0;
  int32 fScriptedPluginsState = 0;
  int16 fCloseEventSent = 0;
};
