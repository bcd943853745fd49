#include "ZendrelSuiteCSB.h"

#include <unordered_set>

#include "IDataBase.h"
#include "IDocumentList.h"
#include "ISession.h"
#include "IWorkspace.h"
#include "IZendrelData.h"
#include "IZendrelMenuData.h"
#include "IZendrelMonitor.h"
#include "InterfacePtr.h"
#include "KeyValuePair.h"
#include "ZendrelHelper.h"
#include "ZendrelID.h"
#include "ZendrelNeighbours.h"

namespace {

std::unordered_set<uint32> UIDsOf(const UIDList& list) {
  std::unordered_set<uint32> out;
  out.reserve(size_t(list.Length()));
  for (int32 i = 0; i < list.Length(); ++i) out.insert(list[i].Get());
  return out;
}

// The monitor of an open document's database; nil for a database that is
// not (or no longer) an open document's.
InterfacePtr<IZendrelMonitor> MonitorOf(IDataBase* db) {
  if (!db) return {};
  InterfacePtr<IDocumentList> documents = ZendrelNeighbours::QueryDocumentList();
  if (!documents || documents->FindDoc(db) < 0) return {};
  return InterfacePtr<IZendrelMonitor>(db, db->GetRootUID(), IID_IZENDRELMONITOR);
}

// Keeps the items whose record does not hold `value` yet, in order.
template <class T, class Read>
UIDList ItemsToChange(const UIDList& items, const T& value, Read read) {
  UIDList out(items.GetDataBase());
  for (int32 i = 0; i < items.Length(); ++i) {
    InterfacePtr<IZendrelData> record(items.GetRef(i), IID_IZENDRELDATA);
    if (!record || !(read(*record) == value)) out.Append(items[i]);
  }
  return out;
}

}  // namespace

ZendrelSuiteCSB::ZendrelSuiteCSB(IPMUnknown* boss)
    : CPMUnknown<IZendrelSuite>(boss), fLastTarget(::GetDataBase(boss)) {}

ZendrelSuiteCSB::~ZendrelSuiteCSB() = default;

UIDList ZendrelSuiteCSB::Narrowed(ItemSet set) {
  UIDList list = GetTarget();
  if (set == ItemSet::kAccessibleRecords) {
    ZendrelHelper::FilterForAccessibleZendrelData(list);
  } else {
    ZendrelHelper::FilterForZendrelData(list);
  }
  return list;
}

// ---- Apply ----------------------------------------------------------------

ErrorCode ZendrelSuiteCSB::ApplyZendrelDisplayErrorDialogs(int16 display) {
  const UIDList list = ItemsToChange(Narrowed(ItemSet::kAccessibleRecords), display,
                                     [](IZendrelData& r) { return r.GetDisplayErrorDialogs(); });
  return list.IsEmpty() ? kSuccess : ZendrelHelper::ProcessZendrelSetDisplayErrorDialogsCmd(list, display);
}

ErrorCode ZendrelSuiteCSB::ApplyZendrelEventFilter(const WideString& eventFilter) {
  const UIDList list = ItemsToChange(Narrowed(ItemSet::kAccessibleRecords), eventFilter,
                                     [](IZendrelData& r) { return r.GetEventFilter(); });
  return list.IsEmpty() ? kSuccess : ZendrelHelper::ProcessZendrelSetEventFilterCmd(list, eventFilter, 0);
}

ErrorCode ZendrelSuiteCSB::ApplyZendrelJavaScript(const WideString& javaScript) {
  const UIDList list = ItemsToChange(Narrowed(ItemSet::kAccessibleRecords), javaScript,
                                     [](IZendrelData& r) { return r.GetJavaScript(); });
  return list.IsEmpty() ? kSuccess : ZendrelHelper::ProcessZendrelSetJavaScriptCmd(list, javaScript);
}

ErrorCode ZendrelSuiteCSB::ApplyZendrelScriptTag(const WideString& scriptTag) {
  const UIDList list =
      ItemsToChange(Narrowed(ItemSet::kRecords), scriptTag, [](IZendrelData& r) { return r.GetScriptTag(); });
  return list.IsEmpty() ? kSuccess : ZendrelHelper::ProcessSetScriptingTagCmd(list, scriptTag);
}

