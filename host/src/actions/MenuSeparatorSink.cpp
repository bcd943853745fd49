// IMenuSeparatorSink on the application boss: marks the action as a
// separator in the action manager beside it.
#include "CPMUnknown.h"
#include "IActionManager.h"
#include "IMenuSeparatorSink.h"
#include "InterfacePtr.h"
#include "actions/ActionAreaIDs.h"
#include "objects/HostContribution.h"

namespace {

class MenuSeparatorSink : public CPMUnknown<IMenuSeparatorSink> {
 public:
  explicit MenuSeparatorSink(IPMUnknown* boss) : CPMUnknown<IMenuSeparatorSink>(boss) {}

  void AddSeparatorAction(ActionID action) override {
    InterfacePtr<IActionManager> actions(
        static_cast<IActionManager*>(QueryInterface(PMIID(IActionManager::kDefaultIID))));
    if (actions) actions->MarkSeparator(action);
  }
};

HostContribution gContribution([](PlugInDefinition& def) {
  def.factories.push_back(ZZMakeFactory<MenuSeparatorSink>(kMenuSeparatorSinkImpl, "MenuSeparatorSink"));
  def.addIns.push_back(AddInDefinition{kApplicationBoss, {{IID_IMENUSEPARATORSINK, kMenuSeparatorSinkImpl}}});
});

}  // namespace
