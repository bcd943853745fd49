// IZendrelMonitor: the event engine of one document: its queue of scheduled
// events and their processing, the registration of its scripted items, the
// transaction and command nesting it watches, the stack of running item
// scripts and component IDs, and the document-wide broadcasts. Lives on the
// document boss.
#pragma once

#include "IPMUnknown.h"
#include "IZendrelEventData.h"
#include "InterfacePtr.h"
#include "K2Vector.h"
#include "ScriptData.h"
#include "UIDList.h"
#include "WideString.h"
#include "ZendrelEvents.h"
#include "ZendrelID.h"
#include "ZendrelTypes.h"

// All methods are pure virtual and called through the vtable, so their order is a binary contract:
// after adding, removing or reordering one, rebuild every caller. A UID carries no database, so
// UID arguments must belong to this monitor's document.
class IZendrelMonitor : public IPMUnknown {
 public:
  enum { kDefaultIID = IID_IZENDRELMONITOR.Get() };

  virtual bool16 AccessAllowed(const UID& item) const = 0;
  virtual void AddPendingPageItem(const UID& item) = 0;
  virtual void BroadcastCloseEvent() = 0;
  virtual void BroadcastEventID(int32 eventID, const WideString& suffix) = 0;
  virtual void BroadcastSavedEvent(int16 saveAs) = 0;
  virtual void BroadcastSaveEvent(int16 saveAs) = 0;
  virtual void BroadcastToFrontEvent(int16 toFront) = 0;
  virtual void CloseScheduler() = 0;
  virtual void DeleteScheduledEvents() = 0;
  virtual bool16 ScriptedPluginsLoaded() const = 0;
  // Answers a reference, not a copy. A loop that can reach RegisterScriptEventHandler or
  // UnregisterScriptEventHandler, for instance by running a script, needs its own copy.
  virtual const K2Vector<ScriptEventHandlerRecord>& GetActiveScriptEventHandlers() const = 0;
  virtual int16 GetExpectAfterOpen() const = 0;
  virtual int16 GetExpectBeforeClose() const = 0;
  virtual const UIDList& GetFileCheckers() const = 0;
  virtual const UIDList& GetIdleProcessors() const = 0;
  virtual int16 GetIdleTaskActive() const = 0;
  virtual bool16 GetInsideCommand() const = 0;
  virtual int32 GetTransactionLevel() const = 0;
  // Passing the InterfacePtr by value gives the call its own reference, so the event record
  // outlives any release elsewhere until the call returns.
  virtual void HandleEvent(InterfacePtr<IZendrelEventData> event) = 0;
  // Delay and priority are not part of the question: an event queued with delay 500 cannot be told
  // from one queued with 0.
  virtual bool16 IsEventScheduled(const UID& target, const UID& source, int32 eventID,
                                  const WideString& suffix) const = 0;
  virtual bool16 IsIdle() const = 0;
  virtual bool16 IsItemRegistered(const UID& item) const = 0;
  virtual bool16 IsProcessingScheduledEvents() const = 0;
  virtual void ItemAdded(const UID& item) = 0;
  virtual void ItemDeleted(const UID& item) = 0;
  virtual void ItemEventFilterChanged(const UID& item, ItemChange change) = 0;
  virtual bool16 LoadScriptedPlugins() = 0;
  virtual bool16 NoScheduledEvents() const = 0;
  // Needs its matching NotifyEndTransaction on error paths too, because GetTransactionLevel
  // answers a depth, not a yes or no.
  virtual void NotifyBeginTransaction() = 0;
  virtual void NotifyEndTransaction() = 0;
  virtual void NotifyPageItemsScriptTagChanged(const UIDList& items, int16 fireEvents) = 0;
  virtual void NotifyPageItemsAdded(const UIDList& items) = 0;
  virtual void NotifyPageItemsEventFilterChanged(const UIDList& items) = 0;
  virtual void NotifyPageItemsWillDelete(const UIDList& items) = 0;
  virtual void NotifyPageItemsSubjectScriptTagExpressionChanged(const UIDList& items) = 0;
  virtual void NotifySelectionEvent(const UID& item, int16 selected) = 0;
  virtual void OpenScheduler() = 0;
  virtual void PopComponentID(const WideString* componentID) = 0;
  virtual void ProcessPendingPageItems() = 0;
  virtual void ProcessScheduledEvents(int16 force) = 0;
  // Pushes and pops must nest, so an early exit in between still has to pop. Keep the string alive
  // until then, since a pointer parameter promises no copy.
  virtual void PushComponentID(const WideString* componentID) = 0;
  virtual void RebuildTables() = 0;
  virtual void RegisterScriptEventHandler(const UID& target, const WideString& eventCode, const UIDList& sources,
                                          const ScriptData& eventData) = 0;
  // The delay is relative and unsigned, while the event record holds a due time. A negative
  // argument wraps: -1 becomes 4294967295 ms, about 49.7 days.
  virtual void ScheduleEvent(const UID& target, const UID& source, int32 eventID, const WideString& suffix,
                             uint32 delayMs, int32 priority) = 0;
  virtual void ScheduleItemEvent(const UID& item, int32 eventID, const WideString& suffix, uint32 delayMs,
                                 int32 priority) = 0;
  virtual void SetExpectAfterOpen(int16 expect) = 0;
  virtual void SetExpectBeforeClose(int16 expect) = 0;
  virtual void SetIdleTaskActive(int16 active) = 0;
  // Registration hands back no handle, so the caller must supply target, event code, sources and
  // data again.
  virtual void UnregisterScriptEventHandler(const UID& target, const WideString& eventCode, const UIDList& sources,
                                            const ScriptData& eventData) = 0;
};
