// ISelectionHolder on the session boss, and QueryActiveSelectionManager.
#include "CPMUnknown.h"
#include "CreateObject.h"
#include "ISelectionManager.h"
#include "ISession.h"
#include "InterfacePtr.h"
#include "objects/HostContribution.h"
#include "selection/ISelectionHolder.h"

namespace {

class SelectionHolder : public CPMUnknown<ISelectionHolder> {
 public:
  explicit SelectionHolder(IPMUnknown* boss) : CPMUnknown<ISelectionHolder>(boss) {}

  ISelectionManager* QuerySelectionManager() override {
    // A failed creation leaves fManager empty, so the next call tries again instead of remembering
    // the failure.
    if (!fManager) fManager.reset(CreateObject2<ISelectionManager>(kIntegratorSelectionBoss));
    // This reference belongs to the caller; fManager keeps its own, so the selection boss outlives
    // each caller's release.
    if (fManager) fManager->AddRef();
    return fManager.get();
  }

 private:
  InterfacePtr<ISelectionManager> fManager;
};

HostContribution gContribution([](PlugInDefinition& def) {
  def.factories.push_back(ZZMakeFactory<SelectionHolder>(kSelectionHolderImpl, "SelectionHolder"));
  def.addIns.push_back(AddInDefinition{kSessionBoss, {{IID_ISELECTIONHOLDER, kSelectionHolderImpl}}});
});

}  // namespace

// The result carries a reference the caller must release, which is why callers wrap it in an
// InterfacePtr. The local holder pointer gives back only its own reference to the holder.
ISelectionManager* QueryActiveSelectionManager() {
  ISession* session = GetExecutionContextSession();
  InterfacePtr<ISelectionHolder> holder(session, IID_ISELECTIONHOLDER);
  return holder ? holder->QuerySelectionManager() : nil;
}
