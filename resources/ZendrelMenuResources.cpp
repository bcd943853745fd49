#include "ZendrelMenuResources.h"

#include "IActionManager.h"
#include "ZendrelHostBindings.h"
#include "ZendrelID.h"

std::vector<ActionDefinition> ZendrelMenuResources::Actions() {
  // About is always enabled: the action component decides only the states
  // of the script menu items and context-menu entries.
  return {{kZendrelAboutActionID, kZendrelActionComponentBoss, ".About Zendrel Runtime...", kZendrelMenuAreaKey,
           IActionManager::kAlwaysEnabled}};
}

std::vector<DynamicMenuDefinition> ZendrelMenuResources::DynamicMenus() {
  return {{kZendrelActionComponentBoss, kZendrelHostLayoutContextMenu}};
}
