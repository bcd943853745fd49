// IDynamicMenu: a menu part that a plug-in fills itself. The host calls
// RebuildMenu each time it builds the menu the part is bound to (the binding
// is in the plug-in's resources, see MenuDefinitions.h), before it shows it;
// the part adds and removes its actions and menu items there.
#pragma once

#include "HostIDs.h"
#include "IPMUnknown.h"

class IDynamicMenu : public IPMUnknown {
 public:
  enum { kDefaultIID = 0x1E01 };
  virtual void RebuildMenu(ActionID dynamicActionID, IPMUnknown* widget) = 0;
};
