// IScriptProvider: serves script properties and methods on the objects whose
// types declare them (ScriptingDeclarations.h). The host creates one provider
// boss per declared provider class, once, and routes every access to one of
// the provider's script IDs here: methods to HandleEvent, property gets and
// puts to AccessProperty, each around PreProcess and PostProcess. An ID the
// provider does not serve answers kScriptNotHandledError (what CScriptProvider
// does), so that the host can report it. Called on the host's thread, inside
// a running script; providers may run scripts themselves (nested runs).
#pragma once

#include "IPMUnknown.h"
#include "K2Vector.h"
#include "ScriptingIDs.h"

class IScript;
class IScriptEventData;

using ScriptTargetList = K2Vector<IScript*>;

class IScriptProvider : public IPMUnknown {
 public:
  enum { kDefaultIID = 0x1C00 };

  // A method call on `target`.
  virtual ErrorCode HandleEvent(ScriptID methodID, IScriptEventData* data, IScript* target) = 0;
  // A method call on several targets at once.
  virtual ErrorCode HandleEvent(ScriptID methodID, IScriptEventData* data, const ScriptTargetList& targets) = 0;
  // A property get or put on `target`.
  virtual ErrorCode AccessProperty(ScriptID propertyID, IScriptEventData* data, IScript* target) = 0;
  virtual ErrorCode AccessProperty(ScriptID propertyID, IScriptEventData* data, const ScriptTargetList& targets) = 0;
  // Several properties of one target (each through AccessProperty).
  virtual ErrorCode AccessProperties(const K2Vector<ScriptID>& propertyIDs, IScriptEventData* data,
                                     IScript* target) = 0;
  // Around every access of this provider; a non-zero PreProcess stops it.
  virtual ErrorCode PreProcess(ScriptID id, IScriptEventData* data, IScript* target) = 0;
  virtual ErrorCode PostProcess(ScriptID id, IScriptEventData* data, IScript* target) = 0;
  // The target's parent, handed back as the property value.
  virtual ErrorCode AccessParent(IScriptEventData* data, IScript* target) = 0;
  // An element of type `objectType` of `parent`, chosen by the request's
  // values, handed back as the result.
  virtual ErrorCode GetObject(ScriptID objectType, IScriptEventData* data, IScript* parent) = 0;
};
