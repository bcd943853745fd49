// CmdUtils: making and running commands through the session's command
// processor (ICommandProcessor). Without a running host every call fails
// quietly (nil, kFailure, nothing done).
//
// Undo steps: a top-level command, or everything between an outermost
// BeginCommandSequence and its EndCommandSequence, is one step (subject to
// the undoability rules in ICommand.h). Commands processed inside another
// command's Do, or inside a sequence, belong to that step.
//
// Failure inside a sequence: a failed command is rolled back alone (with the
// commands nested in it); the sequence keeps the commands that succeeded and
// EndCommandSequence records them. AbortCommandSequence rolls back everything
// done since the sequence began and ends it without a step.
#pragma once

#include "ICommand.h"

class ICommandSequence;

namespace CmdUtils {

// A new command of the boss class `cls`, AddRef'ed (the caller releases it),
// or nil when the class is unknown or carries no ICommand.
ICommand* CreateCommand(ClassID cls);

// Asks the interceptors, opens a transaction on the command's database, sets
// state kNotDone (PreNotify), runs Do, and when Do did not fail sets kDone and
// runs DoNotify; then records the command for undo. Answers kSuccess, the
// global error code Do set, kCommandHeldError when an interceptor held the
// command, or kCommandInvalidError for a nil command. The caller keeps its
// reference.
ErrorCode ProcessCommand(ICommand* cmd);

// Runs the command later, at idle (or in ProcessScheduledCmds). Priorities
// used: 1 for close and save, 0 for quit; higher runs first.
ErrorCode ScheduleCommand(ICommand* cmd, ICommand::CommandPriority priority = ICommand::kLowPriority);
ErrorCode ScheduleCommand(ICommand* cmd, int32 priority);
void ProcessScheduledCmds(ICommand::CommandPriority priority = ICommand::kLowestPriority);
void ProcessScheduledCmds(int32 priority);

// A new open sequence (the caller owns the answered reference, which
// EndCommandSequence or AbortCommandSequence takes back); nil without a host.
ICommandSequence* BeginCommandSequence();
// Closes the sequence and releases it. Ending an outer sequence also ends the
// inner ones still open. Answers kSuccess (kFailure for nil or a sequence
// that is not open).
ErrorCode EndCommandSequence(ICommandSequence* seq);
void AbortCommandSequence(ICommandSequence* seq);

}  // namespace CmdUtils
