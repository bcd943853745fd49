/*
 * Registers the context menu command and supplies its apply step; the base template handles undo
 * and notification.
 */
#include "ZendrelSetContextMenuCmd.h"

#include "ZendrelFactoryList.h"

ZENDREL_REGISTER_FACTORY(ZendrelSetContextMenuCmd, kZendrelSetContextMenuCmdImpl, kPlain);

ZendrelSetContextMenuCmd::ZendrelSetContextMenuCmd(IPMUnknown* boss) : Base(boss) {}

ZendrelSetContextMenuCmd::~ZendrelSetContextMenuCmd() = default;

void ZendrelSetContextMenuCmd::SetZendrelContextMenu() {
  // The parameter is read again for each item, so it must keep its value until any Redo.
  ApplyToItems(
      [](IZendrelData& item, const IZendrelData& parameter) { item.SetContextMenu(parameter.GetContextMenu()); });
}
