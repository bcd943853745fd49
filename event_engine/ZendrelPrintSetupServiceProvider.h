// ZendrelPrintSetupServiceProvider: registers the print-setup boss with the
// host's print-setup service, so that every print job calls the print hooks
// of the provider on the same boss (ZendrelPrintSetupProvider).
#pragma once

#include "CServiceProvider.h"
#include "ZendrelLinkage.h"

class ZENDREL_LOCAL ZendrelPrintSetupServiceProvider : public CServiceProvider {
 public:
  explicit ZendrelPrintSetupServiceProvider(IPMUnknown* boss) : CServiceProvider(boss) {}

  void GetName(PMString* name) override;
  ServiceID GetServiceID() override;
  bool16 IsDefaultServiceProvider() override;
  int32 GetInstantiationPolicy() override;
};
