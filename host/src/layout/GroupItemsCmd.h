// GroupItemsCmd (class kGroupItemsCmdBoss): makes a group of existing page
// items. The items (SetItemsToGroup, at least one, all with the same parent,
// none inside another) move into a new group that takes the place of the
// frontmost of them in that parent. After Do the item list holds the new
// group; the notifications are those of a creation (see NewPageItemCmd).
#pragma once

#include "UIDList.h"
#include "layout/LayoutCommand.h"

class GroupItemsCmd : public LayoutCommand {
 public:
  explicit GroupItemsCmd(IPMUnknown* boss) : LayoutCommand(boss, "Group") {}

  // Sets the items and makes their database the command's.
  void SetItemsToGroup(const UIDList& items);
  UID GetNewGroup() const { return fGroup; }

 protected:
  void Do() override;
  void DoNotify() override;

 private:
  UIDList fItems;
  UID fGroup = kInvalidUID;
};
