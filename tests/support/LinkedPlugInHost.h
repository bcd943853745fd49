// Starts the host for a test with the plug-in linked into the test binary and,
// beside it, the test's own plug-in of stand-in classes and bosses. The test
// keeps its plug-in definition alive until it shuts the host down; stopping
// stays with the test, because each fixture lets go of its interfaces first.
#pragma once

#include <string>
#include <vector>

#include "PlugInDefinition.h"
#include "ZZHost.h"
#include "ZendrelPlugIn.h"

namespace zztest {

class LinkedPlugInHost {
 public:
  // True when the host runs; otherwise `error` says why it did not start.
  // Without `testPlugIn` only the plug-in is loaded. `plugIn` replaces the
  // plug-in's own definition, for a test that needs a part of it left out.
  static bool Start(const PlugInDefinition* testPlugIn, std::string* error, const PlugInDefinition* plugIn = nullptr) {
    ZZHostOptions options;
    options.linkedPlugIns = {plugIn ? plugIn : ZendrelGetPlugInDefinition()};
    if (testPlugIn) options.linkedPlugIns.push_back(testPlugIn);
    return ZZHost::Start(options, error);
  }

  // A copy of the plug-in's own definition whose add-ins to host classes
  // leave out the interface `iid`, for Start's `plugIn`.
  static PlugInDefinition PlugInWithoutAddIn(PMIID iid) {
    PlugInDefinition def = *ZendrelGetPlugInDefinition();
    for (AddInDefinition& addIn : def.addIns)
      std::erase_if(addIn.interfaces, [iid](const InterfaceBinding& b) { return b.iid == iid; });
    return def;
  }
};

}  // namespace zztest
