// The script provider's methods: single data-store records of items and of
// the application, direct events, items by script tag, launching, progress
// bars, script menu items, scripted plug-ins and the extension entry.
#include "CmdUtils.h"
#include "Command.h"
#include "IDataBase.h"
#include "IDocument.h"
#include "IScript.h"
#include "IScriptEventData.h"
#include "ISession.h"
#include "IWorkspace.h"
#include "IZendrelData.h"
#include "IZendrelExtension.h"
#include "IZendrelMonitor.h"
#include "IZendrelRegisterMenuEventCmdData.h"
#include "IZendrelRepository.h"
#include "IZendrelScriptHandler.h"
#include "IZendrelSessionMonitor.h"
#include "IZendrelTempData.h"
#include "IZendrelUtilities.h"
#include "InterfacePtr.h"
#include "RangeProgressBar.h"
#include "UtilsBoss.h"
#include "ZendrelHelper.h"
#include "ZendrelID.h"
#include "ZendrelNeighbours.h"
#include "ZendrelScriptProvider.h"
#include "ZendrelScriptedPluginCollectionHelper.h"

namespace {

// The scope flags with which a document lists its scripted-plug-in objects.
constexpr int32 kScriptedPluginScope = 0x10;
// The launch mode a script leaves out (or gives as -1).
constexpr int32 kDefaultLaunchMode = 3;

ErrorCode Mapped(ErrorCode e) { return e == kFailure ? kZendrelFailureErrorCode : e; }

// The session's workspace as a one-element list (empty without one).
UIDList WorkspaceList() {
  ISession* session = GetExecutionContextSession();
  IDataBase* db = session ? session->GetWorkspaceDataBase() : nil;
  if (!db) return UIDList();
  return UIDList(db, db->GetRootUID());
}

bool IsApplication(IScript* target) {
  InterfacePtr<IPMUnknown> marker(target, IID_IWORKSPACEMARKER);
  return marker != nil;
}

ScriptData EmptyString() { return ScriptData(WideString()); }

ScriptData EmptyObjectListValue() { return ScriptData(ScriptObjectList()); }

}  // namespace

// ---------------------------------------------------------------------------
// callExtension

ErrorCode ZendrelScriptProvider::CallExtension(IScriptEventData* request, IScript* target) {
  int32 extensionID = 0;
  const ErrorCode e = GetInt32(extensionID, kZendrelExtensionIDParamScriptID, request, 1, 0);
  if (e != kSuccess) {
    request->ReturnResult(ScriptData());
    return e;
  }
  // Only a real extension interface is called: an ID that names an
  // interface of another shape is treated as a target without one.
  const PMIID iid = extensionID == 0 ? IID_IZENDRELEXTENSION : PMIID(uint32(extensionID));
  InterfacePtr<IPMUnknown> found(target, iid);
  IZendrelExtension* extension = found ? dynamic_cast<IZendrelExtension*>(found.get()) : nil;
  if (!extension) {
    request->ReturnResult(ScriptData());
    return kSuccess;
  }
  static const ScriptID kArguments[] = {kZendrelArgument1ParamScriptID, kZendrelArgument2ParamScriptID,
                                        kZendrelArgument3ParamScriptID, kZendrelArgument4ParamScriptID,
                                        kZendrelArgument5ParamScriptID};
  ScriptData arguments[5];
  for (int32 i = 0; i < 5; ++i) {
    if (!request->HasValue(kArguments[i]) || request->GetValue(kArguments[i], arguments[i]) != kSuccess) {
      arguments[i] = ScriptData();
      break;
    }
  }
  ScriptData result;
  const ErrorCode status =
      extension->CallExtension(result, arguments[0], arguments[1], arguments[2], arguments[3], arguments[4]);
  request->ReturnResult(result);
  return status;
}

// ---------------------------------------------------------------------------
// Progress bars

ErrorCode ZendrelScriptProvider::CreateProgressBar(IScriptEventData* request, IScript*) {
  WideString title;
  int32 start = 0;
  int32 end = 100;
  int16 flag = 0;
  ErrorCode e = GetWideString(title, kZendrelProgressTitleParamScriptID, request, 1, WideString());
  if (e == kSuccess) e = GetInt32(start, kZendrelProgressStartParamScriptID, request, 0, 0);
  if (e == kSuccess) e = GetInt32(end, kZendrelProgressEndParamScriptID, request, 0, 100);
  if (e == kSuccess) e = GetBoolean(flag, kZendrelProgressBarFlagParamScriptID, request, 0, 0);
  if (e != kSuccess) return e;
  InterfacePtr<IZendrelSessionMonitor> monitor = ZendrelNeighbours::QuerySessionMonitor();
  if (!monitor) return kSuccess;
  PMString text(title);
  text.SetTranslatable(kFalse);
  monitor->CreateProgressBar(text, start, end, flag);
  return kSuccess;
}

