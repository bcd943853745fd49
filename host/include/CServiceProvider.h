// Base of service provider implementations: answers the defaults (no name,
// not the default provider, policy 0, one service ID) so that a provider
// overrides only what it says differently.
#pragma once

#include "CPMUnknown.h"
#include "IServiceProvider.h"
#include "PMString.h"

class CServiceProvider : public CPMUnknown<IServiceProvider> {
 public:
  explicit CServiceProvider(IPMUnknown* boss) : CPMUnknown<IServiceProvider>(boss) {}

  void GetName(PMString* name) override {
    if (name) name->SetString("");
  }
  ServiceID GetServiceID() override { return kInvalidService; }
  bool16 IsDefaultServiceProvider() override { return kFalse; }
  int32 GetInstantiationPolicy() override { return kInstanceKept; }
  bool16 HasMultipleIDs() const override { return kFalse; }
  void GetServiceIDs(K2Vector<ServiceID>& ids) override { ids.push_back(GetServiceID()); }
};
