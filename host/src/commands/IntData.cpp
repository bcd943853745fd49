// IIntData: a command parameter holding an int32.
#include "CPMUnknown.h"
#include "IIntData.h"
#include "LayoutIDs.h"
#include "objects/HostContribution.h"

namespace {

class IntData : public CPMUnknown<IIntData> {
 public:
  explicit IntData(IPMUnknown* boss) : CPMUnknown<IIntData>(boss) {}
  // Replaces the earlier value; nothing is reported to the undo machinery from here.
  void Set(int32 value) override { fValue = value; }
  int32 Get() const override { return fValue; }

 private:
  // Stays 0 until Set is called, so a reader cannot tell an unset parameter from one set to 0.
  int32 fValue = 0;
};

HostContribution gContribution([](PlugInDefinition& def) {
  def.factories.push_back(ZZMakeFactory<IntData>(kIntDataImpl, "IntData"));
});

}  // namespace
