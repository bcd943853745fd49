/*
 * Walks the session's service registry, starts each provider that has the start-up interface and
 * keeps one reference to it in fStarted. Stop empties that list from the back, so a later call,
 * such as the destructor's, has nothing left to do.
 */
#include "session/StartupShutdownServices.h"

#include "IServiceRegistry.h"
#include "ISession.h"
#include "IStartupShutdownService.h"
#include "InterfacePtr.h"

StartupShutdownServices::~StartupShutdownServices() { Stop(); }

void StartupShutdownServices::Start() {
  ISession* session = GetExecutionContextSession();
  InterfacePtr<IServiceRegistry> registry(session, PMIID(IServiceRegistry::kDefaultIID));
  if (!registry) return;
  const int32 count = registry->GetServiceProviderCount(kStartupShutdownService);
  for (int32 i = 0; i < count; ++i) {
    InterfacePtr<IPMUnknown> provider(registry->QueryNthServiceProvider(kStartupShutdownService, i));
    InterfacePtr<IStartupShutdownService> service(provider, IID_ISTARTUPSHUTDOWNSERVICE);
    if (!service) continue;
    // Kept before it runs: a start-up that stops half-way still shuts down.
    fStarted.push_back(service.forget());
    fStarted.back()->Startup();
  }
}

void StartupShutdownServices::Stop() {
  while (!fStarted.empty()) {
    // Taken off the list before Shutdown runs, so a nested Stop cannot call the same service
    // twice.
    IStartupShutdownService* service = fStarted.back();
    fStarted.pop_back();
    service->Shutdown();
    service->Release();
  }
}
