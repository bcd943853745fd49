#include "ZendrelPrintSetupServiceProvider.h"

#include "PMString.h"
#include "ZendrelFactoryList.h"
#include "ZendrelHostBindings.h"
#include "ZendrelID.h"

ZENDREL_REGISTER_FACTORY(ZendrelPrintSetupServiceProvider, kZendrelPrintSetupServiceProviderImpl, kPlain);

void ZendrelPrintSetupServiceProvider::GetName(PMString* name) {
  if (name) name->SetString("ZendrelPrintSetupServiceProvider");
}

ServiceID ZendrelPrintSetupServiceProvider::GetServiceID() { return kZendrelHostPrintSetupService; }

bool16 ZendrelPrintSetupServiceProvider::IsDefaultServiceProvider() { return kFalse; }

int32 ZendrelPrintSetupServiceProvider::GetInstantiationPolicy() { return 0; }
