/*
 * Supplies the default behaviour of an action component: the short forms fill in the session's
 * active context and call the full forms, which disable every listed action and perform nothing.
 */
#include "CActionComponent.h"

#include "IActionStateList.h"
#include "IActiveContext.h"
#include "ISession.h"

namespace {

// Nil when there is no session, so the full forms can receive a nil context.
IActiveContext* ActiveContext() {
  ISession* session = GetExecutionContextSession();
  return session ? session->GetActiveContext() : nil;
}

}  // namespace

void CActionComponent::UpdateActionStates(IActionStateList* states) {
  UpdateActionStates(ActiveContext(), states, ActionPoint(), nil);
}

void CActionComponent::UpdateActionStates(IActiveContext*, IActionStateList* states, ActionPoint, IPMUnknown*) {
  if (!states) return;
  for (int32 n = 0; n < states->Length(); ++n) states->SetNthActionState(n, IActionStateList::kDisabledAction);
}

void CActionComponent::DoAction(ActionID action) { DoAction(ActiveContext(), action, ActionPoint(), nil); }

void CActionComponent::DoAction(IActiveContext*, ActionID, ActionPoint, IPMUnknown*) {}
