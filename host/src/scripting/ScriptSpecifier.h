// ScriptSpecifier: the host's object specifiers in format 'Dflt'. A specifier
// names the application ("application") or an object of a database by the
// database's session number and the object's UID, with the document's name
// for the reader:
//   document[id=3,name="Untitled-1"]/object[uid=17]
// Names are written with '%', '\' and control characters as %XX, so the text
// never holds a backslash or a line break and survives being put into a
// JavaScript string literal once its double quotes are escaped. Resolving
// ignores the name.
//
// Database numbers are handed out per session; a document's number is
// forgotten once the document is no longer in the document list, so a
// specifier of a closed document resolves to nil. Used on the host's thread.
#pragma once

#include <string>

#include "ZZTypes.h"

class IDataBase;
class IPMUnknown;
class IScript;

class ScriptSpecifier {
 public:
  // The specifier of `object`; empty when it cannot be named.
  static std::string Make(const IPMUnknown* object);
  // The object named, as its IScript (AddRef'ed), or nil.
  static IScript* Resolve(const std::string& specifier);

  // The session number of a database (handing out a new one when needed),
  // and back (nil when unknown or gone).
  static uint32 DataBaseNumber(IDataBase* db);
  static IDataBase* FindDataBase(uint32 number);
  // Forgets every number (at the end of a session).
  static void Reset();
};
