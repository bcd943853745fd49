// IItemGeometry of plain page items and pages: stored bounds.
#include "CPMUnknown.h"
#include "IItemGeometry.h"
#include "IPMStream.h"
#include "layout/LayoutStreams.h"
#include "objects/HostContribution.h"

namespace {

class ItemGeometry : public CPMUnknown<IItemGeometry> {
 public:
  explicit ItemGeometry(IPMUnknown* boss) : CPMUnknown<IItemGeometry>(boss) {}

  ItemBounds GetBounds() const override { return fBounds; }
  void SetBounds(const ItemBounds& bounds) override {
    // Setting equal bounds leaves the object clean. PreDirty has to come before the assignment,
    // because undo relies on the state from before the change.
    if (bounds == fBounds) return;
    PreDirty();
    fBounds = bounds;
  }

  void ReadWrite(IPMStream* s, ImplementationID) override {
    if (!s) return;
    ItemBounds b = fBounds;
    // Reading fills a local copy that starts from empty bounds. If the stream is not good after
    // the four reals, the object gets default bounds, never a mix of read and old values.
    if (s->IsReading()) b = ItemBounds{};
    s->XferReal(b.top);
    s->XferReal(b.left);
    s->XferReal(b.bottom);
    s->XferReal(b.right);
    if (s->IsReading()) fBounds = LayoutStreams::Good(s) ? b : ItemBounds{};
  }

 private:
  ItemBounds fBounds;
};

HostContribution gContribution([](PlugInDefinition& def) {
  def.factories.push_back(
      ZZMakeFactory<ItemGeometry>(kItemGeometryImpl, "ItemGeometry", ImplementationFactory::kPersistent));
});

}  // namespace