ErrorCode ZendrelScriptProvider::SetProgress(IScriptEventData* request, IScript*) {
  if (!request->HasValue(kZendrelProgressParamScriptID)) {
    request->ReturnResult(ScriptData(false));
    return kZendrelFailureErrorCode;
  }
  ScriptData progress;
  const ErrorCode taken = request->GetValue(kZendrelProgressParamScriptID, progress);
  if (taken != kSuccess) {
    request->ReturnResult(ScriptData(false));
    return taken;
  }
  InterfacePtr<IZendrelSessionMonitor> monitor = ZendrelNeighbours::QuerySessionMonitor();
  RangeProgressBar* bar = monitor ? monitor->GetProgressBar() : nil;
  if (!bar) {
    request->ReturnResult(ScriptData(false));
    return kSuccess;
  }
  // The answer is the bar's state before this update.
  const bool cancelled = bar->WasCancelled(kFalse) != kFalse;
  int32 position = 0;
  const int32 type = progress.GetType();
  if ((type == ScriptData::kInt16 || type == ScriptData::kInt32) && progress.GetInt32(position) == kSuccess) {
    monitor->SetProgress(position);
  } else {
    WideString taskText;
    if (ZendrelHelper::GetScriptDataWideString(progress, taskText) == kSuccess && type == ScriptData::kString) {
      PMString text(taskText);
      text.SetTranslatable(kFalse);
      monitor->SetProgressTaskText(text);
    }
  }
  request->ReturnResult(ScriptData(cancelled));
  return kSuccess;
}

// ---------------------------------------------------------------------------
// Data-store records

ErrorCode ZendrelScriptProvider::DataStoreGet(IScriptEventData* request, IScript* target) {
  WideString key;
  int16 temporary = 0;
  ErrorCode e = GetWideString(key, kZendrelDataKeyParamScriptID, request, 1, WideString());
  if (e == kSuccess) e = GetBoolean(temporary, kZendrelTemporaryParamScriptID, request, 0, 0);
  if (e != kSuccess) {
    request->ReturnResult(ScriptData());
    return e;
  }
  if (IsApplication(target)) {
    const UIDList workspace = WorkspaceList();
    ScriptData value;
    if (workspace.Length() > 0) {
      IDataBase* db = workspace.GetDataBase();
      if (temporary) {
        InterfacePtr<IZendrelTempData> store(db, workspace[0], IID_IZENDRELTEMPDATA);
        if (store) value = store->GetTempDataStoreRecord(key);
      } else {
        InterfacePtr<IZendrelData> record(db, workspace[0], IID_IZENDRELDATA);
        if (record) value = record->GetDataStoreRecord(key);
      }
    }
    request->ReturnResult(value);
    return kSuccess;
  }
  const UIDList items = ItemList(target);
  if (!ZendrelHelper::HasAccessibleZendrelData(items) && !ZendrelHelper::IsExternalKey(key)) {
    request->ReturnPropertyValue(EmptyString());
    request->ReturnResult(ScriptData());
    return kSuccess;
  }
  InterfacePtr<IZendrelData> record(target, IID_IZENDRELDATA);
  if (!record) {
    request->ReturnResult(ScriptData());
    return kSuccess;
  }
  if (temporary) {
    InterfacePtr<IZendrelTempData> store(target, IID_IZENDRELTEMPDATA);
    request->ReturnResult(store ? store->GetTempDataStoreRecord(key) : ScriptData());
    return kSuccess;
  }
  ScriptData value;
  int16 mixed = 0;
  ZendrelHelper::GetZendrelDataStoreRecord(items, key, value, mixed);
  request->ReturnResult(value);
  return mixed ? kZendrelMixedValuesErrorCode : kSuccess;
}