ErrorCode ZendrelSuiteCSB::ApplyZendrelSubjectScriptTagExpression(const WideString& expression) {
  const UIDList list = ItemsToChange(Narrowed(ItemSet::kAccessibleRecords), expression,
                                     [](IZendrelData& r) { return r.GetSubjectScriptTagExpression(); });
  return list.IsEmpty() ? kSuccess : ZendrelHelper::ProcessZendrelSetSubjectScriptTagExpressionCmd(list, expression);
}

ErrorCode ZendrelSuiteCSB::ApplyZendrelUseDebugger(int16 useDebugger) {
  const UIDList list = ItemsToChange(Narrowed(ItemSet::kAccessibleRecords), useDebugger,
                                     [](IZendrelData& r) { return r.GetUseDebugger(); });
  return list.IsEmpty() ? kSuccess : ZendrelHelper::ProcessZendrelSetUseDebuggerCmd(list, useDebugger);
}

// ---- CanApply ---------------------------------------------------------------

bool16 ZendrelSuiteCSB::CanApplyZendrelDisplayErrorDialogs() { return HasAccessibleZendrelData(); }
bool16 ZendrelSuiteCSB::CanApplyZendrelEventFilter() { return SingleItemWithAccessibleZendrelData(); }
bool16 ZendrelSuiteCSB::CanApplyZendrelJavaScript() { return SingleItemWithAccessibleZendrelData(); }
bool16 ZendrelSuiteCSB::CanApplyZendrelScriptTag() { return SingleItemWithZendrelData(); }
bool16 ZendrelSuiteCSB::CanApplyZendrelSubjectScriptTagExpression() { return SingleItemWithAccessibleZendrelData(); }
bool16 ZendrelSuiteCSB::CanApplyZendrelUseDebugger() { return HasAccessibleZendrelData(); }

// ---- CanGet -----------------------------------------------------------------

bool16 ZendrelSuiteCSB::CanGetText(ItemSet set, void (*get)(const UIDList&, WideString&, int16&)) {
  const UIDList list = Narrowed(set);
  if (list.Length() != 1) return kFalse;
  WideString value;
  int16 mixed = 0;
  get(list, value, mixed);
  return mixed ? kFalse : kTrue;
}

bool16 ZendrelSuiteCSB::CanGetFlag(void (*get)(const UIDList&, int16&, int16&)) {
  const UIDList list = Narrowed(ItemSet::kAccessibleRecords);
  if (list.IsEmpty()) return kFalse;
  int16 value = 0;
  int16 mixed = 0;
  get(list, value, mixed);
  return mixed ? kFalse : kTrue;
}

bool16 ZendrelSuiteCSB::CanGetZendrelDisplayErrorDialogs() {
  return CanGetFlag(&ZendrelHelper::GetZendrelDisplayErrorDialogs);
}
bool16 ZendrelSuiteCSB::CanGetZendrelEventFilter() {
  return CanGetText(ItemSet::kAccessibleRecords, &ZendrelHelper::GetZendrelEventFilter);
}
bool16 ZendrelSuiteCSB::CanGetZendrelJavaScript() {
  return CanGetText(ItemSet::kAccessibleRecords, &ZendrelHelper::GetZendrelJavaScript);
}
bool16 ZendrelSuiteCSB::CanGetZendrelScriptTag() {
  return CanGetText(ItemSet::kRecords, &ZendrelHelper::GetZendrelScriptTag);
}
bool16 ZendrelSuiteCSB::CanGetZendrelSubjectScriptTagExpression() {
  return CanGetText(ItemSet::kAccessibleRecords, &ZendrelHelper::GetZendrelSubjectScriptTagExpression);
}
bool16 ZendrelSuiteCSB::CanGetZendrelUseDebugger() { return CanGetFlag(&ZendrelHelper::GetZendrelUseDebugger); }

// ---- Get --------------------------------------------------------------------

namespace {

template <class T>
void GetShared(const UIDList& list, T& value, void (*get)(const UIDList&, T&, int16&)) {
  value = T();
  if (list.IsEmpty()) return;
  int16 mixed = 0;
  get(list, value, mixed);
}

}  // namespace

