/*
 * Carries out the document operations on a list of owned databases, where each document is the
 * root object of its database. New and open both end in Adopt, which names the document, takes
 * ownership, lists it and makes it the front one. Saves and closes start from a document pointer
 * and find its database by comparing root objects. Closing undoes these steps in a fixed order, so
 * that the list, the active context and the undo history have let go before the database is
 * destroyed.
 */
#include "DocumentManager.h"

#include <algorithm>

#include "HostSession.h"
#include "IActiveContext.h"
#include "IApplication.h"
#include "IDocument.h"
#include "IDocumentList.h"
#include "ISession.h"
#include "IUndoHistory.h"
#include "InterfacePtr.h"
#include "database/DataBase.h"
#include "database/DataBaseFile.h"

namespace {

InterfacePtr<IDocumentList> QueryDocList() {
  ISession* session = GetExecutionContextSession();
  InterfacePtr<IApplication> app(session ? session->QueryApplication() : nil);
  return InterfacePtr<IDocumentList>(app ? app->QueryDocumentList() : nil);
}

// Does nothing when there is no session or active context; the context stores the pointer without
// a reference.
void SetFront(IDocument* doc) {
  ISession* session = GetExecutionContextSession();
  if (IActiveContext* ctx = session ? session->GetActiveContext() : nil) ctx->SetContextDocument(doc);
}

IDocument* FrontDocument() {
  ISession* session = GetExecutionContextSession();
  IActiveContext* ctx = session ? session->GetActiveContext() : nil;
  return ctx ? ctx->GetContextDocument() : nil;
}

// "/a/b.x" gives "b.x"; a path without a slash comes back whole, and one ending in a slash gives
// an empty string.
std::string BaseName(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Returns false so that callers can report and leave in one statement; `error` may be nil.
bool Fail(std::string* error, const std::string& msg) {
  if (error) *error = msg;
  return false;
}

}  // namespace

DocumentManager::~DocumentManager() { CloseAll(); }

DocumentManager* DocumentManager::Get() {
  HostSession* host = HostSession::Get();
  return host ? &host->GetDocuments() : nil;
}

// Compares pointers and reads nothing through `doc`, so a document that is not open simply gives
// nil.
DataBase* DocumentManager::FindDataBase(const IDocument* doc) const {
  if (!doc) return nil;
  for (const auto& db : fOpen) {
    InterfacePtr<IDocument> root(db.get(), db->GetRootUID(), IID_IDOCUMENT);
    if (root.get() == doc) return db.get();
  }
  return nil;
}

// Takes ownership of the database. If the root has no document interface, the database is
// destroyed on return and nothing has been listed or made front.
IDocument* DocumentManager::Adopt(std::unique_ptr<DataBase> db, const std::string& name, std::string* error) {
  InterfacePtr<IDocument> doc(db.get(), db->GetRootUID(), IID_IDOCUMENT);
  if (!doc) {
    Fail(error, "the document's root object carries no document interface");
    return nil;
  }
  doc->SetName(PMString(name));
  // Moved in before the document is listed and made front, so a document reachable through either
  // can already be found by FindDataBase.
  fOpen.push_back(std::move(db));
  if (InterfacePtr<IDocumentList> list = QueryDocList()) list->AddDocument(doc);
  SetFront(doc);
  return doc.get();  // the database holds the document
}

IDocument* DocumentManager::NewDocument(std::string* error) {
  std::unique_ptr<DataBase> db = DataBase::CreateNew(kDocumentBoss, error);
  if (!db) return nil;
  // The number goes up only once a database exists, and numbers are not reused after a close:
  // closing Untitled-1 still makes the next one Untitled-2.
  return Adopt(std::move(db), "Untitled-" + std::to_string(++fUntitledCount), error);
}

IDocument* DocumentManager::OpenDocument(const IDFile& file, std::string* error) {
  // Loading the same file twice would give two databases for one file. A match is returned as it
  // is, without a change of front document. Unsaved documents have no file and are passed over.
  for (const auto& open : fOpen)
    if (open->GetSysFile() && *open->GetSysFile() == file) {
      InterfacePtr<IDocument> doc(open.get(), open->GetRootUID(), IID_IDOCUMENT);
      return doc.get();
    }
  std::unique_ptr<DataBase> db = DataBaseFile::Open(file, error);
  if (!db) return nil;
  // Other database files can load as well, so the root's class is checked before adoption; on a
  // mismatch the loaded database is simply dropped.
  if (db->GetClass(db->GetRootUID()) != kDocumentBoss) {
    Fail(error, "cannot open " + file.GetPath() + ": it is not a document file");
    return nil;
  }
  return Adopt(std::move(db), BaseName(file.GetPath()), error);
}

bool DocumentManager::SaveDocument(IDocument* doc, std::string* error) {
  DataBase* db = FindDataBase(doc);
  if (!db) return Fail(error, "cannot save: the document is not open");
  if (!db->GetSysFile()) return Fail(error, "cannot save: the document has no file yet (use save as)");
  IDFile file = *db->GetSysFile();
  if (!DataBaseFile::Save(*db, file, error)) return false;
  db->SetModified(kFalse);
  return true;
}

bool DocumentManager::SaveDocumentAs(IDocument* doc, const IDFile& file, std::string* error) {
  DataBase* db = FindDataBase(doc);
  if (!db) return Fail(error, "cannot save: the document is not open");
  // The file, the modified flag and the name change only after the write has succeeded, so a
  // failed save-as leaves the document tied to its old file.
  if (!DataBaseFile::Save(*db, file, error)) return false;
  db->SetSysFile(file);
  db->SetModified(kFalse);
  doc->SetName(PMString(BaseName(file.GetPath())));
  return true;
}

bool DocumentManager::SaveDocumentCopy(IDocument* doc, const IDFile& file, std::string* error) {
  DataBase* db = FindDataBase(doc);
  if (!db) return Fail(error, "cannot save: the document is not open");
  return DataBaseFile::Save(*db, file, error);
}

// A document that is not open is ignored. `doc` points into the database, so it is dead once this
// returns.
void DocumentManager::CloseDocument(IDocument* doc) {
  DataBase* db = FindDataBase(doc);
  if (!db) return;
  if (InterfacePtr<IDocumentList> list = QueryDocList()) list->RemoveDocument(doc);
  // Read before the front document is replaced; closing a background document leaves the front one
  // alone.
  const bool wasFront = FrontDocument() == doc;
  auto it = std::find_if(fOpen.begin(), fOpen.end(), [&](const auto& p) { return p.get() == db; });
  // Ownership moves to a local so the entry can leave fOpen while the database stays alive for the
  // steps below. With the entry gone, fOpen.back() is a remaining document.
  std::unique_ptr<DataBase> closing = std::move(*it);
  fOpen.erase(it);
  if (wasFront) {
    // Stays nil when the last document closes, which clears the active context.
    IDocument* next = nil;
    if (!fOpen.empty()) {
      InterfacePtr<IDocument> last(fOpen.back().get(), fOpen.back()->GetRootUID(), IID_IDOCUMENT);
      next = last.get();
    }
    SetFront(next);
  }
  // The undo history observes every database it recorded steps for; it must
  // let go before the database dies.
  ForgetUndoHistoryOf(closing.get());
  closing.reset();
}

void DocumentManager::ForgetUndoHistoryOf(IDataBase* db) {
  ISession* session = GetExecutionContextSession();
  if (!session || !db) return;
  if (InterfacePtr<IUndoHistory> history(session, IID_IUNDOHISTORY); history) history->ForgetDataBase(db);
}

void DocumentManager::CloseAll() {
  while (!fOpen.empty()) {
    InterfacePtr<IDocument> doc(fOpen.back().get(), fOpen.back()->GetRootUID(), IID_IDOCUMENT);
    if (doc) {
      IDocument* raw = doc.get();
      // Releases this reference before the close, since CloseDocument destroys the database that
      // holds the document. The raw pointer serves only to identify it.
      doc.reset();
      CloseDocument(raw);
    } else {
      // CloseDocument could not find a database without a document interface, so it is removed
      // directly; otherwise the loop would not end.
      fOpen.pop_back();
    }
  }
}
