// ILayerData: the layers' name, persistent with the object.
#include "ILayerData.h"
#include "layout/PersistentName.h"
#include "objects/HostContribution.h"

namespace {

using LayerData = PersistentName<ILayerData>;

HostContribution gContribution([](PlugInDefinition& def) {
  def.factories.push_back(ZZMakeFactory<LayerData>(kLayerDataImpl, "LayerData", ImplementationFactory::kPersistent));
});

}  // namespace
