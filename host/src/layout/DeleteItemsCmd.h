// DeleteItemsCmd (class kDeleteItemsCmdBoss): deletes the page items of its
// item list, with everything inside them (group children, text containers).
// Before the change (state 0) it widens the item list to the items and the
// page items inside them and broadcasts kChildrenWillBeRemovedMsg on the
// hierarchy protocol, so that observers see the items while they still
// exist; after it, the same message again; when undone, kChildrenAddedMsg.
// Item-list entries that are not live page items are skipped.
#pragma once

#include "layout/LayoutCommand.h"

class DeleteItemsCmd : public LayoutCommand {
 public:
  explicit DeleteItemsCmd(IPMUnknown* boss) : LayoutCommand(boss, "Delete") {}

 protected:
  void PreNotify() override;
  void Do() override;
  void DoNotify() override;
};
