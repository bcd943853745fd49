// MoveResizeItemsCmd (class kMoveResizeItemsCmdBoss): moves or resizes the
// page items of its item list: either each to its own new bounds
// (SetNewBounds, one per item, in list order) or all by one offset
// (SetOffset). Broadcasts the command's class on the geometry protocol
// (IID_IGEOMETRY_DOCUMENT) in every state. Bounds that are not well formed
// fail the command.
#pragma once

#include "ItemBounds.h"
#include "K2Vector.h"
#include "layout/LayoutCommand.h"

class MoveResizeItemsCmd : public LayoutCommand {
 public:
  explicit MoveResizeItemsCmd(IPMUnknown* boss) : LayoutCommand(boss, "Move") {}

  void SetNewBounds(const K2Vector<ItemBounds>& bounds) {
    fBounds = bounds;
    fByOffset = false;
  }
  void SetOffset(PMReal dy, PMReal dx) {
    fDY = dy;
    fDX = dx;
    fByOffset = true;
  }

 protected:
  void Do() override;
  void DoNotify() override;

 private:
  K2Vector<ItemBounds> fBounds;
  bool fByOffset = true;
  PMReal fDY = 0;
  PMReal fDX = 0;
};
