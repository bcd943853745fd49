/*
 * Registers the command's factory and supplies the function that kApply points to, so Do and Redo
 * both copy the parameter's flag to the items through the same ApplyToItems call.
 */
#include "ZendrelSetDisplayErrorDialogsCmd.h"

#include "ZendrelFactoryList.h"

ZENDREL_REGISTER_FACTORY(ZendrelSetDisplayErrorDialogsCmd, kZendrelSetDisplayErrorDialogsCmdImpl, kPlain);

ZendrelSetDisplayErrorDialogsCmd::ZendrelSetDisplayErrorDialogsCmd(IPMUnknown* boss) : Base(boss) {}

ZendrelSetDisplayErrorDialogsCmd::~ZendrelSetDisplayErrorDialogsCmd() = default;

void ZendrelSetDisplayErrorDialogsCmd::SetZendrelDisplayErrorDialogs() {
  ApplyToItems([](IZendrelData& item, const IZendrelData& parameter) {
    item.SetDisplayErrorDialogs(parameter.GetDisplayErrorDialogs());
  });
}
