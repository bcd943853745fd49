// Command: the implementation base of every command (host and plug-in). A
// command class derives from it, is registered as the ICommand implementation
// of its command boss, and overrides the operations below. The command
// processor calls them: Do (and DoNotify on success) when the command is
// processed; in the older host Undo and Redo when the user undoes or redoes
// its step, each followed by DoNotify again (state kUndone / kRedone). In the
// newer host there is no Undo or Redo: the host restores the before- and
// after-images of the implementations that announced their change with
// PreDirty, and of every snapshot implementation.
//
// A command reports failure by setting the global error code in Do
// (ErrorUtils::PMSetGlobalErrorCode); its changes are then rolled back and it
// is not recorded.
#pragma once

#include "CPMUnknown.h"
#include "ICommand.h"

class PMString;

class Command : public CPMUnknown<ICommand> {
 public:
  explicit Command(IPMUnknown* boss);

  // The virtual operations a command overrides, in the host's slot order.
  virtual bool16 LowMemIsOK() const;
  ~Command() override;

 protected:
  virtual void Do() = 0;
#if !ZZ_HOST_CS3
  virtual void Undo();
  virtual void Redo();
#endif
  virtual void DoNotify();
  // A new PMString (a translatable key) naming the undo step; the host owns
  // and deletes it. nil: an unnamed step.
  virtual PMString* CreateName();

  // Called in state kNotDone, inside the command's transaction, just before
  // Do: a command that must announce a change before it happens (a delete)
  // sends its pre-notification here.
  virtual void PreNotify();

 public:
  const UIDList* GetItemList() const override { return &fItemList; }
  void SetItemList(const UIDList& list) override { fItemList = list; }
  UIDRef GetTarget() const override { return fTarget; }
  void SetTarget(const UIDRef& target) override { fTarget = target; }
  IDataBase* GetDataBase() const override;
  ClassID GetClass() const override;
  CommandState GetCommandState() const override { return fState; }
  Undoability GetUndoability() const override { return fUndoability; }
  void SetUndoability(Undoability undoability) override { fUndoability = undoability; }

 private:
  friend class CommandRunner;

  UIDList fItemList;
  UIDRef fTarget;
  CommandState fState = kNotDone;
  Undoability fUndoability = kRegularUndo;
};
