// ZendrelScriptProvider: the plug-in's script provider. The host hands it
// every get and put of the plug-in's properties (AccessProperty) and every
// call of its methods (HandleEvent) on a scripting object: a page item, a
// scripted-plug-in object, a document or the application.
//
// The properties read and change the script record of the target through
// ZendrelHelper, which applies the component access rule and issues the
// undoable item commands: a target the running script may not touch reads
// empty values and drops writes without an error. They report the event the
// target's script is handling through its script handler, and its observers
// and subjects through the document's repository. Statuses: the host's
// generic failure 1 becomes kZendrelFailureErrorCode, differing values
// kZendrelMixedValuesErrorCode, a put on a read-only property the host's
// kReadOnlyPropertyError; the host turns them into script errors.
//
// The provider keeps no state: every answer is computed from the target at
// the moment of the access. Called on the host's thread inside a running
// script; re-entrant (a put runs a command, which may run scripts).
#pragma once

#include "CScriptProvider.h"
#include "ScriptData.h"
#include "UIDList.h"
#include "WideString.h"
#include "ZendrelLinkage.h"

class ZENDREL_LOCAL ZendrelScriptProvider : public CScriptProvider {
 public:
  explicit ZendrelScriptProvider(IPMUnknown* boss);

  using CScriptProvider::AccessProperty;
  using CScriptProvider::HandleEvent;
  ErrorCode HandleEvent(ScriptID methodID, IScriptEventData* request, IScript* target) override;
  ErrorCode AccessProperty(ScriptID propertyID, IScriptEventData* request, IScript* target) override;

  // Typed parameters (and put values) of a request. `out` is `defaultValue`
  // unless a usable value arrived. A missing or unusable optional parameter
  // answers 0 (a value that cannot be taken at all answers the request's
  // code); a required one answers the host's parameter error, whose text
  // names the parameter.
  ErrorCode GetBoolean(int16& out, const ScriptID& id, IScriptEventData* request, int16 required,
                       int16 defaultValue) const;
  ErrorCode GetInt32(int32& out, const ScriptID& id, IScriptEventData* request, int16 required,
                     int32 defaultValue) const;
  ErrorCode GetWideString(WideString& out, const ScriptID& id, IScriptEventData* request, int16 required,
                          const WideString& defaultValue) const;

  // The scripting objects of `uids`, in order, each instantiated in `db` (the
  // list's own database when `db` is nil); UIDs without one are left out.
  static ScriptObjectList ObjectsFromUIDs(const UIDList& uids, IDataBase* db = nil);

 private:
  // The record properties.
  ErrorCode AccessZendrelEventFilterProperty(IScriptEventData* request, IScript* target);
  ErrorCode AccessZendrelJavaScriptProperty(IScriptEventData* request, IScript* target);
  ErrorCode AccessZendrelSubjectScriptTagExpressionProperty(IScriptEventData* request, IScript* target);
  ErrorCode AccessZendrelComponentIDProperty(IScriptEventData* request, IScript* target);
  ErrorCode AccessZendrelDisplayErrorDialogsProperty(IScriptEventData* request, IScript* target);
  ErrorCode AccessZendrelUseDebuggerProperty(IScriptEventData* request, IScript* target);
  ErrorCode AccessZendrelDataStoreProperty(IScriptEventData* request, IScript* target);
  ErrorCode AccessZendrelTempDataStoreProperty(IScriptEventData* request, IScript* target);
  ErrorCode AccessZendrelContextMenuProperty(IScriptEventData* request, IScript* target);
  // The running event, read only.
  ErrorCode AccessZendrelEventCodeProperty(IScriptEventData* request, IScript* target);
  ErrorCode AccessZendrelEventDataProperty(IScriptEventData* request, IScript* target);
  ErrorCode AccessZendrelEventSourceProperty(IScriptEventData* request, IScript* target);
  // Observer relations, read only.
  ErrorCode AccessZendrelObserversProperty(IScriptEventData* request, IScript* target);
  ErrorCode AccessZendrelSubjectsProperty(IScriptEventData* request, IScript* target);
  // Desktop pointer and keyboard state, which this plug-in never answers.
  ErrorCode AccessZendrelMouseXPosProperty(IScriptEventData* request, IScript* target);
  ErrorCode AccessZendrelMouseYPosProperty(IScriptEventData* request, IScript* target);
  ErrorCode AccessZendrelModifierKeysProperty(IScriptEventData* request, IScript* target);

  // The methods (in ZendrelScriptProviderMethods.cpp). Each reads its
  // parameters in declared order and stops at the first that cannot be read.
  ErrorCode CallExtension(IScriptEventData* request, IScript* target);
  ErrorCode CreateProgressBar(IScriptEventData* request, IScript* target);
  ErrorCode DataStoreGet(IScriptEventData* request, IScript* target);
  ErrorCode DataStoreSet(IScriptEventData* request, IScript* target);
  ErrorCode HandleScriptEvent(IScriptEventData* request, IScript* target);
  ErrorCode GetLoadedScriptedPlugins(IScriptEventData* request, IScript* target);
  ErrorCode LabeledPageItems(IScriptEventData* request, IScript* target);
  ErrorCode LaunchWith(IScriptEventData* request, IScript* target);
  ErrorCode RegisterMenuItem(IScriptEventData* request, IScript* target);
  ErrorCode SaveToScriptedPlugin(IScriptEventData* request, IScript* target);
  ErrorCode SetProgress(IScriptEventData* request, IScript* target);

  using StringGetter = void (*)(const UIDList&, WideString&, int16&);
  using StringIssuer = ErrorCode (*)(const UIDList&, const WideString&);
  using FlagGetter = void (*)(const UIDList&, int16&, int16&);
  using FlagIssuer = ErrorCode (*)(const UIDList&, int16);
  ErrorCode AccessStringProperty(ScriptID id, IScriptEventData* request, IScript* target, StringGetter get,
                                 StringIssuer issue);
  ErrorCode AccessFlagProperty(ScriptID id, IScriptEventData* request, IScript* target, FlagGetter get,
                               FlagIssuer issue);
  // The running-event properties: `get` hands the value back from the
  // target's script handler.
  template <class Get>
  ErrorCode AccessEventProperty(IScriptEventData* request, IScript* target, const ScriptData& empty, Get get);

  // The host's report of a missing or unusable parameter.
  ErrorCode ParameterError(const ScriptID& id, IScriptEventData* request) const;
  // The one-element item list of the target.
  static UIDList ItemList(IScript* target);
};
