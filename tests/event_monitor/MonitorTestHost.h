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
#include "InterfacePtr.h"
#include "PlugInDefinition.h"
#include "SessionClock.h"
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
constexpr int32 kEventCount = 30;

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

inline IZendrelEventIDCodeTranslator* QuerySessionTranslator() {
  ISession* session = GetExecutionContextSession();
  if (!session) return nil;
  InterfacePtr<IServiceRegistry> registry(session, PMIID(IServiceRegistry::kDefaultIID));
  if (!registry) return nil;
  InterfacePtr<IPMUnknown> provider(registry->QueryServiceProviderByServiceID(kZendrelEventTranslatorService));
  if (!provider) return nil;
  return static_cast<IZendrelEventIDCodeTranslator*>(provider->QueryInterface(IID_IZENDRELEVENTIDCODETRANSLATOR));
}

class TestScript : public CPMUnknown<IScript> {
 public:
  explicit TestScript(IPMUnknown* boss) : CPMUnknown<IScript>(boss) {}
  PMString GetTag() const override { return fTag; }
  void SetTag(const PMString& tag) override { fTag = tag; }
  ScriptID GetObjectType() const override { return ZZ_FOURCC("test"); }
  IScript* QueryParent() const override { return nil; }

 private:
  PMString fTag;
};

// Allows every event unless told otherwise; its enable flags come from the
// item's filter, read when the monitor asks it to parse.
class TestHandler : public CPMUnknown<IZendrelScriptHandler> {
 public:
  explicit TestHandler(IPMUnknown* boss) : CPMUnknown<IZendrelScriptHandler>(boss) {
    fAllowed.assign(kEventCount, true);
    fEnabled.assign(kEventCount, false);
  }
  ~TestHandler() override {
    if (fTranslator) fTranslator->Release();
  }
  void DisableAllEvents() override { fAllowed.assign(kEventCount, false); }
  void EnableAllEvents() override { fAllowed.assign(kEventCount, true); }
  bool16 EventIsAllowed(int32 id) const override { return id >= 0 && id < kEventCount && fAllowed[id]; }
  const WideString& GetEventCode() const override { return fEmpty; }
  const ScriptData& GetEventData() const override { return fData; }
  bool16 GetEventEnabled(int32 id) const override { return id >= 0 && id < kEventCount && fEnabled[id]; }
  const UIDList& GetEventSourceUIDList() const override { return fSources; }
  IZendrelEventIDCodeTranslator* GetTranslator() override {
    if (!fTranslator) fTranslator = QuerySessionTranslator();
    return fTranslator;
  }
  void HandleEvent(const WideString&, const UIDList&, const ScriptData&) override {}
  void HandleEvent(int32 eventID, const UIDList& sources, const WideString& suffix) override {
    ScriptRun run{::GetUID(this), eventID, {}, PMString(suffix).GetUTF8String()};
    for (UID s : sources) run.sources.push_back(s);
    gRuns.push_back(run);
    if (gHook) gHook(run);
  }
  void ParseEventFilter() override {
    ++fParsed;
    fEnabled.assign(kEventCount, false);
    InterfacePtr<IZendrelData> record(this, IID_IZENDRELDATA);
    InterfacePtr<IZendrelUtilities> utils(
        static_cast<IZendrelUtilities*>(UtilsBoss::QueryUtils(IID_IZENDRELUTILITIES)));
    IZendrelEventIDCodeTranslator* translator = GetTranslator();
    if (!record || !utils || !translator) return;
    for (int32 id = 0; id < kEventCount; ++id)
      fEnabled[id] = utils->WildCardEventFilterMatch(record->GetEventFilter(), translator->TranslateEventIDToCode(id),
                                                     nil, kTrue);
  }
  IZendrelMonitor* QueryZendrelMonitor() override { return nil; }
  IZendrelRepository* QueryZendrelRepository() override { return nil; }
  IZendrelEventIDCodeTranslator* QueryTranslator() override { return nil; }
  bool16 RunStandaloneScript() override { return kFalse; }
  void SetDataBase(IDataBase*) override {}
  void SetEventEnabled(int32 id, bool16 enabled) override {
    if (id >= 0 && id < kEventCount) fAllowed[id] = enabled;
  }
  int32 fParsed = 0;

 private:
  std::vector<bool> fAllowed;
  std::vector<bool> fEnabled;
  IZendrelEventIDCodeTranslator* fTranslator = nil;
  WideString fEmpty;
  ScriptData fData;
  UIDList fSources;
};

