// OpenDocCmd (class kOpenDocCmdBoss): opens the document file of its file
// parameter (ICommandFileData), lists it and makes it the front document;
// raises the after-open signal, then sends the front-document notice. A file
// that is already open brings that document to the front without a signal.
// A missing, damaged or foreign file fails the command with the reason.
#pragma once

#include "doccommands/DocCommand.h"

class OpenDocCmd : public DocCommand {
 public:
  explicit OpenDocCmd(IPMUnknown* boss) : DocCommand(boss, "Open Document") {}

 protected:
  void Do() override;
};
