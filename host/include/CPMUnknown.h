// Implementation bases. Every implementation of an interface on a boss derives
// from CPMUnknown<Interface>: it receives its owner boss at construction and
// forwards QueryInterface, AddRef and Release to it, so all interfaces of a
// boss share one reference count. The host creates implementations on first
// query through the factory registered under their implementation ID and
// destroys them with the boss.
#pragma once

#include "IPMUnknown.h"

class IPMStream;

// What the host knows of every implementation, whatever interface it serves.
class ImplBase {
 public:
  explicit ImplBase(IPMUnknown* boss) : fOwner(boss) {}
  virtual ~ImplBase() = default;
  ImplBase(const ImplBase&) = delete;
  ImplBase& operator=(const ImplBase&) = delete;

  // The interface this implementation serves, as the boss hands it out.
  virtual IPMUnknown* AsInterface() = 0;

  // The boss that owns this implementation.
  IPMUnknown* GetOwner() const { return fOwner; }
  ImplementationID GetImplementationID() const { return fImplID; }

  // Persistent implementations override ReadWrite: one routine reads and
  // writes, as the stream's direction says. Snapshot implementations override
  // SnapshotReadWrite, which undo uses to save and restore their state.
  virtual void ReadWrite(IPMStream* /*s*/, ImplementationID /*prop*/) {}
  virtual void SnapshotReadWrite(IPMStream* /*s*/, ImplementationID /*prop*/) {}

  // The object changed (older host): save it with its database and mark the
  // database modified.
  void Dirty(ImplementationID prop = kInvalidImpl, bool16 marksDirty = kTrue);
  // The object is about to change (newer host): the host takes its
  // before-image for undo now, then marks the database modified.
  void PreDirty(ImplementationID prop = kInvalidImpl, bool16 marksDirty = kTrue);

 private:
  friend class Boss;
  IPMUnknown* fOwner;
  ImplementationID fImplID = kInvalidImpl;
};

template <class T>
class CPMUnknown : public T, public ImplBase {
 public:
  // The interface this implementation serves (SelectionExt finds it by it).
  using InterfaceType = T;

  explicit CPMUnknown(IPMUnknown* boss) : ImplBase(boss) {}

  IPMUnknown* QueryInterface(PMIID iid) const override { return GetOwner()->QueryInterface(iid); }
  void AddRef() const override { GetOwner()->AddRef(); }
  void Release() const override { GetOwner()->Release(); }
  IPMUnknown* AsInterface() override { return static_cast<T*>(this); }
};

// Free forms of the marking calls, for code that holds only an interface.
void Dirty(IPMUnknown* object, ImplementationID prop = kInvalidImpl, bool16 marksDirty = kTrue);
void PreDirty(IPMUnknown* object, ImplementationID prop = kInvalidImpl, bool16 marksDirty = kTrue);
