// ILayerData of layers: the name, persistent with the layer.
#include "CPMUnknown.h"
#include "ILayerData.h"
#include "layout/LayoutStreams.h"
#include "objects/HostContribution.h"

namespace {

class LayerData : public CPMUnknown<ILayerData> {
 public:
  explicit LayerData(IPMUnknown* boss) : CPMUnknown<ILayerData>(boss) {}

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
      ZZMakeFactory<LayerData>(kLayerDataImpl, "LayerData", ImplementationFactory::kPersistent));
});

}  // namespace
