// IMenuManager (0xD204): the application's menu tree, on the action
// manager's boss. A menu item shows one action (ActionID) under a
// ":"-separated menu path whose key segments are translated ("Main:...",
// "RtMouseLayout:..." for the layout context menu). Items are found by
// action ID; removing an item that is not there does nothing.
#pragma once

#include "HostIDs.h"
#include "IPMUnknown.h"
#include "ZZTypes.h"

class PMString;

class IMenuManager : public IPMUnknown {
 public:
  enum { kDefaultIID = 0xD204 };

  // Places the action under `menuPath` at `position` (items of a menu are
  // ordered by position).
  virtual void AddMenuItem(ActionID action, const PMString& menuPath, PMReal position, int32 a = 0,
                           int32 b = 0) = 0;
  // Removes the item of `action` under `menuPath`.
  virtual void RemoveMenuItem(ActionID action, const PMString& menuPath) = 0;
  // Removes every menu item bound to `action`, wherever it is.
  virtual void RemoveAllMenuItems(ActionID action) = 0;
};
