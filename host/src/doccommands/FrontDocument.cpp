/*
 * Reads and changes the front document through the session's active context, and announces changes
 * through the document list's subject. Set does both steps; Notify alone serves commands whose
 * front document has already moved. When a link in either chain is nil, Get answers nil and the
 * others do nothing.
 */
#include "doccommands/FrontDocument.h"

#include "IActiveContext.h"
#include "IApplication.h"
#include "IDocumentList.h"
#include "ISession.h"
#include "ISubject.h"
#include "InterfacePtr.h"
#include "LayoutIDs.h"

IDocument* FrontDocument::Get() {
  ISession* session = GetExecutionContextSession();
  IActiveContext* ctx = session ? session->GetActiveContext() : nil;
  return ctx ? ctx->GetContextDocument() : nil;
}

void FrontDocument::Set(IDocument* doc, void* changedBy) {
  ISession* session = GetExecutionContextSession();
  IActiveContext* ctx = session ? session->GetActiveContext() : nil;
  // Setting the document that is already in front sends no notice.
  if (!ctx || ctx->GetContextDocument() == doc) return;
  // The context changes before the notice, because receivers read the new document from it.
  ctx->SetContextDocument(doc);
  Notify(changedBy ? changedBy : doc);
}

void FrontDocument::Notify(void* changedBy) {
  ISession* session = GetExecutionContextSession();
  InterfacePtr<IApplication> app(session ? session->QueryApplication() : nil);
  InterfacePtr<IDocumentList> list(app ? app->QueryDocumentList() : nil);
  InterfacePtr<ISubject> subject(list, IID_ISUBJECT);
  if (!subject) return;
  // A change to "no front document" still needs a non-null originator.
  static int sNoOriginator = 0;
  subject->Change(kFrontDocumentChangedMsg, IID_IFRONTDOCUMENT, changedBy ? changedBy : &sNoOriginator);
}
