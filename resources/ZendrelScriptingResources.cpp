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
  return {set};
}
