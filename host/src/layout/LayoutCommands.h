// LayoutCommands: makes, fills and processes the host's item commands, for
// the scripting providers, the app and tests. Each call is one command (one
// undo step when processed at the top level) and answers its ErrorCode:
// kSuccess, the command's failure, kCommandHeldError when an interceptor
// held it, or kFailure when the host is not running or an argument is empty.
#pragma once

#include "ItemBounds.h"
#include "K2Vector.h"
#include "PMString.h"
#include "UIDList.h"
#include "WideString.h"

class IDataBase;

class LayoutCommands {
 public:
  // A rectangle (kRectangleBoss), oval (kOvalBoss) or text frame
  // (kTextFrameBoss) on the document's first spread; `made` gets its UID.
  static ErrorCode CreateItem(IDataBase* db, ClassID itemClass, const ItemBounds& bounds, UID* made = nil);
  static ErrorCode Group(const UIDList& items, UID* group = nil);
  static ErrorCode Delete(const UIDList& items);
  static ErrorCode SetBounds(const UIDList& items, const K2Vector<ItemBounds>& bounds);
  static ErrorCode Move(const UIDList& items, PMReal dy, PMReal dx);
  static ErrorCode SetName(const UIDList& items, const PMString& name);
  static ErrorCode EditText(const UIDRef& frame, int32 start, int32 length, const WideString& text);
  static ErrorCode SetText(const UIDRef& frame, const WideString& text) { return EditText(frame, 0, -1, text); }
};
