/*
 * Saves the item-list document through the document manager; each failure returns early through
 * Fail, so fDocument is set and the signal raised only after a successful save.
 */
#include "doccommands/SaveDocCmd.h"

#include "IDataBase.h"
#include "IDocument.h"
#include "commands/CommandAreaIDs.h"
#include "notify/DocumentSignals.h"
#include "session/DocumentManager.h"

void SaveDocCmd::Do() {
  DocumentManager* docs = DocumentManager::Get();
  IDocument* doc = ItemDocument();
  if (!docs || !doc) return Fail("cannot save: the document is not open");
  std::string error;
  if (!docs->SaveDocument(doc, &error)) return Fail(error);
  fDocument = doc;
  IDataBase* db = doc->GetDocumentDataBase();
  DocumentSignals::Raise(kAfterSaveDocSignalResponderService, UIDRef(db, db->GetRootUID()));
}
