// SetItemNameCmd (class kSetItemNameCmdBoss): sets the name attribute of the
// page items of its item list. Broadcasts the command's class on the item
// attribute protocol (IID_IITEMATTRIBUTE_DOCUMENT) in every state.
#pragma once

#include "layout/LayoutCommand.h"

class SetItemNameCmd : public LayoutCommand {
 public:
  explicit SetItemNameCmd(IPMUnknown* boss) : LayoutCommand(boss, "Set Name") {}
  void SetName(const PMString& name) { fName = name; }

 protected:
  void Do() override;
  void DoNotify() override;

 private:
  PMString fName;
};
