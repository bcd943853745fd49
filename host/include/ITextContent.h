// ITextContent: the text of a text container, as UTF-16 units. Persistent
// with the container. Replace calls PreDirty; the edit-text command is the
// way to change text so that observers hear of it.
#pragma once

#include "IPMUnknown.h"
#include "LayoutIDs.h"
#include "WideString.h"

class ITextContent : public IPMUnknown {
 public:
  enum { kDefaultIID = 0x1D01 };
  virtual const WideString& GetText() const = 0;
  virtual int32 GetLength() const = 0;
  // Replaces units [start, start + length) by `text`; the range is clamped
  // to the text (length < 0: to the end).
  virtual void Replace(int32 start, int32 length, const WideString& text) = 0;
};
