#include "ZendrelHelper.h"

#include "CZendrelData.h"
#include "CmdUtils.h"
#include "HostIDs.h"
#include "ICommand.h"
#include "IDataBase.h"
#include "IScript.h"
#include "IScriptLabel.h"
#include "IScriptManager.h"
#include "IScriptUtils.h"
#include "IZendrelData.h"
#include "IZendrelMonitor.h"
#include "IZendrelScriptHandler.h"
#include "IZendrelTempData.h"
#include "IZendrelUtilities.h"
#include "InterfacePtr.h"
#include "K2Vector.h"
#include "UtilsBoss.h"
#include "ZendrelID.h"

const WideString ZendrelHelper::fEmptyString;
const ScriptData ZendrelHelper::fEmptyScriptData;

namespace {

// Built when the plug-in loads, from the record's reserved key names.
const WideString kVersionKeyString(CZendrelData::kVersionKey);
const WideString kExternalPrefixString(CZendrelData::kExternalKeyPrefix);

}  // namespace

const WideString& ZendrelHelper::GetEmptyWideString() { return fEmptyString; }

// ---------------------------------------------------------------------------
// Component access rule

bool16 ZendrelHelper::AccessAllowed(const UIDRef& object) {
  IDataBase* db = object.GetDataBase();
  const UID uid = object.GetUID();
  if (!db || uid == kInvalidUID) return kFalse;
  // The workspace's stores are the application's: every script may use them.
  InterfacePtr<IPMUnknown> marker(db, uid, IID_IWORKSPACEMARKER);
  if (marker) return kTrue;
  InterfacePtr<IZendrelScriptHandler> handler(db, uid, IID_IZENDRELSCRIPTHANDLER);
  if (!handler) return kFalse;
  InterfacePtr<IZendrelMonitor> monitor(handler->QueryZendrelMonitor());
  if (!monitor) return kFalse;
  return monitor->AccessAllowed(uid) ? kTrue : kFalse;
}

bool16 ZendrelHelper::IsExternalKey(const WideString& key) {
  InterfacePtr<IZendrelUtilities> utilities(
      static_cast<IZendrelUtilities*>(UtilsBoss::QueryUtils(IID_IZENDRELUTILITIES)));
  if (utilities) return utilities->IsStringEqual(key, kExternalPrefixString, 1, 1) ? kTrue : kFalse;
  // The same case-sensitive prefix test, for a host without the utilities.
  return WideToPMString(key).IsEqual(WideToPMString(kExternalPrefixString), kTrue, kTrue) ? kTrue : kFalse;
}

namespace {

InterfacePtr<IZendrelData> QueryRecord(const UIDList& items, int32 index) {
  return InterfacePtr<IZendrelData>(items.GetRef(index), IID_IZENDRELDATA);
}

// The getters' common walk: `read` answers the value of one item that has a
// record (deciding about access itself); `same` compares two values.
template <class T, class Read, class Same>
void GetCommonValue(const UIDList& items, const T& empty, T& value, int16& mixed, Read read, Same same) {
  value = empty;
  mixed = 0;
  for (int32 i = 0; i < items.Length() && mixed == 0; ++i) {
    InterfacePtr<IZendrelData> record = QueryRecord(items, i);
    if (!record) {
      mixed = 1;
      break;
    }
    T itemValue = read(*record, items.GetRef(i));
    if (i == 0)
      value = itemValue;
    else if (!same(value, itemValue))
      mixed = 1;
  }
  if (mixed) value = empty;
}

bool SameString(const WideString& a, const WideString& b) { return a == b; }
bool SameData(const ScriptData& a, const ScriptData& b) { return a == b; }
// Flags agree as truth values: 1 and 2 are the same.
bool SameFlag(const int16& a, const int16& b) { return (a != 0) == (b != 0); }

template <class T, class Field>
void GetAccessibleField(const UIDList& items, const T& empty, T& value, int16& mixed, Field field,
                        bool (*same)(const T&, const T&)) {
  GetCommonValue(
      items, empty, value, mixed,
      [&](const IZendrelData& record, const UIDRef& ref) -> T {
        return ZendrelHelper::AccessAllowed(ref) ? T(field(record)) : empty;
      },
      same);
}

}  // namespace

// ---------------------------------------------------------------------------
// Filters

void ZendrelHelper::FilterForAccessibleZendrelData(UIDList& items) {
  for (int32 i = items.Length() - 1; i >= 0; --i)
    if (!AccessAllowed(items.GetRef(i))) items.Remove(i);
}

void ZendrelHelper::FilterForZendrelData(UIDList& items) {
  for (int32 i = items.Length() - 1; i >= 0; --i)
    if (!QueryRecord(items, i)) items.Remove(i);
}

void ZendrelHelper::FilterForAccessibleJavaScript(UIDList& items, int16 skipAccess) {
  for (int32 i = items.Length() - 1; i >= 0; --i) {
    InterfacePtr<IZendrelData> record = QueryRecord(items, i);
    const bool keep = record && (skipAccess != 0 || AccessAllowed(items.GetRef(i))) && !record->GetJavaScript().empty();
    if (!keep) items.Remove(i);
  }
}

