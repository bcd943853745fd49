#include "ZendrelServiceResources.h"

#include "ZendrelHostBindings.h"
#include "ZendrelID.h"

std::vector<ServiceRegistration> ZendrelServiceResources::ServiceRegistrations() {
  std::vector<ServiceRegistration> services{
      {kZendrelEventTranslatorServiceBoss, {kZendrelEventTranslatorService}},
      // The document signals in the order the responder's provider lists them.
      {kZendrelResponderServiceBoss,
       {kZendrelHostAfterSaveSignal, kZendrelHostAfterSaveAsSignal, kZendrelHostAfterNewDocSignal,
        kZendrelHostAfterOpenDocSignal, kZendrelHostBeforeCloseSignal, kZendrelHostBeforeRevertSignal,
        kZendrelHostAfterRevertSignal}},
      {kZendrelPrintSetupServiceBoss, {kZendrelHostPrintSetupService}},
      {kZendrelErrorStringServiceBoss, {kZendrelHostErrorStringService}},
      {kZendrelStartupShutdownBoss, {kZendrelHostStartupShutdownService}},
  };
  for (ServiceRegistration& r : services) std::erase_if(r.services, [](ServiceID id) { return !id.IsValid(); });
  std::erase_if(services, [](const ServiceRegistration& r) { return r.services.empty(); });
  return services;
}
