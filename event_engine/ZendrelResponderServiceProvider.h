// ZendrelResponderServiceProvider: names the document signals the plug-in's
// responder answers (the responder service boss carries both). The session's
// service registry makes the boss once and keeps it for the session.
#pragma once

#include "CServiceProvider.h"
#include "ZendrelLinkage.h"

class ZENDREL_LOCAL ZendrelResponderServiceProvider : public CServiceProvider {
 public:
  explicit ZendrelResponderServiceProvider(IPMUnknown* boss);

  void GetName(PMString* name) override;
  // The after-new-document signal; GetServiceIDs lists all seven.
  ServiceID GetServiceID() override;
  bool16 IsDefaultServiceProvider() override;
  int32 GetInstantiationPolicy() override;
  bool16 HasMultipleIDs() const override;
  // Appends, in this order: after save, after save-as, after new, after
  // open, before close, before revert, after revert.
  void GetServiceIDs(K2Vector<ServiceID>& ids) override;
};
