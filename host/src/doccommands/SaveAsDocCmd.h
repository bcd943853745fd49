// SaveAsDocCmd: the two save-as kinds, by the command's class.
// kSaveAsDocCmdBoss saves the document of its item list to the file
// parameter, which becomes the document's file and names it;
// kSaveACopyDocCmdBoss writes a copy there and the document keeps its file
// and modified state. Both raise the after-save-as signal. The boolean
// parameter (IBoolData) is kept with the command for a reissue; this host
// writes the same file either way.
#pragma once

#include "doccommands/DocCommand.h"

class SaveAsDocCmd : public DocCommand {
 public:
  explicit SaveAsDocCmd(IPMUnknown* boss) : DocCommand(boss, "Save As") {}

 protected:
  void Do() override;
};
