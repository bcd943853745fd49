// IHierarchy of page items, spreads, pages and text containers: parent,
// spread, layer and the ordered children, persistent with the object.
#include <algorithm>

#include "CPMUnknown.h"
#include "IHierarchy.h"
#include "LayoutIDs.h"
#include "layout/LayoutStreams.h"
#include "objects/HostContribution.h"

namespace {

// Holds one node of the tree as plain UIDs. It keeps only its own side of a link: AddChild does
// not set the child's parent, and SetParentUID does not touch the parent's list, so callers such
// as GroupItemsCmd::Do must update both.
class ItemHierarchy : public CPMUnknown<IHierarchy> {
 public:
  explicit ItemHierarchy(IPMUnknown* boss) : CPMUnknown<IHierarchy>(boss) {}

  UID GetSpreadUID() const override { return fSpread; }
  UID GetLayerUID() const override { return fLayer; }
  UID GetParentUID() const override { return fParent; }
  int32 GetChildCount() const override { return fChildren.size(); }
  // An index outside the list gives kInvalidUID, so callers may probe without checking the count
  // first.
  UID GetChildUID(int32 index) const override {
    return index >= 0 && index < fChildren.size() ? fChildren[index] : kInvalidUID;
  }
  int32 GetChildIndex(UID child) const override {
    auto it = std::find(fChildren.begin(), fChildren.end(), child);
    return it == fChildren.end() ? -1 : int32(it - fChildren.begin());
  }

  void SetParentUID(UID parent) override {
    if (parent == fParent) return;
    PreDirty();
    fParent = parent;
  }
  void SetSpreadUID(UID spread) override {
    if (spread == fSpread) return;
    PreDirty();
    fSpread = spread;
  }
  void SetLayerUID(UID layer) override {
    if (layer == fLayer) return;
    PreDirty();
    fLayer = layer;
  }
  // Ignores an invalid UID and a child already listed, so the list holds no duplicates and adding
  // again does not move a child. A negative index or one past the end appends: with three
  // children, both -1 and 7 insert at 3.
  void AddChild(UID child, int32 index) override {
    if (!child.IsValid() || GetChildIndex(child) >= 0) return;
    PreDirty();
    if (index < 0 || index > fChildren.size()) index = fChildren.size();
    fChildren.insert(index, child);
  }
  void RemoveChild(UID child) override {
    const int32 at = GetChildIndex(child);
    if (at < 0) return;
    PreDirty();
    fChildren.erase(at);
  }

  void ReadWrite(IPMStream* s, ImplementationID) override {
    if (!s) return;
    // The old links and children are dropped before reading, so a stream that fails at the
    // references leaves the node without parent, spread, layer or children.
    if (s->IsReading()) {
      fParent = fSpread = fLayer = kInvalidUID;
      fChildren.clear();
    }
    s->XferReference(fParent);
    s->XferReference(fSpread);
    s->XferReference(fLayer);
    if (!LayoutStreams::Good(s)) {
      fParent = fSpread = fLayer = kInvalidUID;
      return;
    }
    LayoutStreams::XferUIDs(s, fChildren);
  }

 private:
  UID fParent = kInvalidUID;
  UID fSpread = kInvalidUID;
  UID fLayer = kInvalidUID;
  K2Vector<UID> fChildren;
};

HostContribution gContribution([](PlugInDefinition& def) {
  def.factories.push_back(
      ZZMakeFactory<ItemHierarchy>(kItemHierarchyImpl, "ItemHierarchy", ImplementationFactory::kPersistent));
});

}  // namespace
