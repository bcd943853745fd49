#include "ZendrelScriptProvider.h"

#include "IDataBase.h"
#include "IScript.h"
#include "IScriptErrorUtils.h"
#include "IScriptEventData.h"
#include "IZendrelData.h"
#include "IZendrelRepository.h"
#include "IZendrelScriptHandler.h"
#include "IZendrelTempData.h"
#include "InterfacePtr.h"
#include "ScriptingIDs.h"
#include "UtilsBoss.h"
#include "ZendrelFactoryList.h"
#include "ZendrelHelper.h"
#include "ZendrelID.h"

// Ties this class to its implementation ID in the plug-in's factory list, which becomes part of
// the definition.
ZENDREL_REGISTER_FACTORY(ZendrelScriptProvider, kZendrelScriptProviderImpl, kPlain);

namespace {

// The host's generic failure becomes the plug-in's own, so that the script
// error carries the plug-in's text; every other code is passed on.
ErrorCode MapStatus(ErrorCode e) { return e == kFailure ? kZendrelFailureErrorCode : e; }

// The text goes through ZendrelHelper, the counterpart of the GetScriptDataWideString call that
// GetWideString uses for incoming values.
ScriptData StringValue(const WideString& text) {
  ScriptData value;
  ZendrelHelper::SetScriptDataWideString(value, text);
  return value;
}

// Any non-zero flag is stored as 1, so a flag of 5 reads back just like a flag of 1.
ScriptData BooleanValue(int16 flag) { return ScriptData(int16(flag != 0 ? 1 : 0), kTrue); }

ScriptData EmptyObjectList() { return ScriptData(ScriptObjectList()); }

// These are two separate tests, not opposites: a request can be neither a read nor a write.
// Handlers that test both therefore end in a failure code for that case.
bool IsGet(IScriptEventData* request) { return request->IsPropertyGet(); }
bool IsPut(IScriptEventData* request) { return request->IsPropertyPut(); }

}  // namespace

ZendrelScriptProvider::ZendrelScriptProvider(IPMUnknown* boss) : CScriptProvider(boss) {}

// ---------------------------------------------------------------------------
// Dispatch

ErrorCode ZendrelScriptProvider::HandleEvent(ScriptID methodID, IScriptEventData* request, IScript* target) {
  if (!request || !target) return MapStatus(CScriptProvider::HandleEvent(methodID, request, target));
  ErrorCode e = kSuccess;
  switch (methodID) {
    case kZendrelCallExtensionMethodScriptID:
      e = CallExtension(request, target);
      break;
    case kZendrelCreateProgressBarMethodScriptID:
      e = CreateProgressBar(request, target);
      break;
    case kZendrelDataStoreGetMethodScriptID:
      e = DataStoreGet(request, target);
      break;
    case kZendrelHandleScriptEventMethodScriptID:
      e = HandleScriptEvent(request, target);
      break;
    case kZendrelGetLoadedScriptedPluginsMethodScriptID:
      e = GetLoadedScriptedPlugins(request, target);
      break;
    case kZendrelLaunchWithMethodScriptID:
      e = LaunchWith(request, target);
      break;
    case kZendrelLabeledPageItemsMethodScriptID:
      e = LabeledPageItems(request, target);
      break;
    case kZendrelRegisterMenuItemMethodScriptID:
      e = RegisterMenuItem(request, target);
      break;
    case kZendrelDataStoreSetMethodScriptID:
      e = DataStoreSet(request, target);
      break;
    case kZendrelSaveToScriptedPluginMethodScriptID:
      e = SaveToScriptedPlugin(request, target);
      break;
    case kZendrelSetProgressMethodScriptID:
      e = SetProgress(request, target);
      break;
    default:
      e = CScriptProvider::HandleEvent(methodID, request, target);
      break;
  }
  return MapStatus(e);
}

