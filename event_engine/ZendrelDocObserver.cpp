#include "ZendrelDocObserver.h"

#include <algorithm>

#include "ICommand.h"
#include "IDataBase.h"
#include "IHierarchy.h"
#include "ILabelData.h"
#include "IScript.h"
#include "ISubject.h"
#include "K2Vector.h"
#include "LayoutIDs.h"
#include "ScriptingIDs.h"
#include "UIDList.h"
#include "WideString.h"
#include "ZendrelEvents.h"
#include "ZendrelFactoryList.h"
#include "ZendrelID.h"

ZENDREL_REGISTER_FACTORY(ZendrelDocObserver, kZendrelDocObserverImpl, kPlain);

namespace {

// The creation commands whose new items are announced on the creation protocol.
constexpr ClassID kCreationCommandClasses[] = {kNewPageItemCmdBoss, kGroupItemsCmdBoss, kNewTextFrameCmdBoss};

// Text edits come in runs; the event is due this long after the last one.
constexpr uint32 kTextEditDelayMs = 3000;

ICommand* AsCommand(void* changedBy) { return static_cast<ICommand*>(changedBy); }

// The command's item list when it is there and holds items, else nil.
const UIDList* NonEmptyItemList(const ICommand* cmd) {
  const UIDList* items = cmd ? cmd->GetItemList() : nil;
  return items && !items->IsEmpty() ? items : nil;
}

bool IsObserved(uint32 protocol) {
  const auto* begin = std::begin(ZendrelDocObserver::kObservedProtocols);
  const auto* end = std::end(ZendrelDocObserver::kObservedProtocols);
  return std::find(begin, end, protocol) != end;
}

}  // namespace

ZendrelDocObserver::ZendrelDocObserver(IPMUnknown* boss) : CObserver(boss, IID_IOBSERVER) {}

void ZendrelDocObserver::Update(const ClassID& theChange, ISubject* theSubject, const PMIID& protocol,
                                void* changedBy) {
  TrackChanges(theChange, theSubject, protocol, changedBy);
}

void ZendrelDocObserver::TrackChanges(const ClassID& theChange, ISubject* theSubject, const PMIID& protocol,
                                      void* changedBy) {
  const uint32 p = protocol.Get();
  // The list decides what is observed at all: the newer host has no generic
  // item-change protocol, so a change on it is not handled there. Every
  // observed protocol without a handler of its own only reports its
  // command's items as modified.
  if (!IsObserved(p)) return;
  if (p == IID_IPAGEITEMCREATION.Get()) {
    TrackGuideGroupMultiColumnAddition(theChange, changedBy);
  } else if (p == IID_IZENDRELDATA.Get()) {
    TrackZendrelData(theChange, changedBy);
  } else if (p == IID_ISCRIPT.Get()) {
    TrackScriptTagChange(theChange, changedBy);
  } else if (p == IID_ITEXT_DOCUMENT.Get()) {
    TrackTextChange(theChange, theSubject, changedBy);
  } else if (p == IID_IHIERARCHY_DOCUMENT.Get()) {
    TrackDocumentHierarchyAdditionOrDeletion(theChange, changedBy);
    TrackItemModification(changedBy);
  } else {
    TrackItemModification(changedBy);
  }
}

void ZendrelDocObserver::TrackZendrelData(const ClassID& theChange, void* changedBy) {
  const bool filter = theChange == kZendrelSetEventFilterCmdBoss;
  const bool expression = theChange == kZendrelSetSubjectScriptTagExpressionCmdBoss;
  if (!filter && !expression) return;
  const UIDList* items = NonEmptyItemList(AsCommand(changedBy));
  if (!items) return;
  InterfacePtr<IZendrelMonitor> monitor = QueryMonitor();
  if (!monitor) return;
  // Copied: the monitor may run commands that change the command's list.
  const UIDList list = *items;
  if (filter)
    monitor->NotifyPageItemsEventFilterChanged(list);
  else
    monitor->NotifyPageItemsSubjectScriptTagExpressionChanged(list);
}

void ZendrelDocObserver::TrackGuideGroupMultiColumnAddition(const ClassID& theChange, void* changedBy) {
  if (theChange != kNewPageItemMsg && theChange != kZendrelHostNewPageItemsMsg) return;
  ICommand* cmd = AsCommand(changedBy);
  if (!cmd) return;
  const ClassID cls = cmd->GetClass();
  if (std::find(std::begin(kCreationCommandClasses), std::end(kCreationCommandClasses), cls) ==
      std::end(kCreationCommandClasses))
    return;
  const UIDList* items = NonEmptyItemList(cmd);
  if (!items) return;
  InterfacePtr<IZendrelMonitor> monitor = QueryMonitor();
  if (!monitor) return;
  const UIDList list = *items;
  monitor->NotifyPageItemsAdded(list);
}

