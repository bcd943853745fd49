// A running host with the plug-in linked in, for the document idle task
// tests: the host's document with the plug-in's monitor, repository and idle
// task on it; scripted items whose script handler takes its enable flags from
// the item's event filter and logs every event it is asked to run instead of
// running a script; a session monitor that lets passes run; and a scratch
// folder for watched files, whose modification dates the tests set exactly.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "CPMUnknown.h"
#include "FilterParsingHandler.h"
#include "IDataBase.h"
#include "IDocument.h"
#include "IIdleTask.h"
#include "IScript.h"
#include "IServiceRegistry.h"
#include "ISession.h"
#include "IZendrelData.h"
#include "IZendrelEventIDCodeTranslator.h"
#include "IZendrelMonitor.h"
#include "IZendrelRepository.h"
#include "IZendrelScriptHandler.h"
#include "IZendrelSessionMonitor.h"
#include "IZendrelUtilities.h"
#include "InertSessionMonitor.h"
#include "InterfacePtr.h"
#include "LinkedPlugInHost.h"
#include "PlugInDefinition.h"
#include "ScriptData.h"
#include "SessionClock.h"
#include "SessionTranslator.h"
#include "TestPlugIn.h"
#include "TestScript.h"
#include "UtilsBoss.h"
#include "ZZHost.h"
#include "ZendrelID.h"
#include "ZendrelIdleTask.h"
#include "ZendrelPlugIn.h"
#include "session/DocumentManager.h"

namespace idletest {

constexpr PluginID kTestPluginID = 0x7E70;
constexpr ClassID kItemBoss = 0x7E7001;            // record, scripting object, logging handler
constexpr ClassID kTaskOnlyBoss = 0x7E7002;        // the idle task without a monitor
constexpr ClassID kTaskAndMonitorBoss = 0x7E7003;  // the idle task and a monitor, no repository
constexpr ImplementationID kTestScriptImpl = 0x7E7101;
constexpr ImplementationID kTestHandlerImpl = 0x7E7102;
constexpr ImplementationID kTestSessionMonitorImpl = 0x7E7103;

// One event a handler was asked to run.
struct LoggedRun {
  UID target;
  int32 eventID;
  std::vector<UID> sources;
};
inline std::vector<LoggedRun> gRuns;

inline IZendrelEventIDCodeTranslator* QuerySessionTranslator() { return zztest::SessionTranslator::Query(); }

using zztest::TestScript;

// Enables and allows exactly the events the item's filter names (parsed when
// the monitor asks), and logs the events it is asked to run.
class TestHandler : public zztest::FilterParsingHandler {
 public:
  explicit TestHandler(IPMUnknown* boss) : zztest::FilterParsingHandler(boss) {}
  void DisableAllEvents() override { fEnabled.assign(kEventCount, false); }
  void EnableAllEvents() override { fEnabled.assign(kEventCount, true); }
  bool16 EventIsAllowed(int32 id) const override { return GetEventEnabled(id); }
  using zztest::FilterParsingHandler::HandleEvent;
  void HandleEvent(int32 eventID, const UIDList& sources, const WideString&) override {
    LoggedRun run{::GetUID(this), eventID, {}};
    for (UID s : sources) run.sources.push_back(s);
    gRuns.push_back(run);
  }
  // The document's monitor, as the plug-in's handler finds it.
  IZendrelMonitor* QueryZendrelMonitor() override {
    IDataBase* db = ::GetDataBase(this);
    if (!db) return nil;
    InterfacePtr<IZendrelMonitor> monitor(db, db->GetRootUID(), IID_IZENDRELMONITOR);
    return monitor.forget();
  }
  void SetEventEnabled(int32 id, bool16 enabled) override {
    if (id >= 0 && id < kEventCount) fEnabled[id] = enabled;
  }
};

// Lets passes run and holds nothing back.
class TestSessionMonitor : public zztest::InertSessionMonitor {
 public:
  explicit TestSessionMonitor(IPMUnknown* boss) : zztest::InertSessionMonitor(boss) {}
  void NotifyEndProcessingScheduledEvents() override { ++fEndPasses; }

