// ZendrelRepository: the in-memory index of a document's scripted objects,
// on the document boss. It knows which items carry which script tag, which
// items observe which tags through their subject script tag expression, and
// the links between observers and their subjects in both directions.
//
// The tables are never saved: the document's monitor fills them with
// RebuildTables when the document opens and keeps them current as
// notifications arrive. Every table is kept sorted by key (tags in code-unit
// order, items by UID) in an ordered map, so that adding or removing a key
// costs a logarithm of the table, not a shift of it; each list keeps the
// order its entries came in. The lists handed out by reference point into the
// tables and stay valid only until the tables next change. Main thread only,
// no locks.
#pragma once

#include <map>
#include <vector>

#include "CPMUnknown.h"
#include "IZendrelRepository.h"
#include "UIDList.h"
#include "WideString.h"

class IDataBase;
class IZendrelUtilities;

class ZendrelRepository : public CPMUnknown<IZendrelRepository> {
 public:
  explicit ZendrelRepository(IPMUnknown* boss);
  ~ZendrelRepository() override;

  void BroadcastEventID(int32 eventID, const WideString& suffix) override;
  bool16 GetMatchingItems(const WideString& tagPattern, int32 scopeFlags, IScript* caller, UIDList& out,
                          const WideString& eventCode) const override;
  const UIDList& GetObservers(const WideString& tag) override;
  const UIDList& GetObservers(const UID& subject) const override;
  bool16 GetSubjectScriptTagExpression(const UID& item, WideString& expression) const override;
  const WideString& GetScriptTag(const UID& item) const override;
  bool16 GetScriptTag(const UID& item, WideString& tag, int32& index) const override;
  bool16 GetSubjects(const UID& observer, UIDList& subjects) const override;
  bool16 GetTaggedItems(const WideString& tag, UIDList& items) const override;
  UID GetTaggedItemUID(const WideString& tag, int32 index) const override;
  bool16 HasMatchEmptyScriptTagObserver(int32 eventID) const override;
  void ItemAdded(const UID& item) override;
  void ItemDeleted(const UID& item) override;
  void RebuildTables() override;
  void ItemScriptTagChanged(const UID& item, ItemChange change) override;
  void ItemSubjectScriptTagExpressionChanged(const UID& item, ItemChange change) override;
  bool16 IsItemRegistered(const UID& item) const override;

 private:
  using TagTable = std::map<WideString, UIDList>;
  using UIDTextTable = std::map<UID, WideString>;
  using LinkTable = std::map<UID, UIDList>;

  IDataBase* DataBase() const;
  // Reads the item's tag or expression through its scripting object's
  // record; false (and `out` untouched) when any step fails.
  bool ReadScriptTag(UID item, WideString& out) const;
  bool ReadSubjectExpression(UID item, WideString& out) const;

  // `mayBeListed`: the item may be in the tag's list already (else it is
  // known not to be, and the list is not searched).
  void AddItemToTag(UID item, const WideString& tag, bool mayBeListed);
  void RemoveItemFromTag(UID item, const WideString& tag);
  void LinkObserver(UID observer, const UIDList& subjects);
  void UnlinkObserver(UID observer, const UIDList& subjects);
  // The observer list kept for `tag`: the untagged observers for the empty
  // tag, a new entry when `create` is set, else noObservers.
  UIDList& GetObserverUIDList(const WideString& tag, bool create);
  void UpdateObserverTables(UID item, const WideString& oldTag, const WideString& newTag, ItemChange change);

  static bool Match(const IZendrelUtilities* utils, const WideString& patternList, const WideString& text);

  // Registration is asked several times per scheduled event, so besides
  // fItemTags (ordered: it gives the registered-item list its order) the
  // registered items are kept as bits indexed by UID, which stay in cache
  // where a walk down the map would not. UIDs at or above kRegisteredBitLimit
  // (only a damaged document would carry them) are looked up in the map.
  static constexpr uint32 kRegisteredBitLimit = 1u << 24;
  void SetRegisteredBit(UID item, bool registered);

  TagTable fTaggedItems;
  UIDTextTable fItemTags;
  std::vector<bool> fRegisteredBits;
  UIDTextTable fItemSubjectExpressions;
  TagTable fTagObservers;
  UIDList fUntaggedObservers;
  UIDList fNoObservers;
  LinkTable fSubjectObservers;
  LinkTable fObserverSubjects;
};
