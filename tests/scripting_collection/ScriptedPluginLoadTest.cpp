// ".spln" files in the plug-ins folder load into a document when it first
// comes to the front, as scripted-plug-in objects whose scripts hear
// "created", "scriptTagChanged" and then "docLoaded"; reopening the document
// reloads changed files, drops removed ones, and keeps resident ("@") ones,
// reloading them in place with their data store. Damaged files load nothing.
#include <algorithm>

#include "IScript.h"
#include "ScriptedPluginTestHost.h"

namespace {

using spln::PluginRecord;
using spln::W;

class ScriptedPluginLoadTest : public spln::ScriptedPluginFixture {};

TEST_F(ScriptedPluginLoadTest, HandBuiltFileLoadsAndItsScriptHearsItsEventsInOrder) {
  PutPlugin("Greeter.spln", {"created,scriptTagChanged,docLoaded", spln::kReportScript});
  IDocument* doc = NewDocument();
  ASSERT_TRUE(doc);
  EXPECT_EQ(fOutput, "greeter created\ngreeter scriptTagChanged\ngreeter docLoaded\n");
  ASSERT_EQ(Names(doc), std::vector<std::string>{"greeter"});

  const UID uid = PluginUID(doc, "greeter");
  InterfacePtr<IScript> script(doc->GetDocumentDataBase(), uid, IID_ISCRIPT);
  ASSERT_TRUE(script);
  EXPECT_EQ(script->GetObjectType(), kZendrelScriptedPluginObjectType);
  InterfacePtr<IDocument> parent(static_cast<IDocument*>(script->QueryParent(IID_IDOCUMENT)));
  EXPECT_EQ(parent.get(), doc);
  EXPECT_EQ(Record(doc, uid)->GetJavaScript().GetUTF8String(), spln::kReportScript);
}

TEST_F(ScriptedPluginLoadTest, OnlyTheSplnExtensionInAnyCaseLoads) {
  const PluginRecord record{"docLoaded", spln::kReportScript};
  for (const char* name : {"lower.spln", "UPPER.SPLN", "Mixed.SpLn", "two.dots.spln", "backup.spln.bak", "plain.txt",
                           ".spln", "noextension"})
    PutPlugin(name, record);
  std::filesystem::create_directory(fFolder + "/folder.spln");
  std::filesystem::create_directory(fFolder + "/inner");
  PutFile("inner/nested.spln", spln::RecordFile(record));

  IDocument* doc = NewDocument();
  std::vector<std::string> names = Names(doc);
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"lower", "mixed", "two.dots", "upper"}));
}

TEST_F(ScriptedPluginLoadTest, ReopeningReloadsChangedDropsRemovedAndKeepsResidentPlugins) {
  PutPlugin("changing.spln", {"docLoaded", "$.writeln('old changing');"}, 1000);
  PutPlugin("@Resident.spln", {"docLoaded", "$.writeln('old resident');"}, 1000);
  PutPlugin("going.spln", {"docLoaded", "$.writeln('going');"}, 1000);
  PutPlugin("steady.spln", {"docLoaded", "$.writeln('steady');"}, 1000);
  IDocument* doc = NewDocument();
  ASSERT_EQ(Names(doc).size(), 4u);
  const UID changing = PluginUID(doc, "changing");
  const UID resident = PluginUID(doc, "@resident");
  const UID steady = PluginUID(doc, "steady");
  Record(doc, resident)->SetDataStoreRecord(ScriptData("kept"), W("memory"));

  PutPlugin("changing.spln", {"docLoaded", "$.writeln('new changing');"}, 2000);
  PutPlugin("@Resident.spln", {"docLoaded,created", "$.writeln('new resident ' + theItem.eventCode);"}, 2000);
  std::filesystem::remove(fFolder + "/going.spln");
  fOutput.clear();
  doc = Reopen(doc);
  ASSERT_TRUE(doc);

  std::vector<std::string> names = Names(doc);
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"@resident", "changing", "steady"}));
  EXPECT_NE(PluginUID(doc, "changing"), changing);  // a new object for the changed file
  EXPECT_EQ(PluginUID(doc, "steady"), steady);
  ASSERT_EQ(PluginUID(doc, "@resident"), resident);  // reloaded in place
  InterfacePtr<IZendrelData> record = Record(doc, resident);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->GetEventFilter().GetUTF8String(), "docLoaded,created");
  WideString kept;
  record->GetDataStoreRecord(W("memory")).GetWideString(kept);
  EXPECT_EQ(kept.GetUTF8String(), "kept");
  EXPECT_EQ(fOutput.find("going"), std::string::npos);
  EXPECT_NE(fOutput.find("new changing\n"), std::string::npos);
  EXPECT_NE(fOutput.find("new resident created\n"), std::string::npos);
  EXPECT_EQ(fOutput.find("old"), std::string::npos);
}

