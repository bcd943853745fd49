// Making bosses outside any database: event records, stand-alone script
// objects, command bosses. The new boss lives until its last interface is
// released.
#pragma once

#include "IPMUnknown.h"

// A new boss of class `cls`, answered as its interface `iid` (AddRef'ed once:
// the caller owns that reference), or nil when the class is unknown or does
// not carry `iid`.
IPMUnknown* CreateObject(ClassID cls, PMIID iid = PMIID(IPMUnknown::kDefaultIID));

// Typed form: CreateObject2<IFoo>(kFooBoss) asks for IFoo::kDefaultIID.
template <class T>
T* CreateObject2(ClassID cls, PMIID iid = PMIID(T::kDefaultIID)) {
  return static_cast<T*>(CreateObject(cls, iid));
}
