// ISelectionUtils (IID 0x16103, on the utilities boss): hands out a suite of
// the current selection: the interface on the session's abstract selection
// (the integrator boss), which forwards to the concrete selections.
#pragma once

#include "HostIDs.h"
#include "IPMUnknown.h"

class ISelectionManager;

class ISelectionUtils : public IPMUnknown {
 public:
  enum { kDefaultIID = 0x16103 };
  // The suite `iid` of `selection` (nil: the active context's selection),
  // AddRef'ed; nil when the selection does not carry it.
  virtual IPMUnknown* QuerySuite(const PMIID& iid, ISelectionManager* selection = nil) const = 0;

  template <class Suite>
  Suite* QuerySuite(ISelectionManager* selection = nil) const {
    return static_cast<Suite*>(QuerySuite(PMIID(Suite::kDefaultIID), selection));
  }
};