// ---------------------------------------------------------------------------
// Getters

void ZendrelHelper::GetZendrelComponentID(const UIDList& items, WideString& value, int16& mixed) {
  GetAccessibleField<WideString>(
      items, fEmptyString, value, mixed, [](const IZendrelData& r) { return r.GetRestrictedComponentID(); },
      &SameString);
}

void ZendrelHelper::GetZendrelContextMenu(const UIDList& items, ScriptData& value, int16& mixed) {
  // Every item's description is read: the context menu is built for any item.
  GetCommonValue(
      items, fEmptyScriptData, value, mixed,
      [](const IZendrelData& record, const UIDRef&) { return record.GetContextMenu(); }, &SameData);
}

void ZendrelHelper::GetZendrelDataStoreRecord(const UIDList& items, const WideString& key, ScriptData& value,
                                              int16& mixed) {
  if (key == kVersionKeyString) {
    SetScriptDataWideString(value, WideString(kZendrelVersionString));
    mixed = 0;
    return;
  }
  const bool16 external = IsExternalKey(key);
  GetCommonValue(
      items, fEmptyScriptData, value, mixed,
      [&](const IZendrelData& record, const UIDRef& ref) -> ScriptData {
        if (!external && !AccessAllowed(ref)) return fEmptyScriptData;
        return record.GetDataStoreRecord(key);
      },
      &SameData);
}

void ZendrelHelper::GetZendrelDisplayErrorDialogs(const UIDList& items, int16& value, int16& mixed) {
  GetAccessibleField<int16>(
      items, 0, value, mixed, [](const IZendrelData& r) { return r.GetDisplayErrorDialogs(); }, &SameFlag);
}

void ZendrelHelper::GetZendrelEventFilter(const UIDList& items, WideString& value, int16& mixed) {
  GetAccessibleField<WideString>(
      items, fEmptyString, value, mixed, [](const IZendrelData& r) { return r.GetEventFilter(); }, &SameString);
}

void ZendrelHelper::GetZendrelJavaScript(const UIDList& items, WideString& value, int16& mixed) {
  GetAccessibleField<WideString>(
      items, fEmptyString, value, mixed, [](const IZendrelData& r) { return r.GetJavaScript(); }, &SameString);
}

void ZendrelHelper::GetZendrelScriptTag(const UIDList& items, WideString& value, int16& mixed) {
  // The tag is the host's label, public to every script.
  GetCommonValue(
      items, fEmptyString, value, mixed,
      [](const IZendrelData& record, const UIDRef&) { return record.GetScriptTag(); }, &SameString);
}

void ZendrelHelper::GetZendrelSubjectScriptTagExpression(const UIDList& items, WideString& value, int16& mixed) {
  GetAccessibleField<WideString>(
      items, fEmptyString, value, mixed, [](const IZendrelData& r) { return r.GetSubjectScriptTagExpression(); },
      &SameString);
}

void ZendrelHelper::GetZendrelUseDebugger(const UIDList& items, int16& value, int16& mixed) {
  GetAccessibleField<int16>(
      items, 0, value, mixed, [](const IZendrelData& r) { return r.GetUseDebugger(); }, &SameFlag);
}

// ---------------------------------------------------------------------------
// Presence checks

bool16 ZendrelHelper::HasAccessibleZendrelData(const UIDList& items) {
  for (int32 i = 0; i < items.Length(); ++i)
    if (QueryRecord(items, i) && AccessAllowed(items.GetRef(i))) return kTrue;
  return kFalse;
}

bool16 ZendrelHelper::HasZendrelData(const UIDList& items) {
  for (int32 i = 0; i < items.Length(); ++i)
    if (QueryRecord(items, i)) return kTrue;
  return kFalse;
}

bool16 ZendrelHelper::HasIScriptInterface(const UIDList& items) {
  for (int32 i = 0; i < items.Length(); ++i)
    if (InterfacePtr<IScript>(items.GetRef(i), IID_ISCRIPT)) return kTrue;
  return kFalse;
}

// ---------------------------------------------------------------------------
// Command issuers

namespace {

// Issues command `cls` on `items` (filtered for access unless `filter` is
// false) with `set` filling its parameter interface P.
template <class P, class Set>
ErrorCode IssueItemCommand(ClassID cls, const UIDList& items, bool filter, Set set) {
  if (items.IsEmpty()) return kFailure;
  UIDList targets(items);
  if (filter) ZendrelHelper::FilterForAccessibleZendrelData(targets);
  if (targets.IsEmpty()) return kFailure;
  InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(cls));
  if (!cmd) return kFailure;
  InterfacePtr<P> parameter(cmd, PMIID(P::kDefaultIID));
  if (!parameter) return kFailure;
  set(*parameter);
  cmd->SetItemList(targets);
  return CmdUtils::ProcessCommand(cmd.get());
}

}  // namespace

ErrorCode ZendrelHelper::ProcessZendrelSetComponentIDCmd(const UIDList& items, const WideString& componentID) {
  return IssueItemCommand<IZendrelData>(kZendrelSetComponentIDCmdBoss, items, true,
                                        [&](IZendrelData& p) { p.SetComponentID(componentID); });
}

