// CResponder: the implementation base of responders; a derived class
// overrides Respond. Carried, together with a service provider that names the
// signals' service IDs, by a responder service boss.
#pragma once

#include "CPMUnknown.h"
#include "IResponder.h"

class CResponder : public CPMUnknown<IResponder> {
 public:
  explicit CResponder(IPMUnknown* boss) : CPMUnknown<IResponder>(boss) {}
  void Respond(ISignalMgr* /*signalMgr*/) override {}
};
