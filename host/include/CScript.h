// CScript: the implementation base of plug-in scripting objects (IScript). It
// keeps the script label and is persistent: register its subclass's factory
// as kPersistent and the label is saved and loaded with the object (ReadWrite
// streams the label; a damaged stream leaves it empty). SetTag marks the
// object changed (PreDirty before the change in the newer host, Dirty after it
// in the older one), so undo and saving see label changes.
//
// Subclasses override GetObjectType (default kAnyObjectScriptType, which
// carries only the "any object" declarations) and QueryParent(PMIID) (default:
// the root object of the object's database, i.e. the document, unless the
// object is that root; nil outside any database).
#pragma once

#include "CPMUnknown.h"
#include "IScript.h"

class CScript : public CPMUnknown<IScript> {
 public:
  explicit CScript(IPMUnknown* boss) : CPMUnknown<IScript>(boss) {}

  PMString GetTag() const override { return fTag; }
  void SetTag(const PMString& tag) override;
  ScriptID GetObjectType() const override;
  IScript* QueryParent() const override;
  IPMUnknown* QueryParent(PMIID iid) const override;

  void ReadWrite(IPMStream* stream, ImplementationID prop) override;

 private:
  PMString fTag;
};
