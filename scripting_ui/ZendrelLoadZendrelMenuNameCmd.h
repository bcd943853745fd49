// ZendrelLoadZendrelMenuNameCmd: refreshes the menu path of the script menu
// table of the first listed object (the workspace) from the menu name file.
// Its work never forms an undo step of its own. An empty item list or a
// first object without the menu table fails the command.
#pragma once

#include "Command.h"
#include "ZendrelLinkage.h"

class ZENDREL_LOCAL ZendrelLoadZendrelMenuNameCmd : public Command {
 public:
  explicit ZendrelLoadZendrelMenuNameCmd(IPMUnknown* boss);
  bool16 LowMemIsOK() const override { return kFalse; }
  ~ZendrelLoadZendrelMenuNameCmd() override;

 protected:
  void Do() override;
#if !ZZ_HOST_CS3
  void Undo() override {}
  void Redo() override {}
#endif
  void DoNotify() override {}
  PMString* CreateName() override;
};
