/*
 * Brings a document to the front, either by finding its file among the open documents or by
 * loading it. Both paths record the document and its root as the result, so callers need not know
 * which was taken. Failures leave the result nil and raise no signal.
 */
#include "doccommands/OpenDocCmd.h"

#include "IApplication.h"
#include "IDataBase.h"
#include "IDocument.h"
#include "IDocumentList.h"
#include "ISession.h"
#include "InterfacePtr.h"
#include "commands/CommandAreaIDs.h"
#include "doccommands/FrontDocument.h"
#include "notify/DocumentSignals.h"
#include "session/DocumentManager.h"

namespace {

// Answers a borrowed pointer. Documents for which GetDocumentFile answers false, such as those
// never saved, are passed over.
IDocument* FindOpen(const IDFile& file) {
  ISession* session = GetExecutionContextSession();
  InterfacePtr<IApplication> app(session ? session->QueryApplication() : nil);
  InterfacePtr<IDocumentList> list(app ? app->QueryDocumentList() : nil);
  if (!list) return nil;
  for (int32 i = 0; i < list->GetDocCount(); ++i) {
    IDFile f;
    if (IDocument* d = list->GetNthDoc(i); d && d->GetDocumentFile(f) && f == file) return d;
  }
  return nil;
}

}  // namespace

void OpenDocCmd::Do() {
  DocumentManager* docs = DocumentManager::Get();
  if (!docs) return Fail("no host is running");
  const IDFile file = FileParameter();
  if (file.IsEmpty()) return Fail("cannot open: no file given");
  if (IDocument* open = FindOpen(file)) {
    fDocument = open;
    IDataBase* db = open->GetDocumentDataBase();
    SetItemList(UIDList(db, db->GetRootUID()));
    // Set sends the notice just when the front document differs: reopening the one already in
    // front is silent.
    FrontDocument::Set(open, Self());
    return;
  }
  std::string error;
  IDocument* doc = docs->OpenDocument(file, &error);
  if (!doc) return Fail(error);
  IDataBase* db = doc->GetDocumentDataBase();
  fDocument = doc;
  SetItemList(UIDList(db, db->GetRootUID()));
  DocumentSignals::Raise(kAfterOpenDocSignalResponderService, UIDRef(db, db->GetRootUID()));
  // Notify rather than Set: OpenDocument has already moved the front document, so Set would see no
  // difference and stay silent.
  FrontDocument::Notify(Self());
}
