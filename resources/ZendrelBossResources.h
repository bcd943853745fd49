// ZendrelBossResources: the plug-in's class definitions: its own bosses with
// the (interface, implementation) pairs they carry, and the interfaces it
// adds to the host's bosses.
//
// The tables hold every binding the plug-in defines. For the host they leave
// out the entries whose host number is not known yet (see
// ZendrelHostBindings.h), so the host never sees an invalid ID; kAllEntries
// answers them too, for checks of the tables themselves. A binding whose
// implementation is not built yet is kept: the host answers nil for an
// interface without a factory, as for any missing interface.
#pragma once

#include <vector>

#include "PlugInDefinition.h"
#include "ZendrelLinkage.h"

class ZENDREL_LOCAL ZendrelBossResources {
 public:
  enum Entries { kHostEntries, kAllEntries };

  static std::vector<BossDefinition> BossDefinitions(Entries entries = kHostEntries);
  static std::vector<AddInDefinition> AddIns(Entries entries = kHostEntries);
};
