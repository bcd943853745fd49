#include "ZendrelHelper.h"

#include "CZendrelData.h"
#include "CmdUtils.h"
#include "HostIDs.h"
#include "IActionManager.h"
#include "IApplication.h"
#include "IBoolData.h"
#include "ICommand.h"
#include "IDataBase.h"
#include "IMenuManager.h"
#include "IScript.h"
#include "IScriptLabel.h"
#include "IScriptManager.h"
#include "IScriptUtils.h"
#include "ISession.h"
#include "IStringData.h"
#include "IZendrelData.h"
#include "IZendrelMonitor.h"
#include "IZendrelRepository.h"
#include "IZendrelScriptHandler.h"
#include "IZendrelSessionMonitor.h"
#include "IZendrelTempData.h"
#include "IZendrelUtilities.h"
#include "InterfacePtr.h"
#include "K2Vector.h"
#include "UtilsBoss.h"
#include "ZendrelHostCalls.h"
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
  // Each missing piece on the way (database, UID, handler, monitor) denies access, so an object
  // that cannot be checked counts as closed.
  IDataBase* db = object.GetDataBase();
  const UID uid = object.GetUID();
  if (!db || uid == kInvalidUID) return kFalse;
  // The workspace's stores are the application's: every script may use them.
  InterfacePtr<IPMUnknown> marker(db, uid, IID_IWORKSPACEMARKER);
  // Tested before the handler, so the workspace is open even if it has no script handler.
  if (marker) return kTrue;
  InterfacePtr<IZendrelScriptHandler> handler(db, uid, IID_IZENDRELSCRIPTHANDLER);
  if (!handler) return kFalse;
  InterfacePtr<IZendrelMonitor> monitor(handler->QueryZendrelMonitor());
  if (!monitor) return kFalse;
  // The monitor has the last word for an ordinary object, and its answer is brought down to kTrue
  // or kFalse.
  return monitor->AccessAllowed(uid) ? kTrue : kFalse;
}

namespace {

InterfacePtr<IZendrelUtilities> QueryUtilities() {
  return InterfacePtr<IZendrelUtilities>(UtilsBoss::QueryUtils<IZendrelUtilities>());
}

// The utilities' case-sensitive prefix test, with the same test on host
// strings for a host without the utilities.
bool16 HasPrefix(const WideString& text, const WideString& prefix) {
  InterfacePtr<IZendrelUtilities> utilities = QueryUtilities();
  if (utilities) return utilities->IsStringEqual(text, prefix, 1, 1) ? kTrue : kFalse;
  return ZendrelHelper::WideToPMString(text).IsEqual(ZendrelHelper::WideToPMString(prefix), kTrue, kTrue) ? kTrue
                                                                                                          : kFalse;
}

}  // namespace

bool16 ZendrelHelper::IsExternalKey(const WideString& key) { return HasPrefix(key, kExternalPrefixString); }

namespace {

InterfacePtr<IZendrelData> QueryRecord(const UIDList& items, int32 index) {
  return InterfacePtr<IZendrelData>(items.GetRef(index), IID_IZENDRELDATA);
}

// The getters' common walk: `read` answers the value of one item that has a
// record (deciding about access itself); `same` compares two values.
template <class T, class Read, class Same>
void GetCommonValue(const UIDList& items, const T& empty, T& value, int16& mixed, Read read, Same same) {
  // Set before the walk, so an empty list answers the empty value with mixed 0.
  value = empty;
  mixed = 0;
  for (int32 i = 0; i < items.Length() && mixed == 0; ++i) {
    InterfacePtr<IZendrelData> record = QueryRecord(items, i);
    // An item without a record makes the answer mixed even when it is the only item, which tells
    // it apart from a record whose value is empty.
    if (!record) {
      mixed = 1;
      break;
    }
    T itemValue = read(*record, items.GetRef(i));
    // The first item sets the value and the later ones are compared with it alone. For "a", "a",
    // "b" the third item sets mixed, the loop ends, and the answer is "" with mixed 1.
    if (i == 0)
      value = itemValue;
    else if (!same(value, itemValue))
      mixed = 1;
  }
  // Clears what the first item left behind, so a caller that ignores mixed does not take one
  // item's value for the whole list's.
  if (mixed) value = empty;
}

bool SameString(const WideString& a, const WideString& b) { return a == b; }
bool SameData(const ScriptData& a, const ScriptData& b) { return a == b; }
// Flags agree as truth values: 1 and 2 are the same.
bool SameFlag(const int16& a, const int16& b) { return (a != 0) == (b != 0); }

// Reads a field under the access rule. A denied item counts as empty and does not by itself make
// the answer mixed: two denied items give empty and mixed 0, while one denied item beside one
// holding "a" gives mixed 1.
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
  // Goes from the end to the start because Remove moves the later items down. The indexes still to
  // be visited stay right, and no item is skipped.
  for (int32 i = items.Length() - 1; i >= 0; --i)
    if (!AccessAllowed(items.GetRef(i))) items.Remove(i);
}

