// SignalMgr: the host's ISignalMgr on the document signal boss: the service
// ID of the signal being sent.
#pragma once

#include "CPMUnknown.h"
#include "ISignalMgr.h"

class SignalMgr final : public CPMUnknown<ISignalMgr> {
 public:
  explicit SignalMgr(IPMUnknown* boss) : CPMUnknown<ISignalMgr>(boss) {}
  ServiceID GetServiceID() const override { return fServiceID; }
  void SetServiceID(ServiceID id) override { fServiceID = id; }

 private:
  ServiceID fServiceID = kInvalidService;
};
