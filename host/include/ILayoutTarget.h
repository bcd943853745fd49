// ILayoutTarget (0x17F, on the layout concrete selection boss): the page
// items the layout selection targets: the front document's selected items.
// The two filters: whether to strip standoffs (this host has none, so it
// changes nothing) and whether to strip items whose parent is locked (no
// item is locked here).
#pragma once

#include "HostIDs.h"
#include "IPMUnknown.h"
#include "UIDList.h"

class ILayoutTarget : public IPMUnknown {
 public:
  enum { kDefaultIID = 0x17F };
#if ZZ_HOST_CS3
  enum StandoffFilter : int32{kDontStripStandoffs = 0, kStripStandoffs = 1};
  enum LockFilter : int32{kDontStripIfParentLocked = 0, kStripIfParentLocked = 1};
  virtual UIDList GetUIDList(StandoffFilter standoffs, LockFilter locked) const = 0;
#else
  // 1 strips standoffs; 1 strips items of locked parents.
  virtual UIDList GetUIDList(int32 stripStandoffs, int32 stripIfParentLocked) const = 0;
#endif
};
