// Scripting declarations: what a plug-in (or the host) tells the scripting
// object model about its scriptable objects, properties and methods. A
// definition carries any number of ScriptDeclarationSets (PlugInDefinition::
// scripting); the host merges them into one registry when the definition is
// registered. Names are the JavaScript names; IDs are four-character codes.
//
// A property or method is attached to object types by script ID; a
// declaration on kAnyObjectScriptType is on every scriptable object. An object
// type carries the declarations of its base types too (a rectangle is a page
// item). The provider boss is created once, when first needed, and asked for
// IScriptProvider.
#pragma once

#include <vector>

#include "ZZTypes.h"

// The value kind a property holds or a parameter takes. Informational for
// kAny; the others tell the bridge how to present a value when it is ambiguous
// (a number for a kReal parameter stays a real).
enum class ScriptValueType : int32 {
  kAny = 0,
  kBoolean,
  kString,
  kInt32,
  kReal,
  kObject,
  kObjectList,
  kList,
  kRecord,
  kDate,
  kFile,
  kEnumeration,
  kUnit,
  kNone,  // a method without a result
};

struct ScriptObjectTypeDeclaration {
  ScriptID type;
  const char* name;                 // the class name scripts see ("Rectangle")
  std::vector<ScriptID> baseTypes;  // types whose declarations it also carries
  std::vector<ScriptID> parents;    // the types that contain it in the hierarchy
};

struct ScriptParameterDeclaration {
  const char* name;
  ScriptID id;
  ScriptValueType type;
  bool16 required;
};

struct ScriptPropertyDeclaration {
  const char* name;
  ScriptID id;
  ScriptValueType type;
  bool16 readOnly;
  ClassID provider;
  std::vector<ScriptID> objectTypes;  // kAnyObjectScriptType: every object
};

struct ScriptMethodDeclaration {
  const char* name;
  ScriptID id;
  std::vector<ScriptParameterDeclaration> parameters;  // in declared (positional) order
  ScriptValueType resultType;
  ClassID provider;
  std::vector<ScriptID> objectTypes;  // kAnyObjectScriptType: every object
};

struct ScriptDeclarationSet {
  std::vector<ScriptObjectTypeDeclaration> objectTypes;
  std::vector<ScriptPropertyDeclaration> properties;
  std::vector<ScriptMethodDeclaration> methods;
};
