// A document monitor that takes no part: nothing is registered, scheduled or
// loaded, the document is idle, and every notice is dropped. Tests put it (or
// a class derived from it that records the calls it cares about) where the
// plug-in's monitor would be, to see what a neighbour asks of the monitor.
#pragma once

#include "CPMUnknown.h"
#include "IZendrelEventData.h"
#include "IZendrelMonitor.h"
#include "InterfacePtr.h"

namespace zztest {

// Answers the whole monitor interface with constants and empty bodies, so a derived class
// overrides just the calls it wants to observe. No method changes any state, so answers never
// depend on earlier calls: an item passed to ItemAdded is still reported as not registered. Access
// is the one permission it grants; the other queries say no, zero, empty or idle.
class InertMonitor : public CPMUnknown<IZendrelMonitor> {
 public:
  explicit InertMonitor(IPMUnknown* boss) : CPMUnknown<IZendrelMonitor>(boss) {}
  // Granted for any UID, so code that asks the monitor first goes on to the behaviour under test
  // instead of stopping at a refusal.
  bool16 AccessAllowed(const UID&) const override { return kTrue; }
  void AddPendingPageItem(const UID&) override {}
  void BroadcastCloseEvent() override {}
  void BroadcastEventID(int32, const WideString&) override {}
  void BroadcastSavedEvent(int16) override {}
  void BroadcastSaveEvent(int16) override {}
  void BroadcastToFrontEvent(int16) override {}
  void CloseScheduler() override {}
  void DeleteScheduledEvents() override {}
  bool16 ScriptedPluginsLoaded() const override { return kFalse; }
  // Returned by reference, so an empty member has to stand behind it; a temporary would be gone
  // before the caller could read it.
  const K2Vector<ScriptEventHandlerRecord>& GetActiveScriptEventHandlers() const override { return fHandlers; }
  int16 GetExpectAfterOpen() const override { return 0; }
  int16 GetExpectBeforeClose() const override { return 0; }
  // Shares fEmpty with GetIdleProcessors, so a derived class that filled the list for one would
  // need a separate list for the other.
  const UIDList& GetFileCheckers() const override { return fEmpty; }
  const UIDList& GetIdleProcessors() const override { return fEmpty; }
  int16 GetIdleTaskActive() const override { return 0; }
  bool16 GetInsideCommand() const override { return kFalse; }
  int32 GetTransactionLevel() const override { return 0; }
  // The event arrives as an InterfacePtr by value, so the reference held by the parameter is
  // released when the call ends and nothing is queued.
  void HandleEvent(InterfacePtr<IZendrelEventData>) override {}
  // Stays kFalse even after ScheduleEvent with the same arguments, which agrees with
  // NoScheduledEvents answering kTrue.
  bool16 IsEventScheduled(const UID&, const UID&, int32, const WideString&) const override { return kFalse; }
  bool16 IsIdle() const override { return kTrue; }
  bool16 IsItemRegistered(const UID&) const override { return kFalse; }
  bool16 IsProcessingScheduledEvents() const override { return kFalse; }
  void ItemAdded(const UID&) override {}
  void ItemDeleted(const UID&) override {}
  void ItemEventFilterChanged(const UID&, ItemChange) override {}
  // Reports that nothing was loaded, and ScriptedPluginsLoaded goes on saying so afterwards. A
  // caller that retried until loading succeeded would never finish.
  bool16 LoadScriptedPlugins() override { return kFalse; }
  bool16 NoScheduledEvents() const override { return kTrue; }
  void NotifyBeginTransaction() override {}
  void NotifyEndTransaction() override {}
  void NotifyPageItemsScriptTagChanged(const UIDList&, int16) override {}
  void NotifyPageItemsAdded(const UIDList&) override {}
  void NotifyPageItemsEventFilterChanged(const UIDList&) override {}
  void NotifyPageItemsWillDelete(const UIDList&) override {}
  void NotifyPageItemsSubjectScriptTagExpressionChanged(const UIDList&) override {}
  void NotifySelectionEvent(const UID&, int16) override {}
  void OpenScheduler() override {}
  // Pushes and pops are not counted, so an unbalanced pair goes unnoticed unless a derived class
  // records both.
  void PopComponentID(const WideString*) override {}
  void ProcessPendingPageItems() override {}
  void ProcessScheduledEvents(int16) override {}
  void PushComponentID(const WideString*) override {}
  void RebuildTables() override {}
  void RegisterScriptEventHandler(const UID&, const WideString&, const UIDList&, const ScriptData&) override {}
  void ScheduleEvent(const UID&, const UID&, int32, const WideString&, uint32, int32) override {}
  void ScheduleItemEvent(const UID&, int32, const WideString&, uint32, int32) override {}
  void SetExpectAfterOpen(int16) override {}
  void SetExpectBeforeClose(int16) override {}
  void SetIdleTaskActive(int16) override {}
  void UnregisterScriptEventHandler(const UID&, const WideString&, const UIDList&, const ScriptData&) override {}

 private:
  K2Vector<ScriptEventHandlerRecord> fHandlers;
  UIDList fEmpty;
};

}  // namespace zztest
