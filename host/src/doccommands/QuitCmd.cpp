/*
 * Quits in two passes over the document list: the first only checks that no document is in use,
 * the second saves where asked and closes. The quit request is set last, so a refused or stopped
 * quit does not set it.
 */
#include "doccommands/QuitCmd.h"

#include "HostIDs.h"
#include "IApplication.h"
#include "IBoolData.h"
#include "IDataBase.h"
#include "IDocument.h"
#include "IDocumentList.h"
#include "ISession.h"
#include "InterfacePtr.h"
#include "doccommands/FrontDocument.h"
#include "session/DocumentManager.h"

namespace {
bool gQuitRequested = false;
}  // namespace

bool QuitCmd::IsQuitRequested() { return gQuitRequested; }
void QuitCmd::ClearQuitRequest() { gQuitRequested = false; }

void QuitCmd::Do() {
  ISession* session = GetExecutionContextSession();
  InterfacePtr<IApplication> app(session ? session->QueryApplication() : nil);
  InterfacePtr<IDocumentList> list(app ? app->QueryDocumentList() : nil);
  DocumentManager* docs = DocumentManager::Get();
  if (!list || !docs) return Fail("no host is running");
  InterfacePtr<IBoolData> save(this, IID_IBOOLDATA);
  const bool saveFirst = GetClass() == kQuitCmdBoss && save && save->GetBool();
  // Nothing is closed while a command on any document is still running.
  for (int32 i = 0; i < list->GetDocCount(); ++i)
    if (RefuseWhileInUse(list->GetNthDoc(i), "quit")) return;
  // Taken before the loop, since each close may move the front document and is told not to send a
  // notice.
  IDocument* front = FrontDocument::Get();
  // The loop relies on CloseNow taking the document off the list; without that it would not end.
  while (list->GetDocCount() > 0) {
    IDocument* doc = list->GetNthDoc(list->GetDocCount() - 1);
    IDataBase* db = doc->GetDocumentDataBase();
    IDFile file;
    if (saveFirst && db->IsModified() && doc->GetDocumentFile(file)) {
      // A document that cannot be saved stays open, and the quit stops.
      std::string error;
      if (!docs->SaveDocument(doc, &error)) {
        // Documents closed in earlier rounds stay closed, so the front document may already
        // differ.
        if (front != FrontDocument::Get()) FrontDocument::Notify(Self());
        return Fail(error);
      }
    }
    CloseNow(doc, true, false);
  }
  if (front) FrontDocument::Notify(Self());
  gQuitRequested = true;
}
