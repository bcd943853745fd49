// IHierarchy (0x2C04): where an object sits in the layout. Page items, pages,
// spreads and text containers carry it. A page item's parent is its spread
// (a top-level item) or its group; a text container's parent is the text
// frame that shows its text, so the owner of edited text is one query away.
// The spread and layer UIDs are those of the page item (or, for a text
// container, of its frame); kInvalidUID where there is none (a spread has no
// spread of its own).
//
// The setters are for the host's layout commands, which call PreDirty before
// each change; other code reads.
#pragma once

#include "HostIDs.h"
#include "IPMUnknown.h"
#include "K2Vector.h"

class IHierarchy : public IPMUnknown {
 public:
  enum { kDefaultIID = 0x2C04 };

  virtual UID GetSpreadUID() const = 0;
  virtual UID GetLayerUID() const = 0;
  virtual UID GetParentUID() const = 0;
  // Children in order, back to front (groups and spreads have children).
  virtual int32 GetChildCount() const = 0;
  virtual UID GetChildUID(int32 index) const = 0;    // kInvalidUID out of range
  virtual int32 GetChildIndex(UID child) const = 0;  // -1 when not a child

  virtual void SetParentUID(UID parent) = 0;
  virtual void SetSpreadUID(UID spread) = 0;
  virtual void SetLayerUID(UID layer) = 0;
  // Inserts at `index` (clamped; -1: at the end). No effect for a child already held.
  virtual void AddChild(UID child, int32 index = -1) = 0;
  virtual void RemoveChild(UID child) = 0;
};
