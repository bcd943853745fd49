// A running host with the plug-in linked in, for the utilities tests: the
// utilities object from the utilities boss, a database of test items that
// carry a scripting object, and memory-stream helpers. Streams are made
// big-endian in both host versions so that byte fixtures are shared.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CPMUnknown.h"
#include "IScript.h"
#include "IZendrelUtilities.h"
#include "InterfacePtr.h"
#include "LinkedPlugInHost.h"
#include "PlugInDefinition.h"
#include "StreamUtil.h"
#include "TestPlugIn.h"
#include "TestScript.h"
#include "UtilsBoss.h"
#include "ZZHost.h"
#include "ZendrelPlugIn.h"
#include "database/DataBase.h"

namespace utiltest {

constexpr PluginID kTestPluginID = 0x7E00;
constexpr ClassID kTestItemBoss = 0x7E0001;
constexpr ClassID kTestPlainBoss = 0x7E0002;  // an item without a scripting object
constexpr ImplementationID kTestScriptImpl = 0x7E01;
constexpr PMIID IID_ITESTMARKER = 0x7E0001;

using zztest::TestScript;

inline PlugInDefinition MakeTestPlugIn() {
  zztest::TestPlugIn def(kTestPluginID, "UtilitiesTest");
  def.Factory<TestScript>(kTestScriptImpl, "TestScript");
  def.Boss(kTestItemBoss, "kTestItemBoss", {{IID_ISCRIPT, kTestScriptImpl}});
  def.Boss(kTestPlainBoss, "kTestPlainBoss");
  return def;
}

class HostFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    fDef = MakeTestPlugIn();
    std::string error;
    ASSERT_TRUE(zztest::LinkedPlugInHost::Start(&fDef, &error)) << error;
    fUtils.reset(static_cast<IZendrelUtilities*>(UtilsBoss::QueryUtils(IID_IZENDRELUTILITIES)));
    ASSERT_TRUE(fUtils);
    fDB = DataBase::CreateNew(kTestItemBoss, &error);
    ASSERT_TRUE(fDB) << error;
  }
  void TearDown() override {
    fUtils.reset();
    fDB.reset();
    ZZHost::Shutdown();
  }

  // A new item of the database as its scripting object.
  InterfacePtr<IScript> NewItem() {
    UID uid = fDB->NewUID(kTestItemBoss);
    return InterfacePtr<IScript>(fDB.get(), uid, IID_ISCRIPT);
  }
  InterfacePtr<IScript> Root() { return InterfacePtr<IScript>(fDB.get(), fDB->GetRootUID(), IID_ISCRIPT); }

  static IPMStream* NewWriter() {
    IPMStream* s = StreamUtil::CreateMemoryStreamWrite();
    s->SetSwapping(ZZ_HOST_CS3 ? kTrue : kFalse);
    return s;
  }
  static IPMStream* NewReader(const std::vector<uchar>& bytes) {
    IPMStream* s = StreamUtil::CreateMemoryStreamRead(bytes);
    s->SetSwapping(ZZ_HOST_CS3 ? kTrue : kFalse);
    return s;
  }

  PlugInDefinition fDef;
  InterfacePtr<IZendrelUtilities> fUtils;
  std::unique_ptr<DataBase> fDB;
};

inline WideString W(const char* utf8) { return WideString(utf8); }
inline WideString U16(std::u16string units) { return WideString(units); }

}  // namespace utiltest
