// A boss: one instance of a class ID. It is the IPMUnknown behind every
// interface of the object. All its interfaces share the boss's one reference
// count. Implementations are created on the first query for an interface they
// serve, in memory the boss allocates (max-aligned, of the size the factory
// gives), and destroyed once, in reverse order of creation, with the boss.
//
// A boss outside any database dies when its count drops to zero. A boss in a
// database lives while the database holds it, whatever its count; the
// database destroys it (DestroyDeletedUID, or when the database goes).
//
// Not thread-safe: the host runs its object model on one thread.
#pragma once

#include <functional>
#include <vector>

#include "IPMUnknown.h"
#include "ObjectPool.h"
#include "PlugInDefinition.h"

class IDataBase;
class ImplBase;

class Boss final : public IPMUnknown {
 public:
  // An interface ID no class binds: every boss answers it with itself, so that
  // the boss is found from any of its interfaces, whichever module made them.
  static constexpr uint32 kBossSelfIID = 0xFFFFFFF1u;

  // Makes a boss of `cls` with a count of one, or nil when the class is unknown.
  // `db`/`uid` place it in a database (the database owns it then).
  static Boss* Create(ClassID cls, IDataBase* db = nil, UID uid = kInvalidUID);

  // The boss behind an interface (or the boss itself), or nil when `object`
  // is not part of a boss. Does not change the count.
  static Boss* From(const IPMUnknown* object);

  IPMUnknown* QueryInterface(PMIID iid) const override;
  void AddRef() const override;
  void Release() const override;

  ClassID GetClassID() const { return fClass; }
  IDataBase* GetDataBase() const { return fDB; }
  UID GetUID() const { return fUID; }
  int32 GetRefCount() const { return fRefCount; }

  // The implementation bound under `iid`, created if `create` and not yet made.
  ImplBase* GetImplementationForIID(PMIID iid, bool create) const;
  // The implementation with `impl` ID if this boss binds it, created if
  // `create` and not yet made; nil otherwise.
  ImplBase* GetImplementation(ImplementationID impl, bool create) const;
  // The implementation behind an interface pointer of this boss, or nil.
  ImplBase* FindImplementationOf(const IPMUnknown* iface) const;
  // The factory of `impl` as it was when the implementation was created; valid
  // until the boss next creates an implementation.
  const ImplementationFactory* GetFactory(ImplementationID impl) const;

  // Visits the implementations created so far, in order of creation.
  void ForEachImplementation(const std::function<void(ImplBase*, const ImplementationFactory&)>& visit) const;
  // Every implementation ID the class binds (instantiated or not), ascending.
  std::vector<ImplementationID> GetBoundImplementations() const;

  // Destroys the boss now, whatever its count. Only for the owning database.
  void DestroyFromDataBase();

  // Bosses and their implementations live in the object pool.
  static void* operator new(size_t size) { return ObjectPool::Get().Allocate(size); }
  static void operator delete(void* block, size_t size) { ObjectPool::Get().Free(block, size); }

 private:
  struct Slot {
    ImplementationID id;
    // A copy: the boss may outlive its class's registration (a reference
    // kept past shutdown), and still destroys its implementations right.
    ImplementationFactory factory;
    void* memory;
    ImplBase* impl;
  };

  Boss(ClassID cls, IDataBase* db, UID uid) : fClass(cls), fDB(db), fUID(uid) {}
  ~Boss() override;
  ImplBase* Instantiate(ImplementationID id) const;

  ClassID fClass;
  IDataBase* fDB;
  UID fUID;
  mutable int32 fRefCount = 1;
  mutable bool fDying = false;
  // In order of creation, in one small block: a boss is made for every page
  // item and every queued event, so its own storage is much of what an object
  // costs. The block may move when an implementation is created; nothing
  // keeps a reference into it across a creation.
  mutable std::vector<Slot, ObjectPoolAllocator<Slot>> fSlots;
};
