// IItemAttributes of page items: the name, persistent with the item.
#include "CPMUnknown.h"
#include "IItemAttributes.h"
#include "layout/LayoutStreams.h"
#include "objects/HostContribution.h"

namespace {

class ItemAttributes : public CPMUnknown<IItemAttributes> {
 public:
  explicit ItemAttributes(IPMUnknown* boss) : CPMUnknown<IItemAttributes>(boss) {}

  PMString GetName() const override { return fName; }
  void SetName(const PMString& name) override {
    if (name == fName) return;
    PreDirty();
    fName = name;
  }
  void ReadWrite(IPMStream* s, ImplementationID) override {
    if (!s) return;
    if (s->IsReading()) {
      PMString name;
      name.ReadWrite(s);
      fName = LayoutStreams::Good(s) ? name : PMString();
    } else {
      fName.ReadWrite(s);
    }
  }

 private:
  PMString fName;
};

HostContribution gContribution([](PlugInDefinition& def) {
  def.factories.push_back(
      ZZMakeFactory<ItemAttributes>(kItemAttributesImpl, "ItemAttributes", ImplementationFactory::kPersistent));
});

}  // namespace
