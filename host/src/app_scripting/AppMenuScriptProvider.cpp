// The script provider of the application's menu methods, with its class and
// scripting declarations:
//   app.menuItems()              the menu bar's items, each as its whole shown
//                                path ("Main:Zendrel:Item"), separators "-"
//   app.isMenuEnabled(path)      the state the host gives the item before it
//                                shows its menu (the components of the
//                                menu's items are asked for the whole menu)
//   app.chooseMenu(path)         chooses the item as a user would
//   app.contextMenuItems()       opens the layout context menu on the current
//                                selection and lists its entries, each as its
//                                path below the menu ("Zendrel:Entry")
//   app.chooseContextMenu(label) opens the context menu and chooses the entry
// A path or label that names no item, or an item that is disabled, ends the
// call with an error that names it.
#include <string>
#include <vector>

#include "CScriptProvider.h"
#include "IActionManager.h"
#include "IActionStateList.h"
#include "IActiveContext.h"
#include "IApplication.h"
#include "IMenuManager.h"
#include "IScriptEventData.h"
#include "ISession.h"
#include "InterfacePtr.h"
#include "ScriptingDeclarations.h"
#include "ScriptingIDs.h"
#include "app_scripting/AppScriptingIDs.h"
#include "objects/HostContribution.h"

namespace {

struct Entry {
  std::string label;
  ActionID action;
  bool separator;
  std::string menuPath;  // as added: the entries of one menu share it
};

bool IsContextMenu(const std::string& shownPath) { return shownPath.rfind(IMenuManager::kContextMenuPrefix, 0) == 0; }

class AppMenuScriptProvider : public CScriptProvider {
 public:
  explicit AppMenuScriptProvider(IPMUnknown* boss) : CScriptProvider(boss) {}

  ErrorCode HandleEvent(ScriptID id, IScriptEventData* data, IScript* target) override {
    switch (id) {
      case kMenuItemsMethodScriptID:
        return Return(data, Labels(MenuBar()));
      case kContextMenuItemsMethodScriptID:
        return Return(data, Labels(OpenContextMenu()));
      case kIsMenuEnabledMethodScriptID:
      case kChooseMenuMethodScriptID:
      case kChooseContextMenuMethodScriptID:
        return Choose(id, data);
      default:
        return CScriptProvider::HandleEvent(id, data, target);
    }
  }

 private:
  struct Managers {
    InterfacePtr<IActionManager> actions;
    InterfacePtr<IMenuManager> menus;
    IActiveContext* context = nil;
  };

  static Managers Get() {
    Managers m;
    ISession* session = GetExecutionContextSession();
    InterfacePtr<IApplication> app(session ? session->QueryApplication() : nil);
    m.actions.reset(app ? app->QueryActionManager() : nil);
    m.menus = InterfacePtr<IMenuManager>(m.actions, IID_IMENUMANAGER);
    m.context = session ? session->GetActiveContext() : nil;
    return m;
  }

  static std::vector<Entry> MenuBar() {
    std::vector<Entry> out;
    Managers m = Get();
    if (!m.menus) return out;
    for (const IMenuManager::MenuItem& item : m.menus->GetMenuItems())
      if (!IsContextMenu(item.shownPath))
        out.push_back(Entry{item.shownPath, item.action, bool(item.separator), item.menuPath.GetUTF8String()});
    return out;
  }

  static std::vector<Entry> OpenContextMenu() {
    std::vector<Entry> out;
    Managers m = Get();
    if (!m.menus) return out;
    m.menus->BuildMenu(IMenuManager::kLayoutContextMenu);
    const std::string root = std::string(IMenuManager::kLayoutContextMenu) + ":";
    for (const IMenuManager::MenuItem& item : m.menus->GetMenuItems())
      if (item.menuPath.GetUTF8String().rfind(IMenuManager::kLayoutContextMenu, 0) == 0 &&
          item.shownPath.rfind(root, 0) == 0)
        out.push_back(Entry{item.shownPath.substr(root.size()), item.action, bool(item.separator),
                            item.menuPath.GetUTF8String()});
    return out;
  }

