// The set-label command: sets the label of the objects in its ILabelData and
// broadcasts kScriptLabelChangedMsg on protocol IID_ISCRIPT of the subject of
// its database's root object (the document), with itself as changed-by, after
// Do and after each undo and redo. The older host undoes by restoring the
// labels it saved in Do; the newer one by the objects' before-images (their
// SetTag announces the change, as CScript's does).
#include "Command.h"
#include "IDataBase.h"
#include "ILabelData.h"
#include "ISubject.h"
#include "InterfacePtr.h"
#include "ScriptingIDs.h"
#include "objects/HostContribution.h"

namespace {

class SetScriptLabelCmd : public Command {
 public:
  explicit SetScriptLabelCmd(IPMUnknown* boss) : Command(boss) {}

 protected:
  void Do() override {
    InterfacePtr<ILabelData> data(this, PMIID(ILabelData::kDefaultIID));
    if (!data) return;
    fOld.clear();
    for (const InterfacePtr<IScript>& s : AsVector(data->GetObjects())) {
      fOld.push_back(s->GetTag());
      s->SetTag(data->GetLabel());
    }
  }
#if !ZZ_HOST_CS3
  void Undo() override {
    InterfacePtr<ILabelData> data(this, PMIID(ILabelData::kDefaultIID));
    if (!data) return;
    const std::vector<InterfacePtr<IScript>> objects = AsVector(data->GetObjects());
    for (size_t i = 0; i < objects.size() && i < fOld.size(); ++i) objects[i]->SetTag(fOld[i]);
  }
  void Redo() override { Do(); }
#endif
  void DoNotify() override {
    IDataBase* db = GetDataBase();
    if (!db) return;
    InterfacePtr<ISubject> subject(db, db->GetRootUID(), PMIID(ISubject::kDefaultIID));
    if (subject) subject->Change(kScriptLabelChangedMsg, IID_ISCRIPT, static_cast<ICommand*>(this));
  }
  PMString* CreateName() override {
    auto* name = new PMString("Set Label");
    name->SetTranslatable(kFalse);
    return name;
  }

 private:
  static std::vector<InterfacePtr<IScript>> AsVector(const K2Vector<InterfacePtr<IScript>>& v) {
    std::vector<InterfacePtr<IScript>> out;
    for (int32 i = 0; i < v.size(); ++i) out.push_back(v[i]);
    return out;
  }
  std::vector<PMString> fOld;
};

HostContribution gContribution([](PlugInDefinition& def) {
  def.factories.push_back(ZZMakeFactory<SetScriptLabelCmd>(kSetScriptLabelCmdImpl, "SetScriptLabelCmd"));
});

}  // namespace
