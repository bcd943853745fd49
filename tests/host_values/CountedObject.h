// CountedObject: a minimal boss stand-in for value tests: counts its
// references and records that it was destroyed.
#pragma once

#include "IPMUnknown.h"

class CountedObject : public IPMUnknown {
 public:
  explicit CountedObject(bool* destroyed = nullptr) : fDestroyed(destroyed) {}
  // Answers every interface with itself, except the host's boss marker: it
  // is no boss.
  IPMUnknown* QueryInterface(PMIID iid) const override {
    if (iid.Get() == kBossSelfIID) return nullptr;
    AddRef();
    return const_cast<CountedObject*>(this);
  }
  void AddRef() const override { ++fCount; }
  void Release() const override {
    if (--fCount == 0) delete this;
  }
  int32 Count() const { return fCount; }
  static constexpr uint32 kBossSelfIID = 0xFFFFFFF1u;  // as the host's Boss answers

 protected:
  ~CountedObject() override {
    if (fDestroyed) *fDestroyed = true;
  }

 private:
  mutable int32 fCount = 1;
  bool* fDestroyed;
};