TEST_F(ScriptedPluginLoadTest, ResidentPluginWaitsSilentlyForItsFileToReturn) {
  const PluginRecord record{"docLoaded", "$.writeln('resident heard ' + theItem.eventCode);"};
  PutPlugin("@keeper.spln", record, 1000);
  IDocument* doc = NewDocument();
  const UID uid = PluginUID(doc, "@keeper");
  ASSERT_NE(uid, kInvalidUID);
  ZendrelScriptedPluginCollection* c = Collection(doc);
  EXPECT_EQ(c->GetDate(0), 1000u);

  std::filesystem::remove(fFolder + "/@keeper.spln");
  fOutput.clear();
  doc = Reopen(doc);
  EXPECT_EQ(PluginUID(doc, "@keeper"), uid);
  EXPECT_EQ(Record(doc, uid)->GetEventFilter().GetUTF8String(), "");
  EXPECT_EQ(Collection(doc)->GetDate(0), 0u);
  EXPECT_EQ(fOutput, "");

  PutPlugin("@keeper.spln", record, 1000);  // the same file back: its date differs from 0
  doc = Reopen(doc);
  EXPECT_EQ(PluginUID(doc, "@keeper"), uid);
  EXPECT_EQ(Record(doc, uid)->GetEventFilter().GetUTF8String(), "docLoaded");
  EXPECT_EQ(fOutput, "resident heard docLoaded\n");

  // Unchanged since: nothing is read again, so a change made in the
  // document stays.
  Record(doc, uid)->SetJavaScript(W("$.writeln('edited');"));
  fOutput.clear();
  doc = Reopen(doc);
  EXPECT_EQ(fOutput, "edited\n");
}

TEST_F(ScriptedPluginLoadTest, DocumentSavedWithPluginsKeepsOnlyResidentOnesWithoutTheirFiles) {
  PutPlugin("@stays.spln", {"docLoaded", "$.writeln('stays');"});
  PutPlugin("goes.spln", {"docLoaded", "$.writeln('goes');"});
  IDocument* doc = NewDocument();
  const UID goes = PluginUID(doc, "goes");
  std::filesystem::remove(fFolder + "/@stays.spln");
  std::filesystem::remove(fFolder + "/goes.spln");
  doc = Reopen(doc);
  EXPECT_EQ(Names(doc), std::vector<std::string>{"@stays"});
  EXPECT_FALSE(doc->GetDocumentDataBase()->IsValidUID(goes));
}

TEST_F(ScriptedPluginLoadTest, DamagedFilesLoadNothingAndLeaveTheRestAlone) {
  const PluginRecord good{"docLoaded", spln::kReportScript};
  const std::vector<uchar> whole = spln::RecordFile(good);
  std::vector<uchar> shortFile(whole.begin(), whole.begin() + long(whole.size() / 2));
  std::vector<uchar> trailing = whole;
  trailing.push_back(0);
  // A data-store count far beyond what the file holds.
  spln::LittleEndian counts;
  counts.Int16(8);
  counts.Int16(0);
  counts.Int16(0);
  counts.Enc("docLoaded");
  counts.Enc(spln::kReportScript);
  counts.Enc("");
  counts.Int32(1000000);
  PutFile("short.spln", shortFile);
  PutFile("version7.spln", spln::RecordFile(good, 7));
  PutFile("counts.spln", counts.fData);
  PutFile("trailing.spln", trailing);
  PutFile("empty.spln", {});
  PutPlugin("good.spln", good);

  IDocument* doc = NewDocument();
  EXPECT_EQ(Names(doc), std::vector<std::string>{"good"});
  EXPECT_EQ(fOutput, "good docLoaded\n");

  // A known plug-in whose file is damaged later keeps its object as it was.
  const UID uid = PluginUID(doc, "good");
  PutFile("good.spln", shortFile, 5000);
  doc = Reopen(doc);
  EXPECT_EQ(PluginUID(doc, "good"), uid);
  EXPECT_EQ(Record(doc, uid)->GetJavaScript().GetUTF8String(), spln::kReportScript);
}

}  // namespace
