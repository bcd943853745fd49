// IIntData (0x1002): a command parameter holding an int32 (0 until set).
#pragma once

#include "HostIDs.h"
#include "IPMUnknown.h"

class IIntData : public IPMUnknown {
 public:
  enum { kDefaultIID = 0x1002 };
  virtual void Set(int32 value) = 0;
  virtual int32 Get() const = 0;
};
