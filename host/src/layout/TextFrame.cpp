// ITextFrame of text frames: the UID of the frame's text container.
#include "CPMUnknown.h"
#include "IPMStream.h"
#include "ITextFrame.h"
#include "layout/LayoutStreams.h"
#include "objects/HostContribution.h"

namespace {

// Holds just a reference to the container; creating it and setting its parent is done by
// NewPageItemCmd.
class TextFrame : public CPMUnknown<ITextFrame> {
 public:
  explicit TextFrame(IPMUnknown* boss) : CPMUnknown<ITextFrame>(boss) {}

  UID GetTextContainerUID() const override { return fContainer; }
  void SetTextContainerUID(UID container) override {
    // Setting the same container again returns before PreDirty, so the object is not marked as
    // changed.
    if (container == fContainer) return;
    PreDirty();
    fContainer = container;
  }
  void ReadWrite(IPMStream* s, ImplementationID) override {
    if (!s) return;
    // The transfer goes through a local copy, so a failed read cannot leave a half-read UID in the
    // field: it becomes kInvalidUID instead. On a write the field stays as it is.
    UID c = fContainer;
    s->XferReference(c);
    if (s->IsReading()) fContainer = LayoutStreams::Good(s) ? c : kInvalidUID;
  }

 private:
  UID fContainer = kInvalidUID;
};

HostContribution gContribution([](PlugInDefinition& def) {
  def.factories.push_back(ZZMakeFactory<TextFrame>(kTextFrameImpl, "TextFrame", ImplementationFactory::kPersistent));
});

}  // namespace