ErrorCode ZendrelHelper::ProcessZendrelSetContextMenuCmd(const UIDList& items, const ScriptData& description) {
  return IssueItemCommand<IZendrelData>(kZendrelSetContextMenuCmdBoss, items, true,
                                        [&](IZendrelData& p) { p.SetContextMenu(description); });
}

ErrorCode ZendrelHelper::ProcessZendrelSetDataStoreRecordCmd(const UIDList& items, const WideString& key,
                                                            const ScriptData& value, int16 skipAccess) {
  const bool filter = skipAccess == 0 && !IsExternalKey(key);
  return IssueItemCommand<IZendrelData>(kZendrelSetDataStoreRecordsCmdBoss, items, filter,
                                        [&](IZendrelData& p) { p.SetDataStoreRecord(value, key); });
}

ErrorCode ZendrelHelper::ProcessZendrelSetDisplayErrorDialogsCmd(const UIDList& items, int16 display) {
  return IssueItemCommand<IZendrelData>(kZendrelSetDisplayErrorDialogsCmdBoss, items, true,
                                        [&](IZendrelData& p) { p.SetDisplayErrorDialogs(display); });
}

ErrorCode ZendrelHelper::ProcessZendrelSetJavaScriptCmd(const UIDList& items, const WideString& javaScript) {
  return IssueItemCommand<IZendrelData>(kZendrelSetJavaScriptCmdBoss, items, true,
                                        [&](IZendrelData& p) { p.SetJavaScript(javaScript); });
}

ErrorCode ZendrelHelper::ProcessZendrelSetEventFilterCmd(const UIDList& items, const WideString& filter,
                                                        int16 skipAccess) {
  return IssueItemCommand<IZendrelData>(kZendrelSetEventFilterCmdBoss, items, skipAccess == 0,
                                        [&](IZendrelData& p) { p.SetEventFilter(filter); });
}

ErrorCode ZendrelHelper::ProcessZendrelSetSubjectScriptTagExpressionCmd(const UIDList& items,
                                                                       const WideString& expression) {
  return IssueItemCommand<IZendrelData>(kZendrelSetSubjectScriptTagExpressionCmdBoss, items, true,
                                        [&](IZendrelData& p) { p.SetSubjectScriptTagExpression(expression); });
}

ErrorCode ZendrelHelper::ProcessZendrelSetTempDataStoreRecordCmd(const UIDList& items, const WideString& key,
                                                                const ScriptData& value) {
  return IssueItemCommand<IZendrelTempData>(kZendrelSetTempDataStoreRecordsCmdBoss, items, !IsExternalKey(key),
                                            [&](IZendrelTempData& p) { p.SetTempDataStoreRecord(value, key); });
}

ErrorCode ZendrelHelper::ProcessZendrelSetUseDebuggerCmd(const UIDList& items, int16 useDebugger) {
  return IssueItemCommand<IZendrelData>(kZendrelSetUseDebuggerCmdBoss, items, true,
                                        [&](IZendrelData& p) { p.SetUseDebugger(useDebugger); });
}

ErrorCode ZendrelHelper::ProcessSetScriptingTagCmd(const UIDList& items, const WideString& tag) {
  if (items.IsEmpty()) return kFailure;
  InterfacePtr<IScriptUtils> utils(static_cast<IScriptUtils*>(UtilsBoss::QueryUtils(IID_ISCRIPTUTILS)));
  if (!utils) return kFailure;
  InterfacePtr<IScriptManager> manager(utils->QueryScriptManager(kJavaScriptManagerBoss));
  if (!manager) return kFailure;
  // The scripting objects are held while the label is set; the host's list
  // takes plain pointers.
  K2Vector<InterfacePtr<IScript>> held;
  K2Vector<IScript*> objects;
  for (int32 i = 0; i < items.Length(); ++i) {
    InterfacePtr<IScript> script(items.GetRef(i), IID_ISCRIPT);
    if (!script) continue;
    objects.push_back(script.get());
    held.push_back(script);
  }
  return utils->SetScriptLabel(objects, manager->GetRequestContext(), WideToPMString(tag),
                               PMString(IScriptLabel::kDefaultScriptLabelKey, PMString::kDontTranslate));
}

ErrorCode ZendrelHelper::GetScriptDataWideString(const ScriptData& value, WideString& out) {
  PMString text;
  const ErrorCode error = value.GetPMString(text);
  out = error == kSuccess ? WideString(text) : WideString();
  return error;
}

void ZendrelHelper::SetScriptDataWideString(ScriptData& value, const WideString& text) {
  value.SetPMString(WideToPMString(text));
}

PMString ZendrelHelper::WideToPMString(const WideString& text) {
  PMString result(text);
  result.SetTranslatable(kFalse);
  return result;
}

WideString* ZendrelHelper::WideString_PatchedGetItem(const WideString& text, const WideString& delimiter,
                                                     int32 index) {
  return text.GetItem(delimiter, index);
}
