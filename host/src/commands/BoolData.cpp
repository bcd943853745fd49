// IBoolData: a command parameter holding a boolean or a 16-bit value.
#include "CPMUnknown.h"
#include "IBoolData.h"
#include "LayoutIDs.h"
#include "objects/HostContribution.h"

namespace {

class BoolData : public CPMUnknown<IBoolData> {
 public:
  explicit BoolData(IPMUnknown* boss) : CPMUnknown<IBoolData>(boss) {}
  void Set(int16 value) override { fValue = value; }
  int16 Get() const override { return fValue; }

 private:
  int16 fValue = 0;
};

HostContribution gContribution([](PlugInDefinition& def) {
  def.factories.push_back(ZZMakeFactory<BoolData>(kBoolDataImpl, "BoolData"));
});

}  // namespace
