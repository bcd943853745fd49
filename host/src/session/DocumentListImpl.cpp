// IDocumentList on the document list boss: the open documents in order.
#include <algorithm>
#include <vector>

#include "CPMUnknown.h"
#include "IDataBase.h"
#include "IDocument.h"
#include "IDocumentList.h"
#include "objects/HostContribution.h"

namespace {

class DocumentListImpl : public CPMUnknown<IDocumentList> {
 public:
  explicit DocumentListImpl(IPMUnknown* boss) : CPMUnknown<IDocumentList>(boss) {}

  int32 GetDocCount() const override { return int32(fDocs.size()); }
  // An index outside 0 to count - 1 gives nil.
  IDocument* GetNthDoc(int32 index) const override {
    return index >= 0 && index < GetDocCount() ? fDocs[size_t(index)] : nil;
  }
  // Compares database addresses only and never dereferences `db`. The nil check keeps a nil
  // argument from matching a document that has no database; the answer is then -1.
  int32 FindDoc(const IDataBase* db) const override {
    for (size_t i = 0; i < fDocs.size(); ++i)
      if (db && fDocs[i]->GetDocumentDataBase() == db) return int32(i);
    return -1;
  }
  // Nil is ignored, and a document already listed keeps its position.
  void AddDocument(IDocument* doc) override {
    if (doc && std::find(fDocs.begin(), fDocs.end(), doc) == fDocs.end()) fDocs.push_back(doc);
  }
  // Later documents move down one index; an unlisted document changes nothing.
  void RemoveDocument(IDocument* doc) override { std::erase(fDocs, doc); }

 private:
  // Holds no references, so a document must be removed before its database goes.
  std::vector<IDocument*> fDocs;
};

HostContribution gContribution([](PlugInDefinition& def) {
  def.factories.push_back(ZZMakeFactory<DocumentListImpl>(kDocumentListImpl, "DocumentListImpl"));
});

}  // namespace
