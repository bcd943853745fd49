// A running host with the plug-in linked in, for the session tests: the
// plug-in's own session monitor, interceptor, idle task and input blocker,
// and on every document a stand-in document monitor whose state (scripted
// plug-ins loaded, transaction level, idle) the test sets and which logs the
// broadcasts and forced passes it is asked for.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

#include "CPMUnknown.h"
#include "CmdUtils.h"
#include "IApplication.h"
#include "ICommand.h"
#include "ICommandInterceptor.h"
#include "ICommandProcessor.h"
#include "IDataBase.h"
#include "IDocument.h"
#include "IDocumentCommandUtils.h"
#include "IDocumentList.h"
#include "IIdleTaskMgr.h"
#include "ISession.h"
#include "IZendrelMonitor.h"
#include "IZendrelSessionMonitor.h"
#include "InterfacePtr.h"
#include "LayoutIDs.h"
#include "PlugInDefinition.h"
#include "SessionClock.h"
#include "UtilsBoss.h"
#include "ZZHost.h"
#include "ZendrelID.h"
#include "ZendrelPlugIn.h"
#include "ZendrelSessionMonitor.h"
#include "doccommands/DocCommands.h"
#include "session/DocumentManager.h"

namespace sessiontest {

constexpr PluginID kTestPluginID = 0x7E60;
constexpr ImplementationID kFakeMonitorImpl = 0x7E6101;

// What the document monitors were asked, in order: "<doc>:<call>".
inline std::vector<std::string> gLog;
inline int32 gNextDocNumber = 0;

class FakeMonitor : public CPMUnknown<IZendrelMonitor> {
 public:
  explicit FakeMonitor(IPMUnknown* boss) : CPMUnknown<IZendrelMonitor>(boss), fNumber(gNextDocNumber++) {}

  // The state the interceptor and the session monitor read.
  bool loaded = false;
  int32 transactionLevel = 0;
  bool idle = true;
  bool processing = false;
  int32 loads = 0;
  // Runs when the monitor is asked whether it is idle (inside reissue passes).
  std::function<void()> onIsIdle;
  // Runs in a forced pass, as the document's scripts would.
  std::function<void()> onForcedPass;
  std::string name() const { return std::string(1, char('A' + fNumber)); }

  bool16 AccessAllowed(const UID&) const override { return kTrue; }
  void AddPendingPageItem(const UID&) override {}
  void BroadcastCloseEvent() override { Log("docClose"); }
  void BroadcastEventID(int32, const WideString&) override {}
  void BroadcastSavedEvent(int16) override {}
  void BroadcastSaveEvent(int16 saveAs) override { Log(saveAs ? "docSave(as)" : "docSave"); }
  void BroadcastToFrontEvent(int16 toFront) override { Log(toFront ? "docSelected" : "docDeselected"); }
  void CloseScheduler() override {}
  void DeleteScheduledEvents() override {}
  bool16 ScriptedPluginsLoaded() const override { return loaded ? kTrue : kFalse; }
  const K2Vector<ScriptEventHandlerRecord>& GetActiveScriptEventHandlers() const override { return fHandlers; }
  int16 GetExpectAfterOpen() const override { return fExpectAfterOpen; }
  int16 GetExpectBeforeClose() const override { return fExpectBeforeClose; }
  const UIDList& GetFileCheckers() const override { return fEmpty; }
  const UIDList& GetIdleProcessors() const override { return fEmpty; }
  int16 GetIdleTaskActive() const override { return 0; }
  bool16 GetInsideCommand() const override { return kFalse; }
  int32 GetTransactionLevel() const override { return transactionLevel; }
  void HandleEvent(InterfacePtr<IZendrelEventData>) override {}
  bool16 IsEventScheduled(const UID&, const UID&, int32, const WideString&) const override { return kFalse; }
  bool16 IsIdle() const override {
    if (onIsIdle) onIsIdle();
    return idle ? kTrue : kFalse;
  }
  bool16 IsItemRegistered(const UID&) const override { return kFalse; }
  bool16 IsProcessingScheduledEvents() const override { return processing ? kTrue : kFalse; }
  void ItemAdded(const UID&) override {}
  void ItemDeleted(const UID&) override {}
  void ItemEventFilterChanged(const UID&, ItemChange) override {}
  bool16 LoadScriptedPlugins() override {
    // Loads only the first time, as the real monitor does.
    if (loaded) return kFalse;
    loaded = true;
    ++loads;
    Log("docLoaded");
    return kTrue;
  }
  bool16 NoScheduledEvents() const override { return kTrue; }
  void NotifyBeginTransaction() override {}
  void NotifyEndTransaction() override {}
  void NotifyPageItemsScriptTagChanged(const UIDList&, int16) override {}
  void NotifyPageItemsAdded(const UIDList&) override {}
  void NotifyPageItemsEventFilterChanged(const UIDList&) override {}
  void NotifyPageItemsWillDelete(const UIDList&) override {}
  void NotifyPageItemsSubjectScriptTagExpressionChanged(const UIDList&) override {}
  void NotifySelectionEvent(const UID&, int16) override {}
  void OpenScheduler() override {}
  void PopComponentID(const WideString*) override {}
  void ProcessPendingPageItems() override {}
  void ProcessScheduledEvents(int16 force) override {
    // Only forced passes are logged: the document idle task runs plain ones.
    if (!force) return;
    Log("forcedPass");
    if (onForcedPass) onForcedPass();
  }
  void PushComponentID(const WideString*) override {}
  void RebuildTables() override {}
  void RegisterScriptEventHandler(const UID&, const WideString&, const UIDList&, const ScriptData&) override {}
  void ScheduleEvent(const UID&, const UID&, int32, const WideString&, uint32, int32) override {}
  void ScheduleItemEvent(const UID&, int32, const WideString&, uint32, int32) override {}
  void SetExpectAfterOpen(int16 expect) override { fExpectAfterOpen = expect; }
  void SetExpectBeforeClose(int16 expect) override { fExpectBeforeClose = expect; }
  void SetIdleTaskActive(int16) override {}
  void UnregisterScriptEventHandler(const UID&, const WideString&, const UIDList&, const ScriptData&) override {}

