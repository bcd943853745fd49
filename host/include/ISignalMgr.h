// ISignalMgr: the signal being sent to responders. Its boss also carries the
// signal's data; for a document signal that is IDocumentSignalData (0xE1E).
#pragma once

#include "IPMUnknown.h"

constexpr PMIID IID_ISIGNALMGR = PMIID(0x1B06);

class ISignalMgr : public IPMUnknown {
 public:
  enum { kDefaultIID = 0x1B06 };
  // The service ID the signal was sent for.
  virtual ServiceID GetServiceID() const = 0;
  virtual void SetServiceID(ServiceID id) = 0;
};
