#include "ZendrelScriptingResources.h"

#include "LayoutIDs.h"
#include "ScriptingIDs.h"
#include "ZendrelID.h"

std::vector<ScriptDeclarationSet> ZendrelScriptingResources::ScriptDeclarations() {
  using T = ScriptValueType;
  const ClassID provider = kZendrelScriptProviderBoss;
  const ScriptID item = kPageItemObjectScriptType;  // rectangles, ovals, text frames and groups derive from it
  const ScriptID plugin = kZendrelScriptedPluginObjectType;
  const ScriptID doc = kDocumentObjectScriptType;
  const ScriptID app = kApplicationObjectScriptType;
  // The properties answer on any object with a record and read empty values
  // elsewhere, so they are declared on every object a script may ask.
  const std::vector<ScriptID> targets = {item, plugin, doc, app};

  ScriptDeclarationSet set;
  // Scripted plug-ins live in their document.
  set.objectTypes.push_back(ScriptObjectTypeDeclaration{plugin, "ScriptedPlugin", {}, {doc}});

  struct Property {
    const char* name;
    ScriptID id;
    T type;
    bool16 readOnly;
  };
  const Property properties[] = {
      {"eventFilter", kZendrelEventFilterPropertyScriptID, T::kString, kFalse},
      {"javaScript", kZendrelJavaScriptPropertyScriptID, T::kString, kFalse},
      {"subjectScriptTagExpression", kZendrelSubjectScriptTagExpressionPropertyScriptID, T::kString, kFalse},
      {"componentID", kZendrelComponentIDPropertyScriptID, T::kString, kFalse},
      {"displayErrorDialogs", kZendrelDisplayErrorDialogsPropertyScriptID, T::kBoolean, kFalse},
      {"useDebugger", kZendrelUseDebuggerPropertyScriptID, T::kBoolean, kFalse},
      {"dataStore", kZendrelDataStorePropertyScriptID, T::kAny, kFalse},
      {"tempDataStore", kZendrelTempDataStorePropertyScriptID, T::kAny, kFalse},
      {"contextMenu", kZendrelContextMenuPropertyScriptID, T::kAny, kFalse},
      {"eventCode", kZendrelEventCodePropertyScriptID, T::kString, kTrue},
      {"eventData", kZendrelEventDataPropertyScriptID, T::kAny, kTrue},
      {"eventSource", kZendrelEventSourcePropertyScriptID, T::kAny, kTrue},
      {"observers", kZendrelObserversPropertyScriptID, T::kObjectList, kTrue},
      {"subjects", kZendrelSubjectsPropertyScriptID, T::kObjectList, kTrue},
      // Declared so that scripts written for the desktop get the plug-in's
      // failure instead of an unknown property; they never answer.
      {"mouseXPos", kZendrelMouseXPosPropertyScriptID, T::kAny, kFalse},
      {"mouseYPos", kZendrelMouseYPosPropertyScriptID, T::kAny, kFalse},
      {"modifierKeys", kZendrelModifierKeysPropertyScriptID, T::kAny, kFalse},
  };
  for (const Property& p : properties)
    set.properties.push_back(ScriptPropertyDeclaration{p.name, p.id, p.type, p.readOnly, provider, targets});

  // The methods. Parameters are positional in JavaScript: the required ones
  // first, then the optional ones. Methods that fail on a wrong target
  // (rather than being unknown there) are declared on every target.
  using P = ScriptParameterDeclaration;
  const std::vector<ScriptID> items = {item, plugin};
  const std::vector<ScriptID> appAndItems = {item, plugin, app};
  const std::vector<ScriptID> docAndItems = {item, plugin, doc};
  set.methods = {
      {"callExtension",
       kZendrelCallExtensionMethodScriptID,
       {P{"extensionID", kZendrelExtensionIDParamScriptID, T::kInt32, kTrue},
        P{"argument1", kZendrelArgument1ParamScriptID, T::kAny, kFalse},
        P{"argument2", kZendrelArgument2ParamScriptID, T::kAny, kFalse},
        P{"argument3", kZendrelArgument3ParamScriptID, T::kAny, kFalse},
        P{"argument4", kZendrelArgument4ParamScriptID, T::kAny, kFalse},
        P{"argument5", kZendrelArgument5ParamScriptID, T::kAny, kFalse}},
       T::kAny,
       provider,
       targets},
      {"createProgressBar",
       kZendrelCreateProgressBarMethodScriptID,
       {P{"title", kZendrelProgressTitleParamScriptID, T::kString, kTrue},
        P{"start", kZendrelProgressStartParamScriptID, T::kInt32, kFalse},
        P{"end", kZendrelProgressEndParamScriptID, T::kInt32, kFalse},
        P{"progressBarFlag", kZendrelProgressBarFlagParamScriptID, T::kBoolean, kFalse}},
       T::kNone,
       provider,
       targets},
      {"dataStoreGet",
       kZendrelDataStoreGetMethodScriptID,
       {P{"key", kZendrelDataKeyParamScriptID, T::kString, kTrue},
        P{"temporary", kZendrelTemporaryParamScriptID, T::kBoolean, kFalse}},
       T::kAny,
       provider,
       appAndItems},
      {"handleScriptEvent",
       kZendrelHandleScriptEventMethodScriptID,
       {P{"eventCode", kZendrelEventCodeParamScriptID, T::kString, kTrue},
        P{"eventData", kZendrelEventDataParamScriptID, T::kAny, kFalse}},
       T::kInt32,
       provider,
       items},
      {"getLoadedScriptedPlugins",
       kZendrelGetLoadedScriptedPluginsMethodScriptID,
       {P{"scriptTag", kZendrelScriptTagParamScriptID, T::kString, kTrue}},
       T::kObjectList,
       provider,
       targets},
      {"launchWith",
       kZendrelLaunchWithMethodScriptID,
       {P{"filePath", kZendrelFilePathParamScriptID, T::kString, kTrue},
        P{"applicationPath", kZendrelApplicationPathParamScriptID, T::kString, kFalse},
        P{"launchMode", kZendrelLaunchModeParamScriptID, T::kInt32, kFalse}},
       T::kInt32,
       provider,
       targets},
      {"labeledPageItems",
       kZendrelLabeledPageItemsMethodScriptID,
       {P{"scriptTag", kZendrelScriptTagParamScriptID, T::kString, kTrue},
        P{"scope", kZendrelScopeParamScriptID, T::kInt32, kFalse}},
       T::kObjectList,
       provider,
       docAndItems},
      {"registerMenuItem",
       kZendrelRegisterMenuItemMethodScriptID,
       {P{"eventCode", kZendrelEventCodeParamScriptID, T::kString, kTrue},
        P{"menuName", kZendrelMenuNameParamScriptID, T::kString, kTrue}},
       T::kNone,
       provider,
       targets},
      {"dataStoreSet",
       kZendrelDataStoreSetMethodScriptID,
       {P{"key", kZendrelDataKeyParamScriptID, T::kString, kTrue},
        P{"value", kZendrelDataValueParamScriptID, T::kAny, kTrue},
        P{"temporary", kZendrelTemporaryParamScriptID, T::kBoolean, kFalse}},
       T::kNone,
       provider,
       appAndItems},
      {"saveToScriptedPlugin",
       kZendrelSaveToScriptedPluginMethodScriptID,
       {P{"pluginName", kZendrelPluginNameParamScriptID, T::kString, kTrue},
        P{"compress", kZendrelCompressParamScriptID, T::kBoolean, kFalse}},
       T::kNone,
       provider,
       items},
      {"setProgress",
       kZendrelSetProgressMethodScriptID,
       {P{"progress", kZendrelProgressParamScriptID, T::kAny, kTrue}},
       T::kBoolean,
       provider,
       targets},
  };
  return {set};
}
