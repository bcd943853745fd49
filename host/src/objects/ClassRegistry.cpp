#include "ClassRegistry.h"

#include <cstdio>
#include <unordered_set>

namespace {

std::string Hex(uint32 v) {
  char buf[16];
  // A 32-bit value needs at most 11 characters here: the prefix, eight digits and the terminator.
  std::snprintf(buf, sizeof buf, "0x%X", unsigned(v));
  return buf;
}

std::string DefName(const PlugInDefinition& def) {
  return std::string(def.name ? def.name : "?") + " (" + Hex(def.pluginID.Get()) + ")";
}

// Class chains deeper than this are taken as a parent cycle.
constexpr int kMaxClassDepth = 64;

}  // namespace

ClassRegistry& ClassRegistry::Get() {
  // Never destroyed: a host left running is torn down at exit, possibly after
  // the destructors of statics made later than its start.
  static ClassRegistry& registry = *new ClassRegistry;
  return registry;
}

bool ClassRegistry::Register(const PlugInDefinition& def, std::string* error) {
  auto fail = [&](const std::string& msg) {
    if (error) *error = "plug-in " + DefName(def) + ": " + msg;
    return false;
  };
  // Check everything first, so that a refused definition leaves no trace.
  std::unordered_set<ImplementationID> impls;
  for (const ImplementationFactory& f : def.factories) {
    if (!f.id.IsValid()) return fail("a factory has implementation ID 0");
    if (!f.create || !f.destroy || f.size == 0)
      return fail("factory " + Hex(f.id.Get()) + " lacks create, destroy or size");
    if (!impls.insert(f.id).second) return fail("implementation ID " + Hex(f.id.Get()) + " is listed twice");
    auto it = fFactories.find(f.id);
    if (it != fFactories.end())
      return fail("duplicate implementation ID " + Hex(f.id.Get()) + " (" + (f.name ? f.name : "?") +
                  "): already registered by " + Hex(it->second->owner.Get()) + " as " +
                  (it->second->factory.name ? it->second->factory.name : "?"));
  }
  std::unordered_set<ClassID> classes;
  for (const BossDefinition& b : def.bosses) {
    if (!b.classID.IsValid()) return fail("a boss has class ID 0");
    if (!classes.insert(b.classID).second) return fail("class ID " + Hex(b.classID.Get()) + " is defined twice");
    if (fClasses.count(b.classID))
      return fail("duplicate class ID " + Hex(b.classID.Get()) + " (" + (b.name ? b.name : "?") + ")");
  }

  for (const ImplementationFactory& f : def.factories)
    fFactories.emplace(f.id, std::make_unique<FactoryEntry>(FactoryEntry{f, def.pluginID}));
  for (const BossDefinition& b : def.bosses)
    fClasses.emplace(b.classID, ClassEntry{b.name ? b.name : "", b.parent, b.interfaces, def.pluginID});
  for (const AddInDefinition& a : def.addIns) fAddIns.push_back(AddInEntry{a.classID, a.interfaces, def.pluginID});
  fResolved.clear();
  return true;
}

void ClassRegistry::Unregister(PluginID plugin) {
  // erase answers the next iterator, so the loop advances by itself after a removal.
  for (auto it = fFactories.begin(); it != fFactories.end();)
    it = it->second->owner == plugin ? fFactories.erase(it) : std::next(it);
  for (auto it = fClasses.begin(); it != fClasses.end();)
    it = it->second.owner == plugin ? fClasses.erase(it) : std::next(it);
  std::erase_if(fAddIns, [&](const AddInEntry& a) { return a.owner == plugin; });
  fResolved.clear();
}

void ClassRegistry::Clear() {
  fFactories.clear();
  fClasses.clear();
  fAddIns.clear();
  fResolved.clear();
}

const ImplementationFactory* ClassRegistry::FindFactory(ImplementationID impl) const {
  auto it = fFactories.find(impl);
  return it == fFactories.end() ? nil : &it->second->factory;
}

PluginID ClassRegistry::GetFactoryOwner(ImplementationID impl) const {
  auto it = fFactories.find(impl);
  return it == fFactories.end() ? PluginID() : it->second->owner;
}

bool ClassRegistry::IsClassKnown(ClassID cls) const { return fClasses.count(cls) != 0; }

// An unknown class is answered with its ID in hex, so the result can still go into a message.
std::string ClassRegistry::GetClassName(ClassID cls) const {
  auto it = fClasses.find(cls);
  return it == fClasses.end() ? Hex(cls.Get()) : it->second.name;
}

ImplementationID ClassRegistry::FindBinding(ClassID cls, PMIID iid) const {
  const Bindings* b = Resolve(cls, 0);
  if (!b) return kInvalidImpl;
  auto it = b->find(iid);
  return it == b->end() ? kInvalidImpl : it->second;
}

const std::unordered_map<PMIID, ImplementationID>* ClassRegistry::GetBindings(ClassID cls) const {
  return Resolve(cls, 0);
}

const ClassRegistry::Bindings* ClassRegistry::Resolve(ClassID cls, int depth) const {
  auto done = fResolved.find(cls);
  if (done != fResolved.end()) return done->second.get();
  auto it = fClasses.find(cls);
  // Depth counts the steps up from the class asked for. Two classes naming each other as parent
  // recurse until depth 65, which answers nil, and the calls then unwind.
  if (it == fClasses.end() || depth > kMaxClassDepth) return nil;
  auto bindings = std::make_unique<Bindings>();
  if (it->second.parent.IsValid() && it->second.parent != cls) {
    // The parent's table is copied, so the bindings added below do not alter the parent's cached
    // one. An unknown parent contributes nothing, and the class still gets its own bindings.
    if (const Bindings* parent = Resolve(it->second.parent, depth + 1)) *bindings = *parent;
  }
  // Order decides here: if the parent binds an IID to implementation 5, the class to 6 and an
  // add-in to 7, the result is 7. Of two add-ins for the same IID, the one registered last wins.
  for (const InterfaceBinding& b : it->second.own) (*bindings)[b.iid] = b.impl;
  for (const AddInEntry& a : fAddIns)
    if (a.cls == cls)
      for (const InterfaceBinding& b : a.interfaces) (*bindings)[b.iid] = b.impl;
  // Taken before the move, which empties bindings; the table itself keeps its address and now
  // belongs to fResolved.
  const Bindings* result = bindings.get();
  fResolved[cls] = std::move(bindings);
  return result;
}
