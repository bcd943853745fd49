// Owning smart pointer to an interface: releases on scope exit, AddRefs on copy.
// Built from a query on another interface of the same boss, from a database and
// a UID, or from a UIDRef; a missing interface or object gives nil.
#pragma once

#include <utility>

#include "IPMUnknown.h"
#include "UIDRef.h"

class IDataBase;

// Instantiates the object `uid` of `db` and answers its interface `iid`,
// AddRef'ed, or nil (no database, invalid UID, or the object lacks it).
IPMUnknown* InstantiateInterface(IDataBase* db, UID uid, PMIID iid);

template <class T>
class InterfacePtr {
 public:
  InterfacePtr() = default;
  // Adopts an already AddRef'ed interface.
  explicit InterfacePtr(T* adopt) : fP(adopt) {}
  InterfacePtr(const IPMUnknown* from, PMIID iid) : fP(from ? static_cast<T*>(from->QueryInterface(iid)) : nil) {}
  template <class U, class = decltype(U::kDefaultIID)>
  explicit InterfacePtr(const U* from) : InterfacePtr(static_cast<const IPMUnknown*>(from), PMIID(T::kDefaultIID)) {}
  template <class U>
  explicit InterfacePtr(const InterfacePtr<U>& from)
      : InterfacePtr(static_cast<const IPMUnknown*>(from.get()), PMIID(T::kDefaultIID)) {}
  template <class U>
  InterfacePtr(const InterfacePtr<U>& from, PMIID iid)
      : InterfacePtr(static_cast<const IPMUnknown*>(from.get()), iid) {}
  InterfacePtr(IDataBase* db, UID uid, PMIID iid = PMIID(T::kDefaultIID))
      : fP(static_cast<T*>(InstantiateInterface(db, uid, iid))) {}
  explicit InterfacePtr(const UIDRef& ref, PMIID iid = PMIID(T::kDefaultIID))
      : fP(static_cast<T*>(InstantiateInterface(ref.GetDataBase(), ref.GetUID(), iid))) {}

  InterfacePtr(const InterfacePtr& o) : fP(o.fP) {
    if (fP) fP->AddRef();
  }
  InterfacePtr(InterfacePtr&& o) noexcept : fP(std::exchange(o.fP, nil)) {}
  InterfacePtr& operator=(const InterfacePtr& o) {
    if (this != &o) {
      if (o.fP) o.fP->AddRef();
      reset(o.fP);
    }
    return *this;
  }
  InterfacePtr& operator=(InterfacePtr&& o) noexcept {
    if (this != &o) reset(std::exchange(o.fP, nil));
    return *this;
  }
  ~InterfacePtr() {
    if (fP) fP->Release();
  }

  T* get() const { return fP; }
  T* operator->() const { return fP; }
  T& operator*() const { return *fP; }
  explicit operator bool() const { return fP != nil; }
  operator T*() const { return fP; }  // NOLINT: the host passes these as plain pointers
  // Gives up ownership without releasing.
  T* forget() { return std::exchange(fP, nil); }
  // Releases the current interface and adopts `p`.
  void reset(T* p = nil) {
    T* old = std::exchange(fP, p);
    if (old) old->Release();
  }

 private:
  T* fP = nil;
};
