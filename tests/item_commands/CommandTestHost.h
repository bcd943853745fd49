// A running host with the plug-in linked in, for the item-data command and
// temporary store tests: a document whose items carry the persistent record
// and the snapshot temporary store (and items that carry neither), a
// document-notify utility that logs what it is asked to send, command bosses
// that lack their parameter interface, and helpers that process commands
// through the host's command processor and undo history.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CPMUnknown.h"
#include "CmdUtils.h"
#include "ErrorUtils.h"
#include "ICommand.h"
#include "IDataBase.h"
#include "IDocument.h"
#include "IDocumentNotifyUtils.h"
#include "ISession.h"
#include "IUndoHistory.h"
#include "IZendrelData.h"
#include "IZendrelTempData.h"
#include "InterfacePtr.h"
#include "LinkedPlugInHost.h"
#include "PlugInDefinition.h"
#include "ScriptData.h"
#include "TestPlugIn.h"
#include "UIDList.h"
#include "ValueText.h"
#include "ZZHost.h"
#include "ZendrelID.h"
#include "ZendrelPlugIn.h"
#include "session/DocumentManager.h"

namespace cmdtest {

constexpr PluginID kTestPluginID = 0x7E30;
constexpr ClassID kRecordItemBoss = 0x7E3001;  // record and temporary store, as page items carry them
constexpr ClassID kBareItemBoss = 0x7E3002;    // neither
constexpr ClassID kPlainRootBoss = 0x7E3003;   // a database root that is no document
constexpr ImplementationID kTestNotifyImpl = 0x7E3101;
// Command bosses without their parameter interface: kNoParameterBossBase + i
// carries the command implementation of AllCommands()[i] alone.
constexpr uint32 kNoParameterBossBase = 0x7E3200;

// One broadcast the document-notify utility was asked for.
struct Notice {
  IDataBase* db;
  ClassID change;
  PMIID protocol;
  ICommand* changedBy;
  ICommand::CommandState state;  // of the command, when it was sent
  bool reservedIsNil;
};
inline std::vector<Notice> gNotices;

class TestNotifyUtils : public CPMUnknown<IDocumentNotifyUtils> {
 public:
  explicit TestNotifyUtils(IPMUnknown* boss) : CPMUnknown<IDocumentNotifyUtils>(boss) {}
#if ZZ_HOST_CS3
  void NotifyDocumentObservers(IDataBase* db, const ClassID& change, const PMIID& protocol, void* changedBy,
                               void* reserved) override {
    Log(db, change, protocol, changedBy, reserved == nil);
  }
#else
  void NotifyDocumentObservers(IDataBase* db, const ClassID& change, const PMIID& protocol, void* changedBy) override {
    Log(db, change, protocol, changedBy, true);
  }
#endif