ErrorCode ZendrelScriptProvider::AccessProperty(ScriptID propertyID, IScriptEventData* request, IScript* target) {
  // Most handlers use the request and the target without testing them, so a call lacking either
  // must not get past this point. It goes to the base instead.
  if (!request || !target) return MapStatus(CScriptProvider::AccessProperty(propertyID, request, target));
  ErrorCode e = kSuccess;
  switch (propertyID) {
    case kZendrelEventFilterPropertyScriptID:
      e = AccessZendrelEventFilterProperty(request, target);
      break;
    case kZendrelJavaScriptPropertyScriptID:
      e = AccessZendrelJavaScriptProperty(request, target);
      break;
    case kZendrelSubjectScriptTagExpressionPropertyScriptID:
      e = AccessZendrelSubjectScriptTagExpressionProperty(request, target);
      break;
    case kZendrelComponentIDPropertyScriptID:
      e = AccessZendrelComponentIDProperty(request, target);
      break;
    case kZendrelDisplayErrorDialogsPropertyScriptID:
      e = AccessZendrelDisplayErrorDialogsProperty(request, target);
      break;
    case kZendrelUseDebuggerPropertyScriptID:
      e = AccessZendrelUseDebuggerProperty(request, target);
      break;
    case kZendrelDataStorePropertyScriptID:
      e = AccessZendrelDataStoreProperty(request, target);
      break;
    case kZendrelTempDataStorePropertyScriptID:
      e = AccessZendrelTempDataStoreProperty(request, target);
      break;
    case kZendrelContextMenuPropertyScriptID:
      e = AccessZendrelContextMenuProperty(request, target);
      break;
    case kZendrelEventCodePropertyScriptID:
      e = AccessZendrelEventCodeProperty(request, target);
      break;
    case kZendrelEventDataPropertyScriptID:
      e = AccessZendrelEventDataProperty(request, target);
      break;
    case kZendrelEventSourcePropertyScriptID:
      e = AccessZendrelEventSourceProperty(request, target);
      break;
    case kZendrelObserversPropertyScriptID:
      e = AccessZendrelObserversProperty(request, target);
      break;
    case kZendrelSubjectsPropertyScriptID:
      e = AccessZendrelSubjectsProperty(request, target);
      break;
    case kZendrelMouseXPosPropertyScriptID:
      e = AccessZendrelMouseXPosProperty(request, target);
      break;
    case kZendrelMouseYPosPropertyScriptID:
      e = AccessZendrelMouseYPosProperty(request, target);
      break;
    case kZendrelModifierKeysPropertyScriptID:
      e = AccessZendrelModifierKeysProperty(request, target);
      break;
    // IDs that are not listed above belong to the base. A property that is declared in
    // ZendrelScriptingResources but has no case here would end up there too.
    default:
      e = CScriptProvider::AccessProperty(propertyID, request, target);
      break;
  }
  // Handlers may return plain kFailure, as ParameterError does when the error utilities are
  // missing; it becomes kZendrelFailureErrorCode here. Other codes, such as
  // kZendrelMixedValuesErrorCode and kReadOnlyPropertyError, pass through unchanged.
  return MapStatus(e);
}

// ---------------------------------------------------------------------------
// Parameters

ErrorCode ZendrelScriptProvider::ParameterError(const ScriptID& id, IScriptEventData* request) const {
  InterfacePtr<IScriptErrorUtils> errors(UtilsBoss::QueryUtils<IScriptErrorUtils>());
  if (!errors) return kFailure;
  return errors->SetMissingOrInvalidParameterError(request, id);
}

ErrorCode ZendrelScriptProvider::GetBoolean(int16& out, const ScriptID& id, IScriptEventData* request, int16 required,
                                            int16 defaultValue) const {
  out = defaultValue;
  if (!request) return kFailure;
  if (!request->HasValue(id)) return required ? ParameterError(id, request) : kSuccess;
  ScriptData raw;
  const ErrorCode taken = request->GetValue(id, raw);
  if (taken != kSuccess) return required ? ParameterError(id, request) : taken;
  bool16 value = kFalse;
  if (raw.GetBoolean(value) != kSuccess) return required ? ParameterError(id, request) : kSuccess;
  out = value ? 1 : 0;
  return kSuccess;
}

