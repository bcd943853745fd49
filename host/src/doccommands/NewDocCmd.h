// NewDocCmd (class kNewDocCmdBoss): makes a new, unsaved document with its
// layout, lists it and makes it the front document. Raises the after-new
// signal and then sends the front-document notice. After Do the item list
// names the new document's root.
#pragma once

#include "doccommands/DocCommand.h"

class NewDocCmd : public DocCommand {
 public:
  explicit NewDocCmd(IPMUnknown* boss) : DocCommand(boss, "New Document") {}

 protected:
  void Do() override;
};