void ZendrelSuiteCSB::GetZendrelDisplayErrorDialogs(int16& display) {
  GetShared(Narrowed(ItemSet::kAccessibleRecords), display, &ZendrelHelper::GetZendrelDisplayErrorDialogs);
}
void ZendrelSuiteCSB::GetZendrelEventFilter(WideString& eventFilter) {
  GetShared(Narrowed(ItemSet::kAccessibleRecords), eventFilter, &ZendrelHelper::GetZendrelEventFilter);
}
void ZendrelSuiteCSB::GetZendrelJavaScript(WideString& javaScript) {
  GetShared(Narrowed(ItemSet::kAccessibleRecords), javaScript, &ZendrelHelper::GetZendrelJavaScript);
}
void ZendrelSuiteCSB::GetZendrelScriptTag(WideString& scriptTag) {
  GetShared(Narrowed(ItemSet::kRecords), scriptTag, &ZendrelHelper::GetZendrelScriptTag);
}
void ZendrelSuiteCSB::GetZendrelSubjectScriptTagExpression(WideString& expression) {
  GetShared(Narrowed(ItemSet::kAccessibleRecords), expression, &ZendrelHelper::GetZendrelSubjectScriptTagExpression);
}
void ZendrelSuiteCSB::GetZendrelUseDebugger(int16& useDebugger) {
  GetShared(Narrowed(ItemSet::kAccessibleRecords), useDebugger, &ZendrelHelper::GetZendrelUseDebugger);
}

// ---- runs, context menu, script menu tests -----------------------------------

bool16 ZendrelSuiteCSB::CanRunZendrelJavaScript(int16 skipAccess) {
  UIDList list = GetTarget();
  ZendrelHelper::FilterForAccessibleJavaScript(list, skipAccess);
  return list.IsEmpty() ? kFalse : kTrue;
}

bool16 ZendrelSuiteCSB::CanRunObserverZendrelJavaScript() {
  return Narrowed(ItemSet::kRecords).IsEmpty() ? kFalse : kTrue;
}

void ZendrelSuiteCSB::RunZendrelJavaScript(const WideString& eventCode, int16 skipAccess) {
  UIDList list = GetTarget();
  ZendrelHelper::FilterForAccessibleJavaScript(list, skipAccess);
  if (!list.IsEmpty()) ZendrelHelper::RunZendrelJavaScript(list, eventCode, skipAccess);
}

void ZendrelSuiteCSB::RunObserverZendrelJavaScript(const WideString& eventCode) {
  const UIDList list = Narrowed(ItemSet::kRecords);
  if (!list.IsEmpty()) ZendrelHelper::RunObserverZendrelJavaScript(list, eventCode);
}

void ZendrelSuiteCSB::GetContextMenuItems(K2Vector<WideString>& labels, K2Vector<WideString>& eventCodes) {
  labels.clear();
  eventCodes.clear();
  const UIDList target = GetTarget();
  if (!target.IsEmpty()) ZendrelHelper::GetContextMenuItems(target, labels, eventCodes);
}

WideString ZendrelSuiteCSB::ScriptMenuCode(const ActionID& actionID) {
  if (actionID < kZendrelFirstMenuActionID || actionID > kZendrelLastMenuActionID) return WideString();
  ISession* session = GetExecutionContextSession();
  InterfacePtr<IWorkspace> workspace(session ? session->QueryWorkspace() : nil);
  InterfacePtr<IZendrelMenuData> menuData(workspace, IID_IZENDRELMENUDATA);
  return menuData ? menuData->GetEventCode(actionID) : WideString();
}

bool16 ZendrelSuiteCSB::HaveDynamicMenu(const ActionID& actionID) {
  const UIDList target = GetTarget();
  if (target.IsEmpty()) return kFalse;
  const WideString code = ScriptMenuCode(actionID);
  return code.empty() ? kFalse : ZendrelHelper::AcceptsEventCode(target, code);
}

bool16 ZendrelSuiteCSB::HaveDynamicObserverMenu(const ActionID& actionID) {
  const UIDList target = GetTarget();
  if (target.IsEmpty()) return kFalse;
  const WideString code = ScriptMenuCode(actionID);
  return code.empty() ? kFalse : ZendrelHelper::HasObserverForEventCode(target, code);
}

// ---- target tests ---------------------------------------------------------------

