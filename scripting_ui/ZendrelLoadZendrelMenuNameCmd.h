// ZendrelLoadZendrelMenuNameCmd: refreshes the menu path of the script menu
// table of the first listed object (the workspace) from the menu name file.
// Its work never forms an undo step of its own. An empty item list or a
// first object without the menu table fails the command.
#pragma once

#include "ZendrelCommand.h"
#include "ZendrelLinkage.h"

class ZENDREL_LOCAL ZendrelLoadZendrelMenuNameCmd : public ZendrelCommand {
 public:
  explicit ZendrelLoadZendrelMenuNameCmd(IPMUnknown* boss);
  ~ZendrelLoadZendrelMenuNameCmd() override;

 protected:
  void Do() override;
};
