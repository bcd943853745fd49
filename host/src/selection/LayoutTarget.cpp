// ILayoutTarget on the layout concrete selection boss: the front
// document's selected page items. Neither filter removes anything here: the
// host has no standoffs and no locked items.
#include "CPMUnknown.h"
#include "ILayoutTarget.h"
#include "ISelectionManager.h"
#include "InterfacePtr.h"
#include "objects/HostContribution.h"

namespace {

class LayoutTarget : public CPMUnknown<ILayoutTarget> {
 public:
  explicit LayoutTarget(IPMUnknown* boss) : CPMUnknown<ILayoutTarget>(boss) {}

#if ZZ_HOST_CS3
  UIDList GetUIDList(StandoffFilter, LockFilter) const override { return Selected(); }
#else
  UIDList GetUIDList(int32, int32) const override { return Selected(); }
#endif

 private:
  static UIDList Selected() {
    InterfacePtr<ISelectionManager> sel(QueryActiveSelectionManager());
    return sel ? sel->GetSelectedItems() : UIDList();
  }
};

HostContribution gContribution([](PlugInDefinition& def) {
  def.factories.push_back(ZZMakeFactory<LayoutTarget>(kLayoutTargetImpl, "LayoutTarget"));
  def.bosses.push_back(BossDefinition{
      kLayoutSelectionBoss, "kLayoutSelectionBoss", kInvalidClass, {{IID_ILAYOUTTARGET, kLayoutTargetImpl}}});
});

}  // namespace
