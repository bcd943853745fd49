// A running host with the plug-in linked in, for the repository tests: a
// database whose root carries the repository (with or without a recording
// monitor beside it), items that carry the persistent record, a scripting
// object (its label is the tag) and a handler whose enabled events a test
// sets, and items that lack the record or the scripting object.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "CPMUnknown.h"
#include "IScript.h"
#include "IZendrelData.h"
#include "IZendrelMonitor.h"
#include "IZendrelRepository.h"
#include "IZendrelScriptHandler.h"
#include "InertMonitor.h"
#include "InterfacePtr.h"
#include "LinkedPlugInHost.h"
#include "PlugInDefinition.h"
#include "TestPlugIn.h"
#include "TestScript.h"
#include "ZZHost.h"
#include "ZendrelID.h"
#include "ZendrelPlugIn.h"
#include "database/DataBase.h"

namespace repotest {

// The digits of this ID begin every class and implementation ID below: bosses count up from
// 0x7E6001 and implementations from 0x7E6101, so the two ranges stay apart.
constexpr PluginID kTestPluginID = 0x7E60;
constexpr ClassID kRootBoss = 0x7E6001;        // repository, recording monitor, scripting object
constexpr ClassID kQuietRootBoss = 0x7E6002;   // repository only
constexpr ClassID kItemBoss = 0x7E6003;        // record, scripting object, handler
constexpr ClassID kScriptOnlyBoss = 0x7E6004;  // scripting object, no record
constexpr ClassID kRecordOnlyBoss = 0x7E6005;  // record, no scripting object
constexpr ImplementationID kTestScriptImpl = 0x7E6101;
constexpr ImplementationID kTestMonitorImpl = 0x7E6102;
constexpr ImplementationID kTestHandlerImpl = 0x7E6103;

using zztest::TestScript;

// What the repository asked of the monitor, in order.
struct MonitorCall {
  // Either "pending" or "schedule". A "pending" entry carries no event, so its other fields hold
  // the same neutral values as the defaults here.
  std::string what;
  UID target = kInvalidUID;
  UID source = kInvalidUID;
  int32 eventID = 0;
  std::string suffix;
  uint32 delayMs = 0;
  int32 priority = 0;
};
// Kept outside the monitor because the host creates that object through a factory. The list
// outlives the database, and being inline it is one list for every source file that includes this
// header, so the fixture has to empty it between tests.
inline std::vector<MonitorCall> gMonitorCalls;

// Records the two calls a broadcast makes; everything else is inert.
class TestMonitor : public zztest::InertMonitor {
 public:
  explicit TestMonitor(IPMUnknown* boss) : zztest::InertMonitor(boss) {}
  void ProcessPendingPageItems() override {
    gMonitorCalls.push_back({"pending", kInvalidUID, kInvalidUID, 0, "", 0, 0});
  }
  void ScheduleEvent(const UID& target, const UID& source, int32 eventID, const WideString& suffix, uint32 delayMs,
                     int32 priority) override {
    gMonitorCalls.push_back({"schedule", target, source, eventID, suffix.GetUTF8String(), delayMs, priority});
  }
};

// An item's handler reduced to the enabled events a test sets.
class TestHandler : public CPMUnknown<IZendrelScriptHandler> {
 public:
  explicit TestHandler(IPMUnknown* boss) : CPMUnknown<IZendrelScriptHandler>(boss) {}
  // Membership in a set, with no upper or lower bound on the ID: an ID no test has enabled reads
  // as kTrue only after SetEventEnabled has added it.
  bool16 GetEventEnabled(int32 eventID) const override { return fEnabled.count(eventID) ? kTrue : kFalse; }
  // Enabling an ID twice leaves one entry, so a single disable removes it again.
  void SetEventEnabled(int32 eventID, bool16 enabled) override {
    if (enabled)
      fEnabled.insert(eventID);
    else
      fEnabled.erase(eventID);
  }

  void DisableAllEvents() override { fEnabled.clear(); }
  // Enables nothing. A test that needs several events on has to call SetEventEnabled for each of
  // them.
  void EnableAllEvents() override {}
  // Looks at the enabled set alone; this handler keeps no notion of an event in progress.
  bool16 EventIsAllowed(int32 eventID) const override { return GetEventEnabled(eventID); }
  // This and the next two getters return references to members that nothing in this class assigns,
  // so they yield default-constructed values for as long as the handler lives.
  const WideString& GetEventCode() const override { return fCode; }
  const ScriptData& GetEventData() const override { return fData; }
  const UIDList& GetEventSourceUIDList() const override { return fSources; }
  IZendrelEventIDCodeTranslator* GetTranslator() override { return nil; }
  void HandleEvent(const WideString&, const UIDList&, const ScriptData&) override {}
  void HandleEvent(int32, const UIDList&, const WideString&) override {}
  void ParseEventFilter() override {}
  IZendrelMonitor* QueryZendrelMonitor() override { return nil; }
  IZendrelRepository* QueryZendrelRepository() override { return nil; }
  IZendrelEventIDCodeTranslator* QueryTranslator() override { return nil; }
  bool16 RunStandaloneScript() override { return kFalse; }
  void SetDataBase(IDataBase*) override {}