// Follows the same steps as GetBoolean with one difference: the status of the fetch is not looked
// at. For an optional parameter, a value that cannot be fetched therefore ends as the default with
// kSuccess, where GetBoolean would return the fetch's error.
ErrorCode ZendrelScriptProvider::GetInt32(int32& out, const ScriptID& id, IScriptEventData* request, int16 required,
                                          int32 defaultValue) const {
  out = defaultValue;
  if (!request) return kFailure;
  if (!request->HasValue(id)) return required ? ParameterError(id, request) : kSuccess;
  // Whatever was taken is converted: a value that could not be taken stays
  // empty and fails the conversion.
  ScriptData raw;
  (void)request->GetValue(id, raw);
  int32 value = 0;
  if (raw.GetInt32(value) != kSuccess) return required ? ParameterError(id, request) : kSuccess;
  out = value;
  return kSuccess;
}

// Treats absent, unfetchable and unsuitable values as GetBoolean does, with the conversion to text
// left to ZendrelHelper. The caller's string receives the new text just when every step has
// succeeded; otherwise it holds defaultValue.
ErrorCode ZendrelScriptProvider::GetWideString(WideString& out, const ScriptID& id, IScriptEventData* request,
                                               int16 required, const WideString& defaultValue) const {
  out = defaultValue;
  if (!request) return kFailure;
  if (!request->HasValue(id)) return required ? ParameterError(id, request) : kSuccess;
  ScriptData raw;
  const ErrorCode taken = request->GetValue(id, raw);
  if (taken != kSuccess) return required ? ParameterError(id, request) : taken;
  WideString value;
  if (ZendrelHelper::GetScriptDataWideString(raw, value) != kSuccess)
    return required ? ParameterError(id, request) : kSuccess;
  out = value;
  return kSuccess;
}

// ---------------------------------------------------------------------------
// Targets and objects

UIDList ZendrelScriptProvider::ItemList(IScript* target) { return UIDList(target->GetDataBase(), target->GetUID()); }

// Turns UIDs into script objects, keeping their order. A database passed in takes precedence over
// the list's own; if neither exists, the result is empty.
ScriptObjectList ZendrelScriptProvider::ObjectsFromUIDs(const UIDList& uids, IDataBase* db) {
  if (!db) db = uids.GetDataBase();
  ScriptObjectList objects;
  if (!db) return objects;
  for (UID uid : uids) {
    InterfacePtr<IPMUnknown> script(db, uid, IID_ISCRIPT);
    // UIDs that yield no script interface are skipped, so the result can be shorter than the list:
    // three UIDs of which one has no such interface give two objects.
    if (script) objects.push_back(script);
  }
  return objects;
}

// ---------------------------------------------------------------------------
// Record properties

ErrorCode ZendrelScriptProvider::AccessStringProperty(ScriptID id, IScriptEventData* request, IScript* target,
                                                      StringGetter get, StringIssuer issue) {
  // The record test comes before the split into write and read. A write to an object without an
  // accessible record therefore succeeds without issuing a command.
  const UIDList items = ItemList(target);
  if (!ZendrelHelper::HasAccessibleZendrelData(items)) {
    // Another component's object, or none with a record: empty and silent.
    if (IsGet(request)) request->ReturnPropertyValue(StringValue(WideString()));
    return kSuccess;
  }
  if (IsPut(request)) {
    WideString value;
    // The property's own ID doubles as the parameter ID of the new value. It is passed as
    // required, so a missing or non-text value ends in a parameter error before any command is
    // issued, and the empty default is never written.
    const ErrorCode e = GetWideString(value, id, request, 1, WideString());
    if (e != kSuccess) return e;
    return issue(items, value);
  }
  if (IsGet(request)) {
    WideString value;
    int16 mixed = 0;
    get(items, value, mixed);
    // The value is returned even when the getter reports mixed values; the status alone tells the
    // host about the difference.
    request->ReturnPropertyValue(StringValue(value));
    return mixed ? kZendrelMixedValuesErrorCode : kSuccess;
  }
  // Reached just by a request that is neither a read nor a write.
  return kZendrelFailureErrorCode;
}

