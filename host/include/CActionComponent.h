// CActionComponent: the implementation base of action components. The forms
// without a context call the context forms with the session's active
// context; the context forms report every action disabled and do nothing, so
// a component overrides those two.
#pragma once

#include "CPMUnknown.h"
#include "IActionComponent.h"

class CActionComponent : public CPMUnknown<IActionComponent> {
 public:
  explicit CActionComponent(IPMUnknown* boss) : CPMUnknown<IActionComponent>(boss) {}

  void UpdateActionStates(IActionStateList* states) override;
  void UpdateActionStates(IActiveContext* context, IActionStateList* states, ActionPoint mousePoint,
                          IPMUnknown* widget) override;
  void DoAction(ActionID action) override;
  void DoAction(IActiveContext* context, ActionID action, ActionPoint mousePoint, IPMUnknown* widget) override;
};
