// IResponder: answers signals (document signals) it was registered for
// through a responder service. The signal manager tells which signal it is and
// carries the signal's data.
#pragma once

#include "IPMUnknown.h"

class ISignalMgr;

constexpr PMIID IID_IRESPONDER = PMIID(0x1B05);

class IResponder : public IPMUnknown {
 public:
  enum { kDefaultIID = 0x1B05 };
  virtual void Respond(ISignalMgr* signalMgr) = 0;
};