// The counterpart of AccessStringProperty for flags: the same order of tests and the same
// statuses, with 0 as the answer for an object without an accessible record.
ErrorCode ZendrelScriptProvider::AccessFlagProperty(ScriptID id, IScriptEventData* request, IScript* target,
                                                    FlagGetter get, FlagIssuer issue) {
  const UIDList items = ItemList(target);
  if (!ZendrelHelper::HasAccessibleZendrelData(items)) {
    if (IsGet(request)) request->ReturnPropertyValue(BooleanValue(0));
    return kSuccess;
  }
  if (IsPut(request)) {
    int16 value = 0;
    // Required, as for strings: a script that assigns something that is no boolean gets a
    // parameter error, and the stored flag is not reset to the default 0.
    const ErrorCode e = GetBoolean(value, id, request, 1, 0);
    if (e != kSuccess) return e;
    return issue(items, value);
  }
  if (IsGet(request)) {
    int16 value = 0;
    int16 mixed = 0;
    get(items, value, mixed);
    request->ReturnPropertyValue(BooleanValue(value));
    return mixed ? kZendrelMixedValuesErrorCode : kSuccess;
  }
  return kZendrelFailureErrorCode;
}

namespace {

// The event filter issuer as a two-argument issuer: scripts never skip the
// access rule.
ErrorCode SetEventFilter(const UIDList& items, const WideString& filter) {
  return ZendrelHelper::ProcessZendrelSetEventFilterCmd(items, filter, 0);
}

}  // namespace

// The four string properties differ just in the ID, getter and issuer they pass on. An issuer must
// take the items and the text and nothing more, which is why the event filter goes through
// SetEventFilter above.
ErrorCode ZendrelScriptProvider::AccessZendrelEventFilterProperty(IScriptEventData* request, IScript* target) {
  return AccessStringProperty(kZendrelEventFilterPropertyScriptID, request, target,
                              &ZendrelHelper::GetZendrelEventFilter, &SetEventFilter);
}

ErrorCode ZendrelScriptProvider::AccessZendrelJavaScriptProperty(IScriptEventData* request, IScript* target) {
  return AccessStringProperty(kZendrelJavaScriptPropertyScriptID, request, target, &ZendrelHelper::GetZendrelJavaScript,
                              &ZendrelHelper::ProcessZendrelSetJavaScriptCmd);
}

ErrorCode ZendrelScriptProvider::AccessZendrelSubjectScriptTagExpressionProperty(IScriptEventData* request,
                                                                                 IScript* target) {
  return AccessStringProperty(kZendrelSubjectScriptTagExpressionPropertyScriptID, request, target,
                              &ZendrelHelper::GetZendrelSubjectScriptTagExpression,
                              &ZendrelHelper::ProcessZendrelSetSubjectScriptTagExpressionCmd);
}

ErrorCode ZendrelScriptProvider::AccessZendrelComponentIDProperty(IScriptEventData* request, IScript* target) {
  return AccessStringProperty(kZendrelComponentIDPropertyScriptID, request, target,
                              &ZendrelHelper::GetZendrelComponentID, &ZendrelHelper::ProcessZendrelSetComponentIDCmd);
}

ErrorCode ZendrelScriptProvider::AccessZendrelDisplayErrorDialogsProperty(IScriptEventData* request, IScript* target) {
  return AccessFlagProperty(kZendrelDisplayErrorDialogsPropertyScriptID, request, target,
                            &ZendrelHelper::GetZendrelDisplayErrorDialogs,
                            &ZendrelHelper::ProcessZendrelSetDisplayErrorDialogsCmd);
}

