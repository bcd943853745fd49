// GlobalErrorState: the command processor's handle on the global error code
// (ErrorUtils): it clears the code when an outermost processing ends.
#pragma once

class GlobalErrorState {
 public:
  static void Clear();
};
