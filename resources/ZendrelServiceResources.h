// ZendrelServiceResources: the services the plug-in's bosses provide, as the
// host's service registry finds them: the event translator, the document
// signal responder and the print setup hooks. Entries whose host service ID
// is not known yet are left out (see ZendrelHostBindings.h).
#pragma once

#include <vector>

#include "PlugInDefinition.h"
#include "ZendrelLinkage.h"

class ZENDREL_LOCAL ZendrelServiceResources {
 public:
  static std::vector<ServiceRegistration> ServiceRegistrations();
};