ErrorCode ZendrelScriptProvider::AccessZendrelUseDebuggerProperty(IScriptEventData* request, IScript* target) {
  return AccessFlagProperty(kZendrelUseDebuggerPropertyScriptID, request, target, &ZendrelHelper::GetZendrelUseDebugger,
                            &ZendrelHelper::ProcessZendrelSetUseDebuggerCmd);
}

// Does not use AccessStringProperty, because the store accepts any kind of script value and the
// value must reach the command unconverted.
ErrorCode ZendrelScriptProvider::AccessZendrelDataStoreProperty(IScriptEventData* request, IScript* target) {
  const UIDList items = ItemList(target);
  if (!ZendrelHelper::HasAccessibleZendrelData(items)) {
    if (IsGet(request)) request->ReturnPropertyValue(StringValue(WideString()));
    return kSuccess;
  }
  if (IsPut(request)) {
    ScriptData value;
    // No type is demanded here, so a failed fetch is returned with its own status and not turned
    // into a parameter error.
    const ErrorCode e = request->GetValue(kZendrelDataStorePropertyScriptID, value);
    if (e != kSuccess) return e;
    return ZendrelHelper::ProcessZendrelSetDataStoreRecordCmd(items, WideString(), value);
  }
  if (IsGet(request)) {
    ScriptData value;
    int16 mixed = 0;
    // Both the read and the write pass the same default-constructed key, so a script reads back
    // the record it wrote. Changing the key on one side would separate them.
    ZendrelHelper::GetZendrelDataStoreRecord(items, WideString(), value, mixed);
    request->ReturnPropertyValue(value);
    return mixed ? kZendrelMixedValuesErrorCode : kSuccess;
  }
  return kZendrelFailureErrorCode;
}

// Writes go through a command, as for the data store, but reads ask the target's own interface
// directly. For that reason a read here never ends with the mixed values code.
ErrorCode ZendrelScriptProvider::AccessZendrelTempDataStoreProperty(IScriptEventData* request, IScript* target) {
  const UIDList items = ItemList(target);
  if (!ZendrelHelper::HasAccessibleZendrelData(items)) {
    if (IsGet(request)) request->ReturnPropertyValue(StringValue(WideString()));
    return kSuccess;
  }
  if (IsPut(request)) {
    ScriptData value;
    const ErrorCode e = request->GetValue(kZendrelTempDataStorePropertyScriptID, value);
    if (e != kSuccess) return e;
    // The command's status is passed on, as for the data store.
    return ZendrelHelper::ProcessZendrelSetTempDataStoreRecordCmd(items, WideString(), value);
  }
  if (IsGet(request)) {
    // The target's own store: the record under the empty key is one object's
    // answer, never compared across a list.
    InterfacePtr<IZendrelTempData> store(target, IID_IZENDRELTEMPDATA);
    // The record test above does not cover this interface, so a target can pass it and still have
    // no temporary store. Such a read fails and does not pretend that the store is empty.
    if (!store) return kZendrelFailureErrorCode;
    request->ReturnPropertyValue(store->GetTempDataStoreRecord(WideString()));
    return kSuccess;
  }
  return kZendrelFailureErrorCode;
}

ErrorCode ZendrelScriptProvider::AccessZendrelContextMenuProperty(IScriptEventData* request, IScript* target) {
  const UIDList items = ItemList(target);
  if (!ZendrelHelper::HasAccessibleZendrelData(items)) {
    // This property answers through ReturnResult in both read branches, unlike the others in this
    // class, which use ReturnPropertyValue.
    if (IsGet(request)) request->ReturnResult(EmptyObjectList());
    return kSuccess;
  }
  // Fetched before the split because both branches need it, though they treat its absence
  // differently: a write is ignored and succeeds, while a read fails.
  InterfacePtr<IZendrelScriptHandler> handler(target, IID_IZENDRELSCRIPTHANDLER);
  if (IsPut(request)) {
    ScriptData value;
    // The value is fetched before the handler is tested, so a fetch error is reported even for an
    // object that would ignore the write.
    const ErrorCode e = request->GetValue(kZendrelContextMenuPropertyScriptID, value);
    if (e != kSuccess) return e;
    // Only objects with a script handler can show a context menu.
    if (!handler) return kSuccess;
    return ZendrelHelper::ProcessZendrelSetContextMenuCmd(items, value);
  }
  if (IsGet(request)) {
    if (!handler) return kZendrelFailureErrorCode;
    ScriptData value;
    int16 mixed = 0;
    ZendrelHelper::GetZendrelContextMenu(items, value, mixed);
    request->ReturnResult(value);
    return mixed ? kZendrelMixedValuesErrorCode : kSuccess;
  }
  return kZendrelFailureErrorCode;
}

