// IItemAttributes: a page item's attributes other than geometry and label:
// its name (empty until set). Persistent with the item. SetName calls PreDirty.
#pragma once

#include "IPMUnknown.h"
#include "LayoutIDs.h"
#include "PMString.h"

class IItemAttributes : public IPMUnknown {
 public:
  enum { kDefaultIID = 0x1D04 };
  virtual PMString GetName() const = 0;
  virtual void SetName(const PMString& name) = 0;
};
