// ScriptObjectRef: the object a ScriptData of kind object refers to, shared by
// the copies of that value. A reference to an object of a database is also
// known to that database, which lets go of every such reference before it
// destroys its objects: values kept inside the database's own objects (a data
// store naming its own item, or two items naming each other) then do not
// keep each other alive, and a value kept elsewhere finds the object gone
// (an empty reference) instead of keeping it alive without its database.
#pragma once

#include "IPMUnknown.h"
#include "InterfacePtr.h"

struct ScriptObjectRef {
  InterfacePtr<IPMUnknown> object;
};
