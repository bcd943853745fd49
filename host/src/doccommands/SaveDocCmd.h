// SaveDocCmd (class kSaveDocCmdBoss 0xE07): saves the document of its item
// list to the document's own file, then raises the after-save signal. A
// document that was never saved fails (it needs save as).
#pragma once

#include "doccommands/DocCommand.h"

class SaveDocCmd : public DocCommand {
 public:
  explicit SaveDocCmd(IPMUnknown* boss) : DocCommand(boss, "Save") {}

 protected:
  void Do() override;
};
