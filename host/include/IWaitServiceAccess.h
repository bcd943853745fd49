// IWaitServiceAccess (IID 0x14F, on the session): the way to the host's wait
// service. The session boss carries the wait service (IWaitService, 0x1EC)
// beside it; asking this interface for it answers that service.
#pragma once

#include "HostIDs.h"
#include "IPMUnknown.h"

class IWaitServiceAccess : public IPMUnknown {
 public:
  enum { kDefaultIID = 0x14F };
  // False while waiting is not possible (no idle task manager runs).
  virtual bool16 CanWait() const = 0;
};
