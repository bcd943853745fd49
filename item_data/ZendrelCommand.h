// ZendrelCommand: the base of the plug-in's commands whose work never forms
// an undo step of its own (the run commands, the load of scripted plug-ins,
// the script menu and context-menu commands): Undo, Redo and DoNotify do
// nothing, the command never runs when memory is low, and the undo step is
// named by the translatable key the derived command gives. A derived command
// implements Do and sets its undoability itself when it differs from the
// host's default.
#pragma once

#include "Command.h"
#include "ZendrelLinkage.h"

class ZENDREL_LOCAL ZendrelCommand : public Command {
 public:
  ZendrelCommand(IPMUnknown* boss, const char* nameKey) : Command(boss), fNameKey(nameKey) {}

  bool16 LowMemIsOK() const override { return kFalse; }
  ~ZendrelCommand() override = default;

 protected:
#if !ZZ_HOST_CS3
  void Undo() override {}
  void Redo() override {}
#endif
  void DoNotify() override {}
  PMString* CreateName() override;

 private:
  const char* fNameKey;
};
