// The session's utilities boss: one boss of class kUtilsBoss that carries the
// host's utility interfaces, to which plug-ins add their own (as add-ins).
// QueryUtils answers the interface AddRef'ed (the caller releases it), or nil
// when no utility serves it or no host is running.
#pragma once

#include "IPMUnknown.h"

class UtilsBoss {
 public:
  static IPMUnknown* QueryUtils(PMIID iid);
  template <class T>
  static T* QueryUtils() {
    return static_cast<T*>(QueryUtils(PMIID(T::kDefaultIID)));
  }
};
