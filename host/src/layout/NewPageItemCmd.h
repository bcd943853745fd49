// NewPageItemCmd: makes one page item on a spread. Registered for the two
// creation classes kNewPageItemCmdBoss (a rectangle or an oval, as
// SetItemClass says) and kNewTextFrameCmdBoss (a text frame with an empty
// text container). The target names the document's database and the spread
// (the root UID or an invalid one: the first spread). After Do the item
// list holds the new item. Notifies the creation protocol (kNewPageItemMsg)
// and then the hierarchy protocol (kChildrenAddedMsg) when done or redone,
// and kChildrenWillBeRemovedMsg on the hierarchy protocol when undone.
#pragma once

#include "ItemBounds.h"
#include "LayoutIDs.h"
#include "layout/LayoutCommand.h"

class NewPageItemCmd : public LayoutCommand {
 public:
  explicit NewPageItemCmd(IPMUnknown* boss) : LayoutCommand(boss, "New Page Item") {}

  void SetItemClass(ClassID cls) { fItemClass = cls; }
  void SetBounds(const ItemBounds& bounds) { fBounds = bounds; }
  UID GetNewItem() const { return fMade; }

 protected:
  void Do() override;
  void DoNotify() override;

 private:
  ClassID fItemClass = kRectangleBoss;
  ItemBounds fBounds{0, 0, 100, 100};
  UID fMade = kInvalidUID;
};
