#include "printing/PrintJob.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "ErrorUtils.h"
#include "FileUtils.h"
#include "IApplication.h"
#include "IBook.h"
#include "IDataBase.h"
#include "IDocument.h"
#include "IDocumentList.h"
#include "IOutputPages.h"
#include "IPrintData.h"
#include "IPrintSetupProvider.h"
#include "IServiceRegistry.h"
#include "ISession.h"
#include "InterfacePtr.h"
#include "printing/PrintListing.h"

namespace {

constexpr ServiceID kPrintSetupService = 0xA01;

class JobData : public IPrintData {
 public:
  JobData(const IDFile& output, bool book, const PMString& name) : fOutput(output), fBook(book), fName(name) {}
  const IDFile& GetOutputFile() const override { return fOutput; }
  bool16 IsBookJob() const override { return fBook ? kTrue : kFalse; }
  const PMString& GetJobName() const override { return fName; }

 private:
  IDFile fOutput;
  bool fBook;
  PMString fName;
};

class Book : public IBook {
 public:
  Book(const PMString& name, int32 count) : fName(name), fCount(count) {}
  const PMString& GetBookName() const override { return fName; }
  int32 GetDocumentCount() const override { return fCount; }

 private:
  PMString fName;
  int32 fCount;
};

class OutputPages : public IOutputPages {
 public:
  int32 GetPageCount() const override { return int32(fPages.size()); }
  UIDRef GetNthDocument(int32 index) const override {
    return index >= 0 && index < GetPageCount() ? fPages[size_t(index)].document : UIDRef();
  }
  UID GetNthPageUID(int32 index) const override {
    return index >= 0 && index < GetPageCount() ? fPages[size_t(index)].page : kInvalidUID;
  }
  void Add(const PrintListing::Page& page) { fPages.push_back(page); }
  const std::vector<PrintListing::Page>& Pages() const { return fPages; }

 private:
  std::vector<PrintListing::Page> fPages;
};

// The open document of a database, found in the document list without
// touching the database itself: a reference kept across a stage may name a
// document that a script closed meanwhile.
IDocument* ListedDocument(const IDataBase* db) {
  ISession* session = GetExecutionContextSession();
  InterfacePtr<IApplication> app(session ? session->QueryApplication() : nil);
  InterfacePtr<IDocumentList> list(app ? app->QueryDocumentList() : nil);
  if (!list || !db) return nil;
  for (int32 i = 0; i < list->GetDocCount(); ++i) {
    IDocument* doc = list->GetNthDoc(i);
    if (doc && doc->GetDocumentDataBase() == db) return doc;
  }
  return nil;
}

UIDRef RootOf(IDocument* doc) {
  IDataBase* db = doc ? doc->GetDocumentDataBase() : nil;
  return db ? UIDRef(db, db->GetRootUID()) : UIDRef();
}

// The providers of the print-setup service, held for the job.
std::vector<InterfacePtr<IPrintSetupProvider>> Providers() {
  std::vector<InterfacePtr<IPrintSetupProvider>> out;
  ISession* session = GetExecutionContextSession();
  InterfacePtr<IServiceRegistry> registry(session, IID_ISERVICEREGISTRY);
  if (!registry) return out;
  const int32 count = registry->GetServiceProviderCount(kPrintSetupService);
  for (int32 i = 0; i < count; ++i) {
    InterfacePtr<IPMUnknown> boss(registry->QueryNthServiceProvider(kPrintSetupService, i));
    InterfacePtr<IPrintSetupProvider> provider(boss, IID_IPRINTSETUPPROVIDER);
    if (provider) out.push_back(std::move(provider));
  }
  return out;
}

// Writes the listing into a plain file, created or replaced. The file is
// opened without following a link and without blocking (a FIFO would), and
// checked to be a plain file before anything is cut or written.
bool WriteOutput(const IDFile& output, const std::string& text, std::string* error) {
  const IDFile file = FileUtils::ResolvePath(output.GetPath());
  if (file.IsEmpty()) {
    *error = "no output file given";
    return false;
  }
  const int fd = open(file.GetPath().c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd < 0) {
    *error = "cannot write the print output " + file.GetPath() + ": " + std::strerror(errno);
    return false;
  }
  struct stat st {};
  bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  if (!ok) *error = "the print output " + file.GetPath() + " is not a plain file";
  if (ok && ftruncate(fd, 0) != 0) {
    *error = "cannot write the print output " + file.GetPath() + ": " + std::strerror(errno);
    ok = false;
  }
  for (size_t done = 0; ok && done < text.size();) {
    const ssize_t n = write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      *error = "cannot write the print output " + file.GetPath() + ": " + std::strerror(errno);
      ok = false;
      break;
    }
    done += size_t(n);
  }
  if (close(fd) != 0 && ok) {
    *error = "cannot write the print output " + file.GetPath() + ": " + std::strerror(errno);
    ok = false;
  }
  return ok;
}

