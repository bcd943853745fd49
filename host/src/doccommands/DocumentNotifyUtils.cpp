// IDocumentNotifyUtils on the utilities boss: a change broadcast on the
// subject of a database's root object.
#include "CPMUnknown.h"
#include "IDocumentNotifyUtils.h"
#include "LayoutIDs.h"
#include "LayoutUtils.h"
#include "objects/HostContribution.h"

namespace {

// Holds no state: both variants pass their arguments on to LayoutUtils::Broadcast unchanged.
class DocumentNotifyUtils : public CPMUnknown<IDocumentNotifyUtils> {
 public:
  explicit DocumentNotifyUtils(IPMUnknown* boss) : CPMUnknown<IDocumentNotifyUtils>(boss) {}
#if ZZ_HOST_CS3
  // The interface has an extra parameter in this host version. The signature must match it
  // exactly, or `override` stops the build.
  void NotifyDocumentObservers(IDataBase* db, const ClassID& change, const PMIID& protocol, void* changedBy,
                               void* /*reserved*/) override {
    LayoutUtils::Broadcast(db, change, protocol, changedBy);
  }
#else
  void NotifyDocumentObservers(IDataBase* db, const ClassID& change, const PMIID& protocol, void* changedBy) override {
    LayoutUtils::Broadcast(db, change, protocol, changedBy);
  }
#endif
};

HostContribution gContribution([](PlugInDefinition& def) {
  def.factories.push_back(ZZMakeFactory<DocumentNotifyUtils>(kDocumentNotifyUtilsImpl, "DocumentNotifyUtils"));
  // Adds the interface to the existing kUtilsBoss instead of defining a new boss; the
  // implementation ID must match the factory's.
  def.addIns.push_back(AddInDefinition{kUtilsBoss, {{IID_IDOCUMENTNOTIFYUTILS, kDocumentNotifyUtilsImpl}}});
});

}  // namespace
