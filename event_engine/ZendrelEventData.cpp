#include "ZendrelEventData.h"

#include <limits>

#include "ZendrelFactoryList.h"
#include "ZendrelID.h"

ZendrelEventData::ZendrelEventData(IPMUnknown* boss) : CPMUnknown<IZendrelEventData>(boss) {}

void ZendrelEventData::AddSourceUID(const UID& source) {
  if (source == kInvalidUID || fSourceUIDList.Contains(source)) return;
  fSourceUIDList.Append(source);
}

void ZendrelEventData::CopyEventData(IZendrelEventData* from) {
  // Copying from itself would read fields while they are overwritten; the
  // result must equal the fields it already has, so only the bookkeeping
  // changes.
  if (from && from != static_cast<IZendrelEventData*>(this)) {
    fTargetUID = from->GetTargetUID();
    fSourceUIDList = from->GetSourceUIDList();
    fEventID = from->GetEventID();
    fEventCodeSuffix = from->GetEventCodeSuffix();
    fPriority = from->GetPriority();
    fScheduledOnOrAfter = from->GetScheduledOnOrAfter();
  }
  fStale = 0;
  fScheduledCount = 0;
}

void ZendrelEventData::IncrementScheduledCount() {
  // A count that reached the top stays there rather than overflowing (UB).
  if (fScheduledCount < std::numeric_limits<int32>::max()) ++fScheduledCount;
}

void ZendrelEventData::SetSourceUIDList(const UIDList& sources) { fSourceUIDList = sources; }

ZENDREL_REGISTER_FACTORY(ZendrelEventData, kZendrelEventDataImpl, kPlain);
