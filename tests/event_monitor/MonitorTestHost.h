// A running host with the plug-in linked in, for the document monitor tests:
// scripted items whose script handler is a recorder (it logs every event it
// is asked to run and can run a test hook in its place), items without a
// record, and a session monitor that counts what it is told, so that passes
// can run. The document itself is the host's, with the plug-in's monitor and
// repository on it.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CPMUnknown.h"
#include "CreateObject.h"
#include "FilterParsingHandler.h"
#include "IDataBase.h"
#include "IDocument.h"
#include "IScript.h"
#include "IServiceRegistry.h"
#include "ISession.h"
#include "IZendrelData.h"
#include "IZendrelEventData.h"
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
#include "SessionClock.h"
#include "SessionTranslator.h"
#include "TestPlugIn.h"
#include "TestScript.h"
#include "UtilsBoss.h"
#include "ZZHost.h"
#include "ZendrelID.h"
#include "ZendrelMonitor.h"
#include "ZendrelPlugIn.h"
#include "session/DocumentManager.h"

namespace montest {

constexpr PluginID kTestPluginID = 0x7E50;
constexpr ClassID kItemBoss = 0x7E5001;  // record, scripting object, recording handler
constexpr ClassID kBareBoss = 0x7E5002;  // scripting object only
constexpr ImplementationID kTestScriptImpl = 0x7E5101;
constexpr ImplementationID kTestHandlerImpl = 0x7E5102;
constexpr ImplementationID kTestSessionMonitorImpl = 0x7E5103;

// One event a handler was asked to run.
struct ScriptRun {
  UID target;
  int32 eventID;
  std::vector<UID> sources;
  std::string suffix;
};
inline std::vector<ScriptRun> gRuns;
// Runs in place of a script, with the run that was just logged.
inline std::function<void(const ScriptRun&)> gHook;
inline int32 gStartPasses = 0;
inline int32 gEndPasses = 0;
inline int32 gStartScripts = 0;
inline int32 gEndScripts = 0;
inline int32 gPostponedProcessed = 0;

inline IZendrelEventIDCodeTranslator* QuerySessionTranslator() { return zztest::SessionTranslator::Query(); }

using zztest::TestScript;

// Allows every event unless told otherwise; its enable flags come from the
// item's filter, read when the monitor asks it to parse.
class TestHandler : public zztest::FilterParsingHandler {
 public:
  explicit TestHandler(IPMUnknown* boss) : zztest::FilterParsingHandler(boss) { fAllowed.assign(kEventCount, true); }
  void DisableAllEvents() override { fAllowed.assign(kEventCount, false); }
  void EnableAllEvents() override { fAllowed.assign(kEventCount, true); }
  bool16 EventIsAllowed(int32 id) const override { return id >= 0 && id < kEventCount && fAllowed[id]; }
  using zztest::FilterParsingHandler::HandleEvent;
  void HandleEvent(int32 eventID, const UIDList& sources, const WideString& suffix) override {
    ScriptRun run{::GetUID(this), eventID, {}, PMString(suffix).GetUTF8String()};
    for (UID s : sources) run.sources.push_back(s);
    gRuns.push_back(run);
    if (gHook) gHook(run);
  }
  void ParseEventFilter() override {
    ++fParsed;
    zztest::FilterParsingHandler::ParseEventFilter();
  }
  void SetEventEnabled(int32 id, bool16 enabled) override {
    if (id >= 0 && id < kEventCount) fAllowed[id] = enabled;
  }
  int32 fParsed = 0;

