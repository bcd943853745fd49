// IActionManager: the application's registry of actions, an add-in interface
// of the application boss (IApplication). An action is an ActionID served by
// an action component, with a name; menus show actions (IMenuManager, on the
// action manager's boss, places them). Removing an action leaves the menu
// items bound to it to IMenuManager.
//
// The operations a plug-in calls to clean up what it added at run time are
// declared here; adding actions and finding a component come with the
// application's menus.
#pragma once

#include "IPMUnknown.h"
#include "ZZTypes.h"

constexpr PMIID IID_IACTIONMANAGER = PMIID(0x1E00);

class IActionManager : public IPMUnknown {
 public:
  enum { kDefaultIID = 0x1E00 };

  // Whether an action with this ID is registered.
  virtual bool16 IsValidAction(ActionID action) const = 0;
  // Unregisters the action; nothing for an unknown ID. The newer host's
  // form also says whether the action's shortcut is kept for a later action
  // of the same ID.
#if ZZ_HOST_CS3
  virtual void RemoveAction(ActionID action, bool16 keepShortcut) = 0;
#else
  virtual void RemoveAction(ActionID action) = 0;
#endif
};
