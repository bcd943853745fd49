// The idle task in the whole host, as a user meets it: a document made and
// saved with the host's commands (so the plug-in wires it and installs the
// task itself), real page items whose records are set with the plug-in's
// commands and whose scripts run in the host's engine, and virtual time
// passing with the host's idle processing.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "IDataBase.h"
#include "IDocument.h"
#include "IIdleTask.h"
#include "IZendrelData.h"
#include "IZendrelMonitor.h"
#include "IdleTime.h"
#include "InterfacePtr.h"
#include "LayoutIDs.h"
#include "ScriptData.h"
#include "SessionClock.h"
#include "UIDList.h"
#include "ZZHost.h"
#include "ZendrelHelper.h"
#include "ZendrelID.h"
#include "ZendrelPlugIn.h"
#include "doccommands/DocCommands.h"
#include "layout/LayoutCommands.h"
#include "scripting/JavaScriptManager.h"
#include "scripting/ScriptBridge.h"

namespace {

WideString W(const char* utf8) { return WideString(utf8); }

int32 Occurrences(const std::string& text, const std::string& word) {
  int32 n = 0;
  for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + word.size())) ++n;
  return n;
}

class IdleStackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SessionClock::Reset();
    ZZHostOptions options;
    options.linkedPlugIns = {ZendrelGetPlugInDefinition()};
    std::string error;
    ASSERT_TRUE(ZZHost::Start(options, &error)) << error;
    fFolder =
        std::filesystem::temp_directory_path() / ("zz_idle_stack_" + std::to_string(::getpid()) + "_" +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(fFolder);
    std::filesystem::create_directories(fFolder);
    ASSERT_EQ(DocCommands::New(&fDoc, &error), kSuccess) << error;
    ASSERT_EQ(DocCommands::SaveAs(fDoc, IDFile((fFolder / "doc.zzdoc").string()), &error), kSuccess) << error;
    fDB = fDoc->GetDocumentDataBase();
    JavaScriptManager::Get()->GetBridge().SetOutputSink([this](const std::string& text) { fOutput += text; });
  }
  void TearDown() override {
    if (JavaScriptManager* manager = JavaScriptManager::Get()) manager->GetBridge().SetOutputSink(nullptr);
    ZZHost::Shutdown();
    std::error_code ignored;
    std::filesystem::remove_all(fFolder, ignored);
  }

  // The plug-in's side has to be there: the responder installs the task
  // and the first front document loads the scripted plug-ins.
  bool Wired() {
    InterfacePtr<IZendrelMonitor> monitor(fDoc, IID_IZENDRELMONITOR);
    InterfacePtr<IIdleTask> task(fDoc, IID_IZENDRELIDLETASK);
    return monitor && task && task->IsInstalled() && monitor->GetIdleTaskActive() && monitor->ScriptedPluginsLoaded();
  }

  UID NewScriptedItem(const char* filter, const char* javaScript) {
    UID item = kInvalidUID;
    EXPECT_EQ(LayoutCommands::CreateItem(fDB, kRectangleBoss, {0, 0, 10, 10}, &item), kSuccess);
    const UIDList items(fDB, item);
    EXPECT_EQ(ZendrelHelper::ProcessZendrelSetJavaScriptCmd(items, W(javaScript)), kSuccess);
    EXPECT_EQ(ZendrelHelper::ProcessZendrelSetEventFilterCmd(items, W(filter), 0), kSuccess);
    return item;
  }

  void SetDate(const std::string& path, int64 seconds) {
    struct timespec times[2] = {{time_t(seconds), 0}, {time_t(seconds), 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0) << path;
  }

  std::filesystem::path fFolder;
  IDocument* fDoc = nil;
  IDataBase* fDB = nil;
  std::string fOutput;
};

TEST_F(IdleStackTest, IdleReachesTheItemScriptOncePerSecond) {
  ASSERT_TRUE(Wired()) << "the document is not wired: no idle task installed or scripted plug-ins not loaded";
  NewScriptedItem("idle", "$.writeln('ran ' + theItem.eventCode);");
  IdleTime::Pass(500);
  EXPECT_EQ(Occurrences(fOutput, "ran idle"), 0);
  IdleTime::Pass(3000);
  EXPECT_EQ(Occurrences(fOutput, "ran idle"), 3);
}

// A watched file beside the document: its first sight and each later change
// of its date run the item's script once; the stored date stays in the
// item's record.
TEST_F(IdleStackTest, WatchedFileChangeRunsTheItemScriptOnce) {
  ASSERT_TRUE(Wired()) << "the document is not wired: no idle task installed or scripted plug-ins not loaded";
  const std::string path = (fFolder / "watched.txt").string();
  std::ofstream(path) << "watched\n";
  SetDate(path, 1200000000);
  const UID item = NewScriptedItem("fileChanged", "$.writeln('ran ' + theItem.eventCode);");
  ASSERT_EQ(ZendrelHelper::ProcessZendrelSetDataStoreRecordCmd(UIDList(fDB, item), W("$FILEPATH$"),
                                                               ScriptData(":watched.txt")),
            kSuccess);
  IdleTime::Pass(1000);
  EXPECT_EQ(Occurrences(fOutput, "ran fileChanged"), 1);
  InterfacePtr<IZendrelData> record(fDB, item, IID_IZENDRELDATA);
  ASSERT_TRUE(record);
  uint64 ticks = 0;
  EXPECT_EQ(record->GetDataStoreRecord(W("$LASTMODIFIED$")).GetDate(ticks), kSuccess);
  EXPECT_EQ(ticks, uint64(1200000000) * GlobalTime::kTicksPerSecond);

  IdleTime::Pass(3000);
  EXPECT_EQ(Occurrences(fOutput, "ran fileChanged"), 1);
  SetDate(path, 1200000060);
  IdleTime::Pass(1000);
  EXPECT_EQ(Occurrences(fOutput, "ran fileChanged"), 2);
  IdleTime::Pass(3000);
  EXPECT_EQ(Occurrences(fOutput, "ran fileChanged"), 2);
}

// The same for an item of a component, whose record no script outside its
// component may write: the watch's own date is stored all the same.
TEST_F(IdleStackTest, ComponentItemWatchingAFileRunsOnce) {
  ASSERT_TRUE(Wired()) << "the document is not wired: no idle task installed or scripted plug-ins not loaded";
  const std::string path = (fFolder / "watched.txt").string();
  std::ofstream(path) << "watched\n";
  SetDate(path, 1200000000);
  const UID item = NewScriptedItem("fileChanged", "$.writeln('ran ' + theItem.eventCode);");
  const UIDList items(fDB, item);
  ASSERT_EQ(ZendrelHelper::ProcessZendrelSetDataStoreRecordCmd(items, W("$FILEPATH$"), ScriptData(path.c_str())),
            kSuccess);
  ASSERT_EQ(ZendrelHelper::ProcessZendrelSetComponentIDCmd(items, W("com.example.watcher")), kSuccess);
  IdleTime::Pass(5000);
  EXPECT_EQ(Occurrences(fOutput, "ran fileChanged"), 1);
}

}  // namespace
