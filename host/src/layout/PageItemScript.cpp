// IScript of page items: the label (CScript, persistent), the object type
// from the item's class, and the parent: the item's group when it is
// grouped, else the document.
#include "CScript.h"
#include "IDataBase.h"
#include "IHierarchy.h"
#include "InterfacePtr.h"
#include "LayoutIDs.h"
#include "objects/HostContribution.h"

namespace {

class PageItemScript : public CScript {
 public:
  explicit PageItemScript(IPMUnknown* boss) : CScript(boss) {}

  ScriptID GetObjectType() const override {
    IDataBase* db = GetDataBase();
    const ClassID cls = db ? db->GetClass(GetUID()) : kInvalidClass;
    if (cls == kRectangleBoss) return kRectangleObjectScriptType;
    if (cls == kOvalBoss) return kOvalObjectScriptType;
    if (cls == kTextFrameBoss) return kTextFrameObjectScriptType;
    if (cls == kGroupBoss) return kGroupObjectScriptType;
    return kPageItemObjectScriptType;
  }

  IPMUnknown* QueryParent(PMIID iid) const override {
    IDataBase* db = GetDataBase();
    InterfacePtr<IHierarchy> h(this, IID_IHIERARCHY);
    if (db && h && db->GetClass(h->GetParentUID()) == kGroupBoss) return db->Instantiate(h->GetParentUID(), iid);
    return CScript::QueryParent(iid);
  }
};

HostContribution gContribution([](PlugInDefinition& def) {
  def.factories.push_back(
      ZZMakeFactory<PageItemScript>(kPageItemScriptImpl, "PageItemScript", ImplementationFactory::kPersistent));
});

}  // namespace
