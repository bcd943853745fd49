/*
 * Describes the translator service to the host and looks it up again. The overrides give the
 * registry its name, its ID and a keep-one-instance policy, and QueryTranslator asks for that same
 * ID, so provider and lookup must stay in step.
 */
#include "ZendrelEventTranslatorService.h"

#include "IServiceRegistry.h"
#include "ISession.h"
#include "InterfacePtr.h"
#include "PMString.h"
#include "ZendrelFactoryList.h"
#include "ZendrelID.h"

ZendrelEventTranslatorService::ZendrelEventTranslatorService(IPMUnknown* boss) : CServiceProvider(boss) {}

void ZendrelEventTranslatorService::GetName(PMString* name) {
  if (name) name->SetString("ZendrelEventTranslatorService");
}

ServiceID ZendrelEventTranslatorService::GetServiceID() { return kZendrelEventTranslatorService; }

bool16 ZendrelEventTranslatorService::IsDefaultServiceProvider() { return kFalse; }

int32 ZendrelEventTranslatorService::GetInstantiationPolicy() { return IServiceProvider::kInstanceKept; }

IZendrelEventIDCodeTranslator* ZendrelEventTranslatorService::QueryTranslator() {
  ISession* session = GetExecutionContextSession();
  if (!session) return nil;
  InterfacePtr<IServiceRegistry> registry(session);
  if (!registry) return nil;
  InterfacePtr<IPMUnknown> provider(registry->QueryServiceProviderByServiceID(kZendrelEventTranslatorService));
  if (!provider) return nil;
  InterfacePtr<IZendrelEventIDCodeTranslator> translator(provider.get());
  // forget() passes this reference on to the caller, while the registry and provider references
  // are released on return.
  return translator.forget();
}

ZENDREL_REGISTER_FACTORY(ZendrelEventTranslatorService, kZendrelEventTranslatorServiceImpl, kPlain);
