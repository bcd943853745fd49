// CScriptProvider: the implementation base of script providers. A provider
// derives from it, overrides HandleEvent and AccessProperty (single-target
// forms) for its own IDs and passes every other ID to the base, which answers
// kScriptNotHandledError. The list forms call the single forms per target and
// stop at the first failure; AccessProperties calls AccessProperty per ID;
// the hooks do nothing; AccessParent hands back IScript::QueryParent.
#pragma once

#include "CPMUnknown.h"
#include "IScriptProvider.h"

class CScriptProvider : public CPMUnknown<IScriptProvider> {
 public:
  explicit CScriptProvider(IPMUnknown* boss) : CPMUnknown<IScriptProvider>(boss) {}

  ErrorCode HandleEvent(ScriptID methodID, IScriptEventData* data, IScript* target) override;
  ErrorCode HandleEvent(ScriptID methodID, IScriptEventData* data, const ScriptTargetList& targets) override;
  ErrorCode AccessProperty(ScriptID propertyID, IScriptEventData* data, IScript* target) override;
  ErrorCode AccessProperty(ScriptID propertyID, IScriptEventData* data, const ScriptTargetList& targets) override;
  ErrorCode AccessProperties(const K2Vector<ScriptID>& propertyIDs, IScriptEventData* data, IScript* target) override;
  ErrorCode PreProcess(ScriptID id, IScriptEventData* data, IScript* target) override;
  ErrorCode PostProcess(ScriptID id, IScriptEventData* data, IScript* target) override;
  ErrorCode AccessParent(IScriptEventData* data, IScript* target) override;
  ErrorCode GetObject(ScriptID objectType, IScriptEventData* data, IScript* parent) override;
};
