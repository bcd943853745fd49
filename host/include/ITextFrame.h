// ITextFrame: a text frame's link to the text container holding its text
// (an object of the same database, made with the frame).
#pragma once

#include "IPMUnknown.h"
#include "LayoutIDs.h"

class ITextFrame : public IPMUnknown {
 public:
  enum { kDefaultIID = 0x1D02 };
  virtual UID GetTextContainerUID() const = 0;
  virtual void SetTextContainerUID(UID container) = 0;
};
