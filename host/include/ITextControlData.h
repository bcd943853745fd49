// ITextControlData (IID 0x603, on a widget): the text a widget shows.
// SetString's flags (invalidate the view, notify observers, the change comes
// from the program) take the host's defaults of 1; this host redraws nothing
// and only keeps the text.
#pragma once

#include "HostIDs.h"
#include "IPMUnknown.h"
#include "PMString.h"

class ITextControlData : public IPMUnknown {
 public:
  enum { kDefaultIID = 0x603 };
  virtual void SetString(const PMString& text, bool16 invalidate = kTrue, bool16 notifyOfChange = kTrue,
                         bool16 fromProgram = kTrue) = 0;
  virtual const PMString& GetString() const = 0;
};
