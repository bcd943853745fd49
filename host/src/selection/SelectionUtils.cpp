// ISelectionUtils on the utilities boss, and the concrete-suite walk of the
// suite templates.
#include "CPMUnknown.h"
#include "IActiveContext.h"
#include "ISelectionManager.h"
#include "ISelectionUtils.h"
#include "ISession.h"
#include "InterfacePtr.h"
#include "SelectionSuites.h"
#include "objects/HostContribution.h"

namespace {

class SelectionUtils : public CPMUnknown<ISelectionUtils> {
 public:
  explicit SelectionUtils(IPMUnknown* boss) : CPMUnknown<ISelectionUtils>(boss) {}

  using ISelectionUtils::QuerySuite;
  // A nil `selection` means the active context's one. That pointer is borrowed and not released
  // here, whereas the suite returned carries a reference that the caller has to release.
  IPMUnknown* QuerySuite(const PMIID& iid, ISelectionManager* selection) const override {
    if (!selection) {
      ISession* session = GetExecutionContextSession();
      IActiveContext* context = session ? session->GetActiveContext() : nil;
      selection = context ? context->GetContextSelection() : nil;
    }
    return selection ? selection->QueryInterface(iid) : nil;
  }
};

HostContribution gContribution([](PlugInDefinition& def) {
  def.factories.push_back(ZZMakeFactory<SelectionUtils>(kSelectionUtilsImpl, "SelectionUtils"));
  def.addIns.push_back(AddInDefinition{kUtilsBoss, {{IID_ISELECTIONUTILS, kSelectionUtilsImpl}}});
});

}  // namespace

// The raw pointers returned each hold a reference for the caller to release. Concrete selections
// lacking the suite are left out, so a position in the result is not a concrete selection index.
// The list is empty when the abstract suite's boss has no selection manager.
std::vector<IPMUnknown*> SelectionSuites::QueryConcreteSuites(const IPMUnknown* abstractSuite, PMIID iid) {
  std::vector<IPMUnknown*> out;
  InterfacePtr<ISelectionManager> sel(abstractSuite, IID_ISELECTIONMANAGER);
  if (!sel) return out;
  for (int32 i = 0; i < sel->CountConcreteSelections(); ++i) {
    InterfacePtr<IPMUnknown> concrete(sel->QueryConcreteSelection(i));
    if (IPMUnknown* suite = concrete ? concrete->QueryInterface(iid) : nil) out.push_back(suite);
  }
  return out;
}
