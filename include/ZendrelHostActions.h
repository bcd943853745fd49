// ZendrelHostActions: the one place that knows the two host versions' forms
// of removing an action from the host's action manager (the newer host's
// form also says whether the action's menu items go with it; the plug-in
// removes its menu items itself and keeps them here).
#pragma once

#include "IActionManager.h"

class ZendrelHostActions {
 public:
  ZendrelHostActions() = delete;

  static void RemoveAction(IActionManager* actions, ActionID action) {
    if (!actions) return;
#if ZZ_HOST_CS3
    actions->RemoveAction(action, kFalse);
#else
    actions->RemoveAction(action);
#endif
  }
};
