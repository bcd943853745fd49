// IActionStateList: the actions whose states the host asks an action
// component for before it shows a menu, one int16 state per action. The
// component writes kEnabledAction or kDisabledAction into each position; the
// host reads them back when the call returns. The list belongs to the host
// and lives for one call.
#pragma once

#include "ZZTypes.h"

class IActionStateList {
 public:
  enum : int16 { kDisabledAction = 0, kEnabledAction = 1 };

  virtual ~IActionStateList() = default;
  virtual int32 Length() const = 0;
  virtual ActionID GetNthAction(int32 n) const = 0;
  virtual int16 GetNthActionState(int32 n) const = 0;
  virtual void SetNthActionState(int32 n, int16 state) = 0;
};
