// CommandRunner: the host's access to a Command's protected operations and
// state, for the command processor and the undo history only.
#pragma once

#include "Command.h"

class PMString;

class CommandRunner {
 public:
  // The Command behind an ICommand, or nil when it is not one.
  static Command* From(ICommand* cmd) { return dynamic_cast<Command*>(cmd); }
  static void SetState(Command* c, ICommand::CommandState s) { c->fState = s; }
  static void PreNotify(Command* c) { c->PreNotify(); }
  static void Do(Command* c) { c->Do(); }
#if !ZZ_HOST_CS3
  static void Undo(Command* c) { c->Undo(); }
  static void Redo(Command* c) { c->Redo(); }
#endif
  static void DoNotify(Command* c) { c->DoNotify(); }
  static PMString* CreateName(Command* c) { return c->CreateName(); }
};
