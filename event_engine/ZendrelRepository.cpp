#include "ZendrelRepository.h"

#include "IDataBase.h"
#include "IHierarchy.h"
#include "IPageOfObject.h"
#include "IScript.h"
#include "ISpread.h"
#include "IZendrelData.h"
#include "IZendrelMonitor.h"
#include "IZendrelScriptHandler.h"
#include "IZendrelUtilities.h"
#include "InterfacePtr.h"
#include "UtilsBoss.h"
#include "ZendrelEvents.h"
#include "ZendrelFactoryList.h"
#include "ZendrelHelper.h"
#include "ZendrelID.h"

ZENDREL_REGISTER_FACTORY(ZendrelRepository, kZendrelRepositoryImpl, kPlain);

namespace {

// Scope bits of GetMatchingItems.
constexpr int32 kScopeSpread = 0x1;
constexpr int32 kScopePage = 0x2;
constexpr int32 kScopeLayer = 0x4;
constexpr int32 kScopeSiblings = 0x8;
constexpr int32 kScopeChildren = 0x10;

// The record behind an object's scripting object, or nil.
InterfacePtr<IZendrelData> RecordOf(IDataBase* db, UID uid) {
  if (!db || !db->IsValidUID(uid)) return InterfacePtr<IZendrelData>();
  InterfacePtr<IScript> script(db, uid, IID_ISCRIPT);
  if (!script) return InterfacePtr<IZendrelData>();
  return InterfacePtr<IZendrelData>(script, IID_IZENDRELDATA);
}

void AppendUnique(UIDList& list, UID uid) {
  if (!list.Contains(uid)) list.Append(uid);
}

void RemoveIfPresent(UIDList& list, UID uid) {
  const int32 at = list.Location(uid);
  if (at >= 0) list.Remove(at);
}

// Where an object sits in the layout, as the scope tests compare it.
struct Placement {
  UID spread = kInvalidUID;
  UID layer = kInvalidUID;
  UID parent = kInvalidUID;
};

// Whether an object lies on page `pageIndex` of the spread: by the page its
// page interface reports (`pageOf`), or, for an object without one, by the
// spread's listing of the page.
bool IsOnPage(IDataBase* db, UID object, const IPageOfObject* pageOf, const ISpread* spread, int32 pageIndex) {
  if (pageOf) return pageOf->GetOnPageUID() == spread->GetNthPageUID(pageIndex);
  UIDList items(db);
  spread->GetItemsOnPage(pageIndex, &items, kFalse, kFalse);
  return items.Contains(object);
}

}  // namespace

ZendrelRepository::ZendrelRepository(IPMUnknown* boss) : CPMUnknown<IZendrelRepository>(boss) {
  fUntaggedObservers.SetDataBase(DataBase());
  fNoObservers.SetDataBase(DataBase());
}

ZendrelRepository::~ZendrelRepository() = default;

IDataBase* ZendrelRepository::DataBase() const { return ::GetDataBase(this); }

bool ZendrelRepository::Match(const IZendrelUtilities* utils, const WideString& patternList,
                              const WideString& text) {
  return utils && utils->WildCardListMatch(patternList, text);
}

bool ZendrelRepository::ReadScriptTag(UID item, WideString& out) const {
  InterfacePtr<IZendrelData> record = RecordOf(DataBase(), item);
  if (!record) return false;
  out = record->GetScriptTag();
  return true;
}

bool ZendrelRepository::ReadSubjectExpression(UID item, WideString& out) const {
  InterfacePtr<IZendrelData> record = RecordOf(DataBase(), item);
  if (!record) return false;
  out = record->GetSubjectScriptTagExpression();
  return true;
}

// ---------------------------------------------------------------------------
// Table steps

// A tag's list can hold only registered items, so the search for a
// duplicate (linear in the list) is needed only for a registered one: a
// document of many untagged items registers in linear time.
void ZendrelRepository::AddItemToTag(UID item, const WideString& tag) {
  const int32 at = FindLocationInSorted(fTaggedItems, tag);
  if (at >= 0) {
    UIDList& items = fTaggedItems[at].Value();
    if (IsItemRegistered(item))
      AppendUnique(items, item);
    else
      items.Append(item);
    return;
  }
  InsertKeyValueInSorted(fTaggedItems, KeyValuePair<WideString, UIDList>(tag, UIDList(DataBase(), item)));
}

