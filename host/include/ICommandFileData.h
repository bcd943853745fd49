// ICommandFileData (0xE03): a command parameter holding one file (an
// IDFile; empty until set): the file to open, save to or load from.
#pragma once

#include "HostIDs.h"
#include "IDFile.h"
#include "IPMUnknown.h"

class ICommandFileData : public IPMUnknown {
 public:
  enum { kDefaultIID = 0xE03 };
  virtual void Set(const IDFile& file) = 0;
  virtual const IDFile& GetFile() const = 0;
};
