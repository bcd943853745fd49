// ZendrelViewResources: the plug-in's dialog layouts. The About dialog (view
// 20100, every locale) is a kZendrelAboutDialogBoss with a group whose title
// the dialog's helper fills (kZendrelAboutGroupTitleWidgetID) holding the
// About text (kZendrelAboutTextWidgetID), and an OK button.
#pragma once

#include <vector>

#include "PlugInDefinition.h"
#include "ZendrelLinkage.h"

class ZENDREL_LOCAL ZendrelViewResources {
 public:
  static std::vector<ViewDefinition> Views();
};
