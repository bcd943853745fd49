// IZendrelRepository: a document's tables of script tags and observers: which
// items carry which tag, which items observe which tag expression, and the
// matching of tag patterns to items. Lives on the document boss; the lists it
// hands out by reference stay valid until its tables next change.
#pragma once

#include "IPMUnknown.h"
#include "UIDList.h"
#include "WideString.h"
#include "ZendrelEvents.h"
#include "ZendrelID.h"
#include "ZendrelTypes.h"

class IScript;

class IZendrelRepository : public IPMUnknown {
 public:
  enum { kDefaultIID = IID_IZENDRELREPOSITORY.Get() };

  virtual void BroadcastEventID(int32 eventID, const WideString& suffix) = 0;
  virtual bool16 GetMatchingItems(const WideString& tagPattern, int32 scopeFlags, IScript* caller, UIDList& out,
                                  const WideString& eventCode) const = 0;
  virtual const UIDList& GetObservers(const WideString& tag) = 0;
  virtual const UIDList& GetObservers(const UID& subject) const = 0;
  virtual bool16 GetSubjectScriptTagExpression(const UID& item, WideString& expression) const = 0;
  virtual const WideString& GetScriptTag(const UID& item) const = 0;
  virtual bool16 GetScriptTag(const UID& item, WideString& tag, int32& index) const = 0;
  virtual bool16 GetSubjects(const UID& observer, UIDList& subjects) const = 0;
  virtual bool16 GetTaggedItems(const WideString& tag, UIDList& items) const = 0;
  virtual UID GetTaggedItemUID(const WideString& tag, int32 index) const = 0;
  virtual bool16 HasMatchEmptyScriptTagObserver(int32 eventID) const = 0;
  virtual void ItemAdded(const UID& item) = 0;
  virtual void ItemDeleted(const UID& item) = 0;
  virtual void RebuildTables() = 0;
  virtual void ItemScriptTagChanged(const UID& item, ItemChange change) = 0;
  virtual void ItemSubjectScriptTagExpressionChanged(const UID& item, ItemChange change) = 0;
  virtual bool16 IsItemRegistered(const UID& item) const = 0;
};
