// IObserver: receives the changes a subject (ISubject) broadcasts on the
// protocols it attached to. AutoAttach / AutoDetach are the observer's own
// attaching and detaching to the subjects it watches; its owner calls them.
#pragma once

#include "IPMUnknown.h"

class ISubject;

class IObserver : public IPMUnknown {
 public:
  enum { kDefaultIID = 0x11A };

  virtual void AutoAttach() = 0;
  virtual void AutoDetach() = 0;
  // `theChange` names what changed, `protocol` the protocol it came on;
  // `changedBy` is the originator (a command, or other data the protocol
  // defines).
  virtual void Update(const ClassID& theChange, ISubject* theSubject, const PMIID& protocol, void* changedBy) = 0;
};
