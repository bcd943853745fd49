// ScriptDeclarationRegistry: every scripting declaration of the host's own
// definition and of each registered plug-in, merged and indexed by object
// type and name / ID. It rebuilds itself when the set of registered
// definitions changes (checked at each lookup, cheaply), so plug-ins
// registered at any time are seen. Entries stay valid until the next rebuild,
// i.e. for the duration of one dispatch. Used on the host's thread.
//
// Lookup order for an object type: the type itself, its base types (breadth
// first, as declared), then the "any object" declarations. Within one type a
// later definition's declaration of the same name replaces an earlier one.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "PlugInDefinition.h"

struct PlugInDefinition;

class ScriptDeclarationRegistry {
 public:
  struct Property {
    std::string name;
    ScriptID id;
    ScriptValueType type;
    bool readOnly;
    ClassID provider;
    PluginID owner;
  };
  struct Parameter {
    std::string name;
    ScriptID id;
    ScriptValueType type;
    bool required;
  };
  struct Method {
    std::string name;
    ScriptID id;
    std::vector<Parameter> parameters;
    ScriptValueType resultType;
    ClassID provider;
    PluginID owner;
  };

  static ScriptDeclarationRegistry& Get();

  // Called by the host area when its definition is filled: the host's own
  // declarations come from there.
  static void SetHostDefinition(const PlugInDefinition* def);

  const Property* FindProperty(ScriptID objectType, const std::string& name);
  const Method* FindMethod(ScriptID objectType, const std::string& name);
  const Property* FindPropertyByID(ScriptID objectType, ScriptID id);
  const Method* FindMethodByID(ScriptID objectType, ScriptID id);
  // Any declaration of a property with this ID / name (for records).
  const Property* FindAnyPropertyByID(ScriptID id);
  const Property* FindAnyPropertyByName(const std::string& name);
  // The declared name of an object type, or its four characters.
  std::string TypeName(ScriptID type);
  // The type, its base types and kAnyObjectScriptType, in lookup order.
  std::vector<ScriptID> TypeChain(ScriptID type);

 private:
  struct TypeEntry {
    std::string name;
    std::vector<ScriptID> bases;
    std::map<std::string, Property> properties;
    std::map<std::string, Method> methods;
  };

  void Refresh();
  void Rebuild(const std::vector<const PlugInDefinition*>& defs);
  void Add(const PlugInDefinition& def);

  std::vector<const PlugInDefinition*> fBuiltFrom;
  std::vector<size_t> fBuiltSizes;
  std::map<ScriptID, TypeEntry> fTypes;
  std::map<ScriptID, std::vector<ScriptID>> fChains;
};

// Four characters of a script ID ("ZDef"), non-printing ones as '?'.
std::string ScriptIDToString(ScriptID id);
