// IApplication on the application boss. The document list is a boss of its
// own (it carries a subject for document-list notices), made on first use and
// held for the application's life.
#include "CPMUnknown.h"
#include "CreateObject.h"
#include "IActionManager.h"
#include "IApplication.h"
#include "IDocumentList.h"
#include "InterfacePtr.h"
#include "objects/HostContribution.h"

namespace {

class ApplicationImpl : public CPMUnknown<IApplication> {
 public:
  explicit ApplicationImpl(IPMUnknown* boss) : CPMUnknown<IApplication>(boss) {}

  IDocumentList* QueryDocumentList() const override {
    if (!fList) fList.reset(CreateObject2<IDocumentList>(kDocumentListBoss));
    if (fList) fList->AddRef();
    return fList.get();
  }
  IActionManager* QueryActionManager() const override {
    return static_cast<IActionManager*>(QueryInterface(PMIID(IActionManager::kDefaultIID)));
  }
  const char* GetVersionName() const override { return ZZ_HOST_CS3 ? "CS3" : "CS2"; }

 private:
  mutable InterfacePtr<IDocumentList> fList;
};

HostContribution gContribution([](PlugInDefinition& def) {
  def.factories.push_back(ZZMakeFactory<ApplicationImpl>(kApplicationImpl, "ApplicationImpl"));
});

}  // namespace
