// The marking calls of implementations: Dirty (after a change) and PreDirty
// (before one) go to the session's dirty sink, which the undo machinery
// installs, and mark the object's database modified.
#include "CPMUnknown.h"

#include "DirtyTracker.h"
#include "Boss.h"
#include "database/DataBase.h"

namespace {

enum class Moment { kBefore, kAfter };

void Mark(ImplBase* impl, bool16 marksDirty, Moment moment) {
  Boss* boss = Boss::From(impl->GetOwner());
  IDataBase* db = boss ? boss->GetDataBase() : nil;
  UID uid = boss ? boss->GetUID() : kInvalidUID;
  DataBase* hostDB = DataBase::From(db);
  // Implementations reading their saved data while a file opens are not changing.
  if (hostDB && hostDB->IsLoading()) return;
  if (IDirtySink* sink = DirtyTracker::GetSink()) {
    if (moment == Moment::kBefore)
      sink->WillChange(db, uid, impl);
    else
      sink->DidChange(db, uid, impl);
  }
  if (hostDB) hostDB->ReportDirty(uid, impl->GetImplementationID());
  if (db && marksDirty) db->SetModified(kTrue);
}

// The implementations a free-form call means: the one behind `object`, else
// the one named by `prop`, else every persistent one created so far.
template <class Fn>
void ForTargets(IPMUnknown* object, ImplementationID prop, Fn&& fn) {
  Boss* boss = Boss::From(object);
  if (!boss) return;
  if (ImplBase* impl = boss->FindImplementationOf(object)) {
    fn(impl);
    return;
  }
  if (prop.IsValid()) {
    if (ImplBase* impl = boss->GetImplementation(prop, false)) fn(impl);
    return;
  }
  std::vector<ImplBase*> targets;
  boss->ForEachImplementation([&](ImplBase* impl, const ImplementationFactory& f) {
    if (f.kind == ImplementationFactory::kPersistent) targets.push_back(impl);
  });
  for (ImplBase* impl : targets) fn(impl);
}

}  // namespace

void ImplBase::Dirty(ImplementationID /*prop*/, bool16 marksDirty) { Mark(this, marksDirty, Moment::kAfter); }

void ImplBase::PreDirty(ImplementationID /*prop*/, bool16 marksDirty) { Mark(this, marksDirty, Moment::kBefore); }

void Dirty(IPMUnknown* object, ImplementationID prop, bool16 marksDirty) {
  ForTargets(object, prop, [&](ImplBase* impl) { impl->Dirty(prop, marksDirty); });
}

void PreDirty(IPMUnknown* object, ImplementationID prop, bool16 marksDirty) {
  ForTargets(object, prop, [&](ImplBase* impl) { impl->PreDirty(prop, marksDirty); });
}
