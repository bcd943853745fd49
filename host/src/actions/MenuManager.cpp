/*
 * Keeps menu items as a flat list in the order they were added and turns it into a menu-ordered
 * listing on request. GetMenuItems drops items whose action is unknown to the action manager on
 * the same boss, works out the shown paths, and sorts the rest through a temporary tree that Emit
 * flattens. BuildMenu has the plug-ins' dynamic menu parts rebuild one menu, so it must run before
 * GetMenuItems when their current entries are wanted.
 */
#include "actions/MenuManager.h"

#include <algorithm>
#include <memory>

#include "IActionManager.h"
#include "IDynamicMenu.h"
#include "InterfacePtr.h"
#include "StringTables.h"
#include "actions/ActionAreaIDs.h"
#include "actions/ActionManager.h"
#include "objects/HostContribution.h"
#include "objects/PlugInManager.h"

namespace {

// "A:B" gives {"A", "B"} and an empty path gives no segments, which puts the item at the top
// level. Empty segments are kept: "A:" gives {"A", ""}.
std::vector<std::string> SplitPath(const std::string& path) {
  std::vector<std::string> out;
  if (path.empty()) return out;
  size_t start = 0;
  for (;;) {
    size_t colon = path.find(':', start);
    out.push_back(path.substr(start, colon == std::string::npos ? std::string::npos : colon - start));
    if (colon == std::string::npos) break;
    start = colon + 1;
  }
  return out;
}

// One menu or item of the menu tree built for a listing. A submenu takes the
// place (position, order) of the first item added under it.
struct Node {
  std::string segment;
  PMReal position = 0;
  uint64 order = 0;
  const IMenuManager::MenuItem* item = nullptr;
  std::vector<std::unique_ptr<Node>> children;
};

void Emit(Node& node, const std::string& prefix, std::vector<IMenuManager::MenuItem>& out,
          const std::vector<IMenuManager::MenuItem>& items) {
  // Siblings sort by position, and equal positions keep the order of adding. Submenus and items
  // are compared alike, so they can interleave.
  std::stable_sort(node.children.begin(), node.children.end(), [](const auto& a, const auto& b) {
    if (a->position != b->position) return a->position < b->position;
    return a->order < b->order;
  });
  for (auto& child : node.children) {
    if (child->item) {
      out.push_back(*child->item);
      continue;
    }
    const std::string shown = MenuManager::ShownSegment(child->segment);
    Emit(*child, prefix.empty() ? shown : prefix + ":" + shown, out, items);
  }
}

}  // namespace

std::string MenuManager::ShownSegment(const std::string& segment) {
  if (!segment.empty() && segment[0] == '.') return segment.substr(1);
  std::string text;
  return StringTables::Translate(segment, text) ? text : segment;
}

void MenuManager::AddMenuItem(ActionID action, const PMString& menuPath, PMReal position, int32, int32) {
  // Adding the same action and path again changes nothing: the first position and order stay.
  for (const Item& item : fItems)
    if (item.action == action && item.menuPath == menuPath) return;
  // Order numbers are not reused, so an item removed and added again comes after its equals in
  // position.
  fItems.push_back(Item{action, menuPath, position, fNextOrder++});
}

void MenuManager::RemoveMenuItem(ActionID action, const PMString& menuPath) {
  std::erase_if(fItems, [&](const Item& item) { return item.action == action && item.menuPath == menuPath; });
}

void MenuManager::RemoveAllMenuItems(ActionID action) {
  std::erase_if(fItems, [&](const Item& item) { return item.action == action; });
}