// The stages of one job.
PrintJob::Outcome Run(const K2Vector<UIDRef>& documents, bool book, const PMString& name, const IDFile& output,
                      std::string* error) {
  std::string why;
  const ErrorCode callerError = ErrorUtils::PMGetGlobalErrorCode();
  ErrorUtils::PMSetGlobalErrorCode(kSuccess);

  std::vector<InterfacePtr<IPrintSetupProvider>> providers = Providers();
  JobData data(output, book, name);
  Book theBook(name, documents.size());
  K2Vector<UIDRef> bookList = documents;
  OutputPages pages;

  size_t started = 0;
  bool16 go = kTrue;
  for (; go && started < providers.size(); ++started) {
    if (book) {
      providers[started]->StartPrintBook(go, &theBook, &bookList, &data);
    } else {
      providers[started]->StartPrintPub(go, ListedDocument(documents[0].GetDataBase()), &data);
    }
  }
  for (size_t i = 0; go && i < providers.size(); ++i) providers[i]->BeforePrintUI(go, &data);
#if ZZ_HOST_CS3
  for (size_t i = 0; go && i < providers.size(); ++i) providers[i]->AfterPrintUI(go, &data);
#endif
  for (size_t i = 0; go && i < providers.size(); ++i) providers[i]->BeforePrintGatherCmd(go, &data, &pages);

  PrintJob::Outcome outcome = PrintJob::Outcome::kStopped;
  if (go) {
    // The pages of the documents still open, in order.
    std::vector<IDocument*> printed;
    for (const UIDRef& ref : documents) {
      IDocument* doc = ListedDocument(ref.GetDataBase());
      if (!doc) continue;
      printed.push_back(doc);
      for (const PrintListing::Page& page : PrintListing::PagesOf(doc)) pages.Add(page);
    }
#if ZZ_HOST_CS3
    for (size_t i = 0; go && i < providers.size(); ++i) providers[i]->AfterPrintGatherCmd(go, &data, &pages);
#endif
    if (go) {
      outcome = WriteOutput(output, PrintListing::Text(name, book, printed, pages.Pages()), &why)
                    ? PrintJob::Outcome::kPrinted
                    : PrintJob::Outcome::kFailed;
    }
  }
  if (outcome == PrintJob::Outcome::kStopped) ErrorUtils::PMSetGlobalErrorCode(PrintJob::kPrintStoppedError);
  if (outcome == PrintJob::Outcome::kFailed) ErrorUtils::PMSetGlobalErrorCode(kFailure);

  for (size_t i = 0; i < started; ++i) providers[i]->EndPrint();

  ErrorUtils::PMSetGlobalErrorCode(callerError);
  if (error) *error = why;
  return outcome;
}

}  // namespace

PrintJob::Outcome PrintJob::PrintPublication(IDocument* doc, const IDFile& output, std::string* error) {
  const UIDRef root = RootOf(doc);
  if (!root.GetDataBase() || ListedDocument(root.GetDataBase()) != doc) {
    if (error) *error = "the document is not open";
    return Outcome::kFailed;
  }
  PMString name;
  doc->GetName(name);
  K2Vector<UIDRef> documents;
  documents.push_back(root);
  return Run(documents, false, name, output, error);
}

PrintJob::Outcome PrintJob::PrintBook(const K2Vector<IDocument*>& documents, const PMString& bookName,
                                      const IDFile& output, std::string* error) {
  K2Vector<UIDRef> roots;
  for (IDocument* doc : documents) {
    const UIDRef root = RootOf(doc);
    if (!root.GetDataBase() || ListedDocument(root.GetDataBase()) != doc) {
      if (error) *error = "a document of the book is not open";
      return Outcome::kFailed;
    }
    roots.push_back(root);
  }
  if (roots.empty()) {
    if (error) *error = "a book needs at least one document";
    return Outcome::kFailed;
  }
  return Run(roots, true, bookName, output, error);
}
