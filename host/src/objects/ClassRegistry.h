// The class registry of the running host: every implementation factory (by
// implementation ID) and every boss class (its interface bindings, parent and
// the add-ins other definitions made to it), from the host's own definition
// and from each plug-in's. One process-wide instance; the host fills it at
// start and empties it at shutdown, after every boss is gone.
//
// Registration is all or nothing: a definition with an implementation ID or a
// class ID that is already registered (or twice in itself) is refused whole.
// A class's interfaces are its parent's (recursively), then its own bindings,
// then the add-ins made to it, a later binding of the same IID replacing an
// earlier one. An add-in may name a class that is registered later.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "PlugInDefinition.h"

class ClassRegistry {
 public:
  static ClassRegistry& Get();

  // Registers a definition; false (nothing registered) with `error` set when
  // one of its IDs is taken.
  bool Register(const PlugInDefinition& def, std::string* error);
  // Takes back everything the definition with `plugin` ID registered.
  void Unregister(PluginID plugin);
  void Clear();

  const ImplementationFactory* FindFactory(ImplementationID impl) const;
  bool IsClassKnown(ClassID cls) const;
  std::string GetClassName(ClassID cls) const;
  // The implementation bound under `iid` in `cls`, or kInvalidImpl.
  ImplementationID FindBinding(ClassID cls, PMIID iid) const;
  // Every (IID, implementation) binding of `cls`, after inheritance and add-ins.
  const std::unordered_map<PMIID, ImplementationID>* GetBindings(ClassID cls) const;
  // The plug-in that registered `impl`'s factory (0 for none).
  PluginID GetFactoryOwner(ImplementationID impl) const;

 private:
  struct FactoryEntry {
    ImplementationFactory factory;
    PluginID owner;
  };
  struct ClassEntry {
    std::string name;
    ClassID parent;
    std::vector<InterfaceBinding> own;
    PluginID owner;
  };
  struct AddInEntry {
    ClassID cls;
    std::vector<InterfaceBinding> interfaces;
    PluginID owner;
  };
  using Bindings = std::unordered_map<PMIID, ImplementationID>;

  const Bindings* Resolve(ClassID cls, int depth) const;

  std::unordered_map<ImplementationID, std::unique_ptr<FactoryEntry>> fFactories;
  std::unordered_map<ClassID, ClassEntry> fClasses;
  std::vector<AddInEntry> fAddIns;  // in order of registration
  mutable std::unordered_map<ClassID, std::unique_ptr<Bindings>> fResolved;
};