// Keeps items that have a record, whether or not they are accessible. The backward walk is needed
// here for the same reason as above.
void ZendrelHelper::FilterForZendrelData(UIDList& items) {
  for (int32 i = items.Length() - 1; i >= 0; --i)
    if (!QueryRecord(items, i)) items.Remove(i);
}

void ZendrelHelper::FilterForAccessibleJavaScript(UIDList& items, int16 skipAccess) {
  for (int32 i = items.Length() - 1; i >= 0; --i) {
    InterfacePtr<IZendrelData> record = QueryRecord(items, i);
    // The record is tested first because GetJavaScript is called through it. A non-zero skipAccess
    // lifts only the access test; an item without a record or with an empty script is still
    // removed.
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

// The answer keeps the first item's own number, since SameFlag compares truth only: flags 2 and 1
// give 2 with mixed 0. Callers should test it for non-zero and not for 1.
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
  // One item that passes both tests is enough. The filters above are the way to learn which items
  // pass.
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
  // An empty list is a failure and not a silent success, so callers with nothing selected have to
  // expect kFailure.
  if (items.IsEmpty()) return kFailure;
  // The filter works on a copy, which leaves the caller's list whole.
  UIDList targets(items);
  if (filter) ZendrelHelper::FilterForAccessibleZendrelData(targets);
  // Fails only when no item is left. With three items of which one is accessible, the command runs
  // on that one and its result is returned, with no word of the two that were dropped.
  if (targets.IsEmpty()) return kFailure;
  InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(cls));
  if (!cmd) return kFailure;
  // The new value travels in an interface of the command itself, so it has to be filled in before
  // ProcessCommand runs the command.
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
                                                                 const ScriptData& value, int16 skipAccess) {
  const bool filter = skipAccess == 0 && !IsExternalKey(key);
  return IssueItemCommand<IZendrelTempData>(kZendrelSetTempDataStoreRecordsCmdBoss, items, filter,
                                            [&](IZendrelTempData& p) { p.SetTempDataStoreRecord(value, key); });
}

ErrorCode ZendrelHelper::ProcessZendrelSetUseDebuggerCmd(const UIDList& items, int16 useDebugger) {
  return IssueItemCommand<IZendrelData>(kZendrelSetUseDebuggerCmdBoss, items, true,
                                        [&](IZendrelData& p) { p.SetUseDebugger(useDebugger); });
}

