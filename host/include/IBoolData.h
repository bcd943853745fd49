// IBoolData (0x1003): a command parameter holding a boolean or a 16-bit
// value (0 until set). Save-as keeps its boolean here, quit its flag.
#pragma once

#include "HostIDs.h"
#include "IPMUnknown.h"

class IBoolData : public IPMUnknown {
 public:
  enum { kDefaultIID = 0x1003 };
  virtual void Set(int16 value) = 0;
  virtual int16 Get() const = 0;
  bool16 GetBool() const { return Get() != 0 ? kTrue : kFalse; }
};
