/*
 * Makes commands and passes them on to the session's command processor. The processor is looked up
 * afresh through CommandProcessor::Get, which makes it on first use, so nothing is kept here
 * between calls. Without a session there is no processor: calls that return an error code then
 * give kFailure, BeginCommandSequence gives nil, and the void ones do nothing.
 */
#include "CmdUtils.h"

#include "CreateObject.h"
#include "ICommandProcessor.h"
#include "ICommandSequence.h"
#include "commands/CommandProcessor.h"

ICommand* CmdUtils::CreateCommand(ClassID cls) { return CreateObject2<ICommand>(cls, IID_ICOMMAND); }

ErrorCode CmdUtils::ProcessCommand(ICommand* cmd) {
  CommandProcessor* p = CommandProcessor::Get();
  if (!p) return kFailure;
  return p->ProcessCommand(cmd);
}

ErrorCode CmdUtils::ScheduleCommand(ICommand* cmd, ICommand::CommandPriority priority) {
  CommandProcessor* p = CommandProcessor::Get();
  if (!p) return kFailure;
  return p->ScheduleCommand(cmd, priority);
}

// Casts without a range check, so the number reaches the queue as given.
ErrorCode CmdUtils::ScheduleCommand(ICommand* cmd, int32 priority) {
  return ScheduleCommand(cmd, ICommand::CommandPriority(priority));
}

void CmdUtils::ProcessScheduledCmds(ICommand::CommandPriority priority) {
  if (CommandProcessor* p = CommandProcessor::Get()) p->ProcessScheduledCmds(priority);
}

void CmdUtils::ProcessScheduledCmds(int32 priority) { ProcessScheduledCmds(ICommand::CommandPriority(priority)); }

ICommandSequence* CmdUtils::BeginCommandSequence() {
  CommandProcessor* p = CommandProcessor::Get();
  return p ? p->BeginCommandSequence() : nil;
}

ErrorCode CmdUtils::EndCommandSequence(ICommandSequence* seq) {
  CommandProcessor* p = CommandProcessor::Get();
  return p ? p->EndCommandSequence(seq) : kFailure;
}

void CmdUtils::AbortCommandSequence(ICommandSequence* seq) {
  if (CommandProcessor* p = CommandProcessor::Get()) p->AbortCommandSequence(seq);
}
