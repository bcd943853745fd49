// IItemAttributes: the page items' name, persistent with the object.
#include "IItemAttributes.h"
#include "layout/PersistentName.h"
#include "objects/HostContribution.h"

namespace {

using ItemAttributes = PersistentName<IItemAttributes>;

HostContribution gContribution([](PlugInDefinition& def) {
  def.factories.push_back(
      ZZMakeFactory<ItemAttributes>(kItemAttributesImpl, "ItemAttributes", ImplementationFactory::kPersistent));
});

}  // namespace
