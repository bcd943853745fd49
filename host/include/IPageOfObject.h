// IPageOfObject (0x3301): the page a page item lies on: the page of its
// spread that holds the centre of its bounds (the first such page), or
// kInvalidUID when the item lies on the pasteboard. Computed from the
// current geometry on every call.
#pragma once

#include "HostIDs.h"
#include "IPMUnknown.h"

class IPageOfObject : public IPMUnknown {
 public:
  enum { kDefaultIID = 0x3301 };
  virtual UID GetOnPageUID() const = 0;
};