void ZendrelRepository::RemoveItemFromTag(UID item, const WideString& tag) {
  const int32 at = FindLocationInSorted(fTaggedItems, tag);
  if (at < 0) return;
  UIDList& items = fTaggedItems[at].Value();
  RemoveIfPresent(items, item);
  if (items.IsEmpty()) fTaggedItems.erase(at);
}

// The two link tables mirror each other, so whether a link exists is read
// from the subject's side, whose list is short (its observers), and a new
// link is appended to both sides without searching the observer's list,
// which may hold every item of the document.
void ZendrelRepository::LinkObserver(UID observer, const UIDList& subjects) {
  UIDList added(DataBase());
  for (UID subject : subjects) {
    const int32 at = FindLocationInSorted(fSubjectObservers, subject);
    if (at >= 0) {
      UIDList& observers = fSubjectObservers[at].Value();
      if (observers.Contains(observer)) continue;
      observers.Append(observer);
    } else {
      InsertKeyValueInSorted(fSubjectObservers,
                             KeyValuePair<UID, UIDList>(subject, UIDList(DataBase(), observer)));
    }
    added.Append(subject);
  }
  if (added.IsEmpty()) return;  // no entry may hold an empty list
  const int32 at = FindLocationInSorted(fObserverSubjects, observer);
  if (at < 0) {
    InsertKeyValueInSorted(fObserverSubjects, KeyValuePair<UID, UIDList>(observer, added));
    return;
  }
  UIDList& linked = fObserverSubjects[at].Value();
  for (UID subject : added) linked.Append(subject);
}

void ZendrelRepository::UnlinkObserver(UID observer, const UIDList& subjects) {
  for (UID subject : subjects) {
    const int32 at = FindLocationInSorted(fSubjectObservers, subject);
    if (at < 0) continue;
    UIDList& observers = fSubjectObservers[at].Value();
    RemoveIfPresent(observers, observer);
    if (observers.IsEmpty()) fSubjectObservers.erase(at);
  }
  const int32 at = FindLocationInSorted(fObserverSubjects, observer);
  if (at < 0) return;
  UIDList& linked = fObserverSubjects[at].Value();
  for (UID subject : subjects) RemoveIfPresent(linked, subject);
  if (linked.IsEmpty()) fObserverSubjects.erase(at);
}

UIDList& ZendrelRepository::GetObserverUIDList(const WideString& tag, bool create) {
  if (tag.IsEmpty()) return fUntaggedObservers;
  const int32 at = FindLocationInSorted(fTagObservers, tag);
  if (at < 0) {
    if (!create) return fNoObservers;
    const int32 made =
        InsertKeyValueInSorted(fTagObservers, KeyValuePair<WideString, UIDList>(tag, UIDList(DataBase())));
    return fTagObservers[made].Value();
  }
  if (!fTagObservers[at].Value().IsEmpty() || create) return fTagObservers[at].Value();
  fTagObservers.erase(at);
  return fNoObservers;
}

// One pattern match per observer: only the observers whose expression
// matches the old or the new tag are touched.
void ZendrelRepository::UpdateObserverTables(UID item, const WideString& oldTag, const WideString& newTag,
                                             ItemChange change) {
  IDataBase* db = DataBase();
  if (!db) return;
  InterfacePtr<IZendrelUtilities> utils(UtilsBoss::QueryUtils<IZendrelUtilities>());
  const UIDList itemList(db, item);
  // Linking and unlinking leave the expression table alone, so it is walked
  // in place.
  for (int32 i = 0; i < fItemSubjectExpressions.size(); ++i) {
    const UID observer = fItemSubjectExpressions[i].Key();
    const WideString& expression = fItemSubjectExpressions[i].Value();
    const bool matchedOld = change != kItemAdded && Match(utils.get(), expression, oldTag);
    const bool matchesNew = change != kItemDeleted && Match(utils.get(), expression, newTag);
    if (matchedOld && !matchesNew) UnlinkObserver(observer, itemList);
    if (!matchedOld && matchesNew) LinkObserver(observer, itemList);
    if (matchedOld && (!matchesNew || oldTag != newTag)) {
      if (FindLocationInSorted(fTaggedItems, oldTag) < 0) RemoveIfPresent(GetObserverUIDList(oldTag, false), observer);
    }
    if (matchesNew && !(matchedOld && oldTag == newTag)) AppendUnique(GetObserverUIDList(newTag, true), observer);
  }
}

// ---------------------------------------------------------------------------
// Changes

