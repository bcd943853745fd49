// The session's public operations behind the extension entry where a
// scenario cannot reach: the encrypted script text piece by piece and a run
// of the payload it carries, script files read in chunks (characters that
// straddle a chunk, a zero byte, files that are missing, folders or pipes),
// and operation codes cut to their low 16 bits.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "IDataBase.h"
#include "ISession.h"
#include "IZendrelData.h"
#include "IZendrelExtension.h"
#include "IZendrelPublics.h"
#include "IZendrelUtilities.h"
#include "InterfacePtr.h"
#include "LinkedPlugInHost.h"
#include "UtilsBoss.h"
#include "ZZHost.h"
#include "ZendrelID.h"
#include "ZendrelPublics.h"
#include "ZendrelScriptUtilitiesExtension.h"

namespace {

ScriptData Text(const std::string& utf8) { return ScriptData(WideString(utf8)); }

std::string Str(const ScriptData& value) {
  WideString text;
  if (value.GetType() != ScriptData::kString || value.GetWideString(text) != kSuccess) return "(not a string)";
  return text.GetUTF8String();
}

class PublicsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(zztest::LinkedPlugInHost::Start(nullptr, &error)) << error;
    fPublics = InterfacePtr<IZendrelPublics>(GetExecutionContextSession(), IID_IZENDRELPUBLICS);
    ASSERT_TRUE(fPublics);
    fImpl = dynamic_cast<ZendrelPublics*>(fPublics.get());
    ASSERT_NE(fImpl, nullptr);
    fUtilities = InterfacePtr<IZendrelUtilities>(UtilsBoss::QueryUtils<IZendrelUtilities>());
    ASSERT_TRUE(fUtilities);
    char dir[] = "/tmp/zz-publics-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    fDir = dir;
  }
  void TearDown() override {
    fUtilities = InterfacePtr<IZendrelUtilities>();
    fPublics = InterfacePtr<IZendrelPublics>();
    ZZHost::Shutdown();
    std::error_code ignored;
    std::filesystem::remove_all(fDir, ignored);
  }

  // What the stand-alone scripts of a test leave in the application's store.
  std::string Stored(const char* key) {
    IDataBase* db = GetExecutionContextSession()->GetWorkspaceDataBase();
    InterfacePtr<IZendrelData> record(db, db->GetRootUID(), IID_IZENDRELDATA);
    if (!record) return "(no record)";
    return Str(record->GetDataStoreRecord(WideString(key)));
  }
  std::string Write(const std::string& name, const std::string& bytes) {
    const std::string path = fDir + "/" + name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  // The payload the encrypted script text hands on.
  static std::string Payload(const std::string& text) {
    const std::string open = "kOpCode_RunEncryptedScript,\"";
    const size_t start = text.find(open);
    const size_t end = text.find("\");\r", start);
    if (start == std::string::npos || end == std::string::npos) return "";
    return text.substr(start + open.size(), end - start - open.size());
  }

  InterfacePtr<IZendrelPublics> fPublics;
  ZendrelPublics* fImpl = nullptr;
  InterfacePtr<IZendrelUtilities> fUtilities;
  std::string fDir;
};

TEST_F(PublicsTest, EncryptedScriptTextIsBuiltFromItsPieces) {
  const std::string text =
      fImpl->EncryptScript(Text("com.example\rr2\rr3\rr4\r1\r0"), Text("x = 1;"), ScriptData(false)).GetUTF8String();
  const std::string payload = Payload(text);
  EXPECT_EQ(text, "var retVal = false;\rtry {\r  retVal = app.callExtension(592748,kOpCode_RunEncryptedScript,\"" +
                      payload +
                      "\");\r} catch (err) {\r  retVal = false;\r}\rif (retVal != \"ZDR_OK\") {\r  alert(\"You need an "
                      "up-to-date copy of the Zendrel Developer Kernel plug-in installed.\\rMore info: " +
                      std::string(ZendrelPublics::kKernelInfoPageAddress) + "\");\r}\r");
  WideString component("com.example");
  fUtilities->HexEncodeString(component);
  // The reserved items 2 to 4 are written empty.
  EXPECT_EQ(fUtilities->DecryptString(WideString(payload), 0).GetUTF8String(),
            component.GetUTF8String() + "\t\t\t\t1\t0\rx = 1;");

  // A header of the component ID alone: the ID's hex form and five tabs.
  const std::string oneLine =
      Payload(fImpl->EncryptScript(Text("com.example"), Text("y"), ScriptData()).GetUTF8String());
  EXPECT_EQ(fUtilities->DecryptString(WideString(oneLine), 0).GetUTF8String(),
            component.GetUTF8String() + "\t\t\t\t\t\ry");

  EXPECT_EQ(fImpl->EncryptScript(ScriptData(int32(1)), Text("y"), ScriptData()).GetUTF8String(), "");
  EXPECT_EQ(fImpl->EncryptScript(Text("c"), ScriptData(), ScriptData()).GetUTF8String(), "");
}

