// Records saved with their document: items with a record changed through the
// setters, and items whose records were loaded in older layouts, come back
// from the saved file with every field, each in the version it was saved in.
#include <unistd.h>

#include <filesystem>

#include "IDataBase.h"
#include "IDocument.h"
#include "RecordFixtures.h"
#include "session/DocumentManager.h"

namespace streamtest {
namespace {

class DocumentRecordTest : public StreamFixture {
 protected:
  void SetUp() override {
    StreamFixture::SetUp();
    std::string error;
    fDoc = DocumentManager::Get()->NewDocument(&error);
    ASSERT_TRUE(fDoc) << error;
    fDB = fDoc->GetDocumentDataBase();
    fDir = std::filesystem::temp_directory_path() /
           ("zz-recordstream-" + std::to_string(::getpid()) + "-" + (ZZ_HOST_CS3 ? "cs3" : "cs2"));
    std::filesystem::create_directories(fDir);
  }
  void TearDown() override {
    if (fDoc) DocumentManager::Get()->CloseDocument(fDoc);
    std::error_code ignored;
    std::filesystem::remove_all(fDir, ignored);
    StreamFixture::TearDown();
  }

  InterfacePtr<IZendrelData> Record(UID uid) { return InterfacePtr<IZendrelData>(fDB, uid, IID_IZENDRELDATA); }

  void SaveAndReopen() {
    const std::string path = (fDir / "doc.zzdoc").string();
    std::string error;
    ASSERT_TRUE(DocumentManager::Get()->SaveDocumentAs(fDoc, IDFile(path), &error)) << error;
    DocumentManager::Get()->CloseDocument(fDoc);
    fDoc = DocumentManager::Get()->OpenDocument(IDFile(path), &error);
    ASSERT_TRUE(fDoc) << error;
    fDB = fDoc->GetDocumentDataBase();
  }

  IDocument* fDoc = nil;
  IDataBase* fDB = nil;
  std::filesystem::path fDir;
};

TEST_F(DocumentRecordTest, RecordsSurviveSaveAndOpen) {
  // An item changed through the setters (current version).
  const UID changed = fDB->NewUID(kPersistItemBoss);
  {
    InterfacePtr<IZendrelData> r = Record(changed);
    ASSERT_TRUE(r);
    r->SetJavaScript(W("app.beep();\rtheItem.label = \"\u00e9t\u00e9\";"));
    r->SetEventFilter(W("mouseUp,select"));
    r->SetSubjectScriptTagExpression(W("box*"));
    r->SetComponentID(W("com.example.part"));
    r->SetDisplayErrorDialogs(1);
    r->SetUseDebugger(1);
    r->SetDataStoreRecord(ScriptData("general text"), W(""));
    r->SetDataStoreRecord(ScriptData(int32(-12)), W("count"));
    r->SetDataStoreRecord(ScriptData(true), W("$GROUP_EVENTS$"));
    ScriptListData nested;
    nested.push_back(ScriptData("a"));
    nested.push_back(ScriptData(int32(2)));
    r->SetDataStoreRecord(ScriptData(nested), W("list"));
    ScriptListData menu;
    menu.push_back(ScriptData("Open"));
    menu.push_back(ScriptData("Close"));
    r->SetContextMenu(ScriptData(menu));
  }
  // Items whose records were loaded in each older layout keep it.
  std::vector<std::pair<UID, RecordState>> loaded;
  for (int16 v = 1; v <= 8; ++v) {
    const UID uid = fDB->NewUID(kPersistItemBoss);
    InterfacePtr<IZendrelData> r = Record(uid);
    ASSERT_TRUE(r);
    const RecordFixture f = BuildFixture(v);
    InterfacePtr<IPMStream> in(StreamUtil::CreateMemoryStreamRead(f.bytes.Data()));
    dynamic_cast<ImplBase*>(r.get())->ReadWrite(in.get(), kZendrelDataPersistImpl);
    ASSERT_EQ(StateOf(r.get()), f.full);
    loaded.emplace_back(uid, f.full);
  }
  RecordState expected = StateOf(Record(changed).get());
  // The stored text is refreshed from the script when the record is saved.
  expected.stored = expected.javaScript;

  ASSERT_NO_FATAL_FAILURE(SaveAndReopen());
  {
    InterfacePtr<IZendrelData> r = Record(changed);
    ASSERT_TRUE(r);
    EXPECT_EQ(StateOf(r.get()), expected);
    EXPECT_EQ(Show(r->GetDataStore()), "='general text';$GROUP_EVENTS$=true;count=-12;list=['a',2];");
    EXPECT_TRUE(r->GetGroupedEvents());
    for (const auto& [uid, state] : loaded) {
      SCOPED_TRACE("version " + std::to_string(state.version));
      InterfacePtr<IZendrelData> item = Record(uid);
      ASSERT_TRUE(item);
      EXPECT_EQ(StateOf(item.get()), state);
    }
  }

  // Saved and opened once more, nothing changes.
  ASSERT_NO_FATAL_FAILURE(SaveAndReopen());
  EXPECT_EQ(StateOf(Record(changed).get()), expected);
  for (const auto& [uid, state] : loaded) EXPECT_EQ(StateOf(Record(uid).get()), state);
}

// A changed item of an older layout is saved in the current one.
TEST_F(DocumentRecordTest, ChangedOldRecordIsSavedCurrent) {
  const UID uid = fDB->NewUID(kPersistItemBoss);
  InterfacePtr<IZendrelData> r = Record(uid);
  ASSERT_TRUE(r);
  const RecordFixture f = BuildFixture(3);
  InterfacePtr<IPMStream> in(StreamUtil::CreateMemoryStreamRead(f.bytes.Data()));
  dynamic_cast<ImplBase*>(r.get())->ReadWrite(in.get(), kZendrelDataPersistImpl);
  r->SetComponentID(W("com.example.new"));
  RecordState expected = f.full;
  expected.version = 8;
  expected.component = "com.example.new";
  r.reset();

  ASSERT_NO_FATAL_FAILURE(SaveAndReopen());
  EXPECT_EQ(StateOf(Record(uid).get()), expected);
}

}  // namespace
}  // namespace streamtest
