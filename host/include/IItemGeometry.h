// IItemGeometry: the bounds of a page item or a page, in points (spread
// coordinates). A group's bounds are the union of its children's; setting
// them moves and scales the children to fit. SetBounds calls PreDirty on
// what it changes, so a command that sets bounds is undone by the host.
#pragma once

#include "IPMUnknown.h"
#include "ItemBounds.h"
#include "LayoutIDs.h"

class IItemGeometry : public IPMUnknown {
 public:
  enum { kDefaultIID = 0x1D00 };
  virtual ItemBounds GetBounds() const = 0;
  virtual void SetBounds(const ItemBounds& bounds) = 0;
};
