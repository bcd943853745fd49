// IStringData: a command parameter holding one PMString.
#include "CPMUnknown.h"
#include "IStringData.h"
#include "LayoutIDs.h"
#include "objects/HostContribution.h"

namespace {

class StringData : public CPMUnknown<IStringData> {
 public:
  explicit StringData(IPMUnknown* boss) : CPMUnknown<IStringData>(boss) {}
  void Set(const PMString& value) override { fValue = value; }
  // The reference points into this object, so copy the string if it must outlive the command or a
  // later Set.
  const PMString& GetString() const override { return fValue; }

 private:
  // Reads as a default-constructed PMString until Set is called.
  PMString fValue;
};

HostContribution gContribution([](PlugInDefinition& def) {
  def.factories.push_back(ZZMakeFactory<StringData>(kStringDataImpl, "StringData"));
});

}  // namespace
