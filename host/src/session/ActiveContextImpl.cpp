// IActiveContext on the session boss: the front document.
#include "CPMUnknown.h"
#include "IActiveContext.h"
#include "ISelectionManager.h"
#include "InterfacePtr.h"
#include "objects/HostContribution.h"

namespace {

class ActiveContextImpl : public CPMUnknown<IActiveContext> {
 public:
  explicit ActiveContextImpl(IPMUnknown* boss) : CPMUnknown<IActiveContext>(boss) {}
  IDocument* GetContextDocument() const override { return fFront; }
  ISelectionManager* GetContextSelection() const override {
    // The session's selection holder keeps the manager alive for the session.
    InterfacePtr<ISelectionManager> sel(QueryActiveSelectionManager());
    return sel.get();
  }
  void SetContextDocument(IDocument* doc) override { fFront = doc; }

 private:
  // A plain pointer without a reference, so it must be replaced before the document dies.
  // DocumentManager::CloseDocument does this by setting the next front document, or nil, before it
  // destroys the database.
  IDocument* fFront = nil;
};

HostContribution gContribution([](PlugInDefinition& def) {
  def.factories.push_back(ZZMakeFactory<ActiveContextImpl>(kActiveContextImpl, "ActiveContextImpl"));
});

}  // namespace
