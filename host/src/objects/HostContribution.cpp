#include "HostContribution.h"

#include <vector>

namespace {
// Function-local so that contributions from static objects in any file find
// the list constructed, whatever the order of static initialisation.
std::vector<HostContribution::Fill>& Contributions() {
  static std::vector<HostContribution::Fill> list;
  return list;
}
}  // namespace

HostContribution::HostContribution(Fill fill) {
  if (fill) Contributions().push_back(fill);
}

void HostContribution::CollectAll(PlugInDefinition& def) {
  for (Fill fill : Contributions()) fill(def);
}
