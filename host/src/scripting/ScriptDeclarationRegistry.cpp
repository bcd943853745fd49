/*
 * Answers which properties and methods a script object type has, from the declarations of the host
 * and the loaded plug-ins. The lookups first call Refresh, directly or through TypeChain, which
 * rebuilds the tables when the set of definitions has changed. Searches for a given type then walk
 * its chain, from the type itself through its bases to the any-object type, and stop at the first
 * match. The Find functions return pointers into these tables, which are valid until the next
 * rebuild.
 */
#include "scripting/ScriptDeclarationRegistry.h"

#include <algorithm>
#include <deque>
#include <set>

#include "ScriptingIDs.h"
#include "objects/PlugInManager.h"

namespace {
// Not owned: the definition must outlive its use here, as Refresh reads it at each lookup.
const PlugInDefinition* gHostDefinition = nil;
}  // namespace

// Reads the highest byte first and gives exactly four characters, with '?' for unprintable bytes:
// 0x61620064 becomes "ab?d".
std::string ScriptIDToString(ScriptID id) {
  std::string s(4, '?');
  for (int i = 0; i < 4; ++i) {
    const char c = char((id >> (24 - 8 * i)) & 0xFF);
    if (c >= 0x20 && c < 0x7F) s[size_t(i)] = c;
  }
  return s;
}

ScriptDeclarationRegistry& ScriptDeclarationRegistry::Get() {
  // Never destroyed: a host left running is torn down at exit, possibly after
  // the destructors of statics made later than its start.
  static ScriptDeclarationRegistry& registry = *new ScriptDeclarationRegistry;
  return registry;
}

void ScriptDeclarationRegistry::SetHostDefinition(const PlugInDefinition* def) {
  gHostDefinition = def;
  // Without this, the same pointer with an unchanged number of declaration sets would compare
  // equal in Refresh and keep the old tables.
  Get().fBuiltFrom.clear();  // forces a rebuild
  Get().fBuiltSizes.clear();
}

void ScriptDeclarationRegistry::Refresh() {
  std::vector<const PlugInDefinition*> defs;
  // The host comes first, so a plug-in that declares the same member name for the same type
  // replaces the host's entry.
  if (gHostDefinition) defs.push_back(gHostDefinition);
  for (const PlugInManager::Loaded& l : PlugInManager::Get().GetLoaded())
    if (l.def) defs.push_back(l.def);
  std::vector<size_t> sizes;
  sizes.reserve(defs.size());
  for (const PlugInDefinition* d : defs) sizes.push_back(d->scripting.size());
  // Compares the definitions' addresses and their numbers of declaration sets, not the contents of
  // the sets.
  if (defs == fBuiltFrom && sizes == fBuiltSizes) return;
  Rebuild(defs);
  fBuiltFrom = defs;
  fBuiltSizes = sizes;
}

void ScriptDeclarationRegistry::Rebuild(const std::vector<const PlugInDefinition*>& defs) {
  fTypes.clear();
  // The cached chains were computed from the old base types, so they have to go together with the
  // type table.
  fChains.clear();
  for (const PlugInDefinition* d : defs) Add(*d);
}

void ScriptDeclarationRegistry::Add(const PlugInDefinition& def) {
  for (const ScriptDeclarationSet& set : def.scripting) {
    for (const ScriptObjectTypeDeclaration& t : set.objectTypes) {
      // Several sets may describe one type: their base types are merged, and the last name given
      // wins.
      TypeEntry& e = fTypes[t.type];
      if (t.name) e.name = t.name;
      for (ScriptID b : t.baseTypes)
        if (b != t.type && std::find(e.bases.begin(), e.bases.end(), b) == e.bases.end()) e.bases.push_back(b);
    }
    for (const ScriptPropertyDeclaration& p : set.properties) {
      // Members are stored and found by name, so a declaration without one is skipped.
      if (!p.name || !*p.name) continue;
      Property prop{p.name, p.id, p.type, p.readOnly != 0, p.provider, def.pluginID};
      // The property is copied into each type it lists. A type known only from such a list gets an
      // entry without a name, for which TypeName falls back to the ID.
      for (ScriptID t : p.objectTypes) fTypes[t].properties[prop.name] = prop;
    }
    for (const ScriptMethodDeclaration& m : set.methods) {
      if (!m.name || !*m.name) continue;
      Method method{m.name, m.id, {}, m.resultType, m.provider, def.pluginID};
      // The declared order must be kept, because script arguments are matched to parameters by
      // position.
      for (const ScriptParameterDeclaration& q : m.parameters)
        method.parameters.push_back(Parameter{q.name ? q.name : "", q.id, q.type, q.required != 0});
      for (ScriptID t : m.objectTypes) fTypes[t].methods[method.name] = method;
    }
  }
}

