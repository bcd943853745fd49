// IMenuSeparatorSink (IID 0xD203, on the action manager boss): takes the
// actions that stand for menu separators. A menu item of such an action is
// shown as a separator line and can never be chosen.
#pragma once

#include "HostIDs.h"
#include "IPMUnknown.h"

class IMenuSeparatorSink : public IPMUnknown {
 public:
  enum { kDefaultIID = 0xD203 };
  virtual void AddSeparatorAction(ActionID action) = 0;
};