void ZendrelRepository::ItemAdded(const UID& item) {
  if (IsItemRegistered(item)) return;
  ItemScriptTagChanged(item, kItemAdded);
  ItemSubjectScriptTagExpressionChanged(item, kItemAdded);
}

void ZendrelRepository::ItemDeleted(const UID& item) {
  if (!IsItemRegistered(item)) return;
  ItemScriptTagChanged(item, kItemDeleted);
  ItemSubjectScriptTagExpressionChanged(item, kItemDeleted);
}

void ZendrelRepository::ItemScriptTagChanged(const UID& item, ItemChange change) {
  // Copies throughout: the old tag is erased from the tables below.
  WideString newTag;
  if (change == kItemAdded || change == kItemChanged) {
    if (!ReadScriptTag(item, newTag)) return;
  }
  WideString oldTag;
  const int32 at = FindLocationInSorted(fItemTags, item);
  if ((change == kItemChanged || change == kItemDeleted) && at >= 0) oldTag = fItemTags[at].Value();

  switch (change) {
    case kItemAdded:
      AddItemToTag(item, newTag);
      if (at < 0) InsertKeyValueInSorted(fItemTags, KeyValuePair<UID, WideString>(item, newTag));
      UpdateObserverTables(item, newTag, newTag, kItemAdded);
      break;
    case kItemChanged:
      if (at < 0 || newTag == oldTag) return;
      RemoveItemFromTag(item, oldTag);
      AddItemToTag(item, newTag);
      fItemTags[at].SetValue(newTag);
      UpdateObserverTables(item, oldTag, newTag, kItemChanged);
      break;
    case kItemDeleted:
      RemoveItemFromTag(item, oldTag);
      if (at >= 0) fItemTags.erase(at);
      UpdateObserverTables(item, oldTag, oldTag, kItemDeleted);
      break;
  }
}

void ZendrelRepository::ItemSubjectScriptTagExpressionChanged(const UID& item, ItemChange change) {
  // Only registered items observe: an expression change of an item the
  // tables do not know would link an observer that has no tag entry.
  if (change == kItemChanged && !IsItemRegistered(item)) return;
  WideString newExpr;
  if (change != kItemDeleted) {
    if (!ReadSubjectExpression(item, newExpr)) return;
  }
  WideString oldExpr;
  const int32 at = FindLocationInSorted(fItemSubjectExpressions, item);
  if (at >= 0) {
    oldExpr = fItemSubjectExpressions[at].Value();
    if (!newExpr.IsEmpty())
      fItemSubjectExpressions[at].SetValue(newExpr);
    else
      fItemSubjectExpressions.erase(at);
  } else if (!newExpr.IsEmpty()) {
    InsertKeyValueInSorted(fItemSubjectExpressions, KeyValuePair<UID, WideString>(item, newExpr));
  }
  if (newExpr == oldExpr) return;

  // One pattern match per tag and expression, not per pair of items.
  InterfacePtr<IZendrelUtilities> utils(UtilsBoss::QueryUtils<IZendrelUtilities>());
  K2Vector<WideString> removedTags;
  K2Vector<WideString> addedTags;
  for (const auto& entry : fTaggedItems) {
    const bool matchedOld = Match(utils.get(), oldExpr, entry.Key());
    const bool matchesNew = Match(utils.get(), newExpr, entry.Key());
    if (matchedOld && !matchesNew) removedTags.push_back(entry.Key());
    if (matchesNew && !matchedOld) addedTags.push_back(entry.Key());
  }
  for (const WideString& tag : removedTags) {
    const int32 tagAt = FindLocationInSorted(fTaggedItems, tag);
    if (tagAt >= 0) {
      const UIDList subjects = fTaggedItems[tagAt].Value();
      UnlinkObserver(item, subjects);
    }
    RemoveIfPresent(GetObserverUIDList(tag, false), item);
  }
  for (const WideString& tag : addedTags) {
    const int32 tagAt = FindLocationInSorted(fTaggedItems, tag);
    if (tagAt >= 0) {
      const UIDList subjects = fTaggedItems[tagAt].Value();
      LinkObserver(item, subjects);
    }
    AppendUnique(GetObserverUIDList(tag, true), item);
  }
}