ErrorCode ZendrelHelper::ProcessSetScriptingTagCmd(const UIDList& items, const WideString& tag) {
  if (items.IsEmpty()) return kFailure;
  InterfacePtr<IScriptUtils> utils(UtilsBoss::QueryUtils<IScriptUtils>());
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

// On an error `out` becomes empty and does not keep its old text, so only the returned code tells
// a failure from a stored empty string.
ErrorCode ZendrelHelper::GetScriptDataWideString(const ScriptData& value, WideString& out) {
  PMString text;
  const ErrorCode error = value.GetPMString(text);
  out = error == kSuccess ? WideString(text) : WideString();
  return error;
}

void ZendrelHelper::SetScriptDataWideString(ScriptData& value, const WideString& text) {
  value.SetPMString(WideToPMString(text));
}

// Script texts, tags and paths are data, not interface strings. Clearing the translatable mark
// keeps the host from looking them up in its translation tables.
PMString ZendrelHelper::WideToPMString(const WideString& text) {
  PMString result(text);
  result.SetTranslatable(kFalse);
  return result;
}

// ---------------------------------------------------------------------------
// Context menus, event-code queries and direct runs

namespace {

// Codes of observer entries begin with this.
const WideString kObserverCodePrefix("subject");

// The non-empty string a value holds, or false.
bool NonEmptyString(const ScriptData& value, WideString& out) {
  if (value.GetType() != ScriptData::kString) return false;
  ZendrelHelper::GetScriptDataWideString(value, out);
  return !out.empty();
}

// The document repository of the items' database, or nil.
InterfacePtr<IZendrelRepository> QueryRepository(IDataBase* db) {
  if (!db) return InterfacePtr<IZendrelRepository>();
  return InterfacePtr<IZendrelRepository>(db, db->GetRootUID(), IID_IZENDRELREPOSITORY);
}

// Whether (label, code) is among the entries.
bool HoldsEntry(const K2Vector<WideString>& labels, const K2Vector<WideString>& codes, const WideString& label,
                const WideString& code) {
  for (int32 i = 0; i < codes.size(); ++i)
    if (codes[i] == code && labels[i] == label) return true;
  return false;
}

// Whether the record's event filter accepts the code.
bool16 FilterAccepts(const IZendrelUtilities& utilities, const IZendrelData& record, const WideString& code) {
  return utilities.WildCardEventFilterMatch(record.GetEventFilter(), code, nil, 0);
}

// Processes a run command of class `cls` on the items with the code; the
// skip-access flag is set only when `skipAccess` is given. The postponed
// document commands are reissued after the run, not when the command could
// not be made.
void IssueRunCommand(ClassID cls, const UIDList& items, const WideString& code, const int16* skipAccess) {
  InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(cls));
  if (!cmd) return;
  InterfacePtr<IStringData> codeData(cmd, IID_ISTRINGDATA);
  if (!codeData) return;
  codeData->Set(ZendrelHelper::WideToPMString(code));
  if (skipAccess) {
    InterfacePtr<IBoolData> skipData(cmd, IID_IBOOLDATA);
    if (!skipData) return;
    skipData->Set(*skipAccess);
  }
  cmd->SetItemList(items);
  CmdUtils::ProcessCommand(cmd.get());
  ISession* session = GetExecutionContextSession();
  InterfacePtr<IZendrelSessionMonitor> sessionMonitor(session, IID_IZENDRELSESSIONMONITOR);
  if (sessionMonitor) sessionMonitor->ProcessPostponedCommands();
}

}  // namespace

void ZendrelHelper::ExtractContextMenu(InterfacePtr<IZendrelData> record, K2Vector<WideString>& labels,
                                       K2Vector<WideString>& codes, int16 observerMenu) {
  labels.clear();
  codes.clear();
  if (!record) return;
  auto take = [&](const WideString& label, const WideString& code) {
    if ((HasPrefix(code, kObserverCodePrefix) != 0) != (observerMenu != 0)) return;
    labels.push_back(label);
    codes.push_back(code);
  };
  const ScriptData& description = record->GetContextMenu();
  WideString text;
  if (NonEmptyString(description, text)) {
    take(text, text);
    return;
  }
  if (description.GetType() != ScriptData::kList) return;
  ScriptListData elements;
  if (description.GetList(elements) != kSuccess) return;
  for (const ScriptData& element : elements) {
    if (NonEmptyString(element, text)) {
      take(text, text);
      continue;
    }
    if (element.GetType() != ScriptData::kList) continue;
    // One level deep: a (label, code) pair; what follows the pair is ignored.
    const ScriptListData& pair = element.PeekList();
    WideString label, code;
    if (pair.size() >= 2 && NonEmptyString(pair[0], label) && NonEmptyString(pair[1], code)) take(label, code);
  }
}

void ZendrelHelper::CalculateContextMenu(InterfacePtr<IZendrelData> record, K2Vector<WideString>& labels,
                                         K2Vector<WideString>& codes) {
  ExtractContextMenu(record, labels, codes, 0);
  if (!record) return;
  InterfacePtr<IZendrelRepository> repository = QueryRepository(::GetDataBase(record));
  if (!repository) return;
  IDataBase* db = ::GetDataBase(record);
  // Copied: the repository's list is only valid until its tables change.
  const UIDList observers(repository->GetObservers(::GetUID(record)));
  K2Vector<WideString> observerLabels, observerCodes;
  for (int32 i = 0; i < observers.Length(); ++i) {
    InterfacePtr<IZendrelData> observer(db, observers[i], IID_IZENDRELDATA);
    if (!observer) continue;
    ExtractContextMenu(observer, observerLabels, observerCodes, 1);
    for (int32 k = 0; k < observerCodes.size(); ++k) {
      if (HoldsEntry(labels, codes, observerLabels[k], observerCodes[k])) continue;
      labels.push_back(observerLabels[k]);
      codes.push_back(observerCodes[k]);
    }
  }
}

