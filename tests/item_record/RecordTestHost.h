// A running host with the plug-in linked in, for the script-record tests:
// bosses that carry the persistent record with and without a scripting
// object, a boss with the plain record, and a dirty sink that records every
// mark the records send, with a probe of the record's state at that moment.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CPMUnknown.h"
#include "CreateObject.h"
#include "IScript.h"
#include "IZendrelData.h"
#include "InterfacePtr.h"
#include "LinkedPlugInHost.h"
#include "PlugInDefinition.h"
#include "TestPlugIn.h"
#include "TestScript.h"
#include "ZZHost.h"
#include "ZendrelID.h"
#include "ZendrelPlugIn.h"
#include "objects/DirtyTracker.h"

namespace recordtest {

constexpr PluginID kTestPluginID = 0x7E10;
constexpr ClassID kScriptedItemBoss = 0x7E1001;  // persistent record and a scripting object
constexpr ClassID kBareItemBoss = 0x7E1002;      // persistent record, no scripting object
constexpr ClassID kPlainRecordBoss = 0x7E1003;   // plain record
constexpr ImplementationID kTestScriptImpl = 0x7E11;

using zztest::TestScript;

inline PlugInDefinition MakeTestPlugIn() {
  zztest::TestPlugIn def(kTestPluginID, "RecordTest");
  def.Factory<TestScript>(kTestScriptImpl, "TestScript");
  def.Boss(kScriptedItemBoss, "kScriptedItemBoss",
           {{IID_IZENDRELDATA, kZendrelDataPersistImpl}, {IID_ISCRIPT, kTestScriptImpl}});
  def.Boss(kBareItemBoss, "kBareItemBoss", {{IID_IZENDRELDATA, kZendrelDataPersistImpl}});
  def.Boss(kPlainRecordBoss, "kPlainRecordBoss", {{IID_IZENDRELDATA, kZendrelDataImpl}});
  return def;
}

// One mark as the host received it.
struct Mark {
  bool before;        // PreDirty (true) or Dirty (false)
  ImplBase* impl;     // the implementation that sent it
  std::string probe;  // what the probe read from the record at that moment
};

class RecordingSink : public IDirtySink {
 public:
  void WillChange(IDataBase*, UID, ImplBase* impl) override { fMarks.push_back({true, impl, Probe()}); }
  void DidChange(IDataBase*, UID, ImplBase* impl) override { fMarks.push_back({false, impl, Probe()}); }

  std::function<std::string()> fProbe;
  std::vector<Mark> fMarks;

 private:
  std::string Probe() const { return fProbe ? fProbe() : std::string(); }
};

class RecordFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    fDef = MakeTestPlugIn();
    std::string error;
    ASSERT_TRUE(zztest::LinkedPlugInHost::Start(&fDef, &error)) << error;
    DirtyTracker::SetSink(&fSink);
  }
  void TearDown() override {
    DirtyTracker::SetSink(nil);
    ZZHost::Shutdown();
  }

  static InterfacePtr<IZendrelData> NewRecord(ClassID boss) {
    return InterfacePtr<IZendrelData>(CreateObject2<IZendrelData>(boss));
  }

  PlugInDefinition fDef;
  RecordingSink fSink;
};

inline WideString W(const char* utf8) { return WideString(utf8); }

}  // namespace recordtest
