// ITextContent of text containers: the text, persistent with the container
// (stored as UTF-8).
#include <algorithm>

#include "CPMUnknown.h"
#include "ITextContent.h"
#include "PMString.h"
#include "layout/LayoutStreams.h"
#include "objects/HostContribution.h"

namespace {

class TextContent : public CPMUnknown<ITextContent> {
 public:
  explicit TextContent(IPMUnknown* boss) : CPMUnknown<ITextContent>(boss) {}

  const WideString& GetText() const override { return fText; }
  int32 GetLength() const override { return fText.Length(); }
  void Replace(int32 start, int32 length, const WideString& text) override {
    // Input out of range is fitted to the text, not refused: start is clamped, and a negative or
    // too long length means up to the end. In a text of 5, start 3 with length 10 removes 2, and
    // start 9 with length -1 becomes a plain insertion at 5.
    start = std::clamp(start, int32(0), fText.Length());
    if (length < 0 || start + length > fText.Length()) length = fText.Length() - start;
    // Nothing to remove and nothing to insert, so the object is not dirtied.
    if (length == 0 && text.IsEmpty()) return;
    PreDirty();
    fText.Remove(start, length);
    fText.Insert(text, start);
  }

  void ReadWrite(IPMStream* s, ImplementationID) override {
    if (!s) return;
    if (s->IsReading()) {
      PMString text;
      text.ReadWrite(s);
      // A failed read leaves an empty text, not whatever part had arrived.
      fText = LayoutStreams::Good(s) ? text.GetWideString() : WideString();
    } else {
      PMString text(fText);
      text.ReadWrite(s);
    }
  }

 private:
  WideString fText;
};

HostContribution gContribution([](PlugInDefinition& def) {
  def.factories.push_back(
      ZZMakeFactory<TextContent>(kTextContentImpl, "TextContent", ImplementationFactory::kPersistent));
});

}  // namespace
