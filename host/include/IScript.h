// IScript: what every object of the scripting object model carries (IID
// 0x7703): its script label (the tag), its scripting object type, its parent
// in the scripting hierarchy, where it lives (database and UID) and its object
// specifier. Units of measurement in scripting values are converted relative
// to an IScript. The interface is answered by the object's boss; both
// QueryParent forms answer the parent AddRef'ed (the caller releases it) or
// nil for the application object.
//
// Only the first four operations must be implemented; the others have host
// defaults that work for every boss (see each).
#pragma once

#include "HostIDs.h"
#include "IPMUnknown.h"
#include "PMString.h"
#include "ScriptInfo.h"

class IDataBase;

class IScript : public IPMUnknown {
 public:
  enum { kDefaultIID = 0x7703 };

  // The script label. SetTag is a direct set without notification; scripts
  // and the plug-in change labels through IScriptUtils::SetScriptLabel, an
  // undoable command that notifies.
  virtual PMString GetTag() const = 0;
  virtual void SetTag(const PMString& tag) = 0;
  // The scripting object type, a four-character code.
  virtual ScriptID GetObjectType() const = 0;
  virtual IScript* QueryParent() const = 0;

  // The parent's interface `iid`, AddRef'ed, or nil. Default: QueryParent()
  // asked for `iid`.
  virtual IPMUnknown* QueryParent(PMIID iid) const;
  // The database and UID of the object's boss (nil / kInvalidUID outside any
  // database).
  virtual IDataBase* GetDataBase() const;
  virtual UID GetUID() const;
  // The object specifier in the context's format ('Dflt'): a text that
  // resolve() in scripts and IScriptUtils turn back into this object while it
  // lives. Empty when the object cannot be named (outside any database and
  // not the application).
  virtual PMString GetObjectSpecifier(const ScriptInfo::RequestContext& context = {}) const;
};
