/*
 * Registers the component ID command and supplies the apply step that its base template runs.
 */
#include "ZendrelSetComponentIDCmd.h"

#include "ZendrelFactoryList.h"

ZENDREL_REGISTER_FACTORY(ZendrelSetComponentIDCmd, kZendrelSetComponentIDCmdImpl, kPlain);

ZendrelSetComponentIDCmd::ZendrelSetComponentIDCmd(IPMUnknown* boss) : Base(boss) {}

ZendrelSetComponentIDCmd::~ZendrelSetComponentIDCmd() = default;

void ZendrelSetComponentIDCmd::SetZendrelComponentID() {
  // An empty ID is passed on like any other, with no check here.
  ApplyToItems(
      [](IZendrelData& item, const IZendrelData& parameter) { item.SetComponentID(parameter.GetComponentID()); });
}