  static std::vector<std::string> Labels(const std::vector<Entry>& entries) {
    std::vector<std::string> out;
    for (const Entry& e : entries) out.push_back(e.label);
    return out;
  }

  static ErrorCode Return(IScriptEventData* data, const std::vector<std::string>& labels) {
    if (!data) return kFailure;
    ScriptListData list;
    for (const std::string& label : labels) {
      ScriptData value;
      value.SetPMString(PMString(label, PMString::kDontTranslate));
      list.push_back(value);
    }
    data->ReturnResult(ScriptData(list));
    return kSuccess;
  }

  static ErrorCode Fail(IScriptEventData* data, const std::string& text) {
    data->SetErrorString(PMString(text, PMString::kDontTranslate));
    return kFailure;
  }

  static ErrorCode Choose(ScriptID id, IScriptEventData* data) {
    if (!data) return kFailure;
    const bool context = id == kChooseContextMenuMethodScriptID;
    const ScriptID param = context ? kMenuLabelParameterScriptID : kMenuPathParameterScriptID;
    ScriptData value;
    PMString text;
    if (data->GetValue(param, value) != kSuccess || value.IsEmpty()) return kMissingParameterError;
    if (value.GetPMString(text) != kSuccess) return kInvalidParameterError;
    const std::string wanted = text.GetUTF8String();

    const std::vector<Entry> entries = context ? OpenContextMenu() : MenuBar();
    const Entry* found = nullptr;
    for (const Entry& e : entries)
      if (!e.separator && e.label == wanted) {
        found = &e;
        break;
      }
    const std::string what = context ? "context menu entry" : "menu item";
    if (!found) return Fail(data, "no " + what + " \"" + wanted + "\"");

    Managers m = Get();
    if (!m.actions) return kFailure;
    // The host asks for the states of the whole menu the item is in before
    // it shows that menu.
    std::vector<ActionID> menu;
    size_t at = 0;
    for (const Entry& e : entries)
      if (e.menuPath == found->menuPath) {
        if (&e == found) at = menu.size();
        menu.push_back(e.action);
      }
    const bool enabled = m.actions->GetActionStates(m.context, menu)[at] == IActionStateList::kEnabledAction;
    if (id == kIsMenuEnabledMethodScriptID) {
      ScriptData answer;
      answer.SetBoolean(enabled ? kTrue : kFalse);
      data->ReturnResult(answer);
      return kSuccess;
    }
    if (!enabled) return Fail(data, what + " \"" + wanted + "\" is disabled");
    m.actions->PerformAction(m.context, found->action);
    return kSuccess;
  }
};

void Fill(PlugInDefinition& def) {
  def.factories.push_back(ZZMakeFactory<AppMenuScriptProvider>(kAppMenuScriptProviderImpl, "AppMenuScriptProvider"));
  def.bosses.push_back(BossDefinition{kAppMenuScriptProviderBoss,
                                      "kAppMenuScriptProviderBoss",
                                      kInvalidClass,
                                      {{IID_ISCRIPTPROVIDER, kAppMenuScriptProviderImpl}}});
  using T = ScriptValueType;
  constexpr ClassID P = kAppMenuScriptProviderBoss;
  const ScriptID app = kApplicationObjectScriptType;
  const ScriptParameterDeclaration path{"path", kMenuPathParameterScriptID, T::kString, kTrue};
  const ScriptParameterDeclaration label{"label", kMenuLabelParameterScriptID, T::kString, kTrue};
  ScriptDeclarationSet set;
  set.methods = {
      {"menuItems", kMenuItemsMethodScriptID, {}, T::kList, P, {app}},
      {"isMenuEnabled", kIsMenuEnabledMethodScriptID, {path}, T::kBoolean, P, {app}},
      {"chooseMenu", kChooseMenuMethodScriptID, {path}, T::kNone, P, {app}},
      {"contextMenuItems", kContextMenuItemsMethodScriptID, {}, T::kList, P, {app}},
      {"chooseContextMenu", kChooseContextMenuMethodScriptID, {label}, T::kNone, P, {app}},
  };
  def.scripting.push_back(set);
}

HostContribution gContribution(&Fill);

}  // namespace
