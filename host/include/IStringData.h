// IStringData (0x1007): a command parameter holding one PMString.
#pragma once

#include "HostIDs.h"
#include "IPMUnknown.h"
#include "PMString.h"

class IStringData : public IPMUnknown {
 public:
  enum { kDefaultIID = 0x1007 };
  virtual void Set(const PMString& value) = 0;
  virtual const PMString& GetString() const = 0;
};
