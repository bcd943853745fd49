// ILabelData on the set-label command boss.
#include "CPMUnknown.h"
#include "IDataBase.h"
#include "ILabelData.h"
#include "ScriptingIDs.h"
#include "UIDRef.h"
#include "objects/HostContribution.h"

namespace {

// Keeps the targets of a label command in two forms: objects of a database as UIDRefs, which hold
// no reference to the object, and the others as held interface pointers.
class LabelData : public CPMUnknown<ILabelData> {
 public:
  explicit LabelData(IPMUnknown* boss) : CPMUnknown<ILabelData>(boss) {}

  void Set(const K2Vector<IScript*>& objects, const PMString& label, const PMString& key) override {
    // Set replaces the earlier targets; without the clearing, a second call would add to them.
    fRefs.clear();
    fLoose.clear();
    for (int32 i = 0; i < objects.size(); ++i) {
      IScript* s = objects[i];
      if (!s) continue;
      if (s->GetDataBase()) {
        fRefs.push_back(UIDRef(s->GetDataBase(), s->GetUID()));
      } else {
        fLoose.push_back(InterfacePtr<IScript>(s, IID_ISCRIPT));
      }
    }
    fLabel = label;
    fKey = key;
  }

  K2Vector<InterfacePtr<IScript>> GetObjects() const override {
    K2Vector<InterfacePtr<IScript>> out;
    for (int32 i = 0; i < fRefs.size(); ++i) {
      // The object is looked up again at each call, and one that no longer yields an IScript is
      // left out, so the result can be shorter than the list given to Set.
      InterfacePtr<IScript> s(fRefs[i], IID_ISCRIPT);
      if (s) out.push_back(s);
    }
    // Loose objects follow all database objects: setting [loose A, stored B] returns [B, A].
    for (int32 i = 0; i < fLoose.size(); ++i) out.push_back(fLoose[i]);
    return out;
  }
  const PMString& GetLabel() const override { return fLabel; }
  const PMString& GetKey() const override { return fKey; }

 private:
  K2Vector<UIDRef> fRefs;
  K2Vector<InterfacePtr<IScript>> fLoose;
  PMString fLabel;
  PMString fKey;
};

HostContribution gContribution([](PlugInDefinition& def) {
  def.factories.push_back(ZZMakeFactory<LabelData>(kLabelDataImpl, "LabelData"));
});

}  // namespace
