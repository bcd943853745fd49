// IItemGeometry of groups: the union of the children's bounds, computed on
// each call; setting it maps every child from the old union to the new one
// (move and scale), so the children's own geometry records the change.
#include <algorithm>

#include "CPMUnknown.h"
#include "IDataBase.h"
#include "IHierarchy.h"
#include "IItemGeometry.h"
#include "InterfacePtr.h"
#include "objects/HostContribution.h"

namespace {

thread_local int gNesting = 0;  // groups being walked on this thread

class GroupGeometry : public CPMUnknown<IItemGeometry> {
 public:
  explicit GroupGeometry(IPMUnknown* boss) : CPMUnknown<IItemGeometry>(boss) {}

  ItemBounds GetBounds() const override {
    ItemBounds u;
    bool any = false;
    ForChildren([&](IItemGeometry* g) {
      const ItemBounds b = g->GetBounds();
      if (!any) {
        u = b;
        any = true;
      } else {
        u.top = std::min(u.top, b.top);
        u.left = std::min(u.left, b.left);
        u.bottom = std::max(u.bottom, b.bottom);
        u.right = std::max(u.right, b.right);
      }
    });
    return u;
  }

  void SetBounds(const ItemBounds& to) override {
    const ItemBounds from = GetBounds();
    if (from == to) return;
    // A zero extent cannot be scaled: the children keep their size on that axis.
    const PMReal sx = from.Width() != 0 ? to.Width() / from.Width() : 1;
    const PMReal sy = from.Height() != 0 ? to.Height() / from.Height() : 1;
    auto mapX = [&](PMReal x) { return to.left + (x - from.left) * sx; };
    auto mapY = [&](PMReal y) { return to.top + (y - from.top) * sy; };
    ForChildren([&](IItemGeometry* g) {
      const ItemBounds b = g->GetBounds();
      g->SetBounds(ItemBounds{mapY(b.top), mapX(b.left), mapY(b.bottom), mapX(b.right)});
    });
  }

 private:
  // Groups nest through their children's geometry; a hierarchy that comes
  // round to a group again (never from a file, which is refused then) stops
  // at kMaxNesting instead of recursing without end.
  static constexpr int kMaxNesting = 64;

  template <class Fn>
  void ForChildren(Fn&& fn) const {
    InterfacePtr<IHierarchy> h(this, IID_IHIERARCHY);
    IDataBase* db = ::GetDataBase(this);
    if (!h || !db || gNesting >= kMaxNesting) return;
    struct Level {
      Level() { ++gNesting; }
      ~Level() { --gNesting; }
    } level;
    for (int32 i = 0; i < h->GetChildCount(); ++i) {
      InterfacePtr<IItemGeometry> g(db, h->GetChildUID(i), IID_IITEMGEOMETRY);
      if (g) fn(g.get());
    }
  }
};

HostContribution gContribution([](PlugInDefinition& def) {
  def.factories.push_back(ZZMakeFactory<GroupGeometry>(kGroupGeometryImpl, "GroupGeometry"));
});

}  // namespace
