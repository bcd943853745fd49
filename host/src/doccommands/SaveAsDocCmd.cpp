/*
 * Writes one document to a given file and then raises the after-save-as signal; each failure
 * returns before the signal.
 */
#include "doccommands/SaveAsDocCmd.h"

#include "IDataBase.h"
#include "IDocument.h"
#include "LayoutIDs.h"
#include "commands/CommandAreaIDs.h"
#include "notify/DocumentSignals.h"
#include "session/DocumentManager.h"

void SaveAsDocCmd::Do() {
  DocumentManager* docs = DocumentManager::Get();
  IDocument* doc = ItemDocument();
  if (!docs || !doc) return Fail("cannot save: the document is not open");
  const IDFile file = FileParameter();
  if (file.IsEmpty()) return Fail("cannot save: no file given");
  std::string error;
  // Any class other than kSaveACopyDocCmdBoss takes the save-as path.
  const bool copy = GetClass() == kSaveACopyDocCmdBoss;
  if (!(copy ? docs->SaveDocumentCopy(doc, file, &error) : docs->SaveDocumentAs(doc, file, &error))) return Fail(error);
  // Set after the write, so GetDocument stays nil when saving failed.
  fDocument = doc;
  IDataBase* db = doc->GetDocumentDataBase();
  DocumentSignals::Raise(kAfterSaveAsDocSignalResponderService, UIDRef(db, db->GetRootUID()));
}