ErrorCode ZendrelScriptProvider::DataStoreSet(IScriptEventData* request, IScript* target) {
  WideString key;
  int16 temporary = 0;
  ErrorCode e = GetWideString(key, kZendrelDataKeyParamScriptID, request, 1, WideString());
  if (e == kSuccess) e = GetBoolean(temporary, kZendrelTemporaryParamScriptID, request, 0, 0);
  if (e != kSuccess) return e;
  if (!request->HasValue(kZendrelDataValueParamScriptID))
    return ParameterError(kZendrelDataValueParamScriptID, request);
  ScriptData value;
  e = request->GetValue(kZendrelDataValueParamScriptID, value);
  if (e != kSuccess) return e;

  UIDList items;
  if (IsApplication(target)) {
    items = WorkspaceList();
  } else {
    items = ItemList(target);
    if (!ZendrelHelper::HasAccessibleZendrelData(items) && !ZendrelHelper::IsExternalKey(key)) return kSuccess;
    InterfacePtr<IZendrelData> record(target, IID_IZENDRELDATA);
    if (!record) return kSuccess;
  }
  if (items.Length() == 0) return kSuccess;
  // The command's own status goes back to the script, so that a store that
  // could not be changed is not reported as changed.
  return temporary ? ZendrelHelper::ProcessZendrelSetTempDataStoreRecordCmd(items, key, value)
                   : ZendrelHelper::ProcessZendrelSetDataStoreRecordCmd(items, key, value);
}

// ---------------------------------------------------------------------------
// handleScriptEvent

ErrorCode ZendrelScriptProvider::HandleScriptEvent(IScriptEventData* request, IScript* target) {
  WideString eventCode;
  const ErrorCode e = GetWideString(eventCode, kZendrelEventCodeParamScriptID, request, 1, WideString());
  if (e != kSuccess) {
    request->ReturnResult(ScriptData(int32(Mapped(e))));
    return e;
  }
  const UIDList items = ItemList(target);
  if (!ZendrelHelper::HasAccessibleZendrelData(items) && !ZendrelHelper::IsExternalKey(eventCode)) {
    request->ReturnResult(ScriptData(int32(0)));
    return kSuccess;
  }
  ScriptData eventData;
  const ErrorCode dataStatus = request->GetValue(kZendrelEventDataParamScriptID, eventData);
  if (dataStatus != kSuccess) eventData = ScriptData();

  ErrorCode status = kSuccess;
  InterfacePtr<IZendrelData> record(target, IID_IZENDRELDATA);
  InterfacePtr<IZendrelScriptHandler> handler(target, IID_IZENDRELSCRIPTHANDLER);
  InterfacePtr<IZendrelMonitor> monitor(handler ? handler->QueryZendrelMonitor() : nil);
  IDataBase* db = target->GetDataBase();
  if (record && handler && monitor && db) {
    // The source is the item whose script runs now; outside any script run
    // the target is its own source.
    UID source = target->GetUID();
    const K2Vector<ScriptEventHandlerRecord>& running = monitor->GetActiveScriptEventHandlers();
    if (!running.empty() && running.back().targetUID != kInvalidUID) source = running.back().targetUID;
    handler->HandleEvent(eventCode, UIDList(db, source), eventData);
  } else {
    // Nothing can run; a missing event data value is what the request
    // answered for it.
    status = dataStatus;
  }
  request->ReturnResult(ScriptData(int32(Mapped(status))));
  return status;
}

// ---------------------------------------------------------------------------
// Items by script tag

ErrorCode ZendrelScriptProvider::GetLoadedScriptedPlugins(IScriptEventData* request, IScript* target) {
  InterfacePtr<IDocument> document(target, IID_IDOCUMENT);
  if (!document) {
    request->ReturnResult(EmptyObjectListValue());
    return kZendrelFailureErrorCode;
  }
  WideString pattern;
  const ErrorCode e = GetWideString(pattern, kZendrelScriptTagParamScriptID, request, 1, WideString());
  if (e != kSuccess) {
    request->ReturnResult(EmptyObjectListValue());
    return e;
  }
  InterfacePtr<IZendrelRepository> repository(target, IID_IZENDRELREPOSITORY);
  UIDList found(target->GetDataBase());
  if (repository) repository->GetMatchingItems(pattern, kScriptedPluginScope, target, found, WideString());
  request->ReturnResult(ScriptData(ObjectsFromUIDs(found, target->GetDataBase())));
  return kSuccess;
}

