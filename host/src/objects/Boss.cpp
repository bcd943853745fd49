#include "Boss.h"

#include <algorithm>
#include <cstddef>
#include <new>

#include "CPMUnknown.h"
#include "ClassRegistry.h"

Boss* Boss::Create(ClassID cls, IDataBase* db, UID uid) {
  if (!ClassRegistry::Get().IsClassKnown(cls)) return nil;
  return new Boss(cls, db, uid);
}

Boss* Boss::From(const IPMUnknown* object) {
  if (!object) return nil;
  IPMUnknown* self = object->QueryInterface(PMIID(kBossSelfIID));
  if (!self) return nil;
  // The count goes back to where it was; the caller holds `object`, so the
  // boss stays alive (a database boss stays anyway).
  Boss* boss = static_cast<Boss*>(self);
  --boss->fRefCount;
  return boss;
}

Boss::~Boss() {
  fDying = true;
  // Reverse order of creation: later implementations may lean on earlier ones.
  while (!fSlots.empty()) {
    Slot s = fSlots.back();
    fSlots.pop_back();
    s.factory.destroy(s.impl);
    ObjectPool::Get().Free(s.memory, s.factory.size);
  }
}

IPMUnknown* Boss::QueryInterface(PMIID iid) const {
  if (fDying) return nil;
  if (iid.Get() == kBossSelfIID || iid == PMIID(kDefaultIID)) {
    ++fRefCount;
    return const_cast<Boss*>(this);
  }
  ImplBase* impl = GetImplementationForIID(iid, true);
  if (!impl) return nil;
  ++fRefCount;
  return impl->AsInterface();
}

void Boss::AddRef() const {
  if (!fDying) ++fRefCount;
}

void Boss::Release() const {
  if (fDying) return;
  if (--fRefCount <= 0 && fDB == nil) delete this;
}

void Boss::DestroyFromDataBase() {
  // Still referenced outside the database (a running script, a queued event):
  // the boss leaves the database and lives on, detached, until the last
  // Release; deleting it now would leave those holders with a dangling pointer.
  if (fRefCount > 1) {
    fDB = nil;
    fUID = kInvalidUID;
    --fRefCount;
    return;
  }
  delete this;
}

ImplBase* Boss::GetImplementationForIID(PMIID iid, bool create) const {
  ImplementationID id = ClassRegistry::Get().FindBinding(fClass, iid);
  if (!id.IsValid()) return nil;
  for (const Slot& s : fSlots)
    if (s.id == id) return s.impl;
  return create ? Instantiate(id) : nil;
}

ImplBase* Boss::GetImplementation(ImplementationID impl, bool create) const {
  for (const Slot& s : fSlots)
    if (s.id == impl) return s.impl;
  if (!create || fDying) return nil;
  const auto* bindings = ClassRegistry::Get().GetBindings(fClass);
  if (!bindings) return nil;
  bool bound = std::any_of(bindings->begin(), bindings->end(), [&](const auto& b) { return b.second == impl; });
  return bound ? Instantiate(impl) : nil;
}

ImplBase* Boss::FindImplementationOf(const IPMUnknown* iface) const {
  for (const Slot& s : fSlots)
    if (s.impl->AsInterface() == iface) return s.impl;
  return nil;
}

const ImplementationFactory* Boss::GetFactory(ImplementationID impl) const {
  for (const Slot& s : fSlots)
    if (s.id == impl) return &s.factory;
  return nil;
}

ImplBase* Boss::Instantiate(ImplementationID id) const {
  if (fDying) return nil;
  const ImplementationFactory* f = ClassRegistry::Get().FindFactory(id);
  if (!f) return nil;
  void* memory = ObjectPool::Get().Allocate(f->size);
  ImplBase* impl = nil;
  try {
    impl = f->create(memory, const_cast<Boss*>(this));
  } catch (...) {
    ObjectPool::Get().Free(memory, f->size);
    throw;
  }
  if (!impl) {
    ObjectPool::Get().Free(memory, f->size);
    return nil;
  }
  impl->fImplID = id;
  fSlots.push_back(Slot{id, *f, memory, impl});
  return impl;
}

void Boss::ForEachImplementation(const std::function<void(ImplBase*, const ImplementationFactory&)>& visit) const {
  // Visiting may create more implementations, which may move the slots: walk
  // by index over a stable count and hand out copies.
  const size_t n = fSlots.size();
  for (size_t i = 0; i < n && i < fSlots.size(); ++i) {
    const Slot slot = fSlots[i];
    visit(slot.impl, slot.factory);
  }
}

std::vector<ImplementationID> Boss::GetBoundImplementations() const {
  std::vector<ImplementationID> ids;
  if (const auto* bindings = ClassRegistry::Get().GetBindings(fClass))
    for (const auto& b : *bindings) ids.push_back(b.second);
  std::sort(ids.begin(), ids.end());
  ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
  return ids;
}
