// RevertDocCmd (class kRevertDocCmdBoss): puts the document of its item list
// back to its saved file. Raises the before-revert signal, closes the
// document (without the before-close signal) and opens its file again in a
// new database, at the front if it was the front document, then raises the
// after-revert signal for the reopened document and, when it is the front
// document, sends the front-document notice. After Do GetDocument and the
// item list name the reopened document. A document never saved fails and
// stays as it is.
#pragma once

#include "doccommands/DocCommand.h"

class RevertDocCmd : public DocCommand {
 public:
  explicit RevertDocCmd(IPMUnknown* boss) : DocCommand(boss, "Revert") {}

 protected:
  void Do() override;
};
