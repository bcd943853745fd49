// An item whose event filter lists tens of thousands of entries: a move of
// the item, and the opening of a document that carries it, take time linear
// in the filter's length (each list is walked once per match, never item by
// item from the start again).
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "IDataBase.h"
#include "IDocument.h"
#include "IZendrelData.h"
#include "IdleTime.h"
#include "InterfacePtr.h"
#include "LayoutIDs.h"
#include "PlugInHostFixture.h"
#include "UIDList.h"
#include "ZendrelHelper.h"
#include "doccommands/DocCommands.h"
#include "layout/LayoutCommands.h"
#include "scripting/JavaScriptManager.h"
#include "scripting/ScriptBridge.h"

namespace {

constexpr int kEntries = 30000;
// Generous enough for the sanitizer build; the quadratic walks took tens of
// seconds here.
constexpr long kBoundMs = 1000;

class LongFilterTest : public zztest::PlugInHostFixture {
 protected:
  void SetUp() override {
    PlugInHostFixture::SetUp();
    std::string error;
    ASSERT_EQ(DocCommands::New(&fDoc, &error), kSuccess) << error;
    JavaScriptManager::Get()->GetBridge().SetOutputSink([this](const std::string& text) { fOutput += text; });
    fDir = std::filesystem::temp_directory_path() /
           ("zz-longfilter-" + std::to_string(::getpid()) + "-" + (ZZ_HOST_CS3 ? "cs3" : "cs2"));
    std::filesystem::create_directories(fDir);
  }
  void TearDown() override {
    if (JavaScriptManager* manager = JavaScriptManager::Get()) manager->GetBridge().SetOutputSink(nullptr);
    PlugInHostFixture::TearDown();
    std::error_code ignored;
    std::filesystem::remove_all(fDir, ignored);
  }

  // Moves the item and lets the document run its events; answers the
  // milliseconds taken.
  long MoveAndRun(UID item) {
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(LayoutCommands::Move(UIDList(fDoc->GetDocumentDataBase(), item), 5, 5), kSuccess);
    IdleTime::RunUntilQuiet(60000);
    return Since(start);
  }
  static long Since(std::chrono::steady_clock::time_point start) {
    return long(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count());
  }

  IDocument* fDoc = nil;
  std::string fOutput;
  std::filesystem::path fDir;
};

TEST_F(LongFilterTest, MoveAndOpenStayLinearInTheFilter) {
  // Entries that name no event, the one that names the move's event last.
  std::string filter;
  for (int i = 0; i < kEntries; ++i) filter += "other" + std::to_string(i) + ", ";
  filter += "modified";

  IDataBase* db = fDoc->GetDocumentDataBase();
  UID item = kInvalidUID;
  ASSERT_EQ(LayoutCommands::CreateItem(db, kRectangleBoss, {10, 10, 110, 110}, &item), kSuccess);
  const UIDList items(db, item);
  ASSERT_EQ(ZendrelHelper::ProcessZendrelSetJavaScriptCmd(items, WideString("$.write('ran ');")), kSuccess);
  auto start = std::chrono::steady_clock::now();
  ASSERT_EQ(ZendrelHelper::ProcessZendrelSetEventFilterCmd(items, WideString(filter), 0), kSuccess);
  EXPECT_LT(Since(start), kBoundMs) << "setting the filter";

  fOutput.clear();
  EXPECT_LT(MoveAndRun(item), kBoundMs) << "a move";
  EXPECT_EQ(fOutput, "ran ");

  const std::string path = (fDir / "long-filter.zzdoc").string();
  std::string error;
  ASSERT_EQ(DocCommands::SaveAs(fDoc, IDFile(path), &error), kSuccess) << error;
  ASSERT_EQ(DocCommands::Close(fDoc, &error), kSuccess) << error;
  fDoc = nil;
  start = std::chrono::steady_clock::now();
  ASSERT_EQ(DocCommands::Open(IDFile(path), &fDoc, &error), kSuccess) << error;
  IdleTime::RunUntilQuiet(60000);
  EXPECT_LT(Since(start), kBoundMs) << "opening the document";

  InterfacePtr<IZendrelData> record(fDoc->GetDocumentDataBase(), item, IID_IZENDRELDATA);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->GetEventFilter(), WideString(filter));
  fOutput.clear();
  EXPECT_LT(MoveAndRun(item), kBoundMs) << "a move after opening";
  EXPECT_EQ(fOutput, "ran ");
}

}  // namespace