 private:
  std::set<int32> fEnabled;
  WideString fCode;
  ScriptData fData;
  UIDList fSources;
};

inline PlugInDefinition MakeTestPlugIn() {
  zztest::TestPlugIn def(kTestPluginID, "RepositoryTest");
  def.Factory<TestScript>(kTestScriptImpl, "TestScript");
  def.Factory<TestMonitor>(kTestMonitorImpl, "TestMonitor");
  def.Factory<TestHandler>(kTestHandlerImpl, "TestHandler");
  def.Boss(kRootBoss, "kRepoRootBoss",
           {{IID_IZENDRELREPOSITORY, kZendrelRepositoryImpl},
            {IID_IZENDRELMONITOR, kTestMonitorImpl},
            {IID_ISCRIPT, kTestScriptImpl}});
  def.Boss(kQuietRootBoss, "kQuietRootBoss", {{IID_IZENDRELREPOSITORY, kZendrelRepositoryImpl}});
  def.Boss(kItemBoss, "kRepoItemBoss",
           {{IID_IZENDRELDATA, kZendrelDataPersistImpl},
            {IID_ISCRIPT, kTestScriptImpl},
            {IID_IZENDRELSCRIPTHANDLER, kTestHandlerImpl}});
  def.Boss(kScriptOnlyBoss, "kScriptOnlyBoss", {{IID_ISCRIPT, kTestScriptImpl}});
  def.Boss(kRecordOnlyBoss, "kRecordOnlyBoss", {{IID_IZENDRELDATA, kZendrelDataPersistImpl}});
  return def;
}

inline WideString W(const std::string& utf8) { return WideString(utf8.c_str()); }

// The UIDs of a list as numbers, for comparisons.
inline std::vector<uint32> Ids(const UIDList& list) {
  // List order and duplicates are kept, so a comparison with an expected vector also checks the
  // order in which the repository returns items.
  std::vector<uint32> out;
  for (UID uid : list) out.push_back(uid.Get());
  return out;
}

class RepositoryFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // Cleared before the database exists, so calls made while the root is being created belong to
    // this test.
    gMonitorCalls.clear();
    // Start receives a pointer to the definition, so it is held in a member and not in a local
    // that would end with SetUp.
    fDef = MakeTestPlugIn();
    std::string error;
    // A failed ASSERT leaves SetUp and skips the test body, but TearDown still runs, possibly with
    // an empty fDB and fRepo.
    ASSERT_TRUE(zztest::LinkedPlugInHost::Start(&fDef, &error)) << error;
    fDB = DataBase::CreateNew(kRootBoss, &error);
    ASSERT_TRUE(fDB) << error;
    fRepo = InterfacePtr<IZendrelRepository>(fDB.get(), fDB->GetRootUID(), IID_IZENDRELREPOSITORY);
    ASSERT_TRUE(fRepo) << "the repository is not registered";
  }
  void TearDown() override {
    // The order matters: the interface lives on an object of the database, and the database needs
    // the running host, so they go in the sequence repository, database, host.
    fRepo.reset();
    fDB.reset();
    ZZHost::Shutdown();
    gMonitorCalls.clear();
  }

  // A new item with a label and a subject expression (not yet registered).
  UID NewItem(const std::string& tag, const std::string& expression = "", ClassID cls = kItemBoss) {
    const UID uid = fDB->NewUID(cls);
    // Each interface is set only if the boss has it. This lets one helper build all item kinds: a
    // kRecordOnlyBoss item ignores the tag, and a kScriptOnlyBoss item ignores the expression.
    if (InterfacePtr<IScript> script(fDB.get(), uid, IID_ISCRIPT); script) script->SetTag(PMString(tag.c_str()));
    if (InterfacePtr<IZendrelData> record(fDB.get(), uid, IID_IZENDRELDATA); record)
      record->SetSubjectScriptTagExpression(W(expression));
    return uid;
  }
  // Label and expression are in place before ItemAdded, so the repository can read both while it
  // registers the item. The item is a kItemBoss, the default of NewItem.
  UID AddItem(const std::string& tag, const std::string& expression = "") {
    const UID uid = NewItem(tag, expression);
    fRepo->ItemAdded(uid);
    return uid;
  }
  // Relabels as the monitor passes it on.
  void Relabel(UID uid, const std::string& tag, bool tell = true) {
    // The item must have a scripting object. With tell set to false the label changes but the
    // repository hears nothing, which lets a test look at its tables while they are behind the
    // item.
    InterfacePtr<IScript> script(fDB.get(), uid, IID_ISCRIPT);
    script->SetTag(PMString(tag.c_str()));
    if (tell) fRepo->ItemScriptTagChanged(uid, kItemChanged);
  }
  // Writes the record first and tells the repository second, since a notice sent earlier would
  // find the old expression.
  void SetExpression(UID uid, const std::string& expression) {
    InterfacePtr<IZendrelData> record(fDB.get(), uid, IID_IZENDRELDATA);
    record->SetSubjectScriptTagExpression(W(expression));
    fRepo->ItemSubjectScriptTagExpressionChanged(uid, kItemChanged);
  }
  // Changes the record only; unlike SetExpression, no notice goes to the repository.
  void SetFilter(UID uid, const std::string& filter) {
    InterfacePtr<IZendrelData> record(fDB.get(), uid, IID_IZENDRELDATA);
    record->SetEventFilter(W(filter));
  }
  std::vector<uint32> Subjects(UID observer) {
    UIDList out;
    fRepo->GetSubjects(observer, out);
    return Ids(out);
  }
  std::vector<uint32> Observers(UID subject) { return Ids(fRepo->GetObservers(subject)); }
  // The temporary made by W lasts until the end of the full expression, and Ids has copied the
  // numbers by then.
  std::vector<uint32> TagObservers(const std::string& tag) { return Ids(fRepo->GetObservers(W(tag))); }
  std::vector<uint32> Tagged(const std::string& tag) {
    UIDList out;
    fRepo->GetTaggedItems(W(tag), out);
    return Ids(out);
  }

  // Members are destroyed in reverse order, so even without TearDown the repository pointer would
  // go before the database, and the database before the definition.
  PlugInDefinition fDef;
  std::unique_ptr<DataBase> fDB;
  InterfacePtr<IZendrelRepository> fRepo;
};

}  // namespace repotest
