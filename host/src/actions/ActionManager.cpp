/*
 * Keeps a table from action ID to component, names and enabling rule, and answers state queries
 * and choices from it. Methods that read or change the table first run LoadDefinitions, which
 * fills it once from the loaded plug-ins' definitions. State queries are grouped by component,
 * while PerformAction hands a single action to its component. Objects returned by the Query
 * methods carry a reference that the caller must release.
 */
#include "actions/ActionManager.h"

#include <algorithm>
#include <utility>

#include "CreateObject.h"
#include "IActionStateList.h"
#include "actions/ActionAreaIDs.h"
#include "actions/ActionStateList.h"
#include "objects/HostContribution.h"
#include "objects/PlugInManager.h"

void ActionManager::LoadDefinitions() const {
  if (fLoaded) return;
  // Set before the loop, so a component that calls the manager while it is being created finds the
  // table as filled so far instead of starting a second load.
  fLoaded = true;
  for (const PlugInManager::Loaded& plugIn : PlugInManager::Get().GetLoaded()) {
    if (!plugIn.def) continue;
    for (const ActionDefinition& def : plugIn.def->actions) {
      if (fActions.count(def.action)) continue;
      InterfacePtr<IPMUnknown> boss(QueryResourceBoss(def.componentBoss));
      Action a;
      // Without a boss or component the action is still entered: IsValidAction answers kTrue, but
      // PerformAction kFalse.
      a.component.reset(boss ? static_cast<IActionComponent*>(boss->QueryInterface(IID_IACTIONCOMPONENT)) : nil);
      a.name = PMString(def.name ? def.name : "");
      a.area = PMString(def.area ? def.area : "");
      a.enabling = def.enabling;
      fActions.emplace(def.action, std::move(a));
    }
  }
}

IPMUnknown* ActionManager::QueryResourceBoss(ClassID cls) const {
  auto it = fBosses.find(cls);
  // A nil result is stored too, so creation of an unknown class is not tried again.
  if (it == fBosses.end()) it = fBosses.emplace(cls, InterfacePtr<IPMUnknown>(CreateObject(cls))).first;
  if (it->second) it->second->AddRef();
  return it->second.get();
}

// The pointer refers into the map: adding other actions leaves it valid, removing this one does
// not.
const ActionManager::Action* ActionManager::Find(ActionID action) const {
  LoadDefinitions();
  auto it = fActions.find(action);
  return it == fActions.end() ? nullptr : &it->second;
}

void ActionManager::AddAction(IActionComponent* component, ActionID action, const PMString& name, const PMString& area,
                              int32, int32 enabling, PMIID, int32) {
  // Loading first lets a plug-in's definition win over a run-time action with the same ID.
  LoadDefinitions();
  if (fActions.count(action)) return;
  Action a;
  if (component) component->AddRef();
  a.component.reset(component);
  a.name = name;
  a.area = area;
  a.enabling = enabling;
  fActions.emplace(action, std::move(a));
}

#if ZZ_HOST_CS3
void ActionManager::RemoveAction(ActionID action, bool16) {
  // Without this, a later load would bring the removed action back.
  LoadDefinitions();
  fActions.erase(action);
}
#else
void ActionManager::RemoveAction(ActionID action) {
  LoadDefinitions();
  fActions.erase(action);
}
#endif

bool16 ActionManager::IsValidAction(ActionID action) const { return Find(action) ? kTrue : kFalse; }

PMString ActionManager::GetActionName(ActionID action) const {
  const Action* a = Find(action);
  return a ? a->name : PMString();
}

IActionComponent* ActionManager::QueryActionComponent(ActionID action) const {
  const Action* a = Find(action);
  if (!a || !a->component) return nil;
  a->component->AddRef();
  return a->component.get();
}

int16 ActionManager::GetActionState(IActiveContext* context, ActionID action) {
  return GetActionStates(context, {action}).front();
}

std::vector<int16> ActionManager::GetActionStates(IActiveContext* context, const std::vector<ActionID>& actions) {
  std::vector<int16> states(actions.size(), IActionStateList::kDisabledAction);
  // The components to ask, each with the positions of its actions. A
  // component may add and remove actions while it answers: each is kept
  // alive by a reference of our own, not through the table.
  std::vector<std::pair<InterfacePtr<IActionComponent>, std::vector<size_t>>> asks;
  // For {A, B, C}, with A and C on one component and B always enabled, position 1 is set in this
  // loop and the component is asked once about {A, C} with positions {0, 2}; its answer at index 1
  // goes to states[2].
  for (size_t i = 0; i < actions.size(); ++i) {
    const Action* a = Find(actions[i]);
    if (!a || a->separator) continue;
    // Tested before the component, so an always-enabled action reads as enabled even when it has
    // none.
    if (a->enabling == kAlwaysEnabled) {
      states[i] = IActionStateList::kEnabledAction;
      continue;
    }
    if (!a->component) continue;
    auto it =
        std::find_if(asks.begin(), asks.end(), [&](const auto& ask) { return ask.first.get() == a->component.get(); });
    if (it == asks.end()) {
      a->component->AddRef();
      asks.emplace_back(InterfacePtr<IActionComponent>(a->component.get()), std::vector<size_t>());
      it = asks.end() - 1;
    }
    it->second.push_back(i);
  }
  for (auto& [component, positions] : asks) {
    std::vector<ActionID> asked;
    for (size_t i : positions) asked.push_back(actions[i]);
    ActionStateList list(asked);
    component->UpdateActionStates(context, &list, ActionPoint(), nil);
    // Only an exact kEnabledAction is taken over; with any other value the position stays
    // disabled.
    for (size_t k = 0; k < positions.size(); ++k)
      if (list.GetNthActionState(int32(k)) == IActionStateList::kEnabledAction)
        states[positions[k]] = IActionStateList::kEnabledAction;
  }
  return states;
}

bool16 ActionManager::PerformAction(IActiveContext* context, ActionID action) {
  const Action* a = Find(action);
  if (!a || a->separator) return kFalse;
  // DoAction may remove the action and so erase the entry behind `a`; this reference keeps the
  // component alive until the call returns.
  InterfacePtr<IActionComponent> component(QueryActionComponent(action));
  if (!component) return kFalse;
  component->DoAction(context, action, ActionPoint(), nil);
  return kTrue;
}

bool16 ActionManager::IsSeparator(ActionID action) const {
  const Action* a = Find(action);
  return a && a->separator ? kTrue : kFalse;
}

// An unknown action is ignored, so the action must be added before it is marked. Removing it drops
// the mark.
void ActionManager::MarkSeparator(ActionID action) {
  LoadDefinitions();
  auto it = fActions.find(action);
  if (it != fActions.end()) it->second.separator = true;
}

namespace {

HostContribution gContribution([](PlugInDefinition& def) {
  def.factories.push_back(ZZMakeFactory<ActionManager>(kActionManagerImpl, "ActionManager"));
  def.addIns.push_back(AddInDefinition{kApplicationBoss, {{IID_IACTIONMANAGER, kActionManagerImpl}}});
});

}  // namespace