void ZendrelRepository::RebuildTables() {
  fTaggedItems.clear();
  fItemTags.clear();
  fSubjectObservers.clear();
  fObserverSubjects.clear();
  fItemSubjectExpressions.clear();
  fTagObservers.clear();
  fUntaggedObservers.Clear();
  IDataBase* db = DataBase();
  fUntaggedObservers.SetDataBase(db);
  fNoObservers.SetDataBase(db);
  if (!db) return;
  for (UID uid : db->GetAllUIDs()) {
    InterfacePtr<IScript> script(db, uid, IID_ISCRIPT);
    if (!script) continue;
    InterfacePtr<IZendrelData> record(script, IID_IZENDRELDATA);
    if (!record) continue;
    ItemAdded(uid);
  }
}

// ---------------------------------------------------------------------------
// Broadcast

void ZendrelRepository::BroadcastEventID(int32 eventID, const WideString& suffix) {
  InterfacePtr<IZendrelMonitor> monitor(this, IID_IZENDRELMONITOR);
  if (!monitor) return;
  monitor->ProcessPendingPageItems();
  // Scheduling may run script-free bookkeeping that registers items, so the
  // walk goes over a copy of the registered items.
  K2Vector<UID> items;
  items.reserve(fItemTags.size());
  for (const auto& entry : fItemTags) items.push_back(entry.Key());
  for (UID item : items) monitor->ScheduleEvent(item, item, eventID, suffix, 0, kDefaultEventPriority);
}

// ---------------------------------------------------------------------------
// Lookups

const UIDList& ZendrelRepository::GetObservers(const WideString& tag) { return GetObserverUIDList(tag, false); }

const UIDList& ZendrelRepository::GetObservers(const UID& subject) const {
  const int32 at = FindLocationInSorted(fSubjectObservers, subject);
  return at < 0 ? fNoObservers : fSubjectObservers[at].Value();
}

bool16 ZendrelRepository::GetSubjectScriptTagExpression(const UID& item, WideString& expression) const {
  const int32 at = FindLocationInSorted(fItemSubjectExpressions, item);
  if (at < 0)
    expression.Clear();
  else
    expression = fItemSubjectExpressions[at].Value();
  return expression.IsEmpty() ? kFalse : kTrue;
}

const WideString& ZendrelRepository::GetScriptTag(const UID& item) const {
  const int32 at = FindLocationInSorted(fItemTags, item);
  return at < 0 ? ZendrelHelper::GetEmptyWideString() : fItemTags[at].Value();
}

bool16 ZendrelRepository::GetScriptTag(const UID& item, WideString& tag, int32& index) const {
  const int32 at = FindLocationInSorted(fItemTags, item);
  if (at < 0) {
    tag.Clear();
    index = -1;
    return kFalse;
  }
  tag = fItemTags[at].Value();
  const int32 tagAt = FindLocationInSorted(fTaggedItems, tag);
  index = tagAt < 0 ? -1 : fTaggedItems[tagAt].Value().Location(item);
  return kTrue;
}

bool16 ZendrelRepository::GetSubjects(const UID& observer, UIDList& subjects) const {
  subjects.Clear();
  const int32 at = FindLocationInSorted(fObserverSubjects, observer);
  if (at >= 0) subjects = fObserverSubjects[at].Value();
  return subjects.IsEmpty() ? kFalse : kTrue;
}

bool16 ZendrelRepository::GetTaggedItems(const WideString& tag, UIDList& items) const {
  items.Clear();
  const int32 at = FindLocationInSorted(fTaggedItems, tag);
  if (at >= 0) items = fTaggedItems[at].Value();
  return items.IsEmpty() ? kFalse : kTrue;
}

// The tables may lag behind a relabelling the monitor has not passed on
// yet, so the record is asked whether it still carries the tag.
UID ZendrelRepository::GetTaggedItemUID(const WideString& tag, int32 index) const {
  IDataBase* db = DataBase();
  if (!db) return kInvalidUID;
  const int32 at = FindLocationInSorted(fTaggedItems, tag);
  if (at < 0) return kInvalidUID;
  const UIDList& items = fTaggedItems[at].Value();
  if (index < 0 || index >= items.Length()) return kInvalidUID;
  const UID uid = items[index];
  InterfacePtr<IZendrelData> record = RecordOf(db, uid);
  if (!record || record->GetScriptTag() != tag) return kInvalidUID;
  return uid;
}

bool16 ZendrelRepository::HasMatchEmptyScriptTagObserver(int32 eventID) const {
  IDataBase* db = DataBase();
  if (!db) return kFalse;
  for (UID observer : fUntaggedObservers) {
    InterfacePtr<IZendrelScriptHandler> handler(db, observer, IID_IZENDRELSCRIPTHANDLER);
    if (handler && handler->GetEventEnabled(eventID)) return kTrue;
  }
  return kFalse;
}