// Walks the bases breadth first: type 1 with bases 2 and 3, where 2 has base 4, gives 1, 2, 3, 4
// and then the any-object type.
std::vector<ScriptID> ScriptDeclarationRegistry::TypeChain(ScriptID type) {
  Refresh();
  auto hit = fChains.find(type);
  if (hit != fChains.end()) return hit->second;
  std::vector<ScriptID> chain;
  std::set<ScriptID> seen;
  std::deque<ScriptID> todo{type};
  while (!todo.empty()) {
    const ScriptID t = todo.front();
    todo.pop_front();
    // The `seen` set ends cycles and drops repeated bases. The any-object type is held back even
    // when declared as a base, so its members are searched last.
    if (t == kAnyObjectScriptType || !seen.insert(t).second) continue;
    chain.push_back(t);
    auto it = fTypes.find(t);
    if (it != fTypes.end())
      for (ScriptID b : it->second.bases) todo.push_back(b);
  }
  chain.push_back(kAnyObjectScriptType);
  fChains[type] = chain;
  return chain;
}

const ScriptDeclarationRegistry::Property* ScriptDeclarationRegistry::FindProperty(ScriptID objectType,
                                                                                   const std::string& name) {
  for (ScriptID t : TypeChain(objectType)) {
    auto it = fTypes.find(t);
    if (it == fTypes.end()) continue;
    auto p = it->second.properties.find(name);
    // The nearest type in the chain wins, so a type's own declaration hides one of the same name
    // in its bases.
    if (p != it->second.properties.end()) return &p->second;
  }
  return nil;
}

const ScriptDeclarationRegistry::Method* ScriptDeclarationRegistry::FindMethod(ScriptID objectType,
                                                                               const std::string& name) {
  for (ScriptID t : TypeChain(objectType)) {
    auto it = fTypes.find(t);
    if (it == fTypes.end()) continue;
    auto m = it->second.methods.find(name);
    if (m != it->second.methods.end()) return &m->second;
  }
  return nil;
}

const ScriptDeclarationRegistry::Property* ScriptDeclarationRegistry::FindPropertyByID(ScriptID objectType,
                                                                                       ScriptID id) {
  for (ScriptID t : TypeChain(objectType)) {
    auto it = fTypes.find(t);
    if (it == fTypes.end()) continue;
    // The tables are keyed by name, so a search by ID scans the members of each type in the chain.
    for (const auto& [name, p] : it->second.properties)
      if (p.id == id) return &p;
  }
  return nil;
}

const ScriptDeclarationRegistry::Method* ScriptDeclarationRegistry::FindMethodByID(ScriptID objectType, ScriptID id) {
  for (ScriptID t : TypeChain(objectType)) {
    auto it = fTypes.find(t);
    if (it == fTypes.end()) continue;
    for (const auto& [name, m] : it->second.methods)
      if (m.id == id) return &m;
  }
  return nil;
}

// For record keys, which come without an object type. If types declare the ID under different
// names, the first one met in table order is returned.
const ScriptDeclarationRegistry::Property* ScriptDeclarationRegistry::FindAnyPropertyByID(ScriptID id) {
  Refresh();
  for (const auto& [type, e] : fTypes)
    for (const auto& [name, p] : e.properties)
      if (p.id == id) return &p;
  return nil;
}

const ScriptDeclarationRegistry::Property* ScriptDeclarationRegistry::FindAnyPropertyByName(const std::string& name) {
  Refresh();
  for (const auto& [type, e] : fTypes) {
    auto p = e.properties.find(name);
    if (p != e.properties.end()) return &p->second;
  }
  return nil;
}

std::string ScriptDeclarationRegistry::TypeName(ScriptID type) {
  Refresh();
  auto it = fTypes.find(type);
  if (it != fTypes.end() && !it->second.name.empty()) return it->second.name;
  return ScriptIDToString(type);
}
