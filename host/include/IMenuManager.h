// IMenuManager (IID 0xD204, on the action manager boss): the application's
// menus. A menu item is an action placed under a menu path ("Main:Scripts",
// segments joined by ":") at a position; the item's text is its action's
// name. A path segment or name that is a string key shows its translation;
// one that begins with "." is shown as it stands, without the dot. Items of
// one menu are ordered by position, then by when they were added; a submenu
// stands where its first item was added.
//
// The two arguments after the position: whether the item is dynamic and
// whether it carries a check mark; this host shows neither.
//
// Main thread only. Dynamic menu parts may add and remove items while a
// menu is built.
#pragma once

#include <string>
#include <vector>

#include "HostIDs.h"
#include "IPMUnknown.h"
#include "PMString.h"

class IMenuManager : public IPMUnknown {
 public:
  enum { kDefaultIID = 0xD204 };

  // The layout view's context menu; every menu whose name begins with
  // kContextMenuPrefix is a context menu, the others make the menu bar.
  static constexpr const char* kLayoutContextMenu = "RtMouseLayout";
  static constexpr const char* kContextMenuPrefix = "RtMouse";

  // One shown menu item.
  struct MenuItem {
    ActionID action;
    PMString menuPath;  // as added, untranslated
    PMReal position;
    std::string shownPath;  // the whole path as shown, ":"-joined, the item last
    bool16 separator;       // shown as "-"
  };

  virtual void AddMenuItem(ActionID action, const PMString& menuPath, PMReal position, int32 dynamic = 0,
                           int32 checked = 0) = 0;
  // Removes the item of `action` under exactly `menuPath`; nothing when it
  // is not there.
  virtual void RemoveMenuItem(ActionID action, const PMString& menuPath) = 0;
  // Removes every menu item bound to `action`, wherever it is.
  virtual void RemoveAllMenuItems(ActionID action) = 0;

  // Every item whose action is known, in menu order.
  virtual std::vector<MenuItem> GetMenuItems() const = 0;
  // The host builds the menu named `menu` (a first path segment): every
  // dynamic part bound to it rebuilds itself first.
  virtual void BuildMenu(const std::string& menu) = 0;
};