  int32 fEndPasses = 0;
};

inline PlugInDefinition MakeTestPlugIn() {
  zztest::TestPlugIn def(kTestPluginID, "IdleTaskTest");
  def.Factory<TestScript>(kTestScriptImpl, "TestScript");
  def.Factory<TestHandler>(kTestHandlerImpl, "TestHandler");
  def.Factory<TestSessionMonitor>(kTestSessionMonitorImpl, "TestSessionMonitor");
  def.Boss(kItemBoss, "kIdleTestItemBoss",
           {{IID_IZENDRELDATA, kZendrelDataPersistImpl},
            {IID_ISCRIPT, kTestScriptImpl},
            {IID_IZENDRELSCRIPTHANDLER, kTestHandlerImpl}});
  def.Boss(kTaskOnlyBoss, "kIdleTestTaskOnlyBoss", {{IID_IZENDRELIDLETASK, kZendrelIdleTaskImpl}});
  def.Boss(kTaskAndMonitorBoss, "kIdleTestTaskAndMonitorBoss",
           {{IID_IZENDRELIDLETASK, kZendrelIdleTaskImpl}, {IID_IZENDRELMONITOR, kZendrelMonitorImpl}});
  def.AddIn(kSessionBoss, {{IID_IZENDRELSESSIONMONITOR, kTestSessionMonitorImpl}});
  return def;
}

inline WideString W(const char* utf8) { return WideString(utf8); }

class IdleFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    gRuns.clear();
    SessionClock::Reset();
    fDef = MakeTestPlugIn();
    std::string error;
    ASSERT_TRUE(zztest::LinkedPlugInHost::Start(&fDef, &error)) << error;
    fDoc = DocumentManager::Get()->NewDocument(&error);
    ASSERT_TRUE(fDoc) << error;
    fDB = fDoc->GetDocumentDataBase();
    fMonitor = InterfacePtr<IZendrelMonitor>(fDoc, IID_IZENDRELMONITOR);
    ASSERT_TRUE(fMonitor);
    fRepository = InterfacePtr<IZendrelRepository>(fDoc, IID_IZENDRELREPOSITORY);
    fIdleTask = InterfacePtr<IIdleTask>(fDoc, IID_IZENDRELIDLETASK);
    ASSERT_TRUE(fIdleTask) << "the document carries no idle task";
    fWasLoadedAtStart = fMonitor->ScriptedPluginsLoaded();

    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = "zz_idle_" + std::to_string(::getpid()) + "_" + info->test_suite_name() + "_" + info->name();
    for (char& c : name)
      if (c == '/') c = '_';  // parameterised tests
    fFolder = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(fFolder);
    std::filesystem::create_directories(fFolder);
  }
  void TearDown() override {
    fIdleTask.reset();
    fMonitor.reset();
    fRepository.reset();
    if (fDoc) DocumentManager::Get()->CloseDocument(fDoc);
    fDoc = nil;
    ZZHost::Shutdown();
    gRuns.clear();
    std::error_code ignored;
    std::filesystem::remove_all(fFolder, ignored);
  }

  // The queue needs the event records, the translator and the repository.
  bool EngineAvailable() const {
    InterfacePtr<IZendrelEventIDCodeTranslator> translator(QuerySessionTranslator());
    return fRepository && translator;
  }

  // Makes the document ready for the task: scripted plug-ins loaded (as
  // when it first came to the front) and the task marked active (as the
  // responder does when it wires the document). Runs already logged (the
  // load's own broadcast) are dropped.
  void Activate() {
    fMonitor->LoadScriptedPlugins();
    fMonitor->SetIdleTaskActive(1);
    gRuns.clear();
  }

  ZendrelIdleTask* Task() const { return static_cast<ZendrelIdleTask*>(fIdleTask.get()); }

  // `count` runs of the task with the normal idle flag, 50 ms apart on the
  // session clock, as the host's idle processing makes them.
  void RunTimes(int32 count) {
    for (int32 i = 0; i < count; ++i) {
      SessionClock::Advance(ZendrelIdleTask::kRunIntervalMs);
      EXPECT_EQ(fIdleTask->RunTask(IIdleTask::kNormalIdle, nil), ZendrelIdleTask::kRunIntervalMs);
    }
  }

  // A registered item with the given filter and script tag.
  UID NewItem(const char* filter, const char* tag = "") {
    const UID uid = fDB->NewUID(kItemBoss);
    Record(uid)->SetEventFilter(W(filter));
    Record(uid)->SetScriptTag(W(tag));
    fMonitor->ItemAdded(uid);
    return uid;
  }
  InterfacePtr<IZendrelData> Record(UID uid) { return InterfacePtr<IZendrelData>(fDB, uid, IID_IZENDRELDATA); }
  void Watch(UID uid, const ScriptData& path) { Record(uid)->SetDataStoreRecord(path, W("$FILEPATH$")); }
  // The stored "$LASTMODIFIED$" in seconds, -1 when none is stored (or it is
  // not a date).
  int64 StoredSeconds(UID uid) {
    const ScriptData& v = Record(uid)->GetDataStoreRecord(W("$LASTMODIFIED$"));
    uint64 ticks = 0;
    if (v.GetType() != ScriptData::kDate || v.GetDate(ticks) != kSuccess) return -1;
    return int64(ticks / GlobalTime::kTicksPerSecond);
  }

  // Writes a file in the scratch folder and gives it the modification date
  // `seconds` (since 1970).
  std::string MakeFile(const std::string& name, int64 seconds) {
    const std::filesystem::path path = fFolder / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << "watched\n";
    SetDate(path.string(), seconds);
    return path.string();
  }
  static void SetDate(const std::string& path, int64 seconds) {
    struct timespec times[2];
    times[0].tv_sec = time_t(seconds);
    times[0].tv_nsec = 0;
    times[1] = times[0];
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0) << path;
  }

  // How often `target` was asked to run `eventID`.
  static int32 Count(UID target, int32 eventID) {
    int32 n = 0;
    for (const LoggedRun& r : gRuns)
      if (r.target == target && r.eventID == eventID) ++n;
    return n;
  }

  PlugInDefinition fDef;
  IDocument* fDoc = nil;
  IDataBase* fDB = nil;
  InterfacePtr<IZendrelMonitor> fMonitor;
  InterfacePtr<IZendrelRepository> fRepository;
  InterfacePtr<IIdleTask> fIdleTask;
  bool fWasLoadedAtStart = false;
  std::filesystem::path fFolder;
};

}  // namespace idletest
