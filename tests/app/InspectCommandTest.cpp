// `zizizodo inspect FILE`: a saved document's items with their labels,
// bounds and script records; a damaged or missing file is refused with exit
// code 1 and a message, never a crash.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "IScript.h"
#include "IScriptUtils.h"
#include "IZendrelData.h"
#include "InterfacePtr.h"
#include "ScriptData.h"
#include "UtilsBoss.h"
#include "ZZHost.h"
#include "ZendrelPlugIn.h"

namespace {

struct AppResult {
  int exitCode = -1;
  std::string out;  // stdout followed by stderr
};

// Gives back a default result, with exit code -1 and no text, when the pipe can't be opened.
AppResult RunApp(const std::string& args) {
  AppResult r;
  const std::string command = std::string(ZZ_APP_PATH) + " " + args + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return r;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) r.out.append(buf, n);
  // Reading goes on to end of file first, because pclose waits for the child and closing early
  // could cut its output short.
  const int status = pclose(pipe);
  // The status belongs to the shell that popen starts. If a signal ends the shell the result is
  // -1, and a shell that outlives a crashed program reports 128 or more, so neither passes for the
  // expected 0 or 1.
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

// A file that can't be opened reads as an empty string, so callers check the size or the program's
// exit code as well.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteAll(const std::string& path, const std::string& bytes) {
  // The temporary stream closes at the end of this statement, so the bytes are on file before the
  // program is run on them.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// One host session builds and saves a single document for the whole suite; the tests then run the
// separate program on that file.
class InspectCommandTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    sDir = ::testing::TempDir() + "zz_inspect_" + std::to_string(getpid()) + (ZZ_HOST_CS3 ? "_cs3" : "_cs2");
    std::filesystem::create_directories(sDir);
    ZZHostOptions options;
    options.linkedPlugIns = {ZendrelGetPlugInDefinition()};
    std::string error;
    ASSERT_TRUE(ZZHost::Start(options, &error)) << error;
    ScriptData specifier;
    // The script's last expression is its result: the rectangle's specifier, which leads the C++
    // side to the same object.
    ASSERT_EQ(ZZHost::RunScript("setup",
                                "var d = app.documents.add();\n"
                                "var r = d.rectangles.add([10, 20, 30, 40]); r.label = 'scripted';\n"
                                "var t = d.textFrames.add([50, 0, 70, 100]); t.contents = 'say \"hi\"';\n"
                                "r.toSpecifier();",
                                false, false, &specifier, &error),
              kSuccess)
        << error;
    PMString text;
    ASSERT_EQ(specifier.GetPMString(text), kSuccess);
    {
      // The objects are let go before the host shuts down.
      InterfacePtr<IScriptUtils> utils(UtilsBoss::QueryUtils<IScriptUtils>());
      InterfacePtr<IScript> item(utils->QueryObjectFromSpecifier(text));
      ASSERT_TRUE(item);
      InterfacePtr<IZendrelData> record(item.get(), PMIID(IZendrelData::kDefaultIID));
      ASSERT_TRUE(record);
      record->SetEventFilter(WideString("afterMove,afterResize"));
      // The listing shows just the first line and a count; the newline at the end starts no third
      // line, hence "(2 lines)".
      record->SetJavaScript(WideString("$.writeln(theItem.label);\nvar n = 1;\n"));
      record->SetSubjectScriptTagExpression(WideString("title*"));
      record->SetComponentID(WideString("com.example.badge"));
      record->SetDataStoreRecord(ScriptData(int32(7)), WideString("count"));
      record->SetDataStoreRecord(ScriptData("x"), WideString("name"));
    }
    // Saving has to follow the record changes, as the program sees only the file. The script
    // relies on the global d left by the "setup" script.
    ASSERT_EQ(ZZHost::RunScript("save", "d.save('" + sDir + "/doc.zzdoc');", false, false, nullptr, &error), kSuccess)
        << error;
    ZZHost::Shutdown();
  }
  static void TearDownTestSuite() {
    std::error_code ignored;
    std::filesystem::remove_all(sDir, ignored);
  }

  static AppResult Inspect(const std::string& file) {
    // The workspace file is placed in the suite's directory, so it goes away with it.
    return RunApp("inspect " + file + " --workspace " + sDir + "/ws.zzws");
  }

  static std::string sDir;
};

std::string InspectCommandTest::sDir;

TEST_F(InspectCommandTest, ListsItemsAndTheScriptRecord) {
  const AppResult r = Inspect(sDir + "/doc.zzdoc");
  EXPECT_EQ(r.exitCode, 0) << r.out;
  // Comparing the whole text also fixes the order and rules out stray stderr output. The data
  // store shows keys without values, and the text frame, which was given no record, has no record
  // block.
  EXPECT_EQ(r.out, "document " + sDir +
                       "/doc.zzdoc\n"
                       "  item 5 Rectangle label \"scripted\" bounds [10, 20, 30, 40]\n"
                       "    script record\n"
                       "      event filter \"afterMove,afterResize\"\n"
                       "      JavaScript \"$.writeln(theItem.label);\" (2 lines)\n"
                       "      subject tag expression \"title*\"\n"
                       "      component ID \"com.example.badge\"\n"
                       "      data-store keys \"count\" \"name\"\n"
                       "  item 6 TextFrame label \"\" bounds [50, 0, 70, 100]\n"
                       "    text \"say \\\"hi\\\"\"\n"
                       "2 items\n");
}

TEST_F(InspectCommandTest, LeavesTheFileAsItWas) {
  const std::string before = ReadAll(sDir + "/doc.zzdoc");
  // Without a successful run, an unchanged file would prove nothing.
  ASSERT_EQ(Inspect(sDir + "/doc.zzdoc").exitCode, 0);
  EXPECT_EQ(ReadAll(sDir + "/doc.zzdoc"), before);
}

TEST_F(InspectCommandTest, RefusesFilesThatAreNotDocuments) {
  const std::string good = ReadAll(sDir + "/doc.zzdoc");
  ASSERT_GT(good.size(), 64u);
  std::string flipped = good;
  // Inverts the second half and keeps length and beginning: of 1000 bytes, 500 to 999 change, so
  // the file still starts like a good one.
  for (size_t i = good.size() / 2; i < good.size(); ++i) flipped[i] = char(~flipped[i]);
  struct Case {
    const char* name;
    std::string bytes;
  };
  const Case cases[] = {
      {"empty", ""},
      {"text", "this is not a document\n"},
      {"truncated", good.substr(0, good.size() / 3)},
      {"damaged", flipped},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = sDir + "/" + c.name + ".zzdoc";
    WriteAll(path, c.bytes);
    const AppResult r = Inspect(path);
    EXPECT_EQ(r.exitCode, 1) << r.out;
    // Searching backwards from position 0 can match only at the very start, so the message must
    // come first.
    EXPECT_EQ(r.out.rfind("zizizodo: ", 0), 0u) << r.out;
    // No part of a listing may appear before the refusal.
    EXPECT_EQ(r.out.find("document "), std::string::npos) << r.out;
  }
  const AppResult missing = Inspect(sDir + "/missing.zzdoc");
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_NE(missing.out.find("cannot read document"), std::string::npos) << missing.out;
}

}  // namespace
