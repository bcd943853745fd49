// An item's record saved as a scripted plug-in: the file is exactly the
// record stream the format describes, it replaces an earlier file of the
// name whole, it loads into the next document, and a name that is not one
// plain file name writes nothing anywhere.
#include <unistd.h>

#include "LayoutIDs.h"
#include "ScriptedPluginTestHost.h"
#include "ZendrelScriptedPluginCollectionHelper.h"
#include "layout/LayoutCommands.h"

namespace {

using spln::PluginRecord;
using spln::W;

class ScriptedPluginSaveTest : public spln::ScriptedPluginFixture {
 protected:
  void SetUp() override {
    spln::ScriptedPluginFixture::SetUp();
    if (HasFatalFailure()) return;
    fDoc = NewDocument();
    ASSERT_TRUE(fDoc);
    UID uid = kInvalidUID;
    ASSERT_EQ(LayoutCommands::CreateItem(fDoc->GetDocumentDataBase(), kRectangleBoss, {0, 0, 10, 10}, &uid), kSuccess);
    fRecord = Record(fDoc, uid);
    ASSERT_TRUE(fRecord);
  }
  void TearDown() override {
    fRecord.reset();
    spln::ScriptedPluginFixture::TearDown();
  }
  void Fill(const PluginRecord& r) {
    fRecord->SetEventFilter(W(r.filter.c_str()));
    fRecord->SetJavaScript(W(r.script.c_str()));
    fRecord->SetSubjectScriptTagExpression(W(r.subject.c_str()));
    if (!r.storeKey.empty()) fRecord->SetDataStoreRecord(ScriptData(r.storeValue.c_str()), W(r.storeKey.c_str()));
  }
  static int32 Save(const PMString& name, IZendrelData* record, int16 compress = 0) {
    return ZendrelScriptedPluginCollectionHelper::SaveToScriptedPlugin(name, record, compress);
  }
  std::vector<uchar> FileBytes(const std::string& name) const {
    std::ifstream in(fFolder + "/" + name, std::ios::binary);
    return std::vector<uchar>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  IDocument* fDoc = nil;
  InterfacePtr<IZendrelData> fRecord;
};

TEST_F(ScriptedPluginSaveTest, SavedFileIsTheLittleEndianRecordStreamAndLoadsBack) {
  PluginRecord r("docLoaded", spln::kReportScript);
  r.subject = "box*";
  r.storeKey = "greeting";
  r.storeValue = "hello";
  Fill(r);
  ASSERT_EQ(Save(PMString("Saved", PMString::kDontTranslate), fRecord.get()), 0);
  EXPECT_EQ(FileBytes("Saved.spln"), spln::RecordFile(r));
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"Saved.spln"});  // nothing left beside it

  fOutput.clear();
  IDocument* next = NewDocument();
  EXPECT_EQ(fOutput, "saved docLoaded\n");
  InterfacePtr<IZendrelData> loaded = Record(next, PluginUID(next, "saved"));
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->GetSubjectScriptTagExpression().GetUTF8String(), "box*");
  WideString greeting;
  loaded->GetDataStoreRecord(W("greeting")).GetWideString(greeting);
  EXPECT_EQ(greeting.GetUTF8String(), "hello");
}

TEST_F(ScriptedPluginSaveTest, SavingAgainReplacesTheFileWholeAndCompressionLeavesTheRecord) {
  Fill(PluginRecord("docLoaded", "$.writeln('first');"));
  ASSERT_EQ(Save(PMString("Twice"), fRecord.get()), 0);
  const std::string script = "// a comment\n$.writeln(  'second'  );\n";
  Fill(PluginRecord("docLoaded", script));
  ASSERT_EQ(Save(PMString("Twice"), fRecord.get(), 1), 0);
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"Twice.spln"});
  const std::vector<uchar> compressed = FileBytes("Twice.spln");
  EXPECT_LT(compressed.size(), spln::RecordFile(PluginRecord("docLoaded", script)).size());
  EXPECT_EQ(fRecord->GetJavaScript().GetUTF8String().find("// a comment"), 0u);

  fOutput.clear();
  NewDocument();
  EXPECT_EQ(fOutput, "second\n");
}

TEST_F(ScriptedPluginSaveTest, NamesThatAreNotOnePlainFileNameWriteNothing) {
  Fill(PluginRecord("docLoaded", spln::kReportScript));
  const std::u16string nul = std::u16string(u"nul") + char16_t(0) + u"x";
  const WideString names[] = {W(""),           W("."),       W(".."),  W("a/b"),       W("../escape"),
                              W("..\\escape"), W("a\\b"),    W("a:b"), W("tab\there"), W("line\nbreak"),
                              WideString(nul), W("del\x7f"), W("/abs")};
  for (const WideString& name : names) {
    SCOPED_TRACE(name.GetUTF8String());
    EXPECT_EQ(Save(PMString(name), fRecord.get()), 1);
  }
  EXPECT_TRUE(FolderEntries().empty());
  std::vector<std::string> above;
  for (const auto& e : std::filesystem::directory_iterator(fRoot)) above.push_back(e.path().filename());
  EXPECT_EQ(above, std::vector<std::string>{"plugins"});
  EXPECT_EQ(Save(PMString("fine"), nil), 1);  // no record
}

TEST_F(ScriptedPluginSaveTest, AnEntryThatIsNotAPlainFileIsNeverWrittenThrough) {
  Fill(PluginRecord("docLoaded", spln::kReportScript));
  std::filesystem::create_directory(fFolder + "/dir.spln");
  const std::string outside = fRoot + "/outside.txt";
  { std::ofstream(outside) << "untouched"; }
  ASSERT_EQ(::symlink(outside.c_str(), (fFolder + "/link.spln").c_str()), 0);
  EXPECT_EQ(Save(PMString("dir"), fRecord.get()), 1);
  EXPECT_EQ(Save(PMString("link"), fRecord.get()), 1);
  EXPECT_TRUE(std::filesystem::is_directory(fFolder + "/dir.spln"));
  std::ifstream in(outside);
  std::string text;
  std::getline(in, text);
  EXPECT_EQ(text, "untouched");
  EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"dir.spln", "link.spln"}));
}

}  // namespace
