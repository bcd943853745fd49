/*
 * Has DocumentManager create the document, lays it out, records it as the command's result and
 * then announces it. A failed creation leaves before any result is recorded or signal raised.
 */
#include "doccommands/NewDocCmd.h"

#include "IDataBase.h"
#include "IDocument.h"
#include "ISession.h"
#include "IUndoHistory.h"
#include "InterfacePtr.h"
#include "commands/CommandAreaIDs.h"
#include "doccommands/FrontDocument.h"
#include "layout/LayoutSetup.h"
#include "notify/DocumentSignals.h"
#include "session/DocumentManager.h"

void NewDocCmd::Do() {
  DocumentManager* docs = DocumentManager::Get();
  if (!docs) return Fail("no host is running");
  std::string error;
  IDocument* doc = docs->NewDocument(&error);
  if (!doc) return Fail(error);
  IDataBase* db = doc->GetDocumentDataBase();
  LayoutSetup::InitDocument(db);
  // Must follow InitDocument, so that changes made by the set-up do not count as the user's.
  db->SetModified(kFalse);
  fDocument = doc;
  SetItemList(UIDList(db, db->GetRootUID()));
  DocumentSignals::Raise(kAfterNewDocSignalResponderService, UIDRef(db, db->GetRootUID()));
  FrontDocument::Notify(Self());
}
