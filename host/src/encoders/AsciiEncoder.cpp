// The utilities boss's ASCII encoder: the host's byte-to-text encodings
// (AsciiEncoding) behind the interface plug-ins reach through
// UtilsBoss::QueryUtils. The object holds no state.
#include "AsciiEncoding.h"
#include "CPMUnknown.h"
#include "HostIDs.h"
#include "IAsciiEncoder.h"
#include "objects/HostContribution.h"

namespace {

// Implementation IDs at the top of the session block, clear of the ones the
// session area hands out from the bottom.
constexpr ImplementationID kAsciiEncoderImpl = 0x1AF0;

class AsciiEncoder : public CPMUnknown<IAsciiEncoder> {
 public:
  explicit AsciiEncoder(IPMUnknown* boss) : CPMUnknown<IAsciiEncoder>(boss) {}

  void Encode(int32 mode, const uchar* bytes, int32 count, PMString& out) const override {
    out = AsciiEncoding::Encode(mode, bytes, count);
    // Encoded bytes are data, never a key for the string tables.
    out.SetTranslatable(kFalse);
  }
  uchar* Decode(int32 mode, const PMString& text, int32& byteCount) const override {
    byteCount = 0;
    return AsciiEncoding::Decode(mode, text, byteCount);
  }
};

HostContribution gContribution([](PlugInDefinition& def) {
  def.factories.push_back(ZZMakeFactory<AsciiEncoder>(kAsciiEncoderImpl, "AsciiEncoder"));
  def.addIns.push_back(AddInDefinition{kUtilsBoss, {{IID_IASCIIENCODER, kAsciiEncoderImpl}}});
});

}  // namespace
