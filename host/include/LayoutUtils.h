// LayoutUtils: reading the layout of a document database (which objects are
// page items, the top-level items in order, a frame's text container) and
// broadcasting a model change on the document's subject. Plain functions on
// the host's thread; every query answers empty / kInvalidUID for a missing
// database or object.
#pragma once

#include "ICommand.h"
#include "UIDList.h"

class IDataBase;
class ISubject;

class LayoutUtils {
 public:
  static bool IsPageItemClass(ClassID cls);
  static bool IsPageItem(IDataBase* db, UID uid);
  // The first spread of the document (kInvalidUID without layout).
  static UID FirstSpread(IDataBase* db);
  // The top-level page items of every spread, spread by spread, back to front.
  static UIDList TopLevelItems(IDataBase* db);
  // `items` followed by every page item inside them (group children, depth
  // first), each once; text containers are not included.
  static UIDList WithDescendants(const UIDList& items);
  static UID TextContainerOf(IDataBase* db, UID frame);
  // The page item showing a text container's text.
  static UID FrameOfTextContainer(IDataBase* db, UID container);

  // Broadcasts `change` on `protocol` of the subject of the database's root
  // (the document), with `changedBy` as originator. `origin`, when given, is
  // the subject observers are told the change came from (a text container's
  // subject for a text edit). Nothing without a root subject.
  static void Broadcast(IDataBase* db, ClassID change, PMIID protocol, void* changedBy, ISubject* origin = nil);
};
