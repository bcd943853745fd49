// The marker interface 0x2201: carried by the application's scripting object
// and the workspace, so that plug-ins can tell them apart from other targets.
// It has no operations.
#include "CPMUnknown.h"
#include "ScriptingIDs.h"
#include "objects/HostContribution.h"

namespace {

class ScriptMarker : public CPMUnknown<IPMUnknown> {
 public:
  explicit ScriptMarker(IPMUnknown* boss) : CPMUnknown<IPMUnknown>(boss) {}
};

HostContribution gContribution([](PlugInDefinition& def) {
  def.factories.push_back(ZZMakeFactory<ScriptMarker>(kScriptMarkerImpl, "ScriptMarker"));
});

}  // namespace
