// IServiceRegistry on the session boss. Providers come from the service
// registrations of the host and the loaded plug-ins, in order of
// registration; each provider boss is made on first request and kept until
// the session goes.
#include <unordered_map>
#include <vector>

#include "CPMUnknown.h"
#include "CreateObject.h"
#include "IServiceProvider.h"
#include "IServiceRegistry.h"
#include "InterfacePtr.h"
#include "objects/HostContribution.h"
#include "objects/PlugInManager.h"

namespace {

class ServiceRegistryImpl : public CPMUnknown<IServiceRegistry> {
 public:
  explicit ServiceRegistryImpl(IPMUnknown* boss) : CPMUnknown<IServiceRegistry>(boss) {}

  int32 GetServiceProviderCount(ServiceID service) override { return int32(ProviderClasses(service).size()); }

  // The index counts in registration order over a list rebuilt on each call. A provider that
  // cannot be made still holds its place, so nil can come back for an index below the count.
  IPMUnknown* QueryNthServiceProvider(ServiceID service, int32 index) override {
    std::vector<ClassID> classes = ProviderClasses(service);
    if (index < 0 || index >= int32(classes.size())) return nil;
    return QueryProvider(classes[size_t(index)]);
  }

  // A class that exists but is not registered for this service gives nil, and no boss is made for
  // it.
  IPMUnknown* QueryServiceProviderByClassID(ServiceID service, ClassID cls) override {
    for (ClassID c : ProviderClasses(service))
      if (c == cls) return QueryProvider(c);
    return nil;
  }

  // Takes two passes. The first returns the first provider that declares itself the default; the
  // second falls back to the first one that can be made. With A, B and C registered and only B a
  // default, B is returned; with no default it is A, or B if A cannot be made.
  IPMUnknown* QueryDefaultServiceProvider(ServiceID service) override {
    std::vector<ClassID> classes = ProviderClasses(service);
    for (ClassID c : classes) {
      IPMUnknown* provider = QueryProvider(c);
      if (!provider) continue;
      InterfacePtr<IServiceProvider> description(provider, IID_ISERVICEPROVIDER);
      // Returning here passes QueryProvider's reference on to the caller; providers that are
      // turned down must be released below.
      if (description && description->IsDefaultServiceProvider()) return provider;
      provider->Release();
    }
    for (ClassID c : classes)
      if (IPMUnknown* provider = QueryProvider(c)) return provider;
    return nil;
  }

  IPMUnknown* QueryServiceProviderByServiceID(ServiceID service) override {
    return QueryDefaultServiceProvider(service);
  }

 private:
  static std::vector<ClassID> ProviderClasses(ServiceID service) {
    std::vector<ClassID> classes;
    for (const ServiceRegistration& r : PlugInManager::Get().GetServices())
      for (ServiceID s : r.services)
        if (s == service) {
          // The break lists a registration once even if it names the service twice. Two
          // registrations of the same boss still give two entries.
          classes.push_back(r.boss);
          break;
        }
    return classes;
  }

  // The cache is keyed by class alone, so a boss registered for several services is one shared
  // instance. Failures are not cached and are tried again on the next request.
  IPMUnknown* QueryProvider(ClassID cls) {
    auto it = fProviders.find(cls);
    if (it == fProviders.end()) {
      InterfacePtr<IPMUnknown> made(CreateObject(cls));
      if (!made) return nil;
      it = fProviders.emplace(cls, std::move(made)).first;
    }
    // The map keeps its own reference; this one is the caller's to release.
    it->second->AddRef();
    return it->second.get();
  }

  std::unordered_map<ClassID, InterfacePtr<IPMUnknown>> fProviders;
};

HostContribution gContribution([](PlugInDefinition& def) {
  def.factories.push_back(ZZMakeFactory<ServiceRegistryImpl>(kServiceRegistryImpl, "ServiceRegistryImpl"));
});

}  // namespace
