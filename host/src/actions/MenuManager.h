// MenuManager: the application's menus (IMenuManager on the application
// boss, beside the action manager). Menu items live in memory for the
// session; at most one item per action and path.
#pragma once

#include <vector>

#include "CPMUnknown.h"
#include "IMenuManager.h"

class MenuManager : public CPMUnknown<IMenuManager> {
 public:
  explicit MenuManager(IPMUnknown* boss) : CPMUnknown<IMenuManager>(boss) {}

  void AddMenuItem(ActionID action, const PMString& menuPath, PMReal position, int32 dynamic, int32 checked) override;
  void RemoveMenuItem(ActionID action, const PMString& menuPath) override;
  void RemoveAllMenuItems(ActionID action) override;
  std::vector<MenuItem> GetMenuItems() const override;
  void BuildMenu(const std::string& menu) override;

  // How a path segment or item name is shown: a leading "." is dropped and
  // the rest shown as it stands; a string key shows its translation.
  static std::string ShownSegment(const std::string& segment);

 private:
  struct Item {
    ActionID action;
    PMString menuPath;
    PMReal position;
    uint64 order;
  };

  std::vector<Item> fItems;
  uint64 fNextOrder = 0;
};
