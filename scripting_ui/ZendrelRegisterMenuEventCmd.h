// ZendrelRegisterMenuEventCmd: registers a script menu item in the script
// menu table of the first listed object (the workspace): the command's data
// gives the event code, the name and the position, and receives the action
// ID the table answers (kInvalidActionID when none). Its work never forms an
// undo step of its own. An empty item list, a first object without the menu
// table or a missing command data fails the command and changes nothing.
#pragma once

#include "Command.h"
#include "ZendrelLinkage.h"

class ZENDREL_LOCAL ZendrelRegisterMenuEventCmd : public Command {
 public:
  explicit ZendrelRegisterMenuEventCmd(IPMUnknown* boss);
  bool16 LowMemIsOK() const override { return kFalse; }
  ~ZendrelRegisterMenuEventCmd() override;

 protected:
  void Do() override;
#if !ZZ_HOST_CS3
  void Undo() override {}
  void Redo() override {}
#endif
  void DoNotify() override {}
  PMString* CreateName() override;
};
