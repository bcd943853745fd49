// Shared pieces of the record stream tests: a running host with the plug-in
// linked in and bosses that carry the persistent and the plain record, a
// writer of literal stream bytes in the build's byte order (big-endian for
// the older host, little-endian for the newer one) with which the fixtures
// are put together field by field, and a description of a record's state
// for comparisons.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CPMUnknown.h"
#include "CZendrelData.h"
#include "CreateObject.h"
#include "IPMStream.h"
#include "IScript.h"
#include "IZendrelData.h"
#include "IZendrelUtilities.h"
#include "InterfacePtr.h"
#include "LinkedPlugInHost.h"
#include "PlugInDefinition.h"
#include "ScriptData.h"
#include "StreamUtil.h"
#include "TestPlugIn.h"
#include "TestScript.h"
#include "UtilsBoss.h"
#include "ValueText.h"
#include "ZZHost.h"
#include "ZendrelID.h"
#include "ZendrelPlugIn.h"
#include "objects/DirtyTracker.h"

namespace streamtest {

constexpr PluginID kTestPluginID = 0x7E50;
constexpr ClassID kPersistItemBoss = 0x7E5001;  // persistent record and a scripting object, as page items
constexpr ClassID kPlainRecordBoss = 0x7E5002;  // plain record
constexpr ImplementationID kTestScriptImpl = 0x7E51;

using zztest::TestScript;

inline PlugInDefinition MakeTestPlugIn() {
  zztest::TestPlugIn def(kTestPluginID, "RecordStreamTest");
  def.Factory<TestScript>(kTestScriptImpl, "TestScript");
  def.Boss(kPersistItemBoss, "kPersistItemBoss",
           {{IID_IZENDRELDATA, kZendrelDataPersistImpl}, {IID_ISCRIPT, kTestScriptImpl}});
  def.Boss(kPlainRecordBoss, "kPlainRecordBoss", {{IID_IZENDRELDATA, kZendrelDataImpl}});
  return def;
}

// Counts the marks records send to the host.
class CountingSink : public IDirtySink {
 public:
  void WillChange(IDataBase*, UID, ImplBase*) override { ++fBefore; }
  void DidChange(IDataBase*, UID, ImplBase*) override { ++fAfter; }
  int fBefore = 0;
  int fAfter = 0;
};

inline WideString W(const char* utf8) { return WideString(utf8); }

inline InterfacePtr<IZendrelUtilities> Utilities() {
  return InterfacePtr<IZendrelUtilities>(static_cast<IZendrelUtilities*>(UtilsBoss::QueryUtils(IID_IZENDRELUTILITIES)));
}

// Literal stream bytes. Integers go out most significant byte first for the
// older host and least significant first for the newer one, as its streams
// do by default. A host string is an int32 byte count, the UTF-8 bytes and
// one byte of translation state (2: never translated, what data strings
// carry); an enciphered string is an int32 word count and the words of the
// string's enciphered word form.
class Bytes {
 public:
  void Byte(uchar b) { fData.push_back(b); }
  void Int16(int16 v) { Put(uint32(uint16(v)), 2); }
  void Int32(int32 v) { Put(uint32(v), 4); }
  void Str(const std::string& utf8, uchar state = 2) {
    Int32(int32(utf8.size()));
    for (char c : utf8) Byte(uchar(c));
    Byte(state);
  }
  void Enc(const std::string& utf8) {
    InterfacePtr<IZendrelUtilities> utils = Utilities();
    ASSERT_TRUE(utils);
    int32 count = 0;
    std::unique_ptr<uint32[]> words(utils->EncryptString(W(utf8.c_str()), count));
    ASSERT_TRUE(words);
    Int32(count);
    for (int32 i = 0; i < count; ++i) Int32(int32(words[size_t(i)]));
  }
  // A string in the plain form below `plainBelow`, else enciphered.
  void Text(int16 version, int16 plainBelow, const std::string& utf8) {
    if (version < plainBelow)
      Str(utf8);
    else
      Enc(utf8);
  }
  size_t Size() const { return fData.size(); }
  const std::vector<uchar>& Data() const { return fData; }

 private:
  void Put(uint32 v, int n) {
    for (int i = 0; i < n; ++i) {
      const int shift = ZZ_HOST_CS3 ? 8 * i : 8 * (n - 1 - i);
      fData.push_back(uchar((v >> shift) & 0xFF));
    }
  }
  std::vector<uchar> fData;
};

// A compact text of a scripting value.
inline std::string Show(const ScriptData& v) { return zztest::ValueText::Of(v); }
inline std::string Show(const DataStore& store) { return zztest::ValueText::Of(store); }

// Everything a record holds that the stream carries.
struct RecordState {
  int16 version = 8;
  int16 display = 0;
  int16 debugger = 0;
  std::string filter;
  std::string javaScript;
  std::string stored;
  std::string subject;
  std::string store;
  std::string component;
  std::string menu = "()";
  bool operator==(const RecordState&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const RecordState& s) {
  return os << "{v" << s.version << " d" << s.display << " u" << s.debugger << " filter='" << s.filter << "' js='"
            << s.javaScript << "' stored='" << s.stored << "' subject='" << s.subject << "' store='" << s.store
            << "' component='" << s.component << "' menu=" << s.menu << "}";
}

inline RecordState StateOf(IZendrelData* record) {
  RecordState s;
  auto* shared = dynamic_cast<CZendrelData*>(record);
  EXPECT_TRUE(shared);
  if (!shared) return s;
  s.version = shared->GetRecordFormatVersion();
  s.display = record->GetDisplayErrorDialogs();
  s.debugger = record->GetUseDebugger();
  s.filter = record->GetEventFilter().GetUTF8String();
  s.javaScript = record->GetJavaScript().GetUTF8String();
  s.stored = shared->GetStoredScriptText().GetUTF8String();
  s.subject = record->GetSubjectScriptTagExpression().GetUTF8String();
  s.store = Show(record->GetDataStore());
  s.component = record->GetComponentID().GetUTF8String();
  s.menu = Show(record->GetContextMenu());
  return s;
}

class StreamFixture : public ::testing::Test {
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

  static InterfacePtr<IZendrelData> NewRecord(ClassID boss = kPlainRecordBoss) {
    return InterfacePtr<IZendrelData>(CreateObject2<IZendrelData>(boss));
  }
  // Reads `bytes` into the record with the given keep flag.
  static void Read(IZendrelData* record, const std::vector<uchar>& bytes, int16 keepDataStore = 0) {
    InterfacePtr<IPMStream> in(StreamUtil::CreateMemoryStreamRead(bytes));
    ASSERT_TRUE(in);
    record->ReadWriteStream(in.get(), 0, 0, keepDataStore);
  }
  static std::vector<uchar> Write(IZendrelData* record, int16 force = 0, int16 compress = 0) {
    InterfacePtr<IPMStream> out(StreamUtil::CreateMemoryStreamWrite());
    EXPECT_TRUE(out);
    if (!out) return {};
    record->ReadWriteStream(out.get(), force, compress, 0);
    return StreamUtil::GetMemoryStreamBytes(out.get());
  }

  PlugInDefinition fDef;
  CountingSink fSink;
};

}  // namespace streamtest
