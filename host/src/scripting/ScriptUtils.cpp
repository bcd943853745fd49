// IScriptUtils on the utilities boss. It makes the session's JavaScript
// manager boss on first use and holds it for the session; its end is also the
// end of the session's database numbers for specifiers.
#include <map>

#include "CPMUnknown.h"
#include "CmdUtils.h"
#include "CreateObject.h"
#include "IDataBase.h"
#include "ILabelData.h"
#include "IScript.h"
#include "IScriptLabel.h"
#include "IScriptManager.h"
#include "IScriptUtils.h"
#include "InterfacePtr.h"
#include "ScriptingIDs.h"
#include "objects/HostContribution.h"
#include "scripting/ScriptSpecifier.h"

namespace {

// Gives out the script manager, translates between objects and specifiers, and sets script labels
// through commands.
class ScriptUtils : public CPMUnknown<IScriptUtils> {
 public:
  explicit ScriptUtils(IPMUnknown* boss) : CPMUnknown<IScriptUtils>(boss) {}
  ~ScriptUtils() override {
    // Released before the numbers are reset, so that specifiers used while the manager shuts down
    // can still be resolved.
    fManager.reset();
    ScriptSpecifier::Reset();
  }

  IScriptManager* QueryScriptManager(ClassID managerClass) const override {
    if (managerClass != kJavaScriptManagerBoss) return nil;
    // A request that arrives while the manager is being made gets nil instead of starting a second
    // one. If creation fails, the next call tries again.
    if (!fManager && !fMaking) {
      fMaking = true;  // the manager's construction may ask for itself
      fManager.reset(CreateObject2<IScriptManager>(kJavaScriptManagerBoss));
      fMaking = false;
    }
    // The caller receives a reference of its own and has to release it; the member keeps the
    // manager for the session.
    if (fManager) fManager->AddRef();
    return fManager.get();
  }

  ErrorCode GetObjectSpecifier(const IScript* object, const ScriptInfo::RequestContext& context,
                               PMString& out) const override {
    // Cleared first, so a refused request does not leave an old specifier behind.
    out.Clear();
    if (!object || context.GetSpecifierFormat() != ScriptInfo::kDefaultSpecifierFormat) return kFailure;
    out = object->GetObjectSpecifier(context);
    out.SetTranslatable(kFalse);
    // An object that cannot be named yields an empty text, which is reported as a failure.
    return out.IsEmpty() ? kFailure : kSuccess;
  }

  IScript* QueryObjectFromSpecifier(const PMString& specifier) const override {
    return ScriptSpecifier::Resolve(specifier.GetUTF8String());
  }

  ErrorCode SetScriptLabel(const K2Vector<IScript*>& objects, const ScriptInfo::RequestContext& /*context*/,
                           const PMString& tag, const PMString& key) override {
    // An empty key stands for the default one; other keys are refused before any label changes.
    if (!key.IsEmpty() && key.GetUTF8String() != IScriptLabel::kDefaultScriptLabelKey) return kFailure;
    // One command per database, in the order the databases first appear.
    std::vector<IDataBase*> order;
    // The map sorts by address, which differs between runs, hence the separate `order` list.
    // Objects A1, B1, A2 from databases A and B give two commands: A with A1 and A2, then B with
    // B1.
    std::map<IDataBase*, K2Vector<IScript*>> byDB;
    for (int32 i = 0; i < objects.size(); ++i) {
      IScript* s = objects[i];
      if (!s) continue;
      IDataBase* db = s->GetDataBase();
      // A command's item list needs a database, so an object without one is tagged directly,
      // before any command runs.
      if (!db) {
        s->SetTag(tag);
        continue;
      }
      if (byDB.find(db) == byDB.end()) order.push_back(db);
      byDB[db].push_back(s);
    }
    for (IDataBase* db : order) {
      InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kSetScriptLabelCmdBoss));
      InterfacePtr<ILabelData> data(cmd.get(), PMIID(ILabelData::kDefaultIID));
      if (!cmd || !data) return kFailure;
      const K2Vector<IScript*>& list = byDB[db];
      UIDList items(db);
      // Built in the same order as `list`, so that item i and object i are the same one.
      for (int32 i = 0; i < list.size(); ++i) items.push_back(list[i]->GetUID());
      cmd->SetItemList(items);
      data->Set(list, tag, PMString(IScriptLabel::kDefaultScriptLabelKey));
      const ErrorCode e = CmdUtils::ProcessCommand(cmd);
      // Stops at the first failure; labels already set in earlier databases are not taken back
      // here.
      if (e != kSuccess) return e;
    }
    return kSuccess;
  }

 private:
  // Mutable because the const QueryScriptManager fills it on first use.
  mutable InterfacePtr<IScriptManager> fManager;
  mutable bool fMaking = false;
};

HostContribution gContribution([](PlugInDefinition& def) {
  def.factories.push_back(ZZMakeFactory<ScriptUtils>(kScriptUtilsImpl, "ScriptUtils"));
});

}  // namespace
