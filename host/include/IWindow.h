// IWindow (IID 0x112, on a dialog): the dialog's window and its title.
#pragma once

#include "HostIDs.h"
#include "IPMUnknown.h"
#include "PMString.h"

class IWindow : public IPMUnknown {
 public:
  enum { kDefaultIID = 0x112 };
  virtual void SetTitle(const PMString& title) = 0;
  virtual const PMString& GetTitle() const = 0;
};
