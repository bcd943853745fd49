// A running host with the plug-in linked in, for the document intake tests.
// In the recording set-up the document's monitor and idle task and the
// session monitor are recorders: each call the intake makes lands in one
// ordered log, so a test reads exactly what the responder and the observers
// told their neighbours. The real set-up keeps the plug-in's own classes.
// A bare root class with a recording subject shows the attach and detach
// order. Commands are the host's own, processed through its command processor
// or, for the observer's handlers, handed over directly in a chosen state.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "CPMUnknown.h"
#include "CmdUtils.h"
#include "CreateObject.h"
#include "IApplication.h"
#include "ICommand.h"
#include "IDataBase.h"
#include "IDocument.h"
#include "IDocumentList.h"
#include "IDocumentSignalData.h"
#include "IHierarchy.h"
#include "IIdleTask.h"
#include "IObserver.h"
#include "IResponder.h"
#include "IServiceRegistry.h"
#include "ISession.h"
#include "ISignalMgr.h"
#include "ISubject.h"
#include "IZendrelMonitor.h"
#include "IZendrelSessionMonitor.h"
#include "InertMonitor.h"
#include "InertSessionMonitor.h"
#include "InterfacePtr.h"
#include "LayoutIDs.h"
#include "LinkedPlugInHost.h"
#include "PlugInDefinition.h"
#include "SessionClock.h"
#include "TestPlugIn.h"
#include "ZZHost.h"
#include "ZendrelDocObserver.h"
#include "ZendrelHostBindings.h"
#include "ZendrelID.h"
#include "ZendrelPlugIn.h"
#include "ZendrelResponder.h"
#include "commands/CommandAreaIDs.h"
#include "commands/CommandRunner.h"
#include "database/DataBase.h"
#include "session/DocumentManager.h"

