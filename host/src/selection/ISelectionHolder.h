// ISelectionHolder: on the session boss, keeps the session's integrator
// selection boss for the session's life (made on first use). Host-internal;
// QueryActiveSelectionManager is the way in.
#pragma once

#include "IPMUnknown.h"
#include "LayoutIDs.h"

class ISelectionManager;

class ISelectionHolder : public IPMUnknown {
 public:
  enum { kDefaultIID = 0x1D06 };
  // AddRef'ed; nil when the selection boss cannot be made.
  virtual ISelectionManager* QuerySelectionManager() = 0;
};
