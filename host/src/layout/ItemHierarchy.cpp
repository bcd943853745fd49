// IHierarchy of page items, spreads, pages and text containers: parent,
// spread, layer and the ordered children, persistent with the object.
//
// A spread may hold a great many children, so adding or removing one child is
// not imaged for undo (the image would copy the whole list on every change):
// it is recorded as an edit that takes back or puts again that one child. A
// set of the children answers whether a UID is among them. Every change,
// restoring one included, tells the database its structure changed.
#include <algorithm>
#include <memory>
#include <unordered_set>

#include "CPMUnknown.h"
#include "IHierarchy.h"
#include "LayoutIDs.h"
#include "database/DataBase.h"
#include "layout/LayoutStreams.h"
#include "objects/DirtyTracker.h"
#include "objects/HostContribution.h"

namespace {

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
    DataBase::NoteStructureChangedOf(this);
  }
  void SetSpreadUID(UID spread) override {
    if (spread == fSpread) return;
    PreDirty();
    fSpread = spread;
    DataBase::NoteStructureChangedOf(this);
  }
  void SetLayerUID(UID layer) override {
    if (layer == fLayer) return;
    PreDirty();
    fLayer = layer;
    DataBase::NoteStructureChangedOf(this);
  }
  void AddChild(UID child, int32 index) override {
    if (!child.IsValid() || fMembers.count(child.Get())) return;
    if (index < 0 || index > fChildren.size()) index = fChildren.size();
    DirtyTracker::WillEdit(this, std::make_unique<ChildEdit>(child, index, true));
    Insert(child, index);
  }
  void RemoveChild(UID child) override {
    if (!fMembers.count(child.Get())) return;
    const int32 at = GetChildIndex(child);
    DirtyTracker::WillEdit(this, std::make_unique<ChildEdit>(child, at, false));
    Erase(at);
  }

  void ReadWrite(IPMStream* s, ImplementationID) override {
    if (!s) return;
    if (s->IsReading()) {
      fParent = fSpread = fLayer = kInvalidUID;
      fChildren.clear();
      fMembers.clear();
    }
    s->XferReference(fParent);
    s->XferReference(fSpread);
    s->XferReference(fLayer);
    if (!LayoutStreams::Good(s)) {
      fParent = fSpread = fLayer = kInvalidUID;
      return;
    }
    LayoutStreams::XferUIDs(s, fChildren);
    if (s->IsReading()) {
      DataBase::NoteStructureChangedOf(this);
      // A damaged file may name a child twice; the list keeps its first place.
      const K2Vector<UID> read = std::move(fChildren);
      fChildren.clear();
      for (UID child : read)
        if (fMembers.insert(child.Get()).second) fChildren.push_back(child);
    }
  }

 private:
  // One child added at, or removed from, `index`.
  class ChildEdit : public IUndoableEdit {
   public:
    ChildEdit(UID child, int32 index, bool added) : fChild(child), fIndex(index), fAdded(added) {}
    void Undo(ImplBase* impl) override { Apply(impl, !fAdded); }
    void Redo(ImplBase* impl) override { Apply(impl, fAdded); }

   private:
    void Apply(ImplBase* impl, bool add) const {
      auto* h = dynamic_cast<ItemHierarchy*>(impl);
      if (!h) return;
      if (add) {
        if (!h->fMembers.count(fChild.Get())) h->Insert(fChild, std::clamp(fIndex, int32(0), h->fChildren.size()));
      } else if (h->fMembers.count(fChild.Get())) {
        const bool inPlace = fIndex >= 0 && fIndex < h->fChildren.size() && h->fChildren[fIndex] == fChild;
        h->Erase(inPlace ? fIndex : h->GetChildIndex(fChild));
      }
    }
    UID fChild;
    int32 fIndex;
    bool fAdded;
  };

  void Insert(UID child, int32 index) {
    fChildren.insert(index, child);
    fMembers.insert(child.Get());
    DataBase::NoteStructureChangedOf(this);
  }
  void Erase(int32 index) {
    fMembers.erase(fChildren[index].Get());
    fChildren.erase(index);
    DataBase::NoteStructureChangedOf(this);
  }

  UID fParent = kInvalidUID;
  UID fSpread = kInvalidUID;
  UID fLayer = kInvalidUID;
  K2Vector<UID> fChildren;
  std::unordered_set<uint32> fMembers;  // the UIDs in fChildren
};

HostContribution gContribution([](PlugInDefinition& def) {
  def.factories.push_back(
      ZZMakeFactory<ItemHierarchy>(kItemHierarchyImpl, "ItemHierarchy", ImplementationFactory::kPersistent));
});

}  // namespace