TEST_F(PublicsTest, TheEncryptedPayloadRunsThroughOpcode10004) {
  const std::string text =
      fImpl->EncryptScript(Text("\r\r\r\r0\r0"), Text("app.dataStoreSet('ran', 'enciphered');"), ScriptData(true))
          .GetUTF8String();
  EXPECT_EQ(Str(fPublics->ProcessOpcode(10004, Text(Payload(text)), ScriptData(), ScriptData(), ScriptData())),
            "ZDR_OK");
  EXPECT_EQ(Stored("ran"), "enciphered");

  // Damaged payloads are refused before anything runs: a header that is
  // missing, or a component field that is not hex.
  struct Case {
    const char* body;
  } damaged[] = {
      {""}, {"\rapp.dataStoreSet('ran', 'no header');"}, {"zz\t\t\t\t\t\rapp.dataStoreSet('ran', 'bad hex');"}};
  for (const Case& c : damaged) {
    SCOPED_TRACE(c.body);
    const WideString payload = fUtilities->EncryptString(WideString(c.body), 0);
    const ScriptData answer =
        fPublics->ProcessOpcode(10004, ScriptData(payload), ScriptData(), ScriptData(), ScriptData());
    EXPECT_EQ(answer.GetType(), ScriptData::kBoolean);
    EXPECT_EQ(Stored("ran"), "enciphered");
  }
}

TEST_F(PublicsTest, ScriptFilesAreReadInChunksAndDecodedWhole) {
  // Two- and three-byte characters repeated so that some straddle the
  // 1024-byte chunk boundaries.
  std::string chars;
  while (chars.size() < 3000) chars += "\xC3\xA9\xE2\x82\xAC";
  const std::string script = "app.dataStoreSet('text', '" + chars + "');";
  const std::string path = Write("multibyte.jsx", script);
  EXPECT_EQ(Str(fPublics->ProcessOpcode(10004, Text(path), ScriptData(int32(3)), ScriptData(), ScriptData())),
            "ZDR_OK");
  EXPECT_EQ(Stored("text"), chars);

  // A zero byte ends its chunk's text; the next chunk goes on.
  std::string withZero = "app.dataStoreSet('z', 'before');//";
  withZero += std::string(1, '\0') + "never read";
  withZero.resize(1024, 'x');
  withZero += "\napp.dataStoreSet('after', 'next chunk');";
  const std::string zeroPath = Write("zero.jsx", withZero);
  EXPECT_EQ(Str(fPublics->ProcessOpcode(10004, Text(zeroPath), ScriptData(int32(3)), ScriptData(), ScriptData())),
            "ZDR_OK");
  EXPECT_EQ(Stored("z"), "before");
  EXPECT_EQ(Stored("after"), "next chunk");

  // A file given with a text mode is not read: mode 1 runs the empty script.
  IDFile file(path);
  EXPECT_EQ(Str(fPublics->ProcessOpcode(10004, ScriptData(file), ScriptData(int32(1)), ScriptData(), ScriptData())),
            "ZDR_OK");

  const std::string fifo = fDir + "/pipe.jsx";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  for (const std::string& bad : {fDir + "/missing.jsx", fDir, fifo}) {
    SCOPED_TRACE(bad);
    const ScriptData answer =
        fPublics->ProcessOpcode(10004, Text(bad), ScriptData(int32(3)), ScriptData(), ScriptData());
    EXPECT_EQ(answer.GetType(), ScriptData::kBoolean);
  }
}

TEST_F(PublicsTest, OpcodesAreReadAsTheirLow16Bits) {
  ZendrelScriptUtilitiesExtension extension(fPublics.get());
  ScriptData result;
  EXPECT_EQ(extension.CallExtension(result, ScriptData(int32(10001 + 0x70000)), ScriptData(), ScriptData(),
                                    ScriptData(), ScriptData()),
            kSuccess);
  bool16 locked = kFalse;
  ASSERT_EQ(fPublics->ProcessOpcode(10003, ScriptData(), ScriptData(), ScriptData(), ScriptData()).GetBoolean(locked),
            kSuccess);
  EXPECT_TRUE(locked);
  EXPECT_EQ(extension.CallExtension(result, ScriptData(int16(10002), kFalse), ScriptData(), ScriptData(), ScriptData(),
                                    ScriptData()),
            kSuccess);
  ASSERT_EQ(fPublics->ProcessOpcode(10003, ScriptData(), ScriptData(), ScriptData(), ScriptData()).GetBoolean(locked),
            kSuccess);
  EXPECT_FALSE(locked);
  EXPECT_EQ(extension.CallExtension(result, Text("10001"), ScriptData(), ScriptData(), ScriptData(), ScriptData()),
            kFailure);
}

}  // namespace
