// LayoutCommand: the base of the host's item commands. It names the undo
// step and broadcasts on the subject of the command's document with the
// command (as ICommand*) as changed-by. Item commands change the model only
// through implementations that call PreDirty, so the host's images undo and
// redo them in both host versions; their DoNotify runs again in the undone
// and redone states.
#pragma once

#include "Command.h"
#include "PMString.h"

class ISubject;

class LayoutCommand : public Command {
 public:
  LayoutCommand(IPMUnknown* boss, const char* undoName) : Command(boss), fUndoName(undoName) {}

 protected:
  PMString* CreateName() override;
  void Broadcast(ClassID change, PMIID protocol, ISubject* origin = nil);
  // The notice of a command that made a page item: the new item while done
  // or redone, its coming removal once undone.
  void NotifyItemCreated();
  // Fails the command with `code` (the global error code).
  static void Fail(ErrorCode code = kFailure);

 private:
  const char* fUndoName;
};
