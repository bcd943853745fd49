// Each area of the host framework contributes its own classes (factories, boss
// definitions, add-ins) to the host's built-in definition through a static
// HostContribution object in one of its source files:
//
//   static HostContribution gCommands([](PlugInDefinition& def) { ... });
//
// The session collects every contribution when the host starts, before any
// plug-in is loaded. Contributions run in no particular order.
#pragma once

#include "PlugInDefinition.h"

class HostContribution {
 public:
  using Fill = void (*)(PlugInDefinition& def);
  explicit HostContribution(Fill fill);
  // Runs every contribution into `def`.
  static void CollectAll(PlugInDefinition& def);
};
