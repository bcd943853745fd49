/*
 * Supplies default answers for script requests and the loops that spread one request over several
 * targets or properties. The list forms call the single form for each item in order and stop at
 * the first error.
 */
#include "CScriptProvider.h"

#include "IScript.h"
#include "IScriptEventData.h"
#include "InterfacePtr.h"

ErrorCode CScriptProvider::HandleEvent(ScriptID, IScriptEventData*, IScript*) { return kScriptNotHandledError; }

ErrorCode CScriptProvider::HandleEvent(ScriptID methodID, IScriptEventData* data, const ScriptTargetList& targets) {
  // Targets before a failing one stay handled: if the second of three fails, the first is done and
  // the third is not asked. An empty list is a success.
  for (int32 i = 0; i < targets.size(); ++i) {
    const ErrorCode e = HandleEvent(methodID, data, targets[i]);
    if (e != kSuccess) return e;
  }
  return kSuccess;
}

ErrorCode CScriptProvider::AccessProperty(ScriptID, IScriptEventData*, IScript*) { return kScriptNotHandledError; }

ErrorCode CScriptProvider::AccessProperty(ScriptID propertyID, IScriptEventData* data,
                                          const ScriptTargetList& targets) {
  for (int32 i = 0; i < targets.size(); ++i) {
    const ErrorCode e = AccessProperty(propertyID, data, targets[i]);
    if (e != kSuccess) return e;
  }
  return kSuccess;
}

ErrorCode CScriptProvider::AccessProperties(const K2Vector<ScriptID>& propertyIDs, IScriptEventData* data,
                                            IScript* target) {
  // Every property works with the same data object and the same target.
  for (int32 i = 0; i < propertyIDs.size(); ++i) {
    const ErrorCode e = AccessProperty(propertyIDs[i], data, target);
    if (e != kSuccess) return e;
  }
  return kSuccess;
}

ErrorCode CScriptProvider::PreProcess(ScriptID, IScriptEventData*, IScript*) { return kSuccess; }

ErrorCode CScriptProvider::PostProcess(ScriptID, IScriptEventData*, IScript*) { return kSuccess; }

ErrorCode CScriptProvider::AccessParent(IScriptEventData* data, IScript* target) {
  if (!data || !target) return kFailure;
  // The parent can only be read, so a write is refused before the parent is looked up.
  if (data->IsPropertyPut()) return kReadOnlyPropertyError;
  InterfacePtr<IScript> parent(target->QueryParent());
  // An object without a parent answers an empty value and still succeeds.
  data->ReturnPropertyValue(parent ? ScriptData(parent.get()) : ScriptData());
  return kSuccess;
}

ErrorCode CScriptProvider::GetObject(ScriptID, IScriptEventData*, IScript*) { return kScriptNotHandledError; }
