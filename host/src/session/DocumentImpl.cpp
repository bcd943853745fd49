// IDocument on the root object of a document database.
#include "CPMUnknown.h"
#include "IDataBase.h"
#include "IDocument.h"
#include "objects/HostContribution.h"

namespace {

class DocumentImpl : public CPMUnknown<IDocument> {
 public:
  explicit DocumentImpl(IPMUnknown* boss) : CPMUnknown<IDocument>(boss) {}

  void GetName(PMString& name) const override { name = fName; }
  void SetName(const PMString& name) override { fName = name; }
  IDataBase* GetDocumentDataBase() const override { return ::GetDataBase(this); }
  // Returns kFalse and leaves `file` untouched when there is no database or it has no file, as
  // with a new document not yet saved.
  bool16 GetDocumentFile(IDFile& file) const override {
    IDataBase* db = GetDocumentDataBase();
    const IDFile* f = db ? db->GetSysFile() : nil;
    if (!f) return kFalse;
    file = *f;
    return kTrue;
  }

 private:
  // Set by DocumentManager: "Untitled-N" at first, then the file's base name after an open or a
  // save-as.
  PMString fName;
};

HostContribution gContribution([](PlugInDefinition& def) {
  def.factories.push_back(ZZMakeFactory<DocumentImpl>(kDocumentImpl, "DocumentImpl"));
});

}  // namespace
