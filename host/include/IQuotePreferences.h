// IQuotePreferences: a document's typographic quote characters, carried by
// the document's root object in its database (IID 0x2D0D). Text clean-up
// reads them to turn typed curly quotes back into straight ones. A new
// document answers the English quotes U+201C U+201D U+2018 U+2019; the
// characters are saved with the document. Setters are for the document's
// owner (preferences dialogs, tests); they mark the document modified.
#pragma once

#include "HostIDs.h"
#include "IPMUnknown.h"

class IQuotePreferences : public IPMUnknown {
 public:
  enum { kDefaultIID = 0x2D0D };
  enum Quote : int32 { kDoubleOpen = 0, kDoubleClose = 1, kSingleOpen = 2, kSingleClose = 3, kQuoteCount = 4 };

  // The quote character `which` (UTF-32); 0 for an index outside the four.
  virtual UTF32TextChar GetQuote(int32 which) const = 0;
  // The four quotes in the order double open, double close, single open,
  // single close.
  virtual void GetQuotes(UTF32TextChar& doubleOpen, UTF32TextChar& doubleClose, UTF32TextChar& singleOpen,
                         UTF32TextChar& singleClose) const = 0;
  virtual void SetQuotes(UTF32TextChar doubleOpen, UTF32TextChar doubleClose, UTF32TextChar singleOpen,
                         UTF32TextChar singleClose) = 0;
};
