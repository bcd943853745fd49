// IUIFlagData (0xE20): how much UI a document command may show. The
// headless host never asks the user, whatever the flags; they are kept so
// that a held command can be issued again with the same flags.
#pragma once

#include "HostIDs.h"
#include "IPMUnknown.h"

class IUIFlagData : public IPMUnknown {
 public:
  enum { kDefaultIID = 0xE20 };
  virtual void Set(K2::UIFlags flags) = 0;
  virtual K2::UIFlags Get() const = 0;  // kFullUI until set
};
