// IDocumentLayout on the document root: spreads, layers and the active
// layer, persistent with the document.
#include <algorithm>

#include "CPMUnknown.h"
#include "IDocumentLayout.h"
#include "IPMStream.h"
#include "database/DataBase.h"
#include "layout/LayoutStreams.h"
#include "objects/HostContribution.h"

namespace {

class DocumentLayout : public CPMUnknown<IDocumentLayout> {
 public:
  explicit DocumentLayout(IPMUnknown* boss) : CPMUnknown<IDocumentLayout>(boss) {}

  int32 GetSpreadCount() const override { return fSpreads.size(); }
  UID GetNthSpreadUID(int32 index) const override {
    // A negative or too large index gives kInvalidUID, which GetActiveLayerUID passes on when
    // there are no layers.
    return index >= 0 && index < fSpreads.size() ? fSpreads[index] : kInvalidUID;
  }
  int32 GetLayerCount() const override { return fLayers.size(); }
  UID GetNthLayerUID(int32 index) const override {
    return index >= 0 && index < fLayers.size() ? fLayers[index] : kInvalidUID;
  }
  // The stored layer is checked against the list on each call. One that is unset or not listed
  // gives way to the first layer, without changing fActive.
  UID GetActiveLayerUID() const override {
    if (fActive.IsValid() && std::find(fLayers.begin(), fLayers.end(), fActive) != fLayers.end()) return fActive;
    return GetNthLayerUID(0);
  }

  void AddSpread(UID spread) override { Add(fSpreads, spread); }
  void AddLayer(UID layer) override { Add(fLayers, layer); }
  // Takes the UID unchecked, since the getter does the checking.
  void SetActiveLayerUID(UID layer) override {
    if (layer == fActive) return;
    PreDirty();
    fActive = layer;
  }

  // The order spreads, layers, active layer is the stored format, and reading and writing share
  // it.
  void ReadWrite(IPMStream* s, ImplementationID) override {
    if (!s) return;
    LayoutStreams::XferUIDs(s, fSpreads);
    LayoutStreams::XferUIDs(s, fLayers);
    // Transferred through a local so that a failed read ends with no active layer instead of a
    // doubtful value.
    UID active = fActive;
    s->XferReference(active);
    if (s->IsReading()) {
      fActive = LayoutStreams::Good(s) ? active : kInvalidUID;
      DataBase::NoteStructureChangedOf(this);
    }
  }

 private:
  // Invalid and duplicate UIDs return before PreDirty, so a call that changes nothing does not
  // mark the object. PreDirty must come before push_back, because undo relies on the state before
  // the change.
  void Add(K2Vector<UID>& list, UID uid) {
    if (!uid.IsValid() || std::find(list.begin(), list.end(), uid) != list.end()) return;
    PreDirty();
    list.push_back(uid);
    DataBase::NoteStructureChangedOf(this);
  }

  K2Vector<UID> fSpreads;
  K2Vector<UID> fLayers;
  UID fActive = kInvalidUID;
};

HostContribution gContribution([](PlugInDefinition& def) {
  def.factories.push_back(
      ZZMakeFactory<DocumentLayout>(kDocumentLayoutImpl, "DocumentLayout", ImplementationFactory::kPersistent));
});

}  // namespace
