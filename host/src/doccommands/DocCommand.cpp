/*
 * Gives document commands their common steps: finding the document, reading the file parameter,
 * recording a failure and closing. A command's Do finds the document, asks RefuseWhileInUse and
 * then calls CloseNow, which does not repeat that check.
 */
#include "doccommands/DocCommand.h"

#include "ErrorUtils.h"
#include "ICommandFileData.h"
#include "IDataBase.h"
#include "IDocument.h"
#include "ISelectionManager.h"
#include "ISession.h"
#include "IUndoHistory.h"
#include "InterfacePtr.h"
#include "LayoutIDs.h"
#include "PMString.h"
#include "commands/CommandAreaIDs.h"
#include "commands/CommandProcessor.h"
#include "doccommands/FrontDocument.h"
#include "notify/DocumentSignals.h"
#include "session/DocumentManager.h"

DocCommand::DocCommand(IPMUnknown* boss, const char* undoName) : Command(boss), fUndoName(undoName) {
  SetUndoability(kAutoUndo);
}

PMString* DocCommand::CreateName() {
  auto* name = new PMString(fUndoName);
  name->SetTranslatable(kFalse);
  return name;
}

void DocCommand::Fail(const std::string& why) {
  fError = why;
  ErrorUtils::PMSetGlobalErrorCode(kFailure);
}

IDocument* DocCommand::ItemDocument() const {
  const UIDList* list = GetItemList();
  // An empty item list falls back to the command's target. Only the database of the reference
  // counts, so any object in the document will do.
  UIDRef ref = list->IsEmpty() ? GetTarget() : list->GetRef(0);
  IDataBase* db = ref.GetDataBase();
  if (!db) return nil;
  DocumentManager* docs = DocumentManager::Get();
  InterfacePtr<IDocument> doc(db, db->GetRootUID(), IID_IDOCUMENT);
  // Only documents the host has open: a stale reference names nothing.
  return doc && docs && docs->FindDataBase(doc) ? doc.get() : nil;
}

IDFile DocCommand::FileParameter() const {
  InterfacePtr<ICommandFileData> file(this, IID_ICOMMANDFILEDATA);
  return file ? file->GetFile() : IDFile();
}

// True means the failure is already recorded and the caller just returns.
bool DocCommand::RefuseWhileInUse(IDocument* doc, const char* what) {
  CommandProcessor* processor = CommandProcessor::Current();
  if (!doc || !processor || !processor->IsInUse(doc->GetDocumentDataBase(), Self())) return false;
  Fail(std::string("cannot ") + what + ": a command on the document is still running (try again when it has ended)");
  return true;
}

void DocCommand::CloseNow(IDocument* doc, bool raiseSignal, bool notifyFront) {
  DocumentManager* docs = DocumentManager::Get();
  if (!doc || !docs) return;
  // Fetched while doc is still valid, as the steps before the close need it.
  IDataBase* db = doc->GetDocumentDataBase();
  if (raiseSignal) DocumentSignals::Raise(kBeforeCloseDocSignalResponderService, UIDRef(db, db->GetRootUID()));
  if (InterfacePtr<ISelectionManager> sel(QueryActiveSelectionManager()); sel) sel->ForgetDataBase(db);
  if (ISession* session = GetExecutionContextSession()) {
    InterfacePtr<IUndoHistory> history(session, IID_IUNDOHISTORY);
    if (history) history->ForgetDataBase(db);
  }
  // Remembered for the comparison below; if it is doc, it may serve only as an address after the
  // close.
  IDocument* front = FrontDocument::Get();
  docs->CloseDocument(doc);
  // Closing the front document notifies whatever Get answers next; closing one behind it leaves
  // Get unchanged and sends nothing.
  if (notifyFront && (FrontDocument::Get() != front || front == doc)) FrontDocument::Notify(Self());
}
