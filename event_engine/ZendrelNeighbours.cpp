/*
 * Nothing is cached here: every look-up starts again from the execution context's session, and the
 * monitor query passes through the open check, which itself relies on the document list.
 */
#include "ZendrelNeighbours.h"

#include "IApplication.h"
#include "IDataBase.h"
#include "ISession.h"
#include "ZendrelID.h"

InterfacePtr<IZendrelSessionMonitor> ZendrelNeighbours::QuerySessionMonitor() {
  ISession* session = GetExecutionContextSession();
  if (!session) return InterfacePtr<IZendrelSessionMonitor>();
  return InterfacePtr<IZendrelSessionMonitor>(session, IID_IZENDRELSESSIONMONITOR);
}

InterfacePtr<IDocumentList> ZendrelNeighbours::QueryDocumentList() {
  ISession* session = GetExecutionContextSession();
  // Both Query calls return a counted reference that the InterfacePtr takes over, so no Release is
  // needed.
  InterfacePtr<IApplication> app(session ? session->QueryApplication() : nil);
  return InterfacePtr<IDocumentList>(app ? app->QueryDocumentList() : nil);
}

bool ZendrelNeighbours::IsOpen(const UIDRef& document) {
  IDataBase* db = document.GetDataBase();
  InterfacePtr<IDocumentList> list = QueryDocumentList();
  // Position 0 counts as open; -1 does not.
  return db && list && list->FindDoc(db) >= 0;
}

InterfacePtr<IZendrelMonitor> ZendrelNeighbours::QueryOpenDocumentMonitor(const UIDRef& document) {
  // Must come before GetRootUID: it also rules out a nil database, which the lines below don't
  // test for.
  if (!IsOpen(document)) return InterfacePtr<IZendrelMonitor>();
  IDataBase* db = document.GetDataBase();
  return InterfacePtr<IZendrelMonitor>(db, db->GetRootUID(), IID_IZENDRELMONITOR);
}
