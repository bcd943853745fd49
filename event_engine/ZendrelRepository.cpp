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
// The bits narrow the result together: 0x6 keeps an item only if it shares both a page and the
// layer with the caller, and 0 leaves out every scope test.
constexpr int32 kScopePage = 0x2;
constexpr int32 kScopeLayer = 0x4;
constexpr int32 kScopeSiblings = 0x8;
// Direct children only: the item's parent must be the caller itself.
constexpr int32 kScopeChildren = 0x10;

// The record behind an object's scripting object, or nil.
InterfacePtr<IZendrelData> RecordOf(IDataBase* db, UID uid) {
  // Tested before any interface is requested, so a UID the database no longer knows gives nil
  // here.
  if (!db || !db->IsValidUID(uid)) return InterfacePtr<IZendrelData>();
  InterfacePtr<IScript> script(db, uid, IID_ISCRIPT);
  if (!script) return InterfacePtr<IZendrelData>();
  return InterfacePtr<IZendrelData>(script, IID_IZENDRELDATA);
}

void AppendUnique(UIDList& list, UID uid) {
  if (!list.Contains(uid)) list.Append(uid);
}

// From the back: the item changed is most often one of the last added (a
// script labels each item it has just made).
void RemoveIfPresent(UIDList& list, UID uid) {
  for (int32 at = list.Length() - 1; at >= 0; --at)
    if (list[at] == uid) {
      list.Remove(at);
      return;
    }
}

// Where an object sits in the layout, as the scope tests compare it.
struct Placement {
  // Invalid stands for "no such place" and compares equal to itself: with no caller, the spread
  // test lets through just the items that have no spread either.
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
  // The listing is built anew on each call, so GetMatchingItems puts this test behind the cheaper
  // comparisons.
  spread->GetItemsOnPage(pageIndex, &items, kFalse, kFalse);
  return items.Contains(object);
}

}  // namespace

ZendrelRepository::ZendrelRepository(IPMUnknown* boss) : CPMUnknown<IZendrelRepository>(boss) {
  // A UIDList belongs to a database, so both standing lists are bound here and again in
  // RebuildTables.
  fUntaggedObservers.SetDataBase(DataBase());
  fNoObservers.SetDataBase(DataBase());
}

ZendrelRepository::~ZendrelRepository() = default;

IDataBase* ZendrelRepository::DataBase() const { return ::GetDataBase(this); }

bool ZendrelRepository::Match(const IZendrelUtilities* utils, const WideString& patternList, const WideString& text) {
  return utils && utils->WildCardListMatch(patternList, text);
}

// Reads the record, not the tables. After a relabelling the record has the new tag while fItemTags
// still has the old one, and ItemScriptTagChanged works from that difference.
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

// An item is in the list of its own tag only, so the search for a duplicate
// (linear in the list) is needed only where the item may be listed already:
// registering many items, or moving many to one tag, stays linear.
void ZendrelRepository::AddItemToTag(UID item, const WideString& tag, bool mayBeListed) {
  auto at = fTaggedItems.find(tag);
  if (at == fTaggedItems.end()) {
    fTaggedItems.emplace(tag, UIDList(DataBase(), item));
    return;
  }
  if (mayBeListed)
    AppendUnique(at->second, item);
  else
    at->second.Append(item);
}

void ZendrelRepository::RemoveItemFromTag(UID item, const WideString& tag) {
  auto at = fTaggedItems.find(tag);
  if (at == fTaggedItems.end()) return;
  RemoveIfPresent(at->second, item);
  if (at->second.IsEmpty()) fTaggedItems.erase(at);
}

// The two link tables mirror each other, so whether a link exists is read
// from the subject's side, whose list is short (its observers), and a new
// link is appended to both sides without searching the observer's list,
// which may hold every item of the document.
void ZendrelRepository::LinkObserver(UID observer, const UIDList& subjects) {
  UIDList added(DataBase());
  for (UID subject : subjects) {
    auto at = fSubjectObservers.find(subject);
    if (at != fSubjectObservers.end()) {
      if (at->second.Contains(observer)) continue;
      at->second.Append(observer);
    } else {
      fSubjectObservers.emplace(subject, UIDList(DataBase(), observer));
    }
    added.Append(subject);
  }
  if (added.IsEmpty()) return;  // no entry may hold an empty list
  auto at = fObserverSubjects.find(observer);
  if (at == fObserverSubjects.end()) {
    fObserverSubjects.emplace(observer, added);
    return;
  }
  for (UID subject : added) at->second.Append(subject);
}

void ZendrelRepository::UnlinkObserver(UID observer, const UIDList& subjects) {
  for (UID subject : subjects) {
    auto at = fSubjectObservers.find(subject);
    if (at == fSubjectObservers.end()) continue;
    RemoveIfPresent(at->second, observer);
    if (at->second.IsEmpty()) fSubjectObservers.erase(at);
  }
  auto at = fObserverSubjects.find(observer);
  if (at == fObserverSubjects.end()) return;
  for (UID subject : subjects) RemoveIfPresent(at->second, subject);
  if (at->second.IsEmpty()) fObserverSubjects.erase(at);
}