namespace intaketest {

constexpr PluginID kTestPluginID = 0x7E70;
constexpr ClassID kBareDocBoss = 0x7E7001;    // recording subject, the intake's observers, recorders
constexpr ClassID kNoMonitorBoss = 0x7E7002;  // the intake's observers, no monitor
constexpr ImplementationID kRecMonitorImpl = 0x7E7101;
constexpr ImplementationID kRecIdleTaskImpl = 0x7E7102;
constexpr ImplementationID kRecSessionMonitorImpl = 0x7E7103;
constexpr ImplementationID kRecSubjectImpl = 0x7E7104;

// Every call the recorders receive, in order.
inline std::vector<std::string> gLog;
// Called by the recorders at the moments a wiring step can be seen from
// outside (after their own log line), to log what is attached then.
inline std::function<void()> gProbe;
// Transactions the recording monitor was told about.
inline int32 gBegins = 0;
inline int32 gEnds = 0;
// When set, the recording monitor also logs transactions.
inline bool gLogTransactions = false;

inline void Log(const std::string& line) {
  gLog.push_back(line);
  if (gProbe) gProbe();
}

inline std::string ListText(const UIDList& list) {
  std::ostringstream out;
  out << "[";
  for (int32 i = 0; i < list.Length(); ++i) out << (i ? "," : "") << list[i].Get();
  out << "]";
  return out.str();
}

inline std::string Hex(uint32 n) {
  std::ostringstream out;
  out << "0x" << std::hex << std::uppercase << n;
  return out.str();
}

// The document monitor as a recorder. Items count as registered once added.
class RecordingMonitor : public zztest::InertMonitor {
 public:
  explicit RecordingMonitor(IPMUnknown* boss) : zztest::InertMonitor(boss) {}
  void AddPendingPageItem(const UID& item) override { Log("AddPendingPageItem " + std::to_string(item.Get())); }
  void BroadcastCloseEvent() override { Log("BroadcastCloseEvent"); }
  void BroadcastEventID(int32 id, const WideString&) override { Log("BroadcastEventID " + std::to_string(id)); }
  void BroadcastSavedEvent(int16 saveAs) override { Log("BroadcastSavedEvent " + std::to_string(saveAs)); }
  void BroadcastSaveEvent(int16 saveAs) override { Log("BroadcastSaveEvent " + std::to_string(saveAs)); }
  void BroadcastToFrontEvent(int16 toFront) override { Log("BroadcastToFrontEvent " + std::to_string(toFront)); }
  void CloseScheduler() override { Log("CloseScheduler"); }
  void DeleteScheduledEvents() override { Log("DeleteScheduledEvents"); }
  bool16 ScriptedPluginsLoaded() const override { return kTrue; }
  int16 GetExpectAfterOpen() const override { return fExpectAfterOpen; }
  int16 GetExpectBeforeClose() const override { return fExpectBeforeClose; }
  int16 GetIdleTaskActive() const override { return fIdleTaskActive; }
  bool16 IsItemRegistered(const UID& item) const override { return fRegistered.count(item.Get()) > 0; }
  void ItemAdded(const UID& item) override { fRegistered.insert(item.Get()); }
  void ItemDeleted(const UID& item) override {
    fRegistered.erase(item.Get());
    Log("ItemDeleted " + std::to_string(item.Get()));
  }
  bool16 LoadScriptedPlugins() override { return kTrue; }
  void NotifyBeginTransaction() override {
    ++gBegins;
    if (gLogTransactions) Log("BeginTransaction");
  }
  void NotifyEndTransaction() override {
    ++gEnds;
    if (gLogTransactions) Log("EndTransaction");
  }
  void NotifyPageItemsScriptTagChanged(const UIDList& items, int16 fire) override {
    Log("ScriptTagChanged " + ListText(items) + " " + std::to_string(fire));
  }
  void NotifyPageItemsAdded(const UIDList& items) override { Log("Added " + ListText(items)); }
  void NotifyPageItemsEventFilterChanged(const UIDList& items) override {
    Log("EventFilterChanged " + ListText(items));
  }
  void NotifyPageItemsWillDelete(const UIDList& items) override {
    // Still there: the announcement comes before the delete is done.
    IDataBase* db = items.GetDataBase();
    bool live = db != nil;
    for (UID uid : items) live = live && db->IsValidUID(uid);
    Log("WillDelete " + ListText(items) + (live ? " live" : " gone"));
  }
  void NotifyPageItemsSubjectScriptTagExpressionChanged(const UIDList& items) override {
    Log("SubjectExpressionChanged " + ListText(items));
  }
  void OpenScheduler() override { Log("OpenScheduler"); }
  void RebuildTables() override { Log("RebuildTables"); }
  void ScheduleEvent(const UID& target, const UID& source, int32 id, const WideString& suffix, uint32 delay,
                     int32 priority) override {
    Log("ScheduleEvent " + std::to_string(target.Get()) + " " + std::to_string(source.Get()) + " " +
        std::to_string(id) + " '" + PMString(suffix).GetUTF8String() + "' " + std::to_string(delay) + " " +
        std::to_string(priority));
  }
  void ScheduleItemEvent(const UID& item, int32 id, const WideString& suffix, uint32 delay, int32 priority) override {
    Log("Schedule " + std::to_string(item.Get()) + " " + std::to_string(id) + " '" + PMString(suffix).GetUTF8String() +
        "' " + std::to_string(delay) + " " + std::to_string(priority));
  }
  void SetExpectAfterOpen(int16 v) override {
    fExpectAfterOpen = v;
    Log("SetExpectAfterOpen " + std::to_string(v));
  }
  void SetExpectBeforeClose(int16 v) override {
    fExpectBeforeClose = v;
    Log("SetExpectBeforeClose " + std::to_string(v));
  }
  void SetIdleTaskActive(int16 v) override {
    fIdleTaskActive = v;
    Log("SetIdleTaskActive " + std::to_string(v));
  }

 private:
  int16 fExpectAfterOpen = 1;
  int16 fExpectBeforeClose = 0;
  int16 fIdleTaskActive = 0;
  std::set<uint32> fRegistered;
};

class RecordingIdleTask : public CPMUnknown<IIdleTask> {
 public:
  explicit RecordingIdleTask(IPMUnknown* boss) : CPMUnknown<IIdleTask>(boss) {}
  void InstallTask(uint32 delay) override {
    fInstalled = true;
    Log("InstallTask " + std::to_string(delay));
  }
  void UninstallTask() override {
    fInstalled = false;
    Log("UninstallTask");
  }
  bool16 IsInstalled() const override { return fInstalled; }
  uint32 RunTask(uint32, IdleTimer*) override { return kEndOfTime; }
  const char* TaskName() override { return "RecordingIdleTask"; }

