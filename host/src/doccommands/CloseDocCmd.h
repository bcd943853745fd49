// CloseDocCmd (class kCloseDocCmdBoss): closes the document of its item
// list without saving: the before-close signal first (the interceptors have
// let the command through by then), then the document's selection and undo
// history go, the document leaves the list and its database is destroyed.
// When the front document changes, the front-document notice follows.
#pragma once

#include "doccommands/DocCommand.h"

class CloseDocCmd : public DocCommand {
 public:
  explicit CloseDocCmd(IPMUnknown* boss) : DocCommand(boss, "Close") {}

 protected:
  void Do() override;
};