// ---------------------------------------------------------------------------
// The running event

template <class Get>
ErrorCode ZendrelScriptProvider::AccessEventProperty(IScriptEventData* request, IScript* target,
                                                     const ScriptData& empty, Get get) {
  // Common guard of the event properties and subjects. An object without an accessible record
  // answers a read with the caller's empty value and lets a write pass without effect. With a
  // record, a write is refused as read only, and get runs for reads alone.
  const UIDList items = ItemList(target);
  if (!ZendrelHelper::HasAccessibleZendrelData(items)) {
    if (IsGet(request)) request->ReturnPropertyValue(empty);
    return kSuccess;
  }
  if (IsPut(request)) return kReadOnlyPropertyError;
  if (!IsGet(request)) return kZendrelFailureErrorCode;
  // The callback has to hand its value to the request itself, because just its status is returned
  // from here.
  return get();
}

ErrorCode ZendrelScriptProvider::AccessZendrelEventCodeProperty(IScriptEventData* request, IScript* target) {
  // Capturing by reference is enough, since AccessEventProperty calls the lambda before it returns
  // and does not keep it.
  return AccessEventProperty(request, target, StringValue(WideString()), [&]() -> ErrorCode {
    InterfacePtr<IZendrelScriptHandler> handler(target, IID_IZENDRELSCRIPTHANDLER);
    if (!handler) return kZendrelFailureErrorCode;
    request->ReturnPropertyValue(StringValue(handler->GetEventCode()));
    return kSuccess;
  });
}

ErrorCode ZendrelScriptProvider::AccessZendrelEventDataProperty(IScriptEventData* request, IScript* target) {
  return AccessEventProperty(request, target, StringValue(WideString()), [&]() -> ErrorCode {
    InterfacePtr<IZendrelScriptHandler> handler(target, IID_IZENDRELSCRIPTHANDLER);
    if (!handler) return kZendrelFailureErrorCode;
    // The local copy keeps the value handed to the request apart from the handler's own event
    // data.
    const ScriptData copy = handler->GetEventData();
    request->ReturnPropertyValue(copy);
    return kSuccess;
  });
}

ErrorCode ZendrelScriptProvider::AccessZendrelEventSourceProperty(IScriptEventData* request, IScript* target) {
  // The empty answer here is a ScriptData without a value, matching what the read below gives when
  // no source remains; the event code and data use empty text.
  return AccessEventProperty(request, target, ScriptData(), [&]() -> ErrorCode {
    InterfacePtr<IZendrelScriptHandler> handler(target, IID_IZENDRELSCRIPTHANDLER);
    IDataBase* db = target->GetDataBase();
    if (!handler || !db) return kZendrelFailureErrorCode;
    // A copy: reading the sources must not depend on the handler's list
    // staying as it is while objects are made.
    const UIDList sources = handler->GetEventSourceUIDList();
    ScriptObjectList objects;
    for (UID uid : sources) {
      // Only scripted objects count as sources; a deleted one is gone.
      InterfacePtr<IZendrelData> record(db, uid, IID_IZENDRELDATA);
      // The three queries run from record to handler to script interface, and a source enters the
      // list just when the last one yields an object.
      InterfacePtr<IZendrelScriptHandler> sourceHandler(record, IID_IZENDRELSCRIPTHANDLER);
      InterfacePtr<IPMUnknown> script(sourceHandler, IID_ISCRIPT);
      if (script) objects.push_back(script);
    }
    // The kind of answer depends on how many sources remain, not on how many UIDs were listed.
    // Three UIDs of which one yields a script object give that object itself, two remaining give a
    // list, and none gives an empty value.
    if (objects.size() == 0)
      request->ReturnPropertyValue(ScriptData());
    else if (objects.size() == 1)
      request->ReturnPropertyValue(ScriptData(objects[0].get()));
    else
      request->ReturnPropertyValue(ScriptData(objects));
    return kSuccess;
  });
}

