// IWaitService (IID 0x1EC): waits on the host's main thread while the host
// goes on with its idle work, as a sleeping host would. The time that passes
// is session time (virtual in scripted runs and tests).
#pragma once

#include "HostIDs.h"
#include "IPMUnknown.h"

class IWaitService : public IPMUnknown {
 public:
  enum { kDefaultIID = 0x1EC };
  // Runs one idle turn without letting time pass; the wait callers ask for
  // before a real wait, so that what is due already is handled first.
  static constexpr int32 kYieldOnce = -3;

  // milliseconds >= 0: lets that much session time pass (at most a day; a
  // longer wait is cut to a day). kYieldOnce: one idle turn. Any other
  // negative value does nothing.
  virtual void Wait(int32 milliseconds) = 0;
};
