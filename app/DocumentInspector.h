// DocumentInspector: writes a readable listing of an open document's page
// items (UID, kind, label, bounds, the text of text frames) and, for items
// that carry the Zendrel plug-in's script record, the record's fields; then
// the document's scripted-plug-in objects (UID, script tag and record) as the
// plug-in's collection lists them. Reads only; the caller keeps the document open while it lists. Used by
// `zizizodo inspect`.
#pragma once

#include <ostream>
#include <string>
#include <unordered_set>

#include "ZZTypes.h"

class IDataBase;
class IDocument;

class DocumentInspector {
 public:
  explicit DocumentInspector(std::ostream& out) : fOut(out) {}

  // Lists `doc`, headed by `title` (the file name the user gave).
  void List(IDocument* doc, const std::string& title);

 private:
  void ListItem(IDataBase* db, UID item, int depth);
  // `always`: list the record even when all its fields are empty.
  void ListScriptRecord(IDataBase* db, UID item, const std::string& indent, bool always = false);
  void ListScriptedPlugins(IDocument* doc, IDataBase* db);

  std::ostream& fOut;
  int32 fCount = 0;
  std::unordered_set<uint32> fListed;  // each item once, whatever lists it
};
