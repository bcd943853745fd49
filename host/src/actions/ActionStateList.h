// ActionStateList: the host's action-state list for one state query. Every
// state starts disabled.
#pragma once

#include <vector>

#include "IActionStateList.h"

class ActionStateList : public IActionStateList {
 public:
  explicit ActionStateList(std::vector<ActionID> actions);

  int32 Length() const override { return int32(fActions.size()); }
  ActionID GetNthAction(int32 n) const override;
  int16 GetNthActionState(int32 n) const override;
  void SetNthActionState(int32 n, int16 state) override;

 private:
  std::vector<ActionID> fActions;
  std::vector<int16> fStates;
};