void ZendrelHelper::GetContextMenuItems(const UIDList& items, K2Vector<WideString>& labels,
                                        K2Vector<WideString>& codes) {
  K2Vector<WideString> keptLabels, keptCodes;
  K2Vector<WideString> itemLabels, itemCodes;
  for (int32 i = 0; i < items.Length(); ++i) {
    InterfacePtr<IZendrelData> record = QueryRecord(items, i);
    if (!record) {
      keptLabels.clear();
      keptCodes.clear();
      break;
    }
    if (i == 0) {
      CalculateContextMenu(record, keptLabels, keptCodes);
      continue;
    }
    CalculateContextMenu(record, itemLabels, itemCodes);
    // An entry stays when this item offers the same code under the same
    // label anywhere in its list.
    for (int32 n = keptCodes.size() - 1; n >= 0; --n) {
      if (HoldsEntry(itemLabels, itemCodes, keptLabels[n], keptCodes[n])) continue;
      keptLabels.erase(n);
      keptCodes.erase(n);
    }
  }
  labels = keptLabels;
  codes = keptCodes;
}

bool16 ZendrelHelper::AcceptsEventCode(const UIDList& items, const WideString& eventCode) {
  if (items.IsEmpty() || !QueryRepository(items.GetDataBase())) return kFalse;
  InterfacePtr<IZendrelUtilities> utilities = QueryUtilities();
  if (!utilities) return kFalse;
  for (int32 i = 0; i < items.Length(); ++i) {
    InterfacePtr<IZendrelData> record = QueryRecord(items, i);
    if (record && FilterAccepts(*utilities, *record, eventCode)) return kTrue;
  }
  return kFalse;
}

bool16 ZendrelHelper::HasObserverForEventCode(const UIDList& items, const WideString& eventCode) {
  if (items.IsEmpty()) return kFalse;
  IDataBase* db = items.GetDataBase();
  InterfacePtr<IZendrelRepository> repository = QueryRepository(db);
  if (!repository) return kFalse;
  InterfacePtr<IZendrelUtilities> utilities = QueryUtilities();
  if (!utilities) return kFalse;
  for (int32 i = 0; i < items.Length(); ++i) {
    const UIDList& observers = repository->GetObservers(items[i]);
    for (int32 k = 0; k < observers.Length(); ++k) {
      InterfacePtr<IZendrelData> observer(db, observers[k], IID_IZENDRELDATA);
      if (observer && FilterAccepts(*utilities, *observer, eventCode)) return kTrue;
    }
  }
  return kFalse;
}

void ZendrelHelper::CleanupCustomizedMenus() {
  ISession* session = GetExecutionContextSession();
  InterfacePtr<IApplication> application(session ? session->QueryApplication() : nil);
  InterfacePtr<IActionManager> actions(application, IID_IACTIONMANAGER);
  InterfacePtr<IMenuManager> menus(actions, IID_IMENUMANAGER);
  if (!actions || !menus) return;
  for (uint32 id = kZendrelFirstMenuActionID.Get(); id <= kZendrelLastMenuActionID.Get(); ++id)
    menus->RemoveAllMenuItems(ActionID(id));
  for (uint32 id = kZendrelFirstContextMenuActionID.Get(); id <= kZendrelLastContextMenuActionID.Get(); ++id) {
    const ActionID action(id);
    menus->RemoveAllMenuItems(action);
    if (!actions->IsValidAction(action)) continue;
    ZendrelHostCalls::RemoveAction(actions.get(), action);
  }
}

void ZendrelHelper::RunZendrelJavaScript(const UIDList& items, const WideString& eventCode, int16 skipAccess) {
  IssueRunCommand(kZendrelRunPageItemJavaScriptCmdBoss, items, eventCode, &skipAccess);
}

void ZendrelHelper::RunObserverZendrelJavaScript(const UIDList& subjects, const WideString& eventCode) {
  IssueRunCommand(kZendrelObserverRunPageItemJavaScriptCmdBoss, subjects, eventCode, nil);
}

std::string ZendrelHelper::DescribeItem(IDataBase* db, UID item) {
  if (db) {
    InterfacePtr<IZendrelData> record(db, item, IID_IZENDRELDATA);
    if (record && !record->GetScriptTag().empty()) return "\"" + record->GetScriptTag().GetUTF8String() + "\"";
    InterfacePtr<IScript> script(db, item, IID_ISCRIPT);
    InterfacePtr<IScriptUtils> utils(UtilsBoss::QueryUtils<IScriptUtils>());
    InterfacePtr<IScriptManager> manager(utils ? utils->QueryScriptManager(kJavaScriptManagerBoss) : nil);
    PMString specifier;
    if (script && manager && utils->GetObjectSpecifier(script, manager->GetRequestContext(), specifier) == kSuccess &&
        !specifier.IsEmpty())
      return specifier.GetUTF8String();
  }
  return "item " + std::to_string(item.Get());
}
