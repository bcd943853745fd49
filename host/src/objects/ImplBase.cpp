// The marking calls of implementations: Dirty (after a change) and PreDirty
// (before one) go to the session's dirty sink, which the undo machinery
// installs, and mark the object's database modified.
#include "CPMUnknown.h"

#include "Boss.h"
#include "DirtyTracker.h"

namespace {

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

void ImplBase::Dirty(ImplementationID /*prop*/, bool16 marksDirty) { DirtyTracker::DidChange(this, marksDirty); }

void ImplBase::PreDirty(ImplementationID /*prop*/, bool16 marksDirty) { DirtyTracker::WillChange(this, marksDirty); }

void Dirty(IPMUnknown* object, ImplementationID prop, bool16 marksDirty) {
  ForTargets(object, prop, [&](ImplBase* impl) { impl->Dirty(prop, marksDirty); });
}

void PreDirty(IPMUnknown* object, ImplementationID prop, bool16 marksDirty) {
  ForTargets(object, prop, [&](ImplBase* impl) { impl->PreDirty(prop, marksDirty); });
}
