// A running host with the plug-in linked in, for the session tests: the
// plug-in's own session monitor, interceptor, idle task and input blocker,
// and on every document a stand-in document monitor whose state (scripted
// plug-ins loaded, transaction level, idle) the test sets and which logs the
// broadcasts and forced passes it is asked for.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdio>
#include <functional>
#include <string>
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
#include "InertMonitor.h"
#include "InterfacePtr.h"
#include "LayoutIDs.h"
#include "LinkedPlugInHost.h"
#include "PlugInDefinition.h"
#include "SessionClock.h"
#include "TestPlugIn.h"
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

class FakeMonitor : public zztest::InertMonitor {
 public:
  explicit FakeMonitor(IPMUnknown* boss) : zztest::InertMonitor(boss), fNumber(gNextDocNumber++) {}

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

  void BroadcastCloseEvent() override { Log("docClose"); }
  void BroadcastSaveEvent(int16 saveAs) override { Log(saveAs ? "docSave(as)" : "docSave"); }
  void BroadcastToFrontEvent(int16 toFront) override { Log(toFront ? "docSelected" : "docDeselected"); }
  bool16 ScriptedPluginsLoaded() const override { return loaded ? kTrue : kFalse; }
  int16 GetExpectAfterOpen() const override { return fExpectAfterOpen; }
  int16 GetExpectBeforeClose() const override { return fExpectBeforeClose; }
  int32 GetTransactionLevel() const override { return transactionLevel; }
  bool16 IsIdle() const override {
    if (onIsIdle) onIsIdle();
    return idle ? kTrue : kFalse;
  }
  bool16 IsProcessingScheduledEvents() const override { return processing ? kTrue : kFalse; }
  bool16 LoadScriptedPlugins() override {
    // Loads only the first time, as the real monitor does.
    if (loaded) return kFalse;
    loaded = true;
    ++loads;
    Log("docLoaded");
    return kTrue;
  }
  void ProcessScheduledEvents(int16 force) override {
    // Only forced passes are logged: the document idle task runs plain ones.
    if (!force) return;
    Log("forcedPass");
    if (onForcedPass) onForcedPass();
  }
  void SetExpectAfterOpen(int16 expect) override { fExpectAfterOpen = expect; }
  void SetExpectBeforeClose(int16 expect) override { fExpectBeforeClose = expect; }

 private:
  void Log(const char* what) const { gLog.push_back(name() + ":" + what); }

  int32 fNumber;
  // As a new document's monitor: waiting for the signal that wires it.
  int16 fExpectAfterOpen = 1;
  int16 fExpectBeforeClose = 0;
};

inline PlugInDefinition MakeTestPlugIn() {
  zztest::TestPlugIn def(kTestPluginID, "SessionTest");
  def.Factory<FakeMonitor>(kFakeMonitorImpl, "FakeMonitor");
  def.AddIn(kDocumentBoss, {{IID_IZENDRELMONITOR, kFakeMonitorImpl}});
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
    std::string error;
    ASSERT_TRUE(zztest::LinkedPlugInHost::Start(&fDef, &error)) << error;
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
  static bool IsOpen(IDocument* doc) { return DocumentManager::Get()->FindDataBase(doc) != nullptr; }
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
