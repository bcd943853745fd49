// IScriptCollection: what a scripting collection object (app.documents,
// doc.rectangles, group.pageItems, ...) stands for: its kind (the
// collection's object type) and the object it belongs to. Collection objects
// live outside any database and are made for each access; they hold the
// owner by database and UID, never by pointer, so a collection of a closed
// document simply comes out empty.
#pragma once

#include "IPMUnknown.h"
#include "LayoutIDs.h"
#include "UIDList.h"

class IScriptCollection : public IPMUnknown {
 public:
  enum { kDefaultIID = 0x1D07 };
  virtual void Set(ScriptID kind, const UIDRef& owner) = 0;
  virtual ScriptID GetKind() const = 0;
  // The owner (nil database for the application's collections).
  virtual UIDRef GetOwner() const = 0;
  // The owner's database when it is still an open document, else nil.
  virtual IDataBase* GetLiveDataBase() const = 0;
};
