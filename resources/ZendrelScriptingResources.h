// ZendrelScriptingResources: what the plug-in declares to the host's
// scripting object model: the script IDs of its properties with their names,
// value types and the object types that carry them (page items,
// scripted-plug-in objects, documents and the application), all served by
// the plug-in's script provider boss, and the scripted-plug-in object type.
// The script IDs are stored in no file but are known to every script that
// uses the plug-in: they never change.
#pragma once

#include <vector>

#include "PlugInDefinition.h"
#include "ZendrelLinkage.h"

// Properties of the script record, of the running event and of the
// observer relations, in the order they are declared.
constexpr ScriptID kZendrelEventFilterPropertyScriptID = ZZ_FOURCC("ZDef");
constexpr ScriptID kZendrelJavaScriptPropertyScriptID = ZZ_FOURCC("ZDjs");
constexpr ScriptID kZendrelSubjectScriptTagExpressionPropertyScriptID = ZZ_FOURCC("ZDsf");
constexpr ScriptID kZendrelComponentIDPropertyScriptID = ZZ_FOURCC("ZDci");
constexpr ScriptID kZendrelDisplayErrorDialogsPropertyScriptID = ZZ_FOURCC("ZDdd");
constexpr ScriptID kZendrelUseDebuggerPropertyScriptID = ZZ_FOURCC("ZDud");
constexpr ScriptID kZendrelDataStorePropertyScriptID = ZZ_FOURCC("ZDds");
constexpr ScriptID kZendrelTempDataStorePropertyScriptID = ZZ_FOURCC("ZDts");
constexpr ScriptID kZendrelContextMenuPropertyScriptID = ZZ_FOURCC("ZDcm");
constexpr ScriptID kZendrelEventCodePropertyScriptID = ZZ_FOURCC("ZDec");
constexpr ScriptID kZendrelEventDataPropertyScriptID = ZZ_FOURCC("ZDed");
constexpr ScriptID kZendrelEventSourcePropertyScriptID = ZZ_FOURCC("ZDes");
constexpr ScriptID kZendrelObserversPropertyScriptID = ZZ_FOURCC("ZDob");
constexpr ScriptID kZendrelSubjectsPropertyScriptID = ZZ_FOURCC("ZDsu");
constexpr ScriptID kZendrelMouseXPosPropertyScriptID = ZZ_FOURCC("ZDmx");
constexpr ScriptID kZendrelMouseYPosPropertyScriptID = ZZ_FOURCC("ZDmy");
constexpr ScriptID kZendrelModifierKeysPropertyScriptID = ZZ_FOURCC("ZDmk");

class ZENDREL_LOCAL ZendrelScriptingResources {
 public:
  // The declarations handed to the host with the plug-in's definition.
  static std::vector<ScriptDeclarationSet> ScriptDeclarations();
};
