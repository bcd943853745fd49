#include "ZendrelResponder.h"

#include "IDataBase.h"
#include "IDocumentSignalData.h"
#include "IIdleTask.h"
#include "IObserver.h"
#include "ISession.h"
#include "ISignalMgr.h"
#include "ISubject.h"
#include "IZendrelMonitor.h"
#include "IZendrelSessionMonitor.h"
#include "InterfacePtr.h"
#include "ZendrelDataBaseObserver.h"
#include "ZendrelDocObserver.h"
#include "ZendrelFactoryList.h"
#include "ZendrelHostBindings.h"
#include "ZendrelID.h"
#include "ZendrelNeighbours.h"

ZENDREL_REGISTER_FACTORY(ZendrelResponder, kZendrelResponderImpl, kPlain);

namespace {

// The document's database observer as the database sees it, or nil.
IDatabaseObserver* QueryDataBaseObserver(const UIDRef& document, InterfacePtr<IPMUnknown>& holder) {
  // The returned pointer is raw, and `holder` keeps the object behind it referenced. The caller
  // must keep `holder` in scope for as long as it uses the pointer.
  holder = InterfacePtr<IPMUnknown>(document, IID_IZENDRELDATABASEOBSERVER);
  return holder ? ZendrelDataBaseObserver::AsDatabaseObserver(holder.get()) : nil;
}

}  // namespace

ZendrelResponder::ZendrelResponder(IPMUnknown* boss) : CResponder(boss) {
  // Filled once, so attaching and detaching run over the same protocols.
  for (uint32 protocol : ZendrelDocObserver::kObservedProtocols) fObservedProtocols.push_back(PMIID(protocol));
}

void ZendrelResponder::Respond(ISignalMgr* signalMgr) {
  if (!signalMgr) return;
  const ServiceID signal = signalMgr->GetServiceID();
  InterfacePtr<IDocumentSignalData> data(signalMgr, IID_IDOCUMENTSIGNALDATA);
  if (!data) return;
  const UIDRef document = data->GetDocument();
  InterfacePtr<IZendrelMonitor> monitor(document, IID_IZENDRELMONITOR);
  if (!monitor || !::GetDataBase(monitor.get())) return;

  if (signal == kZendrelHostAfterSaveSignal) {
    monitor->BroadcastSavedEvent(0);
  } else if (signal == kZendrelHostAfterSaveAsSignal) {
    monitor->BroadcastSavedEvent(1);
  } else if (signal == kZendrelHostAfterNewDocSignal || signal == kZendrelHostAfterOpenDocSignal ||
             signal == kZendrelHostAfterRevertSignal) {
    WireDocument(document, monitor.get());
  } else if (signal == kZendrelHostBeforeCloseSignal) {
    UnwireDocument(document, monitor.get());
  } else if (signal == kZendrelHostBeforeRevertSignal) {
    // The reverted document is wired again at its next available signal.
    monitor->SetExpectAfterOpen(1);
    UnwireDocument(document, monitor.get());
  }
}

void ZendrelResponder::WireDocument(const UIDRef& document, IZendrelMonitor* monitor) {
  if (!monitor->GetExpectAfterOpen()) return;
  monitor->SetExpectAfterOpen(0);
  monitor->SetExpectBeforeClose(1);
  // A document unwired and wired again on the same monitor takes part in
  // events again.
  monitor->OpenScheduler();
  for (int32 i = 0; i < fObservedProtocols.size(); ++i)
    ManageDocumentSubjectToObserverConnection(document, 1, fObservedProtocols[i]);
  monitor->RebuildTables();
  InterfacePtr<IPMUnknown> holder;
  if (IDatabaseObserver* observer = QueryDataBaseObserver(document, holder))
    if (IDataBase* db = document.GetDataBase()) db->AddObserver(observer);
  StartIdleTask(document);
  if (InterfacePtr<IZendrelSessionMonitor> session = ZendrelNeighbours::QuerySessionMonitor())
    session->NotifyOpenDoc(document);
}

void ZendrelResponder::UnwireDocument(const UIDRef& document, IZendrelMonitor* monitor) {
  if (!monitor->GetExpectBeforeClose()) return;
  InterfacePtr<IZendrelSessionMonitor> session = ZendrelNeighbours::QuerySessionMonitor();
  if (session) session->NotifyCloseDoc(document);
  monitor->SetExpectBeforeClose(0);
  StopIdleTask(document);
  InterfacePtr<IPMUnknown> holder;
  if (IDatabaseObserver* observer = QueryDataBaseObserver(document, holder))
    if (IDataBase* db = document.GetDataBase()) db->RemoveObserver(observer);
  for (int32 i = fObservedProtocols.size() - 1; i >= 0; --i)
    ManageDocumentSubjectToObserverConnection(document, 0, fObservedProtocols[i]);
  monitor->CloseScheduler();
  monitor->DeleteScheduledEvents();
  if (session) session->RemoveDocReferences(::GetUIDRef(monitor));
}

void ZendrelResponder::ManageDocumentSubjectToObserverConnection(const UIDRef& document, int16 attach, PMIID protocol) {
  InterfacePtr<ISubject> subject(document, IID_ISUBJECT);
  InterfacePtr<IObserver> observer(document, IID_IZENDRELDOCOBSERVER);
  if (!subject || !observer) return;
  if (attach)
    subject->AttachObserver(observer.get(), protocol, IID_IZENDRELDOCOBSERVER);
  else
    subject->DetachObserver(observer.get(), protocol, IID_IZENDRELDOCOBSERVER);
}

void ZendrelResponder::StartIdleTask(const UIDRef& document) {
  InterfacePtr<IIdleTask> task(document, IID_IZENDRELIDLETASK);
  InterfacePtr<IZendrelMonitor> monitor(document, IID_IZENDRELMONITOR);
  // The flag on the monitor prevents a second installation while the task is running.
  if (!task || !monitor || monitor->GetIdleTaskActive()) return;
  monitor->SetIdleTaskActive(1);
  task->InstallTask(0);
}

void ZendrelResponder::StopIdleTask(const UIDRef& document) {
  InterfacePtr<IIdleTask> task(document, IID_IZENDRELIDLETASK);
  InterfacePtr<IZendrelMonitor> monitor(document, IID_IZENDRELMONITOR);
  // Uninstalls only what StartIdleTask has marked as running, so a repeated stop does nothing.
  if (!task || !monitor || !monitor->GetIdleTaskActive()) return;
  monitor->SetIdleTaskActive(0);
  task->UninstallTask();
}