// ---------------------------------------------------------------------------
// Observers and subjects

ErrorCode ZendrelScriptProvider::AccessZendrelObserversProperty(IScriptEventData* request, IScript* target) {
  // Read only on every object, whether the script may touch it or not.
  if (IsPut(request)) return kReadOnlyPropertyError;
  // With writes and other requests turned away first, just reads get past this line, so the code
  // below can return values without testing the request again.
  if (!IsGet(request)) return kZendrelFailureErrorCode;
  const UIDList items = ItemList(target);
  if (!ZendrelHelper::HasAccessibleZendrelData(items)) {
    request->ReturnPropertyValue(EmptyObjectList());
    return kSuccess;
  }
  InterfacePtr<IZendrelScriptHandler> handler(target, IID_IZENDRELSCRIPTHANDLER);
  if (!handler) return kZendrelFailureErrorCode;
  // The observers are kept by the repository, which is reached through the target's handler;
  // without either, the read fails and does not return an empty list.
  InterfacePtr<IZendrelRepository> repository(handler->QueryZendrelRepository());
  if (!repository) return kZendrelFailureErrorCode;
  const UIDList observers = repository->GetObservers(target->GetUID());
  // Passing nil makes ObjectsFromUIDs use the list's own database. The target's database steps in
  // just when the repository returned a list without one.
  request->ReturnPropertyValue(
      ScriptData(ObjectsFromUIDs(observers, observers.GetDataBase() ? nil : items.GetDataBase())));
  return kSuccess;
}

// Uses the guard of the event properties, so a write to an object without an accessible record
// succeeds silently here, whereas observers refuse every write.
ErrorCode ZendrelScriptProvider::AccessZendrelSubjectsProperty(IScriptEventData* request, IScript* target) {
  return AccessEventProperty(request, target, EmptyObjectList(), [&]() -> ErrorCode {
    InterfacePtr<IZendrelScriptHandler> handler(target, IID_IZENDRELSCRIPTHANDLER);
    if (!handler) return kZendrelFailureErrorCode;
    InterfacePtr<IZendrelRepository> repository(handler->QueryZendrelRepository());
    if (!repository) return kZendrelFailureErrorCode;
    // The list starts out bound to the target's database, and GetSubjects then fills it in place.
    UIDList subjects(target->GetDataBase());
    repository->GetSubjects(target->GetUID(), subjects);
    // Chooses the database as for observers, in case the list no longer has one after the call.
    request->ReturnPropertyValue(
        ScriptData(ObjectsFromUIDs(subjects, subjects.GetDataBase() ? nil : target->GetDataBase())));
    return kSuccess;
  });
}

// ---------------------------------------------------------------------------
// Pointer and keyboard state

ErrorCode ZendrelScriptProvider::AccessZendrelMouseXPosProperty(IScriptEventData*, IScript*) {
  // Fails without looking at the request or the target, so reads and writes end alike, with or
  // without a record. The code is already the plug-in's own, so MapStatus leaves it as it is.
  return kZendrelFailureErrorCode;
}

ErrorCode ZendrelScriptProvider::AccessZendrelMouseYPosProperty(IScriptEventData*, IScript*) {
  return kZendrelFailureErrorCode;
}

// Declared as writable like the pointer positions, yet a write fails just as a read does, and
// nothing is stored.
ErrorCode ZendrelScriptProvider::AccessZendrelModifierKeysProperty(IScriptEventData*, IScript*) {
  return kZendrelFailureErrorCode;
}
