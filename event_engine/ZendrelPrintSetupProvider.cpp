#include "ZendrelPrintSetupProvider.h"

#include "ErrorUtils.h"
#include "IApplication.h"
#include "IDataBase.h"
#include "IDocument.h"
#include "IDocumentList.h"
#include "ISession.h"
#include "IZendrelData.h"
#include "IZendrelMonitor.h"
#include "IZendrelRepository.h"
#include "IZendrelScriptHandler.h"
#include "IZendrelSessionMonitor.h"
#include "IZendrelTempData.h"
#include "InterfacePtr.h"
#include "ScriptData.h"
#include "ZendrelFactoryList.h"
#include "ZendrelHelper.h"
#include "ZendrelHostBindings.h"
#include "ZendrelID.h"
#include "ZendrelNeighbours.h"

ZENDREL_REGISTER_FACTORY(ZendrelPrintSetupProvider, kZendrelPrintSetupProviderImpl, kPlain);

namespace {

const WideString kDocPrint("docPrint");
const WideString kDocPrintConfigure("docPrintConfigure");
const WideString kDocPrintConfigured("docPrintConfigured");
const WideString kDocPrinted("docPrinted");
const WideString kSuccessData("success");
const WideString kFailData("fail");

// The document of a reference the job keeps, while the host still has it
// open: a reference kept from one stage to the next is never followed into
// a database that has gone.
InterfacePtr<IDocument> QueryListedDocument(const UIDRef& ref) {
  if (!ZendrelNeighbours::IsOpen(ref)) return InterfacePtr<IDocument>();
  return InterfacePtr<IDocument>(ref.GetDataBase(), ref.GetUID(), IID_IDOCUMENT);
}

UIDRef RootOf(IDocument* doc) {
  IDataBase* db = doc ? doc->GetDocumentDataBase() : nil;
  return db ? UIDRef(db, db->GetRootUID()) : UIDRef();
}

}  // namespace

ZendrelPrintSetupProvider::~ZendrelPrintSetupProvider() { fPrintedDocuments.clear(); }

IPMUnknown* ZendrelPrintSetupProvider::QueryInterface(PMIID iid) const {
  if (iid == kZendrelHostPrintSetupProviderIID) {
    // This provider itself, counted on its boss: the boss pointer is not an
    // interface of this kind and must never be handed out as one.
    AddRef();
    return const_cast<IPrintSetupProvider*>(static_cast<const IPrintSetupProvider*>(this));
  }
  return fOwnerBoss->QueryInterface(iid);
}

bool16 ZendrelPrintSetupProvider::CallPrintHandler(const WideString& eventCode, const WideString& eventData,
                                                   IDocument* doc) {
  InterfacePtr<IZendrelMonitor> monitor(doc, IID_IZENDRELMONITOR);
  if (!monitor) return kFalse;
  // Scripts see the document as it is now, with everything queued handled.
  monitor->ProcessScheduledEvents(1);
  InterfacePtr<IZendrelRepository> repository(doc, IID_IZENDRELREPOSITORY);
  if (!repository) return kFalse;
  UIDList items;
  if (!repository->GetMatchingItems(WideString("*"), 0, nil, items, eventCode) || items.IsEmpty()) return kFalse;
  IDataBase* db = items.GetDataBase();
  if (!db) return kFalse;

  ScriptData data(eventData);
  const WideString answerKey;
  bool16 cancel = kFalse;
  for (int32 i = 0; i < items.Length() && !cancel; ++i) {
    InterfacePtr<IZendrelData> record(db, items[i], IID_IZENDRELDATA);
    if (!record) continue;
    InterfacePtr<IZendrelScriptHandler> handler(record, IID_IZENDRELSCRIPTHANDLER);
    if (!handler) continue;
    const UIDList self(db, items[i]);
    // The answer starts at 0 for every item; the reset passes by the access
    // rule, so that an item with a component ID starts fresh too.
    ZendrelHelper::ProcessZendrelSetTempDataStoreRecordCmd(self, answerKey, ScriptData(int16(0), kFalse), 1);
    handler->HandleEvent(eventCode, self, data);
    InterfacePtr<IZendrelTempData> store(record, IID_IZENDRELTEMPDATA);
    if (!store) continue;
    bool16 vote = kFalse;
    if (store->GetTempDataStoreRecord(answerKey).GetBoolean(vote) == kSuccess && vote) cancel = kTrue;
  }
  return cancel;
}

