// Finds the event translator the plug-in registers as a session service, the
// way the plug-in's own handlers find it. Stand-in handlers use it so that
// they parse filters with the real event names.
#pragma once

#include "IPMUnknown.h"
#include "IServiceRegistry.h"
#include "ISession.h"
#include "IZendrelEventIDCodeTranslator.h"
#include "InterfacePtr.h"
#include "ZendrelID.h"

namespace zztest {

class SessionTranslator {
 public:
  // The translator with a reference the caller releases, or nil while no
  // session runs or the service is not registered.
  static IZendrelEventIDCodeTranslator* Query() {
    ISession* session = GetExecutionContextSession();
    if (!session) return nil;
    InterfacePtr<IServiceRegistry> registry(session, PMIID(IServiceRegistry::kDefaultIID));
    if (!registry) return nil;
    InterfacePtr<IPMUnknown> provider(registry->QueryServiceProviderByServiceID(kZendrelEventTranslatorService));
    if (!provider) return nil;
    return static_cast<IZendrelEventIDCodeTranslator*>(provider->QueryInterface(IID_IZENDRELEVENTIDCODETRANSLATOR));
  }
};

}  // namespace zztest
