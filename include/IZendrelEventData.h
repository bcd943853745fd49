// IZendrelEventData: one queued event of a document: its target, event ID and
// suffix, sources, priority, due time, how often it was scheduled and whether
// it went stale. Event records live in memory only and are never saved.
#pragma once

#include "GlobalTime.h"
#include "IPMUnknown.h"
#include "UIDList.h"
#include "WideString.h"
#include "ZendrelEvents.h"
#include "ZendrelID.h"

class IZendrelEventData : public IPMUnknown {
 public:
  enum { kDefaultIID = IID_IZENDRELEVENTDATA.Get() };

  virtual void AddSourceUID(const UID& source) = 0;
  virtual void CopyEventData(IZendrelEventData* from) = 0;
  virtual const WideString& GetEventCodeSuffix() const = 0;
  virtual int32 GetEventID() const = 0;
  virtual int32 GetPriority() const = 0;
  virtual int32 GetScheduledCount() const = 0;
  virtual GlobalTime GetScheduledOnOrAfter() const = 0;
  virtual const UIDList& GetSourceUIDList() const = 0;
  virtual int16 GetStale() const = 0;
  virtual const UID& GetTargetUID() const = 0;
  virtual void IncrementScheduledCount() = 0;
  virtual void SetScheduledCount(int32 count) = 0;
  virtual void SetEventCodeSuffix(const WideString& suffix) = 0;
  virtual void SetEventID(int32 eventID) = 0;
  virtual void SetPriority(int32 priority) = 0;
  virtual void SetScheduledOnOrAfter(GlobalTime due) = 0;
  virtual void SetSourceUIDList(const UIDList& sources) = 0;
  virtual void SetStale(int16 stale) = 0;
  virtual void SetTargetUID(const UID& target) = 0;
};
