// IActionManager (on the action manager boss, reached from the application):
// the application's actions. Each action has an ID, a name (a string key, or
// a text marked untranslated by a leading "."), an area, and the component
// that serves it. Actions come from the plug-ins' resources when the manager
// is made and are added and removed at run time. The menu manager (IID
// 0xD204) and the separator sink (IID 0xD203) sit on the same boss.
//
// The arguments of AddAction after the area: the action's kind (0: a plain
// action), its enabling (kComponentDecides: the component's
// UpdateActionStates is asked before a menu shows it; kAlwaysEnabled: it is
// never asked), the interface a selection must carry for the action to apply
// (kInvalidInterfaceID: none), and whether the user may give it a shortcut.
//
// Main thread only. A component may add and remove actions while it is
// asked for states or performs an action.
#pragma once

#include <vector>

#include "HostIDs.h"
#include "IPMUnknown.h"
#include "PMString.h"

class IActionComponent;
class IActiveContext;

constexpr PMIID IID_IACTIONMANAGER = PMIID(0x1E00);

class IActionManager : public IPMUnknown {
 public:
  enum { kDefaultIID = 0x1E00 };
  enum : int32 { kAlwaysEnabled = 0, kComponentDecides = 1 };

  // Adds the action; an ID already known is left as it is.
  virtual void AddAction(IActionComponent* component, ActionID action, const PMString& name, const PMString& area,
                         int32 kind, int32 enabling, PMIID selectionIID, int32 userEditable) = 0;
  // Unregisters the action; nothing for an unknown ID. Its menu items stay
  // with the menu manager (an item of an unknown action is not shown). The
  // newer host's form also says whether the action's shortcut is kept for a
  // later action of the same ID (this host has no shortcuts).
#if ZZ_HOST_CS3
  virtual void RemoveAction(ActionID action, bool16 keepShortcut) = 0;
#else
  virtual void RemoveAction(ActionID action) = 0;
#endif
  virtual bool16 IsValidAction(ActionID action) const = 0;
  // The action's name as added (empty for an unknown action).
  virtual PMString GetActionName(ActionID action) const = 0;
  // The component that serves the action, AddRef'ed; nil for an unknown action.
  virtual IActionComponent* QueryActionComponent(ActionID action) const = 0;

  // The state the host gives the action before a menu shows it: its
  // component's answer, or enabled for an action that is always enabled;
  // disabled for an unknown action or a separator.
  virtual int16 GetActionState(IActiveContext* context, ActionID action) = 0;
  // The states of the actions of one menu, as the host asks for them before
  // it shows the menu: each component is asked once, for all of its actions
  // in the list, in list order.
  virtual std::vector<int16> GetActionStates(IActiveContext* context, const std::vector<ActionID>& actions) = 0;
  // Hands the chosen action to its component. False (nothing done) for an
  // unknown action.
  virtual bool16 PerformAction(IActiveContext* context, ActionID action) = 0;
  // The action is a menu separator (see IMenuSeparatorSink).
  virtual bool16 IsSeparator(ActionID action) const = 0;
  virtual void MarkSeparator(ActionID action) = 0;
};
