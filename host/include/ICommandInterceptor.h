// ICommandInterceptor: asked by the session's command processor before it
// runs a command. Installed and removed through ICommandProcessor (which calls
// InstallSelf / DeinstallSelf and does not own it). Answering kCmdHandled
// holds the command: the processor drops it and does not run it.
//
// When each operation is asked:
//  - InterceptProcessCommand: by CmdUtils::ProcessCommand, before anything runs.
//  - InterceptScheduleCommand: by CmdUtils::ScheduleCommand; a held command is
//    not queued.
//  - InterceptExecuteImmediate: when a scheduled command comes to run (at idle
//    or in ProcessScheduledCmds); a held command is dropped from the queue.
//  - InterceptUndoImmediate / InterceptRedoImmediate (older host): before an
//    undo or redo, with the step's first command; a held undo or redo is not
//    done.
//  - The dynamic operations are never asked: this host has no dynamic
//    (tracking) commands.
#pragma once

#include "IPMUnknown.h"

class ICommand;

constexpr PMIID IID_ICOMMANDINTERCEPTOR = PMIID(0x1B02);

class ICommandInterceptor : public IPMUnknown {
 public:
  enum { kDefaultIID = 0x1B02 };
  enum InterceptResult : int32 { kCmdNotHandled = 0, kCmdHandled = 2 };

  virtual InterceptResult InterceptProcessCommand(ICommand* cmd) = 0;
  virtual InterceptResult InterceptScheduleCommand(ICommand* cmd) = 0;
  virtual InterceptResult InterceptExecuteDynamic(ICommand* cmd) = 0;
#if !ZZ_HOST_CS3
  virtual InterceptResult InterceptUndoDynamic(ICommand* cmd) = 0;
  virtual InterceptResult InterceptRedoDynamic(ICommand* cmd) = 0;
  virtual InterceptResult InterceptUndoImmediate(ICommand* cmd) = 0;
  virtual InterceptResult InterceptRedoImmediate(ICommand* cmd) = 0;
  virtual InterceptResult InterceptExecuteImmediate(ICommand* cmd) = 0;
  virtual void InstallSelf() = 0;
  virtual void DeinstallSelf() = 0;
#else
  virtual void InstallSelf() = 0;
  virtual void DeinstallSelf() = 0;
  virtual InterceptResult InterceptExecuteImmediate(ICommand* cmd) = 0;
#endif
};
