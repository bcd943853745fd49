// IUIFlagData: the UI flags of a document command.
#include "CPMUnknown.h"
#include "IUIFlagData.h"
#include "LayoutIDs.h"
#include "objects/HostContribution.h"

namespace {

class UIFlagData : public CPMUnknown<IUIFlagData> {
 public:
  explicit UIFlagData(IPMUnknown* boss) : CPMUnknown<IUIFlagData>(boss) {}
  // Replaces the whole flag value; flags set earlier are not merged in.
  void Set(K2::UIFlags flags) override { fFlags = flags; }
  K2::UIFlags Get() const override { return fFlags; }

 private:
  // A command whose caller sets no flags therefore reports K2::kFullUI.
  K2::UIFlags fFlags = K2::kFullUI;
};

HostContribution gContribution([](PlugInDefinition& def) {
  def.factories.push_back(ZZMakeFactory<UIFlagData>(kUIFlagDataImpl, "UIFlagData"));
});

}  // namespace