 private:
  bool fInstalled = false;
};

class RecordingSessionMonitor : public zztest::InertSessionMonitor {
 public:
  explicit RecordingSessionMonitor(IPMUnknown* boss) : zztest::InertSessionMonitor(boss) {}
  void NotifyCloseDoc(const UIDRef& doc) override { Log("NotifyCloseDoc " + std::to_string(doc.GetUID().Get())); }
  void NotifyOpenDoc(const UIDRef& doc) override { Log("NotifyOpenDoc " + std::to_string(doc.GetUID().Get())); }
  void RemoveDocReferences(const UIDRef& doc) override {
    Log("RemoveDocReferences " + std::to_string(doc.GetUID().Get()));
  }
};

// A subject that only records attaching and detaching.
class RecordingSubject : public CPMUnknown<ISubject> {
 public:
  explicit RecordingSubject(IPMUnknown* boss) : CPMUnknown<ISubject>(boss) {}
  bool16 AttachObserver(IObserver* o, const PMIID& protocol, const PMIID& iid) override {
    Log("attach " + Hex(protocol.Get()) + " as " + Hex(iid.Get()));
    fAttached.insert({o, protocol.Get()});
    return kTrue;
  }
  void DetachObserver(IObserver* o, const PMIID& protocol, const PMIID& iid) override {
    Log("detach " + Hex(protocol.Get()) + " as " + Hex(iid.Get()));
    fAttached.erase({o, protocol.Get()});
  }
  bool16 IsAttached(IObserver* o, const PMIID& protocol, const PMIID&) const override {
    return fAttached.count({o, protocol.Get()}) > 0;
  }
  int32 CountObservers(const PMIID&) const override { return int32(fAttached.size()); }
  void Change(ClassID, const PMIID&, void*) override {}

 private:
  std::set<std::pair<IObserver*, uint32>> fAttached;
};

// Logs the document list's front-document notices.
class FrontNoticeRecorder final : public IObserver {
 public:
  IPMUnknown* QueryInterface(PMIID) const override { return nil; }
  void AddRef() const override {}
  void Release() const override {}
  void AutoAttach() override {}
  void AutoDetach() override {}
  void Update(const ClassID& change, ISubject*, const PMIID& protocol, void*) override {
    if (protocol == IID_IFRONTDOCUMENT && change == kFrontDocumentChangedMsg) Log("FrontDocumentChanged");
  }
};

inline PlugInDefinition MakeTestPlugIn(bool recording) {
  zztest::TestPlugIn def(kTestPluginID, "IntakeTest");
  def.Factory<RecordingMonitor>(kRecMonitorImpl, "RecordingMonitor");
  def.Factory<RecordingIdleTask>(kRecIdleTaskImpl, "RecordingIdleTask");
  def.Factory<RecordingSessionMonitor>(kRecSessionMonitorImpl, "RecordingSessionMonitor");
  def.Factory<RecordingSubject>(kRecSubjectImpl, "RecordingSubject");
  def.Boss(kBareDocBoss, "kIntakeTestBareDocBoss",
           {{IID_ISUBJECT, kRecSubjectImpl},
            {IID_IZENDRELDOCOBSERVER, kZendrelDocObserverImpl},
            {IID_IZENDRELDATABASEOBSERVER, kZendrelDataBaseObserverImpl},
            {IID_IZENDRELMONITOR, kRecMonitorImpl},
            {IID_IZENDRELIDLETASK, kRecIdleTaskImpl}});
  def.Boss(kNoMonitorBoss, "kIntakeTestNoMonitorBoss",
           {{IID_ISUBJECT, kRecSubjectImpl},
            {IID_IZENDRELDOCOBSERVER, kZendrelDocObserverImpl},
            {IID_IZENDRELDATABASEOBSERVER, kZendrelDataBaseObserverImpl},
            {IID_IZENDRELIDLETASK, kRecIdleTaskImpl}});
  if (recording) {
    // Later add-ins win: these replace the plug-in's own classes.
    def.AddIn(kDocumentBoss, {{IID_IZENDRELMONITOR, kRecMonitorImpl}, {IID_IZENDRELIDLETASK, kRecIdleTaskImpl}});
    def.AddIn(kSessionBoss, {{IID_IZENDRELSESSIONMONITOR, kRecSessionMonitorImpl}});
  }
  return def;
}

inline WideString W(const char* utf8) { return WideString(utf8); }

// The host with the plug-in and the test plug-in; a new document (no signal
// sent yet) and the plug-in's responder.
class IntakeFixture : public ::testing::Test {
 protected:
  virtual bool Recording() const { return true; }

