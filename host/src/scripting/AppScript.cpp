// IScript of the application's scripting object (`app`): type 'capp', no
// parent, a label kept for the session.
#include "CPMUnknown.h"
#include "IScript.h"
#include "ScriptingIDs.h"
#include "objects/HostContribution.h"

namespace {

class AppScript : public CPMUnknown<IScript> {
 public:
  explicit AppScript(IPMUnknown* boss) : CPMUnknown<IScript>(boss) {}
  PMString GetTag() const override { return fTag; }
  void SetTag(const PMString& tag) override { fTag = tag; }
  ScriptID GetObjectType() const override { return kApplicationObjectScriptType; }
  IScript* QueryParent() const override { return nil; }

 private:
  PMString fTag;
};

HostContribution gContribution([](PlugInDefinition& def) {
  def.factories.push_back(ZZMakeFactory<AppScript>(kAppScriptImpl, "AppScript"));
});

}  // namespace
