// ZendrelCommandInterceptor: sits in the session's command processor (on the
// session boss, installed by the plug-in's start-up service) and sees every
// command processed or executed at once. For a close, save, save-as or quit
// it first gives the documents' scripts their events ("docDeselected" and
// "docClose" for a close, "docSave" for a save) and runs them in a forced
// pass, unless a script is running already; then, when a document is still
// busy, it records the command with the session monitor and tells the
// processor not to run it. The session monitor reissues it later with the
// reissue mark, which lets it through here.
//
// Main thread only; it may run scripts inside the host's command processing.
// A missing session monitor, item list or parameter lets the command run.
#pragma once

#include "CPMUnknown.h"
#include "ICommandInterceptor.h"
#include "ZendrelLinkage.h"

class IZendrelSessionMonitor;

class ZENDREL_LOCAL ZendrelCommandInterceptor : public CPMUnknown<ICommandInterceptor> {
 public:
  explicit ZendrelCommandInterceptor(IPMUnknown* boss) : CPMUnknown<ICommandInterceptor>(boss) {}

  InterceptResult InterceptProcessCommand(ICommand* cmd) override { return HandleCommand(cmd); }
  InterceptResult InterceptScheduleCommand(ICommand*) override { return kCmdNotHandled; }
  InterceptResult InterceptExecuteDynamic(ICommand*) override { return kCmdNotHandled; }
#if !ZZ_HOST_CS3
  InterceptResult InterceptUndoDynamic(ICommand*) override { return kCmdNotHandled; }
  InterceptResult InterceptRedoDynamic(ICommand*) override { return kCmdNotHandled; }
  InterceptResult InterceptUndoImmediate(ICommand*) override { return kCmdNotHandled; }
  InterceptResult InterceptRedoImmediate(ICommand*) override { return kCmdNotHandled; }
  InterceptResult InterceptExecuteImmediate(ICommand* cmd) override { return HandleCommand(cmd); }
  void InstallSelf() override {}
  void DeinstallSelf() override {}
#else
  void InstallSelf() override {}
  void DeinstallSelf() override {}
  InterceptResult InterceptExecuteImmediate(ICommand* cmd) override { return HandleCommand(cmd); }
#endif

  // kCmdHandled when the command is held back, kCmdNotHandled otherwise.
  InterceptResult HandleCommand(ICommand* cmd);
  // Each answers non-zero when it held the command.
  int16 HandleCloseCommand(ICommand* cmd);
  int16 HandleSaveCommand(ICommand* cmd);
  int16 HandleSaveAsCommand(ICommand* cmd);
  int16 HandleQuitCommand(ICommand* cmd);

 private:
  enum class Kind { kClose, kSave, kSaveAs };
  int16 HandleDocumentCommand(ICommand* cmd, Kind kind);
  // The common start of the handlers: the session monitor when the command
  // may be held at all (not reissued, no reissue pass running), else nil.
  static IZendrelSessionMonitor* QueryMonitorIfHoldable(ICommand* cmd);
};
