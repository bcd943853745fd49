// ICommand: the interface every command boss answers. A command carries its
// targets (an item list of one database, or a target UIDRef when the list is
// empty), its undoability and its state; the session's command processor runs
// it (CmdUtils::ProcessCommand) and its undo history keeps it for undo and
// redo. The behaviour of a command lives in its Command implementation.
#pragma once

#include "IPMUnknown.h"
#include "UIDList.h"
#include "UIDRef.h"

class PMString;

// The interface ID of ICommand (a host-own number).
constexpr PMIID IID_ICOMMAND = PMIID(0x1B00);

class ICommand : public IPMUnknown {
 public:
  enum { kDefaultIID = 0x1B00 };

  // What the command has been through. Observers read it in their Update to
  // tell a pre-notification (kNotDone, sent before a change is made) from the
  // notification of a done, undone or redone change.
  enum CommandState : int32 { kNotDone = 0, kDone = 2, kUndone = 4, kRedone = 6 };

  // How the work of a command (or of a command sequence) enters the undo
  // history when its outermost processing ends:
  //  - kRegularUndo: the work is an undo step of its own, named by the
  //    sequence, else by the first regular command (CreateName).
  //  - kAutoUndo on a command: the command's work (its nested commands
  //    included) has no step of its own: it joins the newest undo step of its
  //    database and is undone and redone with it; with no step to join it is
  //    not undoable. It never clears the redo list.
  //  - kAutoUndo / kAutoUndoSequence on a sequence: the sequence is exactly
  //    one undo step when it holds a regular command; otherwise its work joins
  //    the newest step, as for an auto command. (kAutoUndoSequence is the form
  //    the older host's sequences ask for; in the newer host both are 0.)
  // The numbers differ between the two host versions; the default of a new
  // command or sequence is kRegularUndo.
#if ZZ_HOST_CS3
  enum Undoability : int32{kAutoUndo = 0, kAutoUndoSequence = 0, kRegularUndo = 1};
#else
  enum Undoability : int32 { kRegularUndo = 0, kAutoUndo = 1, kAutoUndoSequence = 2 };
#endif

  // Scheduling priorities (CmdUtils::ScheduleCommand): higher numbers run
  // first; equal priorities in the order they were scheduled.
  enum CommandPriority : int32 { kLowestPriority = 0, kLowPriority = 1, kNormalPriority = 2, kHighPriority = 3 };

  // The targets: an ordered list of UIDs of one database. Never nil; empty
  // until set.
  virtual const UIDList* GetItemList() const = 0;
  virtual void SetItemList(const UIDList& list) = 0;
  // The target used when the item list is empty.
  virtual UIDRef GetTarget() const = 0;
  virtual void SetTarget(const UIDRef& target) = 0;
  // The database the command works on: the item list's, else the target's;
  // nil for a command without one.
  virtual IDataBase* GetDataBase() const = 0;

  // The class ID of the command's boss.
  virtual ClassID GetClass() const = 0;
  virtual CommandState GetCommandState() const = 0;
  virtual Undoability GetUndoability() const = 0;
  virtual void SetUndoability(Undoability undoability) = 0;
};
