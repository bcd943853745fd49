// The scripting collection objects: IScriptCollection keeps kind and owner,
// CollectionScript is their IScript (no label; the type is the kind; the
// parent is the owner, or the application for app.documents).
#include "CPMUnknown.h"
#include "IApplication.h"
#include "IDataBase.h"
#include "IDocumentList.h"
#include "IScript.h"
#include "IScriptCollection.h"
#include "ISession.h"
#include "InterfacePtr.h"
#include "ScriptingIDs.h"
#include "objects/HostContribution.h"

namespace {

// Returns db if the application's document list still holds it, else nil. Here db is merely
// compared with nil and handed to FindDoc, so callers can ask before they use a database that may
// have been closed. Without a session, application or document list the answer is nil too.
IDataBase* LiveDocumentDataBase(IDataBase* db) {
  ISession* session = GetExecutionContextSession();
  InterfacePtr<IApplication> app(session ? session->QueryApplication() : nil);
  InterfacePtr<IDocumentList> list(app ? app->QueryDocumentList() : nil);
  return db && list && list->FindDoc(db) >= 0 ? db : nil;
}

// Plain state set through Set and not saved: it is registered without the persistent flag.
class ScriptCollectionData : public CPMUnknown<IScriptCollection> {
 public:
  explicit ScriptCollectionData(IPMUnknown* boss) : CPMUnknown<IScriptCollection>(boss) {}
  void Set(ScriptID kind, const UIDRef& owner) override {
    fKind = kind;
    fOwner = owner;
  }
  ScriptID GetKind() const override { return fKind; }
  UIDRef GetOwner() const override { return fOwner; }
  // Looks the owner up again on each call, since the document may close while a script still holds
  // the collection.
  IDataBase* GetLiveDataBase() const override { return LiveDocumentDataBase(fOwner.GetDataBase()); }

 private:
  ScriptID fKind = 0;
  UIDRef fOwner;
};

// Keeps no state of its own; kind and owner are read from the IScriptCollection on the same boss.
class CollectionScript : public CPMUnknown<IScript> {
 public:
  explicit CollectionScript(IPMUnknown* boss) : CPMUnknown<IScript>(boss) {}
  PMString GetTag() const override { return PMString(); }
  void SetTag(const PMString&) override {}
  ScriptID GetObjectType() const override {
    InterfacePtr<IScriptCollection> data(this, IID_ISCRIPTCOLLECTION);
    // A collection whose Set has not run yet reports 0, the initial kind; the any-object type is
    // for a boss without the data interface.
    return data ? data->GetKind() : kAnyObjectScriptType;
  }
  // The parent is chosen in three steps: a live owner gives the owner's IScript, an owner whose
  // database is no longer listed gives nil, and an owner without a database gives the application.
  IScript* QueryParent() const override {
    InterfacePtr<IScriptCollection> data(this, IID_ISCRIPTCOLLECTION);
    if (!data) return nil;
    if (IDataBase* db = data->GetLiveDataBase())
      return static_cast<IScript*>(db->Instantiate(data->GetOwner().GetUID(), IID_ISCRIPT));
    // This must come before the application fallback, or a collection of a closed document would
    // claim the application as its parent.
    if (data->GetOwner().GetDataBase()) return nil;  // the document is gone
    ISession* session = GetExecutionContextSession();
    InterfacePtr<IApplication> app(session ? session->QueryApplication() : nil);
    return app ? static_cast<IScript*>(app->QueryInterface(IID_ISCRIPT)) : nil;
  }
};

HostContribution gContribution([](PlugInDefinition& def) {
  def.factories.push_back(ZZMakeFactory<ScriptCollectionData>(kScriptCollectionImpl, "ScriptCollectionData"));
  def.factories.push_back(ZZMakeFactory<CollectionScript>(kCollectionScriptImpl, "CollectionScript"));
  // Both interfaces sit on one boss, which is what lets CollectionScript query its data from
  // itself.
  def.bosses.push_back(
      BossDefinition{kScriptCollectionBoss,
                     "kScriptCollectionBoss",
                     kInvalidClass,
                     {{IID_ISCRIPTCOLLECTION, kScriptCollectionImpl}, {IID_ISCRIPT, kCollectionScriptImpl}}});
});

}  // namespace
