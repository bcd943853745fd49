// ILabelData: the parameter of the set-label command (IID 0x7718): the
// scripting objects whose label changes, the new label and its key. Observers
// of the label change read the objects from here. Objects in a database are
// kept by UID (the command may outlive them in the undo history), so GetObjects
// answers the ones that still exist.
#pragma once

#include "IPMUnknown.h"
#include "IScript.h"
#include "InterfacePtr.h"
#include "K2Vector.h"
#include "PMString.h"

class ILabelData : public IPMUnknown {
 public:
  enum { kDefaultIID = 0x7718 };

  virtual void Set(const K2Vector<IScript*>& objects, const PMString& label, const PMString& key) = 0;
  virtual K2Vector<InterfacePtr<IScript>> GetObjects() const = 0;
  virtual const PMString& GetLabel() const = 0;
  virtual const PMString& GetKey() const = 0;
};
