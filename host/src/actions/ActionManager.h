// ActionManager: the application's action manager (IActionManager on the
// application boss). It knows the actions of the loaded plug-ins' resources
// from its first use on, and those added at run time; each action keeps a
// reference to its component. The bosses that the resources name (action
// components, dynamic menu parts) are made once, on first use, and shared:
// an action component and a dynamic menu on one boss see the same object.
// Everything lives as long as the application.
#pragma once

#include <map>

#include "CPMUnknown.h"
#include "IActionComponent.h"
#include "IActionManager.h"
#include "InterfacePtr.h"

class ActionManager : public CPMUnknown<IActionManager> {
 public:
  explicit ActionManager(IPMUnknown* boss) : CPMUnknown<IActionManager>(boss) {}

  void AddAction(IActionComponent* component, ActionID action, const PMString& name, const PMString& area, int32 kind,
                 int32 enabling, PMIID selectionIID, int32 userEditable) override;
#if ZZ_HOST_CS3
  void RemoveAction(ActionID action, bool16 keepShortcut) override;
#else
  void RemoveAction(ActionID action) override;
#endif
  bool16 IsValidAction(ActionID action) const override;
  PMString GetActionName(ActionID action) const override;
  IActionComponent* QueryActionComponent(ActionID action) const override;
  int16 GetActionState(IActiveContext* context, ActionID action) override;
  std::vector<int16> GetActionStates(IActiveContext* context, const std::vector<ActionID>& actions) override;
  bool16 PerformAction(IActiveContext* context, ActionID action) override;
  bool16 IsSeparator(ActionID action) const override;
  void MarkSeparator(ActionID action) override;

  // The shared boss of class `cls` named by a plug-in's resources,
  // AddRef'ed; nil when the class is unknown.
  IPMUnknown* QueryResourceBoss(ClassID cls) const;

 private:
  struct Action {
    InterfacePtr<IActionComponent> component;
    PMString name;
    PMString area;
    int32 enabling = kComponentDecides;
    bool separator = false;
  };

  void LoadDefinitions() const;
  const Action* Find(ActionID action) const;

  mutable bool fLoaded = false;
  mutable std::map<ActionID, Action> fActions;
  mutable std::map<ClassID, InterfacePtr<IPMUnknown>> fBosses;
};
