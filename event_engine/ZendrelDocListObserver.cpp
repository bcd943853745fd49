/*
 * Turns the document list's front-document notice into a NotifyFrontDoc call on the session
 * monitor. AutoAttach must have run for Update to be reached through the subject; AutoDetach ends
 * that. The notice itself does not supply the document, which is read from the active context.
 */
#include "ZendrelDocListObserver.h"

#include "IActiveContext.h"
#include "IDataBase.h"
#include "IDocument.h"
#include "ISession.h"
#include "ISubject.h"
#include "IZendrelSessionMonitor.h"
#include "InterfacePtr.h"
#include "LayoutIDs.h"
#include "UIDRef.h"
#include "ZendrelFactoryList.h"
#include "ZendrelID.h"

ZENDREL_REGISTER_FACTORY(ZendrelDocListObserver, kZendrelDocListObserverImpl, kPlain);

ZendrelDocListObserver::ZendrelDocListObserver(IPMUnknown* boss) : CObserver(boss, IID_IOBSERVER) {}

void ZendrelDocListObserver::AutoAttach() {
  InterfacePtr<ISubject> subject(this, IID_ISUBJECT);
  if (subject) subject->AttachObserver(this, IID_IFRONTDOCUMENT, IID_IZENDRELDOCLISTOBSERVER);
}

void ZendrelDocListObserver::AutoDetach() {
  InterfacePtr<ISubject> subject(this, IID_ISUBJECT);
  // The protocol and observer IDs must match those in AutoAttach, or the attachment would stay.
  if (subject) subject->DetachObserver(this, IID_IFRONTDOCUMENT, IID_IZENDRELDOCLISTOBSERVER);
}

void ZendrelDocListObserver::Update(const ClassID& change, ISubject* /*subject*/, const PMIID& /*protocol*/,
                                    void* changedBy) {
  if (change != kFrontDocumentChangedMsg || !changedBy) return;
  ISession* session = GetExecutionContextSession();
  if (!session) return;
  // Stays invalid when no document is in front, and is still sent, so the monitor also learns that
  // the front is empty.
  UIDRef front(nil, kInvalidUID);
  IActiveContext* context = session->GetActiveContext();
  if (IDocument* doc = context ? context->GetContextDocument() : nil) {
    IDataBase* db = doc->GetDocumentDataBase();
    if (db) front = UIDRef(db, db->GetRootUID());
  }
  InterfacePtr<IZendrelSessionMonitor> monitor(session, IID_IZENDRELSESSIONMONITOR);
  if (monitor) monitor->NotifyFrontDoc(front);
}