UIDList& ZendrelRepository::GetObserverUIDList(const WideString& tag, bool create) {
  if (tag.IsEmpty()) return fUntaggedObservers;
  auto at = fTagObservers.find(tag);
  if (at == fTagObservers.end()) {
    if (!create) return fNoObservers;
    return fTagObservers.emplace(tag, UIDList(DataBase())).first->second;
  }
  if (!at->second.IsEmpty() || create) return at->second;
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
  for (const auto& [observer, expression] : fItemSubjectExpressions) {
    const bool matchedOld = change != kItemAdded && Match(utils.get(), expression, oldTag);
    const bool matchesNew = change != kItemDeleted && Match(utils.get(), expression, newTag);
    if (matchedOld && !matchesNew) UnlinkObserver(observer, itemList);
    if (!matchedOld && matchesNew) LinkObserver(observer, itemList);
    if (matchedOld && (!matchesNew || oldTag != newTag)) {
      if (!fTaggedItems.count(oldTag)) RemoveIfPresent(GetObserverUIDList(oldTag, false), observer);
    }
    if (matchesNew && !(matchedOld && oldTag == newTag)) AppendUnique(GetObserverUIDList(newTag, true), observer);
  }
}

// ---------------------------------------------------------------------------
// Changes

void ZendrelRepository::ItemAdded(const UID& item) {
  // A repeated notification for a known item stops here, so it cannot enter the item twice.
  if (IsItemRegistered(item)) return;
  ItemScriptTagChanged(item, kItemAdded);
  ItemSubjectScriptTagExpressionChanged(item, kItemAdded);
}

void ZendrelRepository::ItemDeleted(const UID& item) {
  // Deletion works from the tables alone and reads no record, so it also serves for an object that
  // has already left the database.
  if (!IsItemRegistered(item)) return;
  ItemScriptTagChanged(item, kItemDeleted);
  // The item's own tag entry is gone by now; this half detaches the item as an observer of the
  // tags that remain in use.
  ItemSubjectScriptTagExpressionChanged(item, kItemDeleted);
}

