// QuitCmd: the two quit classes (kQuitCmdBoss 0x12E and
// kQuitWithoutSaveCmdBoss 0x133). Closes every open document, newest first,
// each with its before-close signal; with the boolean parameter (IBoolData)
// set, kQuitCmdBoss first saves the modified documents that have a file;
// a document whose save fails stays open and the quit fails there.
// Then the front-document notice (no front document) and the session is
// marked as quitting (IsQuitRequested), which the application's run loop
// reads. The integer parameter (IIntData) is kept for a reissue.
#pragma once

#include "doccommands/DocCommand.h"

class QuitCmd : public DocCommand {
 public:
  explicit QuitCmd(IPMUnknown* boss) : DocCommand(boss, "Quit") {}

  // Whether a quit command has run in this session (cleared at start-up).
  static bool IsQuitRequested();
  static void ClearQuitRequest();

 protected:
  void Do() override;
};
