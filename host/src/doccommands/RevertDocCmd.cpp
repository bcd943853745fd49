/*
 * Replaces an open document with a new one read from its file, so pointers to the old document or
 * its database must not be used afterwards. Everything that can refuse is checked before the
 * close, as there is no way back after it.
 */
#include "doccommands/RevertDocCmd.h"

#include "IActiveContext.h"
#include "IDataBase.h"
#include "IDocument.h"
#include "ISession.h"
#include "commands/CommandAreaIDs.h"
#include "database/DataBase.h"
#include "database/DataBaseFile.h"
#include "doccommands/FrontDocument.h"
#include "notify/DocumentSignals.h"
#include "session/DocumentManager.h"

void RevertDocCmd::Do() {
  DocumentManager* docs = DocumentManager::Get();
  IDocument* doc = ItemDocument();
  if (!docs || !doc) return Fail("cannot revert: the document is not open");
  if (RefuseWhileInUse(doc, "revert")) return;
  IDFile file;
  if (!doc->GetDocumentFile(file)) return Fail("cannot revert: the document was never saved");
  // The file must still open before anything is let go.
  std::string error;
  if (!DataBaseFile::Open(file, &error)) return Fail(error);

  IDataBase* db = doc->GetDocumentDataBase();
  DocumentSignals::Raise(kBeforeRevertDocSignalResponderService, UIDRef(db, db->GetRootUID()));
  IDocument* front = FrontDocument::Get();
  // Compared now, while `doc` still exists.
  const bool wasFront = front == doc;
  // Closing and opening each move the front document quietly; one notice
  // at the end tells the outcome.
  ISession* session = GetExecutionContextSession();
  IActiveContext* ctx = session ? session->GetActiveContext() : nil;
  CloseNow(doc, false, false);
  IDocument* reopened = docs->OpenDocument(file, &error);
  if (!reopened) {
    // The old document is already gone here, so receivers must hear of the change although the
    // command fails.
    if (wasFront) FrontDocument::Notify(Self());
    return Fail(error);
  }
  // Opening put the reopened document in front; the one that was there before returns.
  if (!wasFront && ctx) ctx->SetContextDocument(front);
  fDocument = reopened;
  IDataBase* ndb = reopened->GetDocumentDataBase();
  // The old item list names a root in the closed database.
  SetItemList(UIDList(ndb, ndb->GetRootUID()));
  DocumentSignals::Raise(kAfterRevertDocSignalResponderService, UIDRef(ndb, ndb->GetRootUID()));
  if (wasFront) FrontDocument::Notify(Self());
}