void ZendrelRepository::ItemScriptTagChanged(const UID& item, ItemChange change) {
  // Copies throughout: the old tag is erased from the tables below.
  WideString newTag;
  if (change == kItemAdded || change == kItemChanged) {
    if (!ReadScriptTag(item, newTag)) return;
  }
  WideString oldTag;
  const auto at = fItemTags.find(item);
  const bool known = at != fItemTags.end();
  if ((change == kItemChanged || change == kItemDeleted) && known) oldTag = at->second;

  switch (change) {
    case kItemAdded:
      AddItemToTag(item, newTag, known);
      if (!known) {
        fItemTags.emplace(item, newTag);
        SetRegisteredBit(item, true);
      }
      UpdateObserverTables(item, newTag, newTag, kItemAdded);
      break;
    case kItemChanged:
      if (!known || newTag == oldTag) return;
      RemoveItemFromTag(item, oldTag);
      AddItemToTag(item, newTag, false);  // it was in its old tag's list only
      at->second = newTag;
      UpdateObserverTables(item, oldTag, newTag, kItemChanged);
      break;
    case kItemDeleted:
      RemoveItemFromTag(item, oldTag);
      if (known) {
        fItemTags.erase(at);
        SetRegisteredBit(item, false);
      }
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
  const auto at = fItemSubjectExpressions.find(item);
  if (at != fItemSubjectExpressions.end()) {
    oldExpr = at->second;
    if (!newExpr.IsEmpty())
      at->second = newExpr;
    else
      fItemSubjectExpressions.erase(at);
  } else if (!newExpr.IsEmpty()) {
    fItemSubjectExpressions.emplace(item, newExpr);
  }
  if (newExpr == oldExpr) return;

  // One pattern match per tag and expression, not per pair of items.
  InterfacePtr<IZendrelUtilities> utils(UtilsBoss::QueryUtils<IZendrelUtilities>());
  K2Vector<WideString> removedTags;
  K2Vector<WideString> addedTags;
  for (const auto& [tag, items] : fTaggedItems) {
    const bool matchedOld = Match(utils.get(), oldExpr, tag);
    const bool matchesNew = Match(utils.get(), newExpr, tag);
    if (matchedOld && !matchesNew) removedTags.push_back(tag);
    if (matchesNew && !matchedOld) addedTags.push_back(tag);
  }
  for (const WideString& tag : removedTags) {
    if (auto tagAt = fTaggedItems.find(tag); tagAt != fTaggedItems.end()) {
      const UIDList subjects = tagAt->second;
      UnlinkObserver(item, subjects);
    }
    RemoveIfPresent(GetObserverUIDList(tag, false), item);
  }
  for (const WideString& tag : addedTags) {
    if (auto tagAt = fTaggedItems.find(tag); tagAt != fTaggedItems.end()) {
      const UIDList subjects = tagAt->second;
      LinkObserver(item, subjects);
    }
    AppendUnique(GetObserverUIDList(tag, true), item);
  }
}

void ZendrelRepository::RebuildTables() {
  fTaggedItems.clear();
  fItemTags.clear();
  fRegisteredBits.clear();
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
  items.reserve(int32(fItemTags.size()));
  for (const auto& entry : fItemTags) items.push_back(entry.first);
  for (UID item : items) monitor->ScheduleEvent(item, item, eventID, suffix, 0, kDefaultEventPriority);
}

// ---------------------------------------------------------------------------
// Lookups

const UIDList& ZendrelRepository::GetObservers(const WideString& tag) { return GetObserverUIDList(tag, false); }

const UIDList& ZendrelRepository::GetObservers(const UID& subject) const {
  const auto at = fSubjectObservers.find(subject);
  return at == fSubjectObservers.end() ? fNoObservers : at->second;
}

bool16 ZendrelRepository::GetSubjectScriptTagExpression(const UID& item, WideString& expression) const {
  const auto at = fItemSubjectExpressions.find(item);
  if (at == fItemSubjectExpressions.end())
    expression.Clear();
  else
    expression = at->second;
  return expression.IsEmpty() ? kFalse : kTrue;
}

const WideString& ZendrelRepository::GetScriptTag(const UID& item) const {
  const auto at = fItemTags.find(item);
  return at == fItemTags.end() ? ZendrelHelper::GetEmptyWideString() : at->second;
}

bool16 ZendrelRepository::GetScriptTag(const UID& item, WideString& tag, int32& index) const {
  const auto at = fItemTags.find(item);
  if (at == fItemTags.end()) {
    tag.Clear();
    index = -1;
    return kFalse;
  }
  tag = at->second;
  const auto tagAt = fTaggedItems.find(tag);
  index = tagAt == fTaggedItems.end() ? -1 : tagAt->second.Location(item);
  return kTrue;
}

bool16 ZendrelRepository::GetSubjects(const UID& observer, UIDList& subjects) const {
  subjects.Clear();
  const auto at = fObserverSubjects.find(observer);
  if (at != fObserverSubjects.end()) subjects = at->second;
  return subjects.IsEmpty() ? kFalse : kTrue;
}

bool16 ZendrelRepository::GetTaggedItems(const WideString& tag, UIDList& items) const {
  items.Clear();
  const auto at = fTaggedItems.find(tag);
  if (at != fTaggedItems.end()) items = at->second;
  return items.IsEmpty() ? kFalse : kTrue;
}

// The tables may lag behind a relabelling the monitor has not passed on
// yet, so the record is asked whether it still carries the tag.
UID ZendrelRepository::GetTaggedItemUID(const WideString& tag, int32 index) const {
  IDataBase* db = DataBase();
  if (!db) return kInvalidUID;
  const auto at = fTaggedItems.find(tag);
  if (at == fTaggedItems.end()) return kInvalidUID;
  const UIDList& items = at->second;
  if (index < 0 || index >= items.Length()) return kInvalidUID;
  const UID uid = items[index];
  InterfacePtr<IZendrelData> record = RecordOf(db, uid);
  if (!record || record->GetScriptTag() != tag) return kInvalidUID;
  return uid;
}

bool16 ZendrelRepository::HasMatchEmptyScriptTagObserver(int32 eventID) const {
  IDataBase* db = DataBase();
  if (!db) return kFalse;
  // An observer is listed here only while its expression matches the empty tag and some registered
  // item has that tag. The first one whose handler enables the event settles the answer.
  for (UID observer : fUntaggedObservers) {
    InterfacePtr<IZendrelScriptHandler> handler(db, observer, IID_IZENDRELSCRIPTHANDLER);
    if (handler && handler->GetEventEnabled(eventID)) return kTrue;
  }
  return kFalse;
}

bool16 ZendrelRepository::IsItemRegistered(const UID& item) const {
  const uint32 bit = item.Get();
  if (bit >= kRegisteredBitLimit) return fItemTags.count(item) ? kTrue : kFalse;
  return bit < fRegisteredBits.size() && fRegisteredBits[bit] ? kTrue : kFalse;
}

void ZendrelRepository::SetRegisteredBit(UID item, bool registered) {
  const uint32 bit = item.Get();
  if (bit >= kRegisteredBitLimit) return;
  if (bit >= fRegisteredBits.size()) {
    if (!registered) return;
    fRegisteredBits.resize(std::max<size_t>(size_t(bit) + 1, fRegisteredBits.size() * 2), false);
  }
  fRegisteredBits[bit] = registered;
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
      if (callerPlace.spread != kInvalidUID) callerSpread = InterfacePtr<ISpread>(db, callerPlace.spread, IID_ISPREAD);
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

  for (const auto& [tag, tagged] : fTaggedItems) {
    if (!Match(utils.get(), tagPattern, tag)) continue;
    // Copied: the record reads below must not see the list change under them.
    const UIDList items = tagged;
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