bool16 ZendrelRepository::IsItemRegistered(const UID& item) const {
  return FindLocationInSorted(fItemTags, item) >= 0 ? kTrue : kFalse;
}

// ---------------------------------------------------------------------------
// Matching

bool16 ZendrelRepository::GetMatchingItems(const WideString& tagPattern, int32 scopeFlags, IScript* caller,
                                           UIDList& out, const WideString& eventCode) const {
  out.Clear();
  IDataBase* db = DataBase();
  if (!db) return kFalse;
  out = UIDList(db);
  InterfacePtr<IZendrelUtilities> utils(UtilsBoss::QueryUtils<IZendrelUtilities>());

  // The caller's place in the layout; everything invalid without a caller.
  UID callerUID = kInvalidUID;
  Placement callerPlace;
  InterfacePtr<ISpread> callerSpread;
  InterfacePtr<IPageOfObject> callerPageOf;
  if (caller) {
    callerUID = caller->GetUID();
    InterfacePtr<IHierarchy> hierarchy(caller, IID_IHIERARCHY);
    if (hierarchy) {
      callerPlace.spread = hierarchy->GetSpreadUID();
      callerPlace.layer = hierarchy->GetLayerUID();
      callerPlace.parent = hierarchy->GetParentUID();
      if (callerPlace.spread != kInvalidUID)
        callerSpread = InterfacePtr<ISpread>(db, callerPlace.spread, IID_ISPREAD);
      callerPageOf = InterfacePtr<IPageOfObject>(hierarchy, PMIID(IPageOfObject::kDefaultIID));
    }
  }

  // The record test of every appended item: a record behind a scripting
  // object, and a filter that lists the event code when one is asked for.
  auto accepts = [&](UID uid) {
    InterfacePtr<IScript> script(db, uid, IID_ISCRIPT);
    if (!script) return false;
    InterfacePtr<IZendrelData> record(script, IID_IZENDRELDATA);
    if (!record) return false;
    return eventCode.IsEmpty() || Match(utils.get(), record->GetEventFilter(), eventCode);
  };

  for (const auto& entry : fTaggedItems) {
    if (!Match(utils.get(), tagPattern, entry.Key())) continue;
    // Copied: the record reads below must not see the list change under them.
    const UIDList items = entry.Value();
    if (scopeFlags == 0) {
      if (eventCode.IsEmpty()) {
        for (UID uid : items) out.Append(uid);
      } else {
        for (UID uid : items)
          if (accepts(uid)) out.Append(uid);
      }
      continue;
    }
    for (UID uid : items) {
      if (!db->IsValidUID(uid)) continue;
      Placement place;
      InterfacePtr<IHierarchy> hierarchy(db, uid, IID_IHIERARCHY);
      if (hierarchy) {
        place.spread = hierarchy->GetSpreadUID();
        place.layer = hierarchy->GetLayerUID();
        place.parent = hierarchy->GetParentUID();
      } else {
        place.parent = db->GetRootUID();
      }
      if ((scopeFlags & (kScopeSpread | kScopePage)) && place.spread != callerPlace.spread) continue;
      if ((scopeFlags & kScopeLayer) && place.layer != callerPlace.layer) continue;
      if ((scopeFlags & kScopeSiblings) && place.parent != callerPlace.parent) continue;
      if ((scopeFlags & kScopeChildren) && place.parent != callerUID) continue;
      if (scopeFlags & kScopePage) {
        if (!callerSpread) continue;
        InterfacePtr<IPageOfObject> pageOf;
        if (hierarchy)
          pageOf = InterfacePtr<IPageOfObject>(hierarchy, PMIID(IPageOfObject::kDefaultIID));
        else
          pageOf = InterfacePtr<IPageOfObject>(db, uid, PMIID(IPageOfObject::kDefaultIID));
        bool shared = false;
        for (int32 k = callerSpread->GetNumPages() - 1; k >= 0 && !shared; --k)
          shared = IsOnPage(db, uid, pageOf.get(), callerSpread.get(), k) &&
                   IsOnPage(db, callerUID, callerPageOf.get(), callerSpread.get(), k);
        if (!shared) continue;
      }
      if (accepts(uid)) out.Append(uid);
    }
  }
  return out.IsEmpty() ? kFalse : kTrue;
}
