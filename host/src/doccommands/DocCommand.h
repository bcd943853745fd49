// DocCommand: the base of the host's document commands (new, open, save,
// save as, save a copy, close, revert, quit). Their work is in Do, which runs
// after the interceptors let the command through; the document signals are
// raised there, each at its moment. They are not undo steps of their own
// (auto undoability: nothing of theirs can be undone) and notify nothing in
// DoNotify. A failure sets the global error code and keeps the reason for
// GetErrorText.
#pragma once

#include <string>

#include "Command.h"
#include "ICommand.h"
#include "IDFile.h"

class IDocument;
class IDataBase;

class DocCommand : public Command {
 public:
  DocCommand(IPMUnknown* boss, const char* undoName);
  const std::string& GetErrorText() const { return fError; }
  // The document the command made, opened or worked on (nil when none).
  IDocument* GetDocument() const { return fDocument; }

 protected:
  PMString* CreateName() override;
  void Fail(const std::string& why);
  // The document named by the item list's first entry (or the target).
  IDocument* ItemDocument() const;
  // The file parameter (ICommandFileData), empty when the boss has none.
  IDFile FileParameter() const;
  // Closes a document for good: before-close signal (when `raiseSignal`),
  // selection and undo history let go of it, then the database. Sends the
  // front-document notice when `notifyFront` and the front document changed.
  void CloseNow(IDocument* doc, bool raiseSignal = true, bool notifyFront = true);
  // True, with the command failed ("cannot `what`: ..."), when another
  // command is still being intercepted or run on `doc`: closing the document
  // now would free its database under that command. A script that a command
  // on the document runs (a delete, a save, a close) may ask for this.
  bool RefuseWhileInUse(IDocument* doc, const char* what);
  ICommand* Self() { return this; }

  IDocument* fDocument = nil;

 private:
  const char* fUndoName;
  std::string fError;
};