bool ZendrelPrintSetupProvider::StartJob() {
  InterfacePtr<IZendrelSessionMonitor> session = ZendrelNeighbours::QuerySessionMonitor();
  if (!session) return false;
  session->NotifyPrintStart();
  return session->GetPrintNestLevel() <= 1;
}

void ZendrelPrintSetupProvider::StartPrintPub(bool16& continuePrinting, IDocument* doc, IPrintData*) {
  continuePrinting = kFalse;
  if (!StartJob()) return;
  fPrintedDocuments.clear();
  if (!doc) return;
  const bool16 cancel = CallPrintHandler(kDocPrint, WideString(), doc);
  // Listed even when cancelled: the document still hears how the job ended.
  fPrintedDocuments.push_back(RootOf(doc));
  continuePrinting = cancel ? kFalse : kTrue;
}

void ZendrelPrintSetupProvider::StartPrintBook(bool16& continuePrinting, IBook*, K2Vector<UIDRef>* documents,
                                               IPrintData*) {
  continuePrinting = kFalse;
  if (!StartJob()) return;
  fPrintedDocuments.clear();
  if (!documents) return;
  bool16 cancel = kFalse;
  // A copy: the host's list is not ours to keep across the scripts' runs.
  const K2Vector<UIDRef> list = *documents;
  for (int32 i = 0; i < list.size() && !cancel; ++i) {
    InterfacePtr<IDocument> doc = QueryListedDocument(list[i]);
    if (!doc) continue;
    cancel = CallPrintHandler(kDocPrint, WideString(), doc.get());
    if (!cancel) fPrintedDocuments.push_back(list[i]);
  }
  continuePrinting = cancel ? kFalse : kTrue;
}

bool16 ZendrelPrintSetupProvider::RunOnPrintedDocuments(const WideString& eventCode) const {
  // A copy: a script may start a nested job, whose stages leave the list be,
  // but the walk must not depend on that.
  const K2Vector<UIDRef> list = fPrintedDocuments;
  bool16 cancel = kFalse;
  for (int32 i = 0; i < list.size() && !cancel; ++i) {
    InterfacePtr<IDocument> doc = QueryListedDocument(list[i]);
    if (doc) cancel = CallPrintHandler(eventCode, WideString(), doc.get());
  }
  return cancel;
}

void ZendrelPrintSetupProvider::BeforePrintUI(bool16& continuePrinting, IPrintData*) {
  continuePrinting = RunOnPrintedDocuments(kDocPrintConfigure) ? kFalse : kTrue;
}

void ZendrelPrintSetupProvider::BeforePrintGatherCmd(bool16& continuePrinting, IPrintData*, IOutputPages*) {
  continuePrinting = RunOnPrintedDocuments(kDocPrintConfigured) ? kFalse : kTrue;
}

void ZendrelPrintSetupProvider::EndPrint() {
  InterfacePtr<IZendrelSessionMonitor> session = ZendrelNeighbours::QuerySessionMonitor();
  if (!session) return;
  if (session->GetPrintNestLevel() <= 1) {
    // How the job ended is read once: the scripts' own commands must not
    // change the answer for the documents after the first.
    const WideString& outcome = ErrorUtils::PMGetGlobalErrorCode() != kSuccess ? kFailData : kSuccessData;
    const K2Vector<UIDRef> list = fPrintedDocuments;
    for (int32 i = 0; i < list.size(); ++i) {
      if (InterfacePtr<IDocument> doc = QueryListedDocument(list[i]); doc)
        CallPrintHandler(kDocPrinted, outcome, doc.get());
    }
    fPrintedDocuments.clear();
  }
  session->NotifyPrintEnd();
}