std::vector<IMenuManager::MenuItem> MenuManager::GetMenuItems() const {
  InterfacePtr<IActionManager> actions(
      static_cast<IActionManager*>(QueryInterface(PMIID(IActionManager::kDefaultIID))));
  std::vector<MenuItem> shown;
  shown.reserve(fItems.size());
  std::vector<uint64> orders;
  std::vector<PMReal> positions;
  for (const Item& item : fItems) {
    // The item is only left out of this listing; it stays in fItems and shows again if its action
    // is added back.
    if (!actions || !actions->IsValidAction(item.action)) continue;
    MenuItem m;
    m.action = item.action;
    m.menuPath = item.menuPath;
    m.position = item.position;
    const std::string name = actions->GetActionName(item.action).GetUTF8String();
    m.separator = actions->IsSeparator(item.action) || name == "-" || name == ".-" ? kTrue : kFalse;
    std::string path;
    // With no translations, menu path "Main:.Tools" and name ".Run" give "Main:Tools:Run"; a
    // separator there gives "Main:Tools:-".
    for (const std::string& segment : SplitPath(item.menuPath.GetUTF8String()))
      path += (path.empty() ? "" : ":") + ShownSegment(segment);
    m.shownPath = path + (path.empty() ? "" : ":") + (m.separator ? std::string("-") : ShownSegment(name));
    shown.push_back(std::move(m));
    orders.push_back(item.order);
    positions.push_back(item.position);
  }

  // The tree is keyed by the segments as added, so two paths that only show
  // alike stay two menus.
  Node root;
  for (size_t i = 0; i < shown.size(); ++i) {
    Node* node = &root;
    for (const std::string& segment : SplitPath(shown[i].menuPath.GetUTF8String())) {
      // Leaves carry an empty segment, so without the item test a path with an empty segment could
      // match an item and nest under it.
      auto it = std::find_if(node->children.begin(), node->children.end(),
                             [&](const auto& c) { return !c->item && c->segment == segment; });
      if (it == node->children.end()) {
        auto sub = std::make_unique<Node>();
        sub->segment = segment;
        // Say X is added to "M:A" at 5, Y to "M" at 3, then Z to "M:A" at 1. Submenu A keeps the 5
        // from X, so Y precedes it, and the listing is Y, Z, X.
        sub->position = positions[i];
        sub->order = orders[i];
        node->children.push_back(std::move(sub));
        node = node->children.back().get();
      } else {
        node = it->get();
      }
    }
    auto leaf = std::make_unique<Node>();
    leaf->position = positions[i];
    leaf->order = orders[i];
    // Points into `shown`, which must not grow or be reordered until Emit has copied the items
    // out.
    leaf->item = &shown[i];
    node->children.push_back(std::move(leaf));
  }
  std::vector<MenuItem> out;
  out.reserve(shown.size());
  Emit(root, "", out, shown);
  return out;
}

void MenuManager::BuildMenu(const std::string& menu) {
  InterfacePtr<IActionManager> actions(
      static_cast<IActionManager*>(QueryInterface(PMIID(IActionManager::kDefaultIID))));
  if (!actions) return;
  // The cast relies on this boss's IActionManager being an ActionManager, as that class's
  // contribution sets up; QueryResourceBoss is not reached through the interface here.
  auto* manager = static_cast<ActionManager*>(actions.get());
  // The classes are collected first, so no part runs while the plug-in list is being walked.
  std::vector<ClassID> parts;
  for (const PlugInManager::Loaded& plugIn : PlugInManager::Get().GetLoaded())
    if (plugIn.def)
      for (const DynamicMenuDefinition& def : plugIn.def->dynamicMenus)
        if (def.menu && menu == def.menu) parts.push_back(def.boss);
  for (ClassID cls : parts) {
    InterfacePtr<IPMUnknown> boss(manager->QueryResourceBoss(cls));
    InterfacePtr<IDynamicMenu> part(
        boss ? static_cast<IDynamicMenu*>(boss->QueryInterface(PMIID(IDynamicMenu::kDefaultIID))) : nil);
    // Nothing is cleared beforehand: items from an earlier build stay unless the part removes
    // them.
    if (part) part->RebuildMenu(kInvalidActionID, nil);
  }
}

namespace {

// Both managers must sit on the application boss, since this one finds the other through
// QueryInterface.
HostContribution gContribution([](PlugInDefinition& def) {
  def.factories.push_back(ZZMakeFactory<MenuManager>(kMenuManagerImpl, "MenuManager"));
  def.addIns.push_back(AddInDefinition{kApplicationBoss, {{IID_IMENUMANAGER, kMenuManagerImpl}}});
});

}  // namespace
