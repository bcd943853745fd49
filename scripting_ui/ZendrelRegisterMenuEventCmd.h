// ZendrelRegisterMenuEventCmd: registers a script menu item in the script
// menu table of the first listed object (the workspace): the command's data
// gives the event code, the name and the position, and receives the action
// ID the table answers (kInvalidActionID when none). Its work never forms an
// undo step of its own. An empty item list, a first object without the menu
// table or a missing command data fails the command and changes nothing.
#pragma once

#include "ZendrelCommand.h"
#include "ZendrelLinkage.h"

class ZENDREL_LOCAL ZendrelRegisterMenuEventCmd : public ZendrelCommand {
 public:
  explicit ZendrelRegisterMenuEventCmd(IPMUnknown* boss);
  ~ZendrelRegisterMenuEventCmd() override;

 protected:
  void Do() override;
};