 private:
  static void Log(IDataBase* db, ClassID change, PMIID protocol, void* changedBy, bool reservedIsNil) {
    ICommand* cmd = static_cast<ICommand*>(changedBy);
    gNotices.push_back({db, change, protocol, cmd, cmd ? cmd->GetCommandState() : ICommand::kNotDone, reservedIsNil});
  }
};

// The eleven commands: class, implementation, parameter interface, undo key.
struct CommandInfo {
  const char* name;
  ClassID cls;
  ImplementationID impl;
  PMIID parameter;
  const char* undoKey;
};

inline const std::vector<CommandInfo>& AllCommands() {
  static const std::vector<CommandInfo> all = {
      {"SetJavaScript", kZendrelSetJavaScriptCmdBoss, kZendrelSetJavaScriptCmdImpl, IID_IZENDRELDATA,
       kZendrelSetJavaScriptCmdStringKey},
      {"SetSubjectScriptTagExpression", kZendrelSetSubjectScriptTagExpressionCmdBoss,
       kZendrelSetSubjectScriptTagExpressionCmdImpl, IID_IZENDRELDATA,
       kZendrelSetSubjectScriptTagExpressionCmdStringKey},
      {"SetDisplayErrorDialogs", kZendrelSetDisplayErrorDialogsCmdBoss, kZendrelSetDisplayErrorDialogsCmdImpl,
       IID_IZENDRELDATA, kZendrelSetDisplayErrorDialogsCmdStringKey},
      {"SetUseDebugger", kZendrelSetUseDebuggerCmdBoss, kZendrelSetUseDebuggerCmdImpl, IID_IZENDRELDATA,
       kZendrelSetUseDebuggerCmdStringKey},
      {"SetDataStore", kZendrelSetDataStoreCmdBoss, kZendrelSetDataStoreCmdImpl, IID_IZENDRELDATA,
       kZendrelSetDataStoreCmdStringKey},
      {"SetEventFilter", kZendrelSetEventFilterCmdBoss, kZendrelSetEventFilterCmdImpl, IID_IZENDRELDATA,
       kZendrelSetEventFilterCmdStringKey},
      {"SetDataStoreRecords", kZendrelSetDataStoreRecordsCmdBoss, kZendrelSetDataStoreRecordsCmdImpl, IID_IZENDRELDATA,
       kZendrelSetDataStoreRecordsCmdStringKey},
      {"SetComponentID", kZendrelSetComponentIDCmdBoss, kZendrelSetComponentIDCmdImpl, IID_IZENDRELDATA,
       kZendrelSetComponentIDCmdStringKey},
      {"SetContextMenu", kZendrelSetContextMenuCmdBoss, kZendrelSetContextMenuCmdImpl, IID_IZENDRELDATA,
       kZendrelSetContextMenuCmdStringKey},
      {"SetTempDataStore", kZendrelSetTempDataStoreCmdBoss, kZendrelSetTempDataStoreCmdImpl, IID_IZENDRELTEMPDATA,
       kZendrelSetTempDataStoreCmdStringKey},
      {"SetTempDataStoreRecords", kZendrelSetTempDataStoreRecordsCmdBoss, kZendrelSetTempDataStoreRecordsCmdImpl,
       IID_IZENDRELTEMPDATA, kZendrelSetTempDataStoreRecordsCmdStringKey},
  };
  return all;
}

inline bool IsTempStoreCommand(const CommandInfo& c) { return c.parameter == IID_IZENDRELTEMPDATA; }

inline PlugInDefinition MakeTestPlugIn() {
  zztest::TestPlugIn def(kTestPluginID, "ItemCommandsTest");
  def.Factory<TestNotifyUtils>(kTestNotifyImpl, "TestNotifyUtils");
  def.Boss(kRecordItemBoss, "kRecordItemBoss",
           {{IID_IZENDRELDATA, kZendrelDataPersistImpl}, {IID_IZENDRELTEMPDATA, kZendrelTempDataSnapshotImpl}});
  def.Boss(kBareItemBoss, "kBareItemBoss");
  def.Boss(kPlainRootBoss, "kPlainRootBoss");
  for (size_t i = 0; i < AllCommands().size(); ++i)
    def.Boss(ClassID(kNoParameterBossBase + uint32(i)), "kNoParameterCmdBoss", {{IID_ICOMMAND, AllCommands()[i].impl}});
  // Registered after the host, so it stands in for the host's own utility.
  def.AddIn(kUtilsBoss, {{PMIID(IDocumentNotifyUtils::kDefaultIID), kTestNotifyImpl}});
  return def;
}

// A compact text of a scripting value, for comparisons.
inline std::string Show(const ScriptData& v) { return zztest::ValueText::Of(v); }
inline std::string Show(const DataStore& store) { return zztest::ValueText::Of(store); }

// The record or temporary store of an object (an item, or a command's parameter).
inline InterfacePtr<IZendrelData> RecordOf(const IPMUnknown* o) {
  return InterfacePtr<IZendrelData>(o, IID_IZENDRELDATA);
}
inline InterfacePtr<IZendrelTempData> TempOf(const IPMUnknown* o) {
  return InterfacePtr<IZendrelTempData>(o, IID_IZENDRELTEMPDATA);
}

inline WideString W(const char* utf8) { return WideString(utf8); }

inline DataStore Store(std::initializer_list<std::pair<const char*, ScriptData>> records) {
  DataStore store;
  for (const auto& [key, value] : records)
    InsertKeyValueInSorted(store, KeyValuePair<WideString, ScriptData>(W(key), value));
  return store;
}

class CommandFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    gNotices.clear();
    fDef = MakeTestPlugIn();
    std::string error;
    ASSERT_TRUE(zztest::LinkedPlugInHost::Start(&fDef, &error)) << error;
    fHistory.reset(static_cast<IUndoHistory*>(GetExecutionContextSession()->QueryInterface(IID_IUNDOHISTORY)));
    ASSERT_TRUE(fHistory);
    fDoc = DocumentManager::Get()->NewDocument(&error);
    ASSERT_TRUE(fDoc) << error;
    fDB = fDoc->GetDocumentDataBase();
  }
  void TearDown() override {
    CloseDocument(fDoc);
    fHistory.reset();
    ZZHost::Shutdown();
    gNotices.clear();
  }

  void CloseDocument(IDocument*& doc) {
    if (!doc) return;
    fHistory->ForgetDataBase(doc->GetDocumentDataBase());
    DocumentManager::Get()->CloseDocument(doc);
    doc = nil;
  }

  UID NewItem(ClassID cls = kRecordItemBoss) { return fDB->NewUID(cls); }

  InterfacePtr<IZendrelData> Record(UID uid) { return InterfacePtr<IZendrelData>(fDB, uid, IID_IZENDRELDATA); }
  InterfacePtr<IZendrelTempData> Temp(UID uid) {
    return InterfacePtr<IZendrelTempData>(fDB, uid, IID_IZENDRELTEMPDATA);
  }

  // Creates the command, lets `set` fill its parameter, sets the items and
  // processes it. Answers what processing answered; `out` keeps the command.
  ErrorCode Process(ClassID cls, const UIDList& items, const std::function<void(ICommand*)>& set,
                    InterfacePtr<ICommand>* out = nullptr) {
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(cls));
    EXPECT_TRUE(cmd) << "no command of class " << cls.Get();
    if (!cmd) return kFailure;
    if (set) set(cmd.get());
    cmd->SetItemList(items);
    const ErrorCode result = CmdUtils::ProcessCommand(cmd.get());
    if (out) *out = cmd;
    return result;
  }

  PlugInDefinition fDef;
  InterfacePtr<IUndoHistory> fHistory;
  IDocument* fDoc = nil;
  IDataBase* fDB = nil;
};

}  // namespace cmdtest