void ZendrelDocObserver::TrackDocumentHierarchyAdditionOrDeletion(const ClassID& theChange, void* changedBy) {
  if (theChange != kChildrenAddedMsg && theChange != kChildrenWillBeRemovedMsg) return;
  ICommand* cmd = AsCommand(changedBy);
  const UIDList* items = NonEmptyItemList(cmd);
  if (!items) return;
  InterfacePtr<IZendrelMonitor> monitor = QueryMonitor();
  if (!monitor) return;
  const UIDList list = *items;
  const ICommand::CommandState state = cmd->GetCommandState();
  if (theChange == kChildrenAddedMsg && state == ICommand::kDone)
    monitor->NotifyPageItemsAdded(list);
  else if (theChange == kChildrenWillBeRemovedMsg && state == ICommand::kNotDone)
    monitor->NotifyPageItemsWillDelete(list);
}

void ZendrelDocObserver::TrackItemModification(void* changedBy) {
  ICommand* cmd = AsCommand(changedBy);
  if (!cmd || cmd->GetCommandState() != ICommand::kDone) return;
  InterfacePtr<IZendrelMonitor> monitor = QueryMonitor();
  if (!monitor) return;
  IDataBase* db = ::GetDataBase(monitor.get());
  if (!db) return;
  const WideString noSuffix;
  const UIDList* items = NonEmptyItemList(cmd);
  if (!items) {
    const UIDRef target = cmd->GetTarget();
    if (target.GetDataBase() == db && target.GetUID() != kInvalidUID && db->IsValidUID(target.GetUID()))
      monitor->ScheduleItemEvent(target.GetUID(), kEventModified, noSuffix, 0, kDefaultEventPriority);
    return;
  }
  // Copied: scheduling never runs a script, but the list must not be read
  // through a command that something else may change meanwhile.
  const UIDList list = *items;
  for (UID uid : list)
    if (db->IsValidUID(uid)) monitor->ScheduleItemEvent(uid, kEventModified, noSuffix, 0, kDefaultEventPriority);
}

void ZendrelDocObserver::TrackScriptTagChange(const ClassID& theChange, void* changedBy) {
  if (theChange != kScriptLabelChangedMsg) return;
  ICommand* cmd = AsCommand(changedBy);
  if (!cmd) return;
  InterfacePtr<ILabelData> labelData(cmd, IID_ILABELDATA);
  if (!labelData) return;
  const K2Vector<InterfacePtr<IScript>> objects = labelData->GetObjects();
  if (objects.empty() || !objects[0]) return;
  IDataBase* db = objects[0]->GetDataBase();
  if (!db) return;
  // Entries that are gone or live in another database cannot be named by a
  // UID of this list; they are left out rather than read.
  UIDList list(db);
  for (const InterfacePtr<IScript>& object : objects) {
    if (!object || object->GetDataBase() != db) continue;
    const UID uid = object->GetUID();
    if (uid != kInvalidUID) list.Append(uid);
  }
  const ICommand::CommandState state = cmd->GetCommandState();
  int16 fireEvents = 0;
  if (state == ICommand::kDone)
    fireEvents = 1;
  else if (state != ICommand::kUndone && state != ICommand::kRedone)
    return;
  InterfacePtr<IZendrelMonitor> monitor = QueryMonitor();
  if (!monitor) return;
  monitor->NotifyPageItemsScriptTagChanged(list, fireEvents);
}

void ZendrelDocObserver::TrackTextChange(const ClassID& theChange, ISubject* theSubject, void* /*changedBy*/) {
  if (theChange != kTextChangedMsg || !theSubject) return;
  // The layout hierarchy; on a text container its parent is the frame.
  InterfacePtr<IHierarchy> text(theSubject, IID_IHIERARCHY);
  if (!text) return;
  InterfacePtr<IZendrelMonitor> monitor = QueryMonitor();
  if (!monitor) return;
  IDataBase* db = ::GetDataBase(text.get());
  const UID owner = text->GetParentUID();
  // Only text of this document's own items: the owner is a live object of
  // the monitor's database.
  if (!db || db != ::GetDataBase(monitor.get()) || owner == kInvalidUID || !db->IsValidUID(owner)) return;
  monitor->ScheduleItemEvent(owner, kEventModified, WideString("-text"), kTextEditDelayMs, kDefaultEventPriority);
}

InterfacePtr<IZendrelMonitor> ZendrelDocObserver::QueryMonitor() const {
  return InterfacePtr<IZendrelMonitor>(this, IID_IZENDRELMONITOR);
}
