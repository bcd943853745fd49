// ZendrelEventTranslatorService: the service provider through which the
// plug-in finds its event ID/code translator. The translator service boss
// carries this provider and the translator itself; the session's service
// registry makes the boss once, on first request, and keeps it for the
// session, so every caller shares one translator.
#pragma once

#include "CServiceProvider.h"
#include "IZendrelEventIDCodeTranslator.h"

class ZendrelEventTranslatorService : public CServiceProvider {
 public:
  explicit ZendrelEventTranslatorService(IPMUnknown* boss);

  void GetName(PMString* name) override;
  ServiceID GetServiceID() override;
  bool16 IsDefaultServiceProvider() override;
  int32 GetInstantiationPolicy() override;

  // Asks the running session's service registry for the provider of the
  // translator service and answers its translator, AddRef'ed (the caller
  // releases it), or nil when there is no session, registry or provider.
  static IZendrelEventIDCodeTranslator* QueryTranslator();
};
