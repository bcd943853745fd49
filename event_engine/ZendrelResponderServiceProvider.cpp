/*
 * Tells the host's service registry which document signals the plug-in's responder wants.
 * HasMultipleIDs answers true, which points the registry to GetServiceIDs; the single ID from
 * GetServiceID is one of the seven in that list.
 */
#include "ZendrelResponderServiceProvider.h"

#include "PMString.h"
#include "ZendrelFactoryList.h"
#include "ZendrelHostBindings.h"
#include "ZendrelID.h"

ZENDREL_REGISTER_FACTORY(ZendrelResponderServiceProvider, kZendrelResponderServiceProviderImpl, kPlain);

ZendrelResponderServiceProvider::ZendrelResponderServiceProvider(IPMUnknown* boss) : CServiceProvider(boss) {}

void ZendrelResponderServiceProvider::GetName(PMString* name) {
  if (name) name->SetString("ZendrelResponderService");
}

ServiceID ZendrelResponderServiceProvider::GetServiceID() { return kZendrelHostAfterNewDocSignal; }

bool16 ZendrelResponderServiceProvider::IsDefaultServiceProvider() { return kFalse; }

int32 ZendrelResponderServiceProvider::GetInstantiationPolicy() { return IServiceProvider::kInstanceKept; }

bool16 ZendrelResponderServiceProvider::HasMultipleIDs() const { return kTrue; }

// The IDs are appended and the list is not cleared first, so entries the caller already put there
// stay in front.
void ZendrelResponderServiceProvider::GetServiceIDs(K2Vector<ServiceID>& ids) {
  ids.push_back(kZendrelHostAfterSaveSignal);
  ids.push_back(kZendrelHostAfterSaveAsSignal);
  ids.push_back(kZendrelHostAfterNewDocSignal);
  ids.push_back(kZendrelHostAfterOpenDocSignal);
  ids.push_back(kZendrelHostBeforeCloseSignal);
  ids.push_back(kZendrelHostBeforeRevertSignal);
  ids.push_back(kZendrelHostAfterRevertSignal);
}
