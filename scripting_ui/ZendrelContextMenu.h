// ZendrelContextMenu: the plug-in's part of the layout context menu (the
// host's IDynamicMenu on the action component boss). Each time the host
// builds that menu, RebuildMenu brings every open document's event queue up
// to date, runs the selection's "subjectLoadContextMenu" (on observers) and
// "loadContextMenu" (on the items) scripts so that they can set their
// context-menu descriptions, rebuilds the entries common to the selection
// (ZendrelContextMenuData, through ZendrelContextMenuRebuildCmd) and gives
// each entry a host action and a menu item under
// "RtMouseLayout:0x90B50kZendrelContextMenuKey"; the previous entries' items
// and actions go first. No state; main thread only. The scripts run
// synchronously and may change records of any open document.
#pragma once

#include "CPMUnknown.h"
#include "IDynamicMenu.h"
#include "ZendrelLinkage.h"

class ZENDREL_LOCAL ZendrelContextMenu : public CPMUnknown<IDynamicMenu> {
 public:
  explicit ZendrelContextMenu(IPMUnknown* boss) : CPMUnknown<IDynamicMenu>(boss) {}
  void RebuildMenu(ActionID dynamicActionID, IPMUnknown* widget) override;

 private:
  static void DoBuildContextMenu();
};