// Counts the notices of passes and script runs; everything else is inert.
class TestSessionMonitor : public CPMUnknown<IZendrelSessionMonitor> {
 public:
  explicit TestSessionMonitor(IPMUnknown* boss) : CPMUnknown<IZendrelSessionMonitor>(boss) {}
  void CreateProgressBar(const PMString&, int32, int32, int16) override {}
  void DestroyProgressBar() override {}
  int32 GetPrintNestLevel() const override { return 0; }
  RangeProgressBar* GetProgressBar() const override { return nil; }
  bool16 InEventHandler() const override { return kFalse; }
  int16 IsApplicationModalLocked() const override { return 0; }
  bool16 IsBusyProcessingPostponed() const override { return kFalse; }
  bool16 IsClosingPostponed(const UIDRef&) const override { return kFalse; }
  bool16 IsIdle() const override { return kTrue; }
  bool16 IsProcessingScheduledEvents() const override { return kFalse; }
  bool16 IsQuitPostponed() const override { return kFalse; }
  bool16 IsSavingPostponed(const UIDRef&) const override { return kFalse; }
  bool16 IsModalSatelliteTask(const CZendrelProcessId&) const override { return kFalse; }
  void LockInMemory() override {}
  void NotifyCloseDoc(const UIDRef&) override {}
  void NotifyEndProcessingScheduledEvents() override { ++gEndPasses; }
  void NotifyEndScriptHandler() override { ++gEndScripts; }
  void NotifyFrontDoc(const UIDRef&) override {}
  void NotifyOpenDoc(const UIDRef&) override {}
  void NotifyPrintStart() override {}
  void NotifyPrintEnd() override {}
  void NotifyStartProcessingScheduledEvents() override { ++gStartPasses; }
  void NotifyStartScriptHandler() override { ++gStartScripts; }
  void PostponeCloseCommand(const UIDRef&, K2::UIFlags) override {}
  void PostponeQuitCommand(ClassID, int32, int16) override {}
  void PostponeSaveCommand(const UIDRef&, K2::UIFlags) override {}
  void PostponeSaveAsCommand(const UIDRef&, ClassID, K2::UIFlags, int16, const IDFile&) override {}
  void ProcessPostponedCommands() override {}
  void RemoveDocReferences(const UIDRef&) override {}
  void SetApplicationModalLock(int16) override {}
  void SetModalUntilTerminationOf(const CZendrelProcessId&) override {}
  void SetProgress(int32) override {}
  void SetProgressTaskText(const PMString&) override {}
  void UnlockInMemory() override {}
  void UpdateModalStatus() override {}
};

inline PlugInDefinition MakeTestPlugIn(bool withSessionMonitor) {
  PlugInDefinition def{kTestPluginID, "MonitorTest", "1.0", {}, {}, {}, {}, {}, {}};
  def.factories.push_back(ZZMakeFactory<TestScript>(kTestScriptImpl, "TestScript"));
  def.factories.push_back(ZZMakeFactory<TestHandler>(kTestHandlerImpl, "TestHandler"));
  def.factories.push_back(ZZMakeFactory<TestSessionMonitor>(kTestSessionMonitorImpl, "TestSessionMonitor"));
  def.bosses.push_back(BossDefinition{kItemBoss,
                                      "kMonitorTestItemBoss",
                                      kInvalidClass,
                                      {{IID_IZENDRELDATA, kZendrelDataPersistImpl},
                                       {IID_ISCRIPT, kTestScriptImpl},
                                       {IID_IZENDRELSCRIPTHANDLER, kTestHandlerImpl}}});
  def.bosses.push_back(BossDefinition{kBareBoss, "kMonitorTestBareBoss", kInvalidClass, {{IID_ISCRIPT, kTestScriptImpl}}});
  if (withSessionMonitor)
    def.addIns.push_back(AddInDefinition{kSessionBoss, {{IID_IZENDRELSESSIONMONITOR, kTestSessionMonitorImpl}}});
  return def;
}

inline WideString W(const char* utf8) { return WideString(utf8); }

class MonitorFixture : public ::testing::Test {
 protected:
  virtual bool WithSessionMonitor() const { return true; }
  void SetUp() override {
    gRuns.clear();
    gHook = nullptr;
    gStartPasses = gEndPasses = gStartScripts = gEndScripts = 0;
    SessionClock::Reset();
    fDef = MakeTestPlugIn(WithSessionMonitor());
    ZZHostOptions options;
    options.linkedPlugIns = {ZendrelGetPlugInDefinition(), &fDef};
    std::string error;
    ASSERT_TRUE(ZZHost::Start(options, &error)) << error;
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
                int32 priority = 1000) {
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
  IDocument* fDoc = nil;
  IDataBase* fDB = nil;
  InterfacePtr<IZendrelMonitor> fMonitor;
  InterfacePtr<IZendrelRepository> fRepository;
};

}  // namespace montest