 private:
  std::vector<bool> fAllowed;
};

// Counts the notices of passes and script runs; everything else is inert.
class TestSessionMonitor : public zztest::InertSessionMonitor {
 public:
  explicit TestSessionMonitor(IPMUnknown* boss) : zztest::InertSessionMonitor(boss) {}
  void NotifyEndProcessingScheduledEvents() override { ++gEndPasses; }
  void NotifyEndScriptHandler() override { ++gEndScripts; }
  void NotifyStartProcessingScheduledEvents() override { ++gStartPasses; }
  void NotifyStartScriptHandler() override { ++gStartScripts; }
  void ProcessPostponedCommands() override { ++gPostponedProcessed; }
};

inline PlugInDefinition MakeTestPlugIn(bool withSessionMonitor) {
  zztest::TestPlugIn def(kTestPluginID, "MonitorTest");
  def.Factory<TestScript>(kTestScriptImpl, "TestScript");
  def.Factory<TestHandler>(kTestHandlerImpl, "TestHandler");
  def.Factory<TestSessionMonitor>(kTestSessionMonitorImpl, "TestSessionMonitor");
  def.Boss(kItemBoss, "kMonitorTestItemBoss",
           {{IID_IZENDRELDATA, kZendrelDataPersistImpl},
            {IID_ISCRIPT, kTestScriptImpl},
            {IID_IZENDRELSCRIPTHANDLER, kTestHandlerImpl}});
  def.Boss(kBareBoss, "kMonitorTestBareBoss", {{IID_ISCRIPT, kTestScriptImpl}});
  if (withSessionMonitor) def.AddIn(kSessionBoss, {{IID_IZENDRELSESSIONMONITOR, kTestSessionMonitorImpl}});
  return def;
}

inline WideString W(const char* utf8) { return WideString(utf8); }

class MonitorFixture : public ::testing::Test {
 protected:
  virtual bool WithSessionMonitor() const { return true; }
  void SetUp() override {
    gRuns.clear();
    gHook = nullptr;
    gStartPasses = gEndPasses = gStartScripts = gEndScripts = gPostponedProcessed = 0;
    SessionClock::Reset();
    fDef = MakeTestPlugIn(WithSessionMonitor());
    // Without a session monitor the plug-in's own one is left out as well.
    fPlugIn = WithSessionMonitor() ? *ZendrelGetPlugInDefinition()
                                   : zztest::LinkedPlugInHost::PlugInWithoutAddIn(IID_IZENDRELSESSIONMONITOR);
    std::string error;
    ASSERT_TRUE(zztest::LinkedPlugInHost::Start(&fDef, &error, &fPlugIn)) << error;
    fDoc = DocumentManager::Get()->NewDocument(&error);
    ASSERT_TRUE(fDoc) << error;
    fDB = fDoc->GetDocumentDataBase();
    fMonitor = InterfacePtr<IZendrelMonitor>(fDoc, IID_IZENDRELMONITOR);
    ASSERT_TRUE(fMonitor);
    fRepository = InterfacePtr<IZendrelRepository>(fDoc, IID_IZENDRELREPOSITORY);
  }
  void TearDown() override {
    gHook = nullptr;
    fMonitor.reset();
    fRepository.reset();
    if (fDoc) DocumentManager::Get()->CloseDocument(fDoc);
    fDoc = nil;
    ZZHost::Shutdown();
    gRuns.clear();
  }

  // The event-engine neighbours the queue needs: event records and the
  // repository. Without them scheduling queues nothing.
  bool QueueAvailable() const {
    InterfacePtr<IZendrelEventData> probe(
        static_cast<IZendrelEventData*>(CreateObject(kZendrelEventDataBoss, IID_IZENDRELEVENTDATA)));
    InterfacePtr<IZendrelEventIDCodeTranslator> translator(QuerySessionTranslator());
    return probe && fRepository && translator;
  }

  // A registered item with the given filter and tag.
  UID NewItem(const char* filter = "*", const char* tag = "") {
    const UID uid = fDB->NewUID(kItemBoss);
    Record(uid)->SetEventFilter(W(filter));
    Record(uid)->SetScriptTag(W(tag));
    fMonitor->ItemAdded(uid);
    return uid;
  }
  InterfacePtr<IZendrelData> Record(UID uid) { return InterfacePtr<IZendrelData>(fDB, uid, IID_IZENDRELDATA); }
  TestHandler* Handler(UID uid) {
    InterfacePtr<IZendrelScriptHandler> h(fDB, uid, IID_IZENDRELSCRIPTHANDLER);
    return static_cast<TestHandler*>(h.get());
  }
  void Schedule(UID target, UID source, int32 id, const char* suffix = "", uint32 delayMs = 0,
                int32 priority = kDefaultEventPriority) {
    fMonitor->ScheduleEvent(target, source, id, W(suffix), delayMs, priority);
  }
  const K2Vector<InterfacePtr<IZendrelEventData>>& Queue() const {
    return static_cast<ZendrelMonitor*>(fMonitor.get())->GetScheduledEvents();
  }
  int32 QueueLength() const { return Queue().size(); }
  IZendrelEventData* Entry(int32 index) const { return Queue()[index].get(); }
  // Loads the (absent) scripted plug-ins, so that passes may run.
  void Load() { fMonitor->LoadScriptedPlugins(); }

  PlugInDefinition fDef;
  PlugInDefinition fPlugIn;
  IDocument* fDoc = nil;
  IDataBase* fDB = nil;
  InterfacePtr<IZendrelMonitor> fMonitor;
  InterfacePtr<IZendrelRepository> fRepository;
};

}  // namespace montest
