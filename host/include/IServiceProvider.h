// What a service provider boss says about itself. The registry finds
// providers through their ServiceRegistration entries; this interface is the
// provider's own description (name, service IDs, instantiation policy).
#pragma once

#include "HostIDs.h"
#include "IPMUnknown.h"
#include "K2Vector.h"

class PMString;

class IServiceProvider : public IPMUnknown {
 public:
  enum { kDefaultIID = 0x1A05 };
  // Instantiation policy 0: the registry makes the provider once and keeps it
  // for the session.
  enum { kInstanceKept = 0 };

  virtual void GetName(PMString* name) = 0;
  virtual ServiceID GetServiceID() = 0;
  virtual bool16 IsDefaultServiceProvider() = 0;
  virtual int32 GetInstantiationPolicy() = 0;
  virtual bool16 HasMultipleIDs() const = 0;
  // Appends every service ID the provider serves.
  virtual void GetServiceIDs(K2Vector<ServiceID>& ids) = 0;
};
