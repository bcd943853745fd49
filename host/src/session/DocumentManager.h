// The host's plain document operations: new, open, save, save-as and close.
// It owns the database of every open document and keeps the document list
// and the front document (active context) up to date; commands, signals and
// notifications around these operations belong to the callers. A failed
// operation changes nothing and says why in `error`.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "IDFile.h"
#include "ZZTypes.h"

class DataBase;
class IDataBase;
class IDocument;

class DocumentManager {
 public:
  DocumentManager() = default;
  ~DocumentManager();
  DocumentManager(const DocumentManager&) = delete;
  DocumentManager& operator=(const DocumentManager&) = delete;

  // The running host's manager, or nil.
  static DocumentManager* Get();

  // A new, unsaved document ("Untitled-N"), listed and made the front one.
  IDocument* NewDocument(std::string* error);
  // Opens a document file, listed and made the front one. A file that is
  // already open answers that document.
  IDocument* OpenDocument(const IDFile& file, std::string* error);
  // Saves to the document's own file (fails for a document never saved).
  bool SaveDocument(IDocument* doc, std::string* error);
  // Saves to `file`, which becomes the document's file and gives its name.
  bool SaveDocumentAs(IDocument* doc, const IDFile& file, std::string* error);
  // Writes a copy to `file`; the document keeps its file and modified state.
  bool SaveDocumentCopy(IDocument* doc, const IDFile& file, std::string* error);
  // Unlists the document and lets its database go. The front document
  // becomes the most recently opened remaining one.
  void CloseDocument(IDocument* doc);
  void CloseAll();
  // Tells the session's undo history that `db` is going away.
  static void ForgetUndoHistoryOf(IDataBase* db);

  DataBase* FindDataBase(const IDocument* doc) const;

 private:
  IDocument* Adopt(std::unique_ptr<DataBase> db, const std::string& name, std::string* error);

  std::vector<std::unique_ptr<DataBase>> fOpen;
  int32 fUntitledCount = 0;
};
