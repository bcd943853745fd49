// PersistentName<I>: the one implementation of a name interface (GetName /
// SetName) whose name is saved with its object; page items' attributes and
// layers both use it. SetName compares first and takes the undo image before
// a change; a damaged stream reads as an empty name.
#pragma once

#include "CPMUnknown.h"
#include "IPMStream.h"
#include "PMString.h"
#include "layout/LayoutStreams.h"

template <class I>
class PersistentName : public CPMUnknown<I> {
 public:
  explicit PersistentName(IPMUnknown* boss) : CPMUnknown<I>(boss) {}

  PMString GetName() const override { return fName; }
  void SetName(const PMString& name) override {
    if (name == fName) return;
    this->PreDirty();
    fName = name;
  }
  void ReadWrite(IPMStream* s, ImplementationID) override {
    if (!s) return;
    if (s->IsReading()) {
      PMString name;
      name.ReadWrite(s);
      fName = LayoutStreams::Good(s) ? name : PMString();
    } else {
      fName.ReadWrite(s);
    }
  }

 private:
  PMString fName;
};