 private:
  void Log(const char* what) const { gLog.push_back(name() + ":" + what); }

  int32 fNumber;
  // As a new document's monitor: waiting for the signal that wires it.
  int16 fExpectAfterOpen = 1;
  int16 fExpectBeforeClose = 0;
  K2Vector<ScriptEventHandlerRecord> fHandlers;
  UIDList fEmpty;
};

inline PlugInDefinition MakeTestPlugIn() {
  PlugInDefinition def{kTestPluginID, "SessionTest", "1.0", {}, {}, {}, {}, {}, {}};
  def.factories.push_back(ZZMakeFactory<FakeMonitor>(kFakeMonitorImpl, "FakeMonitor"));
  def.addIns.push_back(AddInDefinition{kDocumentBoss, {{IID_IZENDRELMONITOR, kFakeMonitorImpl}}});
  return def;
}

inline std::string Joined(const std::vector<std::string>& v) {
  std::string s;
  for (const std::string& e : v) s += (s.empty() ? "" : " ") + e;
  return s;
}

class SessionFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    gLog.clear();
    gNextDocNumber = 0;
    SessionClock::Reset();
    fDef = MakeTestPlugIn();
    ZZHostOptions options;
    options.linkedPlugIns = {ZendrelGetPlugInDefinition(), &fDef};
    std::string error;
    ASSERT_TRUE(ZZHost::Start(options, &error)) << error;
    fSession = GetExecutionContextSession();
    fMonitor = InterfacePtr<IZendrelSessionMonitor>(fSession, IID_IZENDRELSESSIONMONITOR);
    ASSERT_TRUE(fMonitor);
    ASSERT_TRUE(Impl());
    fInterceptor = InterfacePtr<ICommandInterceptor>(fSession, IID_IZENDRELCOMMANDINTERCEPTOR);
    fIdle = InterfacePtr<IIdleTaskMgr>(fSession, IID_IIDLETASKMGR);
    char dir[] = "/tmp/zz_session_XXXXXX";
    ASSERT_TRUE(::mkdtemp(dir));
    fDir = dir;
  }
  void TearDown() override {
    fMonitor.reset();
    fInterceptor.reset();
    fIdle.reset();
    ZZHost::Shutdown();
    for (const std::string& f : fFiles) std::remove(f.c_str());
    ::rmdir(fDir.c_str());
    gLog.clear();
  }

  // A new document through the host's command (signals, front notice),
  // then set back to taking no part in events, with the log cleared.
  IDocument* NewDoc() {
    IDocument* doc = nil;
    std::string error;
    EXPECT_EQ(DocCommands::New(&doc, &error), kSuccess) << error;
    if (doc) Fake(doc)->loaded = false;
    gLog.clear();
    return doc;
  }
  static FakeMonitor* Fake(IDocument* doc) {
    InterfacePtr<IZendrelMonitor> m(doc, IID_IZENDRELMONITOR);
    return dynamic_cast<FakeMonitor*>(m.get());
  }
  static UIDRef Ref(IDocument* doc) {
    IDataBase* db = doc->GetDocumentDataBase();
    return UIDRef(db, db->GetRootUID());
  }
  static bool IsOpen(IDocument* doc) {
    return DocumentManager::Get()->FindDataBase(doc) != nullptr;
  }
  IDFile TempFile(const char* name) {
    fFiles.push_back(fDir + "/" + name);
    return IDFile(fFiles.back());
  }
  // A document with a file, not modified, taking no part in events yet.
  IDocument* SavedDoc(const char* name) {
    IDocument* doc = NewDoc();
    if (!doc) return nil;
    std::string error;
    EXPECT_EQ(DocCommands::SaveAs(doc, TempFile(name), &error), kSuccess) << error;
    return doc;
  }
  // A command of the document-command utility for the document.
  static InterfacePtr<ICommand> CloseCommand(IDocument* doc) {
    InterfacePtr<IDocumentCommandUtils> utils(UtilsBoss::QueryUtils<IDocumentCommandUtils>());
    return InterfacePtr<ICommand>(utils->CreateCloseCommand(Ref(doc), K2::kSuppressUI));
  }
  static InterfacePtr<ICommand> SaveCommand(IDocument* doc) {
    InterfacePtr<IDocumentCommandUtils> utils(UtilsBoss::QueryUtils<IDocumentCommandUtils>());
    return InterfacePtr<ICommand>(utils->CreateSaveCommand(Ref(doc), K2::kSuppressUI));
  }
  // The plug-in's own session monitor, for its records and counters.
  ZendrelSessionMonitor* Impl() const { return dynamic_cast<ZendrelSessionMonitor*>(fMonitor.get()); }
  // Lets `ms` of session time pass in idle turns of 50 ms.
  void Idle(int32 ms) {
    for (int32 t = 0; t < ms; t += 50) {
      SessionClock::Advance(50);
      fIdle->RunIdle(1);
    }
  }

  PlugInDefinition fDef;
  ISession* fSession = nil;
  InterfacePtr<IZendrelSessionMonitor> fMonitor;
  InterfacePtr<ICommandInterceptor> fInterceptor;
  InterfacePtr<IIdleTaskMgr> fIdle;
  std::string fDir;
  std::vector<std::string> fFiles;
};

}  // namespace sessiontest
