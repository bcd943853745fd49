// The root of every interface on a boss. A boss (an instance of a class ID)
// answers QueryInterface for an interface ID with an AddRef'ed interface, or nil
// when it does not carry that interface; all interfaces of one boss share one
// reference count, and the boss dies when that count drops to zero (or, for an
// object in a database, when the database lets it go).
#pragma once

#include "ZZTypes.h"

class IPMUnknown {
 public:
  enum { kDefaultIID = 0 };

  // Answers the interface `iid` of the same boss, AddRef'ed, or nil.
  virtual IPMUnknown* QueryInterface(PMIID iid) const = 0;
  virtual void AddRef() const = 0;
  virtual void Release() const = 0;

 protected:
  virtual ~IPMUnknown() = default;
};