  void SetUp() override {
    gLog.clear();
    gProbe = nullptr;
    gBegins = gEnds = 0;
    gLogTransactions = false;
    SessionClock::Reset();
    fDef = MakeTestPlugIn(Recording());
    std::string error;
    ASSERT_TRUE(zztest::LinkedPlugInHost::Start(&fDef, &error)) << error;
    fDoc = DocumentManager::Get()->NewDocument(&error);
    ASSERT_TRUE(fDoc) << error;
    fDB = fDoc->GetDocumentDataBase();
    fDocRef = UIDRef(fDB, fDB->GetRootUID());
    fResponder = QueryResponder(kZendrelHostAfterNewDocSignal);
    ASSERT_TRUE(fResponder);
  }
  void TearDown() override {
    gProbe = nullptr;
    fResponder.reset();
    fBare.reset();
    ZZHost::Shutdown();
    gLog.clear();
  }

  // The responder the session's registry finds for a signal, or nil.
  static InterfacePtr<IResponder> QueryResponder(ServiceID signal) {
    InterfacePtr<IServiceRegistry> registry(GetExecutionContextSession(), IID_ISERVICEREGISTRY);
    if (!registry) return InterfacePtr<IResponder>();
    InterfacePtr<IPMUnknown> provider(registry->QueryServiceProviderByServiceID(signal));
    return InterfacePtr<IResponder>(provider, IID_IRESPONDER);
  }
  ZendrelResponder* Responder() const { return static_cast<ZendrelResponder*>(fResponder.get()); }

  // Sends one signal about `doc` to the plug-in's responder alone.
  void Signal(ServiceID signal, const UIDRef& doc, bool withData = true) {
    if (!withData) return fResponder->Respond(&fNoDataSignal);
    InterfacePtr<ISignalMgr> mgr(CreateObject2<ISignalMgr>(kDocumentSignalMgrBoss, IID_ISIGNALMGR));
    ASSERT_TRUE(mgr);
    mgr->SetServiceID(signal);
    InterfacePtr<IDocumentSignalData> data(mgr, IID_IDOCUMENTSIGNALDATA);
    ASSERT_TRUE(data);
    data->SetDocument(doc);
    fResponder->Respond(mgr.get());
  }
  void Signal(ServiceID signal) { Signal(signal, fDocRef); }

  InterfacePtr<IZendrelMonitor> Monitor() const { return InterfacePtr<IZendrelMonitor>(fDocRef, IID_IZENDRELMONITOR); }
  InterfacePtr<IObserver> DocObserver(const UIDRef& doc) const {
    return InterfacePtr<IObserver>(doc, IID_IZENDRELDOCOBSERVER);
  }
  // How many observed protocols the document observer is attached to on
  // the document's subject.
  int32 AttachedProtocols(const UIDRef& doc) const {
    InterfacePtr<ISubject> subject(doc, IID_ISUBJECT);
    InterfacePtr<IObserver> observer = DocObserver(doc);
    if (!subject || !observer) return -1;
    int32 n = 0;
    for (uint32 p : ZendrelDocObserver::kObservedProtocols)
      if (subject->IsAttached(observer.get(), PMIID(p), IID_IZENDRELDOCOBSERVER)) ++n;
    return n;
  }
  // Whether the document's database observer gets the database's events:
  // one empty transaction, seen or not by the recording monitor.
  bool DataBaseObserverOn(IDataBase* db) const {
    const int32 before = gBegins;
    db->BeginTransaction();
    db->EndTransaction();
    return gBegins > before;
  }
  // Logs, at every recorded step, how much of the wiring is in place.
  void ProbeWiring(const UIDRef& doc) {
    gProbe = [this, doc] {
      auto saved = std::move(gProbe);
      gProbe = nullptr;
      gLog.push_back("  observers " + std::to_string(AttachedProtocols(doc)) + ", database observer " +
                     (DataBaseObserverOn(doc.GetDataBase()) ? "on" : "off"));
      gProbe = std::move(saved);
    };
  }

  // A signal manager without document data.
  class NoDataSignal : public ISignalMgr {
   public:
    IPMUnknown* QueryInterface(PMIID) const override { return nil; }
    void AddRef() const override {}
    void Release() const override {}
    ServiceID GetServiceID() const override { return kZendrelHostAfterNewDocSignal; }
    void SetServiceID(ServiceID) override {}
  };

  PlugInDefinition fDef;
  IDocument* fDoc = nil;
  IDataBase* fDB = nil;
  UIDRef fDocRef;
  InterfacePtr<IResponder> fResponder;
  std::unique_ptr<DataBase> fBare;
  NoDataSignal fNoDataSignal;
};

// The same host with the plug-in's own monitor, idle task and session
// monitor (whichever of them exist).
class RealIntakeFixture : public IntakeFixture {
 protected:
  bool Recording() const override { return false; }
};

}  // namespace intaketest
