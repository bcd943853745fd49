// The document's typographic quote characters on the document's root object.
// Persistent: the four characters travel with the document file. A damaged
// or missing stored value falls back to the English quotes, so a document
// always answers four usable characters.
#include "CPMUnknown.h"
#include "HostIDs.h"
#include "IPMStream.h"
#include "IQuotePreferences.h"
#include "objects/HostContribution.h"

namespace {

// At the top of the document-model block, clear of the IDs handed out from
// its bottom.
constexpr ImplementationID kQuotePreferencesImpl = 0x1DF0;

constexpr UTF32TextChar kDefaultQuotes[IQuotePreferences::kQuoteCount] = {U'\u201C', U'\u201D', U'\u2018', U'\u2019'};

bool IsUsableChar(uint32 c) { return c != 0 && c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF); }

class QuotePreferences : public CPMUnknown<IQuotePreferences> {
 public:
  explicit QuotePreferences(IPMUnknown* boss) : CPMUnknown<IQuotePreferences>(boss) {
    for (int32 i = 0; i < kQuoteCount; ++i) fQuotes[i] = kDefaultQuotes[i];
  }

  UTF32TextChar GetQuote(int32 which) const override {
    return which >= 0 && which < kQuoteCount ? fQuotes[which] : UTF32TextChar(0);
  }
  void GetQuotes(UTF32TextChar& doubleOpen, UTF32TextChar& doubleClose, UTF32TextChar& singleOpen,
                 UTF32TextChar& singleClose) const override {
    doubleOpen = fQuotes[kDoubleOpen];
    doubleClose = fQuotes[kDoubleClose];
    singleOpen = fQuotes[kSingleOpen];
    singleClose = fQuotes[kSingleClose];
  }
  void SetQuotes(UTF32TextChar doubleOpen, UTF32TextChar doubleClose, UTF32TextChar singleOpen,
                 UTF32TextChar singleClose) override {
    const UTF32TextChar next[kQuoteCount] = {doubleOpen, doubleClose, singleOpen, singleClose};
    bool same = true;
    for (int32 i = 0; i < kQuoteCount; ++i) same = same && next[i] == fQuotes[i];
    if (same) return;
#if ZZ_HOST_CS3
    PreDirty();
#endif
    for (int32 i = 0; i < kQuoteCount; ++i) fQuotes[i] = IsUsableChar(next[i]) ? next[i] : kDefaultQuotes[i];
#if !ZZ_HOST_CS3
    Dirty();
#endif
  }

  // Four 32-bit characters. Reading keeps the defaults for a stream that
  // ends early and replaces characters that are not valid code points.
  void ReadWrite(IPMStream* s, ImplementationID) override {
    if (!s) return;
    if (s->IsReading()) {
      UTF32TextChar read[kQuoteCount];
      for (int32 i = 0; i < kQuoteCount; ++i) {
        uint32 c = 0;
        s->XferInt32(c);
        read[i] = IsUsableChar(c) ? UTF32TextChar(c) : kDefaultQuotes[i];
      }
      if (s->GetStreamState() != IPMStream::kStreamStateGood) return;
      for (int32 i = 0; i < kQuoteCount; ++i) fQuotes[i] = read[i];
    } else {
      for (int32 i = 0; i < kQuoteCount; ++i) {
        uint32 c = uint32(fQuotes[i]);
        s->XferInt32(c);
      }
    }
  }

 private:
  UTF32TextChar fQuotes[kQuoteCount];
};

HostContribution gContribution([](PlugInDefinition& def) {
  def.factories.push_back(
      ZZMakeFactory<QuotePreferences>(kQuotePreferencesImpl, "QuotePreferences", ImplementationFactory::kPersistent));
  def.addIns.push_back(AddInDefinition{kDocumentBoss, {{IID_IQUOTEPREFERENCES, kQuotePreferencesImpl}}});
});

}  // namespace