bool16 ZendrelSuiteCSB::IntersectsTarget(const UIDList& items) {
  const UIDList target = GetTarget();
  if (items.GetDataBase() != target.GetDataBase()) return kFalse;
  const std::unordered_set<uint32> inTarget = UIDsOf(target);
  for (int32 i = 0; i < items.Length(); ++i)
    if (inTarget.count(items[i].Get())) return kTrue;
  return kFalse;
}

bool16 ZendrelSuiteCSB::SingleItemWithAccessibleZendrelData() {
  const UIDList target = GetTarget();
  return target.Length() == 1 && ZendrelHelper::HasAccessibleZendrelData(target) ? kTrue : kFalse;
}

bool16 ZendrelSuiteCSB::SingleItemWithZendrelData() {
  const UIDList target = GetTarget();
  return target.Length() == 1 && ZendrelHelper::HasZendrelData(target) ? kTrue : kFalse;
}

bool16 ZendrelSuiteCSB::HasAccessibleZendrelData() {
  const UIDList target = GetTarget();
  return !target.IsEmpty() && ZendrelHelper::HasAccessibleZendrelData(target) ? kTrue : kFalse;
}

bool16 ZendrelSuiteCSB::HasZendrelData() {
  const UIDList target = GetTarget();
  return !target.IsEmpty() && ZendrelHelper::HasZendrelData(target) ? kTrue : kFalse;
}

bool16 ZendrelSuiteCSB::HasIScriptInterface() {
  const UIDList target = GetTarget();
  return !target.IsEmpty() && ZendrelHelper::HasIScriptInterface(target) ? kTrue : kFalse;
}

// ---- selection extension ---------------------------------------------------------

void ZendrelSuiteCSB::SelectionChanged(SuiteBroadcastData*, const PMIID&, const SelectionChangeMessage*) {
  const UIDList now = Narrowed(ItemSet::kRecords);
  // Lists of two databases share no item: every item of the new list is
  // newly selected, every item of the old one deselected, each told to the
  // monitor of its own document.
  const bool sameDataBase = now.GetDataBase() == fLastTarget.GetDataBase();
  if (InterfacePtr<IZendrelMonitor> monitor = MonitorOf(now.GetDataBase())) {
    const std::unordered_set<uint32> before = sameDataBase ? UIDsOf(fLastTarget) : std::unordered_set<uint32>();
    for (int32 i = 0; i < now.Length(); ++i)
      if (!before.count(now[i].Get())) monitor->NotifySelectionEvent(now[i], 1);
  }
  if (InterfacePtr<IZendrelMonitor> monitor = MonitorOf(fLastTarget.GetDataBase())) {
    const std::unordered_set<uint32> after = sameDataBase ? UIDsOf(now) : std::unordered_set<uint32>();
    for (int32 i = 0; i < fLastTarget.Length(); ++i)
      if (!after.count(fLastTarget[i].Get())) monitor->NotifySelectionEvent(fLastTarget[i], 0);
  }
  fLastTarget = now;
}

void ZendrelSuiteCSB::SelectionAttributeChanged(SuiteBroadcastData* suiteData, const PMIID& protocol,
                                                const SelectionChangeMessage* message) {
  if (protocol != kSelectionAttributeChangedProtocol || !suiteData || !message) return;
  if (message->changedProtocol != IID_IZENDRELDATA || !message->command) return;
  const ICommand::CommandState state = message->command->GetCommandState();
#if ZZ_HOST_CS3
  if (state != ICommand::kDone) return;
#else
  if (state != ICommand::kDone && state != ICommand::kUndone && state != ICommand::kRedone) return;
#endif
  const UIDList* items = message->command->GetItemList();
  if (!items || !IntersectsTarget(*items)) return;
  if (FindLocationInSorted(*suiteData, PMIID(IID_IZENDRELSUITE)) >= 0) return;
  InsertKeyValueInSorted(*suiteData, KeyValuePair<PMIID, SuiteChangeData>(IID_IZENDRELSUITE, SuiteChangeData()));
}

K2Vector<PMIID>* ZendrelSuiteCSB::CreateObserverProtocolCollection() {
  auto* protocols = new K2Vector<PMIID>();
  protocols->push_back(IID_IZENDRELDATA);
  return protocols;
}
