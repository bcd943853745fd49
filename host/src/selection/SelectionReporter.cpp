/*
 * Passes selection changes, and changes the extensions watch in the front document, on to the
 * selection extensions. Start gathers the watched protocols and attaches to the document list;
 * from then on WatchFrontDocument moves the protocol attachments from document to document, with
 * fWatched recording where they are. ReportSelectionChanged serves both the selection manager and
 * front-document notices. Update handles the watched protocols and broadcasts what the extensions
 * report on the boss's own subject.
 */
#include "selection/SelectionReporter.h"

#include <algorithm>
#include <memory>

#include "IApplication.h"
#include "IDataBase.h"
#include "IDocument.h"
#include "IDocumentList.h"
#include "ISelectionManager.h"
#include "ISession.h"
#include "ISubject.h"
#include "LayoutIDs.h"
#include "doccommands/FrontDocument.h"
#include "objects/HostContribution.h"

namespace {

InterfacePtr<IDocumentList> DocList() {
  ISession* session = GetExecutionContextSession();
  InterfacePtr<IApplication> app(session ? session->QueryApplication() : nil);
  return InterfacePtr<IDocumentList>(app ? app->QueryDocumentList() : nil);
}

InterfacePtr<ISubject> DocumentSubject(IDataBase* db) {
  InterfacePtr<IDocumentList> list = DocList();
  // `db` may be the address of a document closed meanwhile, so it is looked up in the list before
  // it is dereferenced.
  if (!db || !list || list->FindDoc(db) < 0) return {};
  return InterfacePtr<ISubject>(db, db->GetRootUID(), IID_ISUBJECT);
}

}  // namespace

SelectionReporter::SelectionReporter(IPMUnknown* boss) : CObserver(boss, IID_ISELECTIONREPORTER) {}

// CObserver detaches from every subject that is still there.
SelectionReporter::~SelectionReporter() = default;

std::vector<InterfacePtr<ISelectionExtension>> SelectionReporter::Extensions() const {
  std::vector<InterfacePtr<ISelectionExtension>> out;
  InterfacePtr<ISelectionManager> sel(this, IID_ISELECTIONMANAGER);
  if (!sel) return out;
  for (int32 i = 0; i < sel->CountConcreteSelections(); ++i) {
    InterfacePtr<IPMUnknown> concrete(sel->QueryConcreteSelection(i));
    InterfacePtr<ISelectionExtension> ext(concrete, IID_ISELECTIONEXTENSION);
    // Concrete selections without extensions are skipped, so the result can be shorter than the
    // count.
    if (ext) out.push_back(std::move(ext));
  }
  return out;
}

void SelectionReporter::Start() {
  if (fStarted) return;
  // Set before Extensions() is called, since that can lead back here through QueryLayoutSelection.
  fStarted = true;
  for (auto& ext : Extensions()) {
    ext->Startup();
    std::unique_ptr<K2Vector<PMIID>> protocols(ext->CreateObserverProtocolCollection());
    if (!protocols) continue;
    // Each protocol is kept once, so a change brings one Update however many extensions watch it:
    // {A, B} and {B, C} give A, B, C.
    for (const PMIID& p : *protocols)
      if (std::find(fProtocols.begin(), fProtocols.end(), p) == fProtocols.end()) fProtocols.push_back(p);
  }
  InterfacePtr<IDocumentList> list = DocList();
  fDocList = InterfacePtr<ISubject>(list, IID_ISUBJECT);
  if (fDocList) fDocList->AttachObserver(this, IID_IFRONTDOCUMENT, IID_ISELECTIONREPORTER);
  // Comes last because it attaches for the protocols gathered above.
  WatchFrontDocument();
}

void SelectionReporter::DetachFromDocument() {
  // A document closed meanwhile took its subject, and our attachment, along.
  if (InterfacePtr<ISubject> old = DocumentSubject(fWatched))
    for (const PMIID& p : fProtocols) old->DetachObserver(this, p, IID_ISELECTIONREPORTER);
  fWatched = nullptr;
}

void SelectionReporter::WatchFrontDocument() {
  IDocument* front = FrontDocument::Get();
  IDataBase* db = front ? front->GetDocumentDataBase() : nullptr;
  if (db == fWatched) return;
  DetachFromDocument();
  if (InterfacePtr<ISubject> subject = DocumentSubject(db)) {
    for (const PMIID& p : fProtocols) subject->AttachObserver(this, p, IID_ISELECTIONREPORTER);
    // Set only after attaching. If the front document has no subject to offer yet, fWatched stays
    // null and the next call tries again.
    fWatched = db;
  }
}

void SelectionReporter::ReportSelectionChanged() {
  if (!fStarted) return;
  WatchFrontDocument();
  SuiteBroadcastData data;
  for (auto& ext : Extensions()) ext->SelectionChanged(&data, IID_ISELECTIONCHANGE, nullptr);
}

void SelectionReporter::Update(const ClassID& theChange, ISubject*, const PMIID& protocol, void* changedBy) {
  if (protocol == IID_IFRONTDOCUMENT) {
    ReportSelectionChanged();
    return;
  }
  // Both this check and the attachments use fProtocols, so other protocols end here.
  if (std::find(fProtocols.begin(), fProtocols.end(), protocol) == fProtocols.end()) return;
  // On the protocols the extensions watch, the originator is the command.
  const SelectionChangeMessage message{theChange, protocol, static_cast<ICommand*>(changedBy)};
  SuiteBroadcastData data;
  for (auto& ext : Extensions()) ext->SelectionAttributeChanged(&data, kSelectionAttributeChangedProtocol, &message);
  if (data.empty()) return;
  InterfacePtr<ISubject> subject(this, IID_ISUBJECT);
  // `data` lives on this stack frame, so the pointer is good only while Change runs.
  if (subject) subject->Change(kSelectionAttributesChangedMsg, IID_ISELECTIONCHANGE, &data);
}

namespace {

HostContribution gContribution([](PlugInDefinition& def) {
  def.factories.push_back(ZZMakeFactory<SelectionReporter>(kSelectionReporterImpl, "SelectionReporter"));
});

}  // namespace