ErrorCode ZendrelScriptProvider::LabeledPageItems(IScriptEventData* request, IScript* target) {
  InterfacePtr<IZendrelRepository> ownRepository(target, IID_IZENDRELREPOSITORY);
  if (!ownRepository && !ZendrelHelper::HasAccessibleZendrelData(ItemList(target))) {
    request->ReturnPropertyValue(EmptyObjectListValue());
    request->ReturnResult(ScriptData());
    return kSuccess;
  }
  WideString pattern;
  int32 scope = 0;
  ErrorCode e = GetWideString(pattern, kZendrelScriptTagParamScriptID, request, 1, WideString());
  if (e == kSuccess) e = GetInt32(scope, kZendrelScopeParamScriptID, request, 0, 0);
  if (e != kSuccess) {
    request->ReturnResult(EmptyObjectListValue());
    return e;
  }
  InterfacePtr<IZendrelRepository> repository;
  if (ownRepository) {
    scope = 0;
    repository = std::move(ownRepository);
  } else {
    InterfacePtr<IZendrelData> record(target, IID_IZENDRELDATA);
    InterfacePtr<IZendrelScriptHandler> handler(target, IID_IZENDRELSCRIPTHANDLER);
    if (record && handler) repository = InterfacePtr<IZendrelRepository>(handler->QueryZendrelRepository());
  }
  UIDList found(target->GetDataBase());
  if (repository) repository->GetMatchingItems(pattern, scope, target, found, WideString());
  request->ReturnResult(ScriptData(ObjectsFromUIDs(found, target->GetDataBase())));
  return kSuccess;
}

// ---------------------------------------------------------------------------
// Launching, menus, scripted plug-ins

ErrorCode ZendrelScriptProvider::LaunchWith(IScriptEventData* request, IScript*) {
  WideString filePath;
  const ErrorCode e = GetWideString(filePath, kZendrelFilePathParamScriptID, request, 1, WideString());
  if (e != kSuccess) {
    request->ReturnResult(ScriptData(int32(Mapped(e))));
    return e;
  }
  WideString applicationPath;
  if (GetWideString(applicationPath, kZendrelApplicationPathParamScriptID, request, 0, WideString()) != kSuccess)
    applicationPath = WideString();
  int32 mode = -1;
  if (GetInt32(mode, kZendrelLaunchModeParamScriptID, request, 0, -1) != kSuccess || mode == -1)
    mode = kDefaultLaunchMode;
  InterfacePtr<IZendrelUtilities> utilities(UtilsBoss::QueryUtils<IZendrelUtilities>());
  const ErrorCode status = utilities ? utilities->LaunchWith(filePath, applicationPath, mode) : kFailure;
  request->ReturnResult(ScriptData(int32(Mapped(status))));
  return status;
}

ErrorCode ZendrelScriptProvider::RegisterMenuItem(IScriptEventData* request, IScript*) {
  WideString eventCode;
  WideString menuName;
  ErrorCode e = GetWideString(eventCode, kZendrelEventCodeParamScriptID, request, 1, WideString());
  if (e == kSuccess) e = GetWideString(menuName, kZendrelMenuNameParamScriptID, request, 1, WideString());
  if (e != kSuccess) return e;
  const UIDList workspace = WorkspaceList();
  if (workspace.Length() == 0) return kSuccess;
  InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kZendrelRegisterMenuEventCmdBoss));
  if (!command) return kSuccess;
  InterfacePtr<IZendrelRegisterMenuEventCmdData> data(command, IID_IZENDRELREGISTERMENUEVENTCMDDATA);
  if (!data) return kSuccess;
  // Position -1 asks the registry to place the item itself.
  data->Set(eventCode, menuName, PMReal(-1.0));
  command->SetItemList(workspace);
  CmdUtils::ProcessCommand(command);
  return kSuccess;
}

ErrorCode ZendrelScriptProvider::SaveToScriptedPlugin(IScriptEventData* request, IScript* target) {
  if (!ZendrelHelper::HasAccessibleZendrelData(ItemList(target))) return kSuccess;
  WideString name;
  int16 compress = 0;
  ErrorCode e = GetWideString(name, kZendrelPluginNameParamScriptID, request, 1, WideString());
  if (e == kSuccess) e = GetBoolean(compress, kZendrelCompressParamScriptID, request, 0, 0);
  if (e != kSuccess) return e;
  InterfacePtr<IZendrelData> record(target, IID_IZENDRELDATA);
  if (!record) return kSuccess;
  return ZendrelScriptedPluginCollectionHelper::SaveToScriptedPlugin(PMString(name), record.get(), compress);
}
