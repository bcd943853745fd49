// The session's service registry (IID 0x120 on the session): the provider
// bosses of each service ID, as the ServiceRegistration entries of the host
// and of the loaded plug-ins declare them, in order of registration. Each
// provider boss is made on first request and kept for the session.
#pragma once

#include "HostIDs.h"
#include "IPMUnknown.h"

class IServiceRegistry : public IPMUnknown {
 public:
  enum { kDefaultIID = 0x120 };

  virtual int32 GetServiceProviderCount(ServiceID service) = 0;
  // The provider boss (answered as IPMUnknown, AddRef'ed), or nil.
  virtual IPMUnknown* QueryNthServiceProvider(ServiceID service, int32 index) = 0;
  // The provider of `service` whose class is `cls`, or nil.
  virtual IPMUnknown* QueryServiceProviderByClassID(ServiceID service, ClassID cls) = 0;
  // The provider that says it is the default, else the first one, or nil.
  virtual IPMUnknown* QueryDefaultServiceProvider(ServiceID service) = 0;
  // Same as QueryDefaultServiceProvider: the provider of a service ID.
  virtual IPMUnknown* QueryServiceProviderByServiceID(ServiceID service) = 0;
};
