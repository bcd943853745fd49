// ZendrelEventData: the record of one queued event (target, sources, event
// ID and suffix, priority, due time, stale flag, scheduling count). The
// document's monitor creates one per queue entry on the event data boss,
// holds it through an InterfacePtr while the entry is queued and hands it to
// the item's script handler when the entry runs. It lives in memory only:
// created without a database and never saved. Not shared between threads.
#pragma once

#include "CPMUnknown.h"
#include "GlobalTime.h"
#include "IZendrelEventData.h"
#include "UIDList.h"
#include "WideString.h"
#include "ZendrelEvents.h"

class ZendrelEventData : public CPMUnknown<IZendrelEventData> {
 public:
  explicit ZendrelEventData(IPMUnknown* boss);

  // Appends the source unless it is kInvalidUID or already listed, so the
  // list keeps each source once, in the order first added.
  void AddSourceUID(const UID& source) override;
  // Takes over everything that describes the event from `from`; the entry's
  // own bookkeeping (stale, scheduled count) starts again at 0. A nil or
  // self source changes nothing but that bookkeeping.
  void CopyEventData(IZendrelEventData* from) override;
  const WideString& GetEventCodeSuffix() const override { return fEventCodeSuffix; }
  int32 GetEventID() const override { return fEventID; }
  int32 GetPriority() const override { return fPriority; }
  int32 GetScheduledCount() const override { return fScheduledCount; }
  GlobalTime GetScheduledOnOrAfter() const override { return fScheduledOnOrAfter; }
  const UIDList& GetSourceUIDList() const override { return fSourceUIDList; }
  int16 GetStale() const override { return fStale; }
  const UID& GetTargetUID() const override { return fTargetUID; }
  void IncrementScheduledCount() override;
  void SetScheduledCount(int32 count) override { fScheduledCount = count; }
  void SetEventCodeSuffix(const WideString& suffix) override { fEventCodeSuffix = suffix; }
  void SetEventID(int32 eventID) override { fEventID = eventID; }
  void SetPriority(int32 priority) override { fPriority = priority; }
  void SetScheduledOnOrAfter(GlobalTime due) override { fScheduledOnOrAfter = due; }
  // Replaces the list with a copy of `sources` as given (no filtering).
  void SetSourceUIDList(const UIDList& sources) override;
  void SetStale(int16 stale) override { fStale = stale; }
  void SetTargetUID(const UID& target) override { fTargetUID = target; }

 private:
  UID fTargetUID = kInvalidUID;
  UIDList fSourceUIDList;
  int32 fEventID = 0;
  WideString fEventCodeSuffix;
  int32 fPriority = kDefaultEventPriority;  // a higher value runs first
  GlobalTime fScheduledOnOrAfter;
  int16 fStale = 0;
  int32 fScheduledCount = 0;
};
