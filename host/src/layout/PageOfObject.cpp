// IPageOfObject of page items: the page of the item's spread that holds the
// centre of its bounds.
#include "CPMUnknown.h"
#include "IDataBase.h"
#include "IHierarchy.h"
#include "IItemGeometry.h"
#include "IPageOfObject.h"
#include "ISpread.h"
#include "InterfacePtr.h"
#include "objects/HostContribution.h"

namespace {

// Works the page out on each call from the item's current bounds and the spread recorded in its
// hierarchy, so there is no stored answer to update when the item moves.
class PageOfObject : public CPMUnknown<IPageOfObject> {
 public:
  explicit PageOfObject(IPMUnknown* boss) : CPMUnknown<IPageOfObject>(boss) {}

  UID GetOnPageUID() const override {
    IDataBase* db = ::GetDataBase(this);
    InterfacePtr<IHierarchy> h(this, IID_IHIERARCHY);
    InterfacePtr<IItemGeometry> g(this, IID_IITEMGEOMETRY);
    if (!db || !h || !g) return kInvalidUID;
    InterfacePtr<ISpread> spread(db, h->GetSpreadUID(), IID_ISPREAD);
    if (!spread) return kInvalidUID;
    const ItemBounds b = g->GetBounds();
    // Bounds with top 100, left 50, bottom 300 and right 150 give cy 200 and cx 100.
    const PMReal cy = (b.top + b.bottom) / 2;
    const PMReal cx = (b.left + b.right) / 2;
    for (int32 i = 0; i < spread->GetNumPages(); ++i) {
      const UID page = spread->GetNthPageUID(i);
      InterfacePtr<IItemGeometry> pg(db, page, IID_IITEMGEOMETRY);
      // Item and page bounds are compared as they stand, without conversion. If pages overlap, the
      // first in spread order wins.
      if (pg && pg->GetBounds().Contains(cy, cx)) return page;
    }
    // An item that partly covers a page still ends here when its centre lies outside it.
    return kInvalidUID;
  }
};

HostContribution gContribution([](PlugInDefinition& def) {
  def.factories.push_back(ZZMakeFactory<PageOfObject>(kPageOfObjectImpl, "PageOfObject"));
});

}  // namespace
