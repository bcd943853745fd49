// ZendrelScriptingResources: what the plug-in declares to the host's
// scripting object model: the script IDs of its properties with their names,
// value types and the object types that carry them (page items,
// scripted-plug-in objects, documents and the application), all served by
// the plug-in's script provider boss, and the scripted-plug-in object type.
// The script IDs themselves are in ZendrelID.h.
#pragma once

#include <vector>

#include "PlugInDefinition.h"
#include "ZendrelID.h"
#include "ZendrelLinkage.h"

class ZENDREL_LOCAL ZendrelScriptingResources {
 public:
  // The declarations handed to the host with the plug-in's definition.
  static std::vector<ScriptDeclarationSet> ScriptDeclarations();
};
