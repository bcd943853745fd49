// ICommandProcessor: the session's command processor (on the session boss).
// It runs commands through the installed interceptors, inside a transaction
// of the command's database, Do then DoNotify, and records undo steps; it
// keeps the scheduled-command queue that runs at idle. Not thread-safe: the
// host runs commands on its one thread. CmdUtils is the usual way in.
#pragma once

#include "ICommand.h"

class ICommandInterceptor;
class ICommandSequence;

constexpr PMIID IID_ICOMMANDPROCESSOR = PMIID(0x1B03);

// ProcessCommand's answer for a command an interceptor held (it did not run).
constexpr ErrorCode kCommandHeldError = 0x1B01;
// ProcessCommand's answer for a nil command or one that is not a Command.
constexpr ErrorCode kCommandInvalidError = 0x1B02;

class ICommandProcessor : public IPMUnknown {
 public:
  enum { kDefaultIID = 0x1B03 };

  // Interceptors are asked in the order they were installed; the first that
  // holds a command decides. Not owned: remove one before it goes.
  virtual void InstallInterceptor(ICommandInterceptor* interceptor) = 0;
  virtual void DeinstallInterceptor(ICommandInterceptor* interceptor) = 0;
  virtual int32 CountInterceptors() const = 0;

  virtual ErrorCode ProcessCommand(ICommand* cmd) = 0;
  // Queues the command (the queue keeps a reference); kCommandHeldError when
  // an interceptor refused it.
  virtual ErrorCode ScheduleCommand(ICommand* cmd, ICommand::CommandPriority priority) = 0;
  // Runs the queued commands whose priority is at least `priority` (those
  // queued when the call starts), highest priority first.
  virtual void ProcessScheduledCmds(ICommand::CommandPriority priority) = 0;
  virtual int32 CountScheduledCmds() const = 0;

  virtual ICommandSequence* BeginCommandSequence() = 0;
  virtual ErrorCode EndCommandSequence(ICommandSequence* seq) = 0;
  virtual void AbortCommandSequence(ICommandSequence* seq) = 0;

  // How many ProcessCommand calls are running (0 at idle).
  virtual int32 GetProcessingDepth() const = 0;
};
