// ZendrelMenuResources: the plug-in's menu definitions as the host's action
// manager reads them: the About action, bound to the action component of the
// plug-in's action component boss, and the layout context menu part on the
// same boss. Menu items are placed at run time (the About item at start-up,
// the script menu items and context-menu entries when they are registered).
#pragma once

#include <vector>

#include "PlugInDefinition.h"
#include "ZendrelLinkage.h"

class ZENDREL_LOCAL ZendrelMenuResources {
 public:
  static std::vector<ActionDefinition> Actions();
  static std::vector<DynamicMenuDefinition> DynamicMenus();
};
