#include "actions/ActionStateList.h"

ActionStateList::ActionStateList(std::vector<ActionID> actions)
    : fActions(std::move(actions)), fStates(fActions.size(), kDisabledAction) {}

// Positions outside the list read as an invalid, disabled action and are not
// written, so a component that walks past the end changes nothing.
ActionID ActionStateList::GetNthAction(int32 n) const {
  return n >= 0 && n < Length() ? fActions[size_t(n)] : kInvalidActionID;
}

int16 ActionStateList::GetNthActionState(int32 n) const {
  return n >= 0 && n < Length() ? fStates[size_t(n)] : int16(kDisabledAction);
}

void ActionStateList::SetNthActionState(int32 n, int16 state) {
  if (n >= 0 && n < Length()) fStates[size_t(n)] = state;
}
