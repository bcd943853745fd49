// The temporary data store: the plain and the snapshot implementation, the
// snapshot stream, undo of the store through the host's snapshots, its
// absence from saved documents and workspaces, and the merging commands on
// the workspace.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "CommandTestHost.h"
#include "CreateObject.h"
#include "ICommandSequence.h"
#include "IPMStream.h"
#include "IWorkspace.h"
#include "StreamUtil.h"
#include "ZendrelScriptDataStream.h"
#include "ZendrelTempDataSnapshot.h"
#include "database/DataBase.h"
#include "database/DataBaseFile.h"
#include "objects/DirtyTracker.h"

namespace cmdtest {
namespace {

class TempDataStoreTest : public CommandFixture {
 protected:
  static std::vector<uchar> Snapshot(IPMUnknown* store) {
    InterfacePtr<IPMStream> s(StreamUtil::CreateMemoryStreamWrite());
    ImplBase* impl = dynamic_cast<ImplBase*>(static_cast<IZendrelTempData*>(store));
    EXPECT_TRUE(impl);
    if (impl) impl->SnapshotReadWrite(s.get(), kZendrelTempDataSnapshotImpl);
    s->Flush();
    return StreamUtil::GetMemoryStreamBytes(s.get());
  }
  static void Restore(IPMUnknown* store, const std::vector<uchar>& bytes) {
    InterfacePtr<IPMStream> s(StreamUtil::CreateMemoryStreamRead(bytes));
    ImplBase* impl = dynamic_cast<ImplBase*>(static_cast<IZendrelTempData*>(store));
    ASSERT_TRUE(impl);
    impl->SnapshotReadWrite(s.get(), kZendrelTempDataSnapshotImpl);
  }
  static bool Contains(const std::vector<uchar>& bytes, const std::string& text) {
    return std::search(bytes.begin(), bytes.end(), text.begin(), text.end()) != bytes.end();
  }
  static DataStore Sample() {
    return Store({{"", ScriptData(true)},
                  {"answer", ScriptData("secret text")},
                  {"n", ScriptData(int32(-7))},
                  {"list", ScriptData(ScriptListData{ScriptData("a"), ScriptData(int32(2))})}});
  }
};

// Counts every mark the stores send, then hands it on to the host's sink so
// that undo keeps working.
class CountingSink : public IDirtySink {
 public:
  explicit CountingSink(IDirtySink* next) : fNext(next) {}
  void WillChange(IDataBase* db, UID uid, ImplBase* impl) override {
    ++fBefore;
    if (fNext) fNext->WillChange(db, uid, impl);
  }
  void DidChange(IDataBase* db, UID uid, ImplBase* impl) override {
    ++fAfter;
    if (fNext) fNext->DidChange(db, uid, impl);
  }
  int fBefore = 0;
  int fAfter = 0;

 private:
  IDirtySink* fNext;
};

TEST_F(TempDataStoreTest, AbsentKeysReadEmpty) {
  InterfacePtr<IZendrelTempData> snapshot = Temp(NewItem());
  InterfacePtr<IZendrelTempData> plain(CreateObject2<IZendrelTempData>(kZendrelSetTempDataStoreCmdBoss));
  for (IZendrelTempData* store : {snapshot.get(), plain.get()}) {
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetTempDataStoreRecord(W("")).GetType(), ScriptData::kEmpty);
    EXPECT_EQ(store->GetTempDataStoreRecord(W("nothing")).GetType(), ScriptData::kEmpty);
    store->SetTempDataStoreRecord(ScriptData("b"), W("b"));
    store->SetTempDataStoreRecord(ScriptData("a"), W("a"));
    store->SetTempDataStoreRecord(ScriptData(int32(0)), W(""));
    store->SetTempDataStoreRecord(ScriptData("A"), W("a"));
    EXPECT_EQ(Show(store->GetTempDataStore()), "=0;a='A';b='b';");
    EXPECT_EQ(Show(store->GetTempDataStoreRecord(W("a"))), "'A'");
    EXPECT_EQ(store->GetTempDataStoreRecord(W("c")).GetType(), ScriptData::kEmpty);
  }
}

// A record set to the value it has still marks the snapshot store; an equal
// whole store does not; the plain store never marks.
TEST_F(TempDataStoreTest, ChangeMarks) {
  IDirtySink* host = DirtyTracker::GetSink();
  CountingSink sink(host);
  DirtyTracker::SetSink(&sink);
  InterfacePtr<IZendrelTempData> store = Temp(NewItem());
  auto marks = [&] { return ZZ_HOST_CS3 ? sink.fBefore : sink.fAfter; };
  store->SetTempDataStoreRecord(ScriptData("v"), W("k"));
  EXPECT_EQ(marks(), 1);
  store->SetTempDataStoreRecord(ScriptData("v"), W("k"));
  EXPECT_EQ(marks(), 2);
  store->SetTempDataStore(Store({{"k", ScriptData("v")}}));
  EXPECT_EQ(marks(), 2);
  store->SetTempDataStore(Store({{"k", ScriptData("w")}}));
  EXPECT_EQ(marks(), 3);
  EXPECT_EQ(ZZ_HOST_CS3 ? sink.fAfter : sink.fBefore, 0);  // only the version's own side

  InterfacePtr<IZendrelTempData> plain(CreateObject2<IZendrelTempData>(kZendrelSetTempDataStoreCmdBoss));
  plain->SetTempDataStoreRecord(ScriptData("v"), W("k"));
  plain->SetTempDataStore(Store({{"x", ScriptData("y")}}));
  EXPECT_EQ(sink.fBefore + sink.fAfter, 3);
  DirtyTracker::SetSink(host);
}

// Written and read back: the same records in the same order, strings still
// strings; the string values are not in the stream as plain text.
TEST_F(TempDataStoreTest, SnapshotRoundTrip) {
  InterfacePtr<IZendrelTempData> from = Temp(NewItem()), to = Temp(NewItem());
  from->SetTempDataStore(Sample());
  to->SetTempDataStoreRecord(ScriptData("replaced"), W("zzz"));
  const std::vector<uchar> bytes = Snapshot(from.get());
  EXPECT_FALSE(Contains(bytes, "secret text"));
  Restore(to.get(), bytes);
  EXPECT_EQ(Show(to->GetTempDataStore()), Show(Sample()));
  EXPECT_EQ(to->GetTempDataStoreRecord(W("answer")).GetType(), ScriptData::kString);
}

// An empty stream leaves an empty store; a stream that stops inside a record
// keeps the records before it; a count larger than the stream, or negative,
// reads what is there.
TEST_F(TempDataStoreTest, DamagedSnapshotStreams) {
  InterfacePtr<IZendrelTempData> store = Temp(NewItem());
  store->SetTempDataStore(Sample());
  const std::vector<uchar> whole = Snapshot(store.get());

  Restore(store.get(), {});
  EXPECT_TRUE(store->GetTempDataStore().empty());

  // Every cut shorter than the whole stream keeps a prefix of the records.
  const std::string all = Show(Sample());
  for (size_t cut = 0; cut < whole.size(); ++cut) {
    store->SetTempDataStore(Sample());
    Restore(store.get(), std::vector<uchar>(whole.begin(), whole.begin() + std::ptrdiff_t(cut)));
    const std::string got = Show(store->GetTempDataStore());
    EXPECT_EQ(all.compare(0, got.size(), got), 0) << "cut " << cut << ": " << got;
    EXPECT_LT(store->GetTempDataStore().size(), Sample().size()) << "cut " << cut;
  }

  // The count is the first int32, in the stream's byte order; patch it.
  for (int32 count : {int32(0x7FFFFFFF), int32(-1), int32(0)}) {
    InterfacePtr<IPMStream> w(StreamUtil::CreateMemoryStreamWrite());
    w->XferInt32(count);
    w->Flush();
    std::vector<uchar> patched = StreamUtil::GetMemoryStreamBytes(w.get());
    patched.insert(patched.end(), whole.begin() + 4, whole.end());
    Restore(store.get(), patched);
    EXPECT_EQ(store->GetTempDataStore().size(), count > 0 ? Sample().size() : 0u) << count;
  }
}

// Records out of order in a stream are sorted into place, so lookups work.
TEST_F(TempDataStoreTest, UnorderedSnapshotIsSorted) {
  InterfacePtr<IPMStream> w(StreamUtil::CreateMemoryStreamWrite());
  int32 count = 3;
  w->XferInt32(count);
  InterfacePtr<IZendrelTempData> store = Temp(NewItem());
  for (const char* key : {"b", "a", "b"}) {
    PMString k(key, PMString::kDontTranslate);
    k.ReadWrite(w.get());
    ScriptData v(key);
    ZendrelScriptDataStream::ReadWrite(store.get(), w.get(), v, ZendrelTempDataSnapshot::kSnapshotValueVersion);
  }
  w->Flush();
  Restore(store.get(), StreamUtil::GetMemoryStreamBytes(w.get()));
  EXPECT_EQ(Show(store->GetTempDataStore()), "a='a';b='b';");
}

// The temporary store comes back with undo and redo, also when it changed
// directly (as a script changes it) before the command ran.
TEST_F(TempDataStoreTest, UndoRestoresTheStore) {
  const UID a = NewItem();
  InterfacePtr<IZendrelTempData> store = Temp(a);
  store->SetTempDataStoreRecord(ScriptData("before"), W("k"));
  ICommandSequence* seq = CmdUtils::BeginCommandSequence();
  ASSERT_TRUE(seq);
  ASSERT_EQ(Process(kZendrelSetTempDataStoreRecordsCmdBoss, UIDList(fDB, a),
                    [](ICommand* cmd) { TempOf(cmd)->SetTempDataStoreRecord(ScriptData("during"), W("k")); }),
            kSuccess);
  ASSERT_EQ(Process(kZendrelSetEventFilterCmdBoss, UIDList(fDB, a),
                    [](ICommand* cmd) { RecordOf(cmd)->SetEventFilter(W("idle")); }),
            kSuccess);
  ASSERT_EQ(CmdUtils::EndCommandSequence(seq), kSuccess);
  ASSERT_EQ(fHistory->CountUndoSteps(fDB), 1);
  EXPECT_EQ(Show(store->GetTempDataStore()), "k='during';");

  ASSERT_EQ(fHistory->Undo(fDB), kSuccess);
  EXPECT_EQ(Show(store->GetTempDataStore()), "k='before';");
  EXPECT_EQ(Record(a)->GetEventFilter().GetUTF8String(), "");
  ASSERT_EQ(fHistory->Redo(fDB), kSuccess);
  EXPECT_EQ(Show(store->GetTempDataStore()), "k='during';");
  EXPECT_EQ(Record(a)->GetEventFilter().GetUTF8String(), "idle");
}

// A saved document keeps the items' records but never their temporary
// stores: the file does not hold them, and the reopened items have none.
TEST_F(TempDataStoreTest, SavedDocumentHoldsNoTemporaryData) {
  const UID a = NewItem();
  Record(a)->SetJavaScript(W("kept script"));
  Temp(a)->SetTempDataStore(Store({{"tempAnswerKey", ScriptData("temp answer text")}}));
  const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                    ("zz-itemcmds-" + std::to_string(::getpid()) + "-" + (ZZ_HOST_CS3 ? "cs3" : "cs2"));
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "doc.zzdoc").string();
  std::string error;
  ASSERT_TRUE(DocumentManager::Get()->SaveDocumentAs(fDoc, IDFile(path), &error)) << error;

  std::ifstream in(path, std::ios::binary);
  const std::vector<uchar> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_FALSE(bytes.empty());
  EXPECT_FALSE(Contains(bytes, "tempAnswerKey"));
  EXPECT_FALSE(Contains(bytes, "temp answer text"));

  CloseDocument(fDoc);
  fDoc = DocumentManager::Get()->OpenDocument(IDFile(path), &error);
  ASSERT_TRUE(fDoc) << error;
  fDB = fDoc->GetDocumentDataBase();
  ASSERT_TRUE(Record(a));
  EXPECT_EQ(Record(a)->GetJavaScript().GetUTF8String(), "kept script");
  EXPECT_TRUE(Temp(a)->GetTempDataStore().empty());
  std::filesystem::remove_all(dir);
}

// The workspace: the merging commands change its record and its temporary
// store, notify with the workspace's database, and undo with it; its saved
// form holds the record but not the temporary store.
TEST_F(TempDataStoreTest, MergingCommandsOnTheWorkspace) {
  IDataBase* ws = GetExecutionContextSession()->GetWorkspaceDataBase();
  ASSERT_TRUE(ws);
  const UID root = ws->GetRootUID();
  InterfacePtr<IZendrelData> record(ws, root, IID_IZENDRELDATA);
  InterfacePtr<IZendrelTempData> temp(ws, root, IID_IZENDRELTEMPDATA);
  ASSERT_TRUE(record && temp);
  record->SetDataStoreRecord(ScriptData("old"), W("app"));
  record->SetDataStoreRecord(ScriptData(int32(1)), W("other"));
  temp->SetTempDataStoreRecord(ScriptData("old"), W("session"));

  InterfacePtr<ICommand> cmd;
  ASSERT_EQ(Process(
                kZendrelSetDataStoreRecordsCmdBoss, UIDList(ws, root),
                [](ICommand* c) {
                  RecordOf(c)->SetDataStore(Store({{"app", ScriptData("new")}, {"added", ScriptData(true)}}));
                },
                &cmd),
            kSuccess);
  ASSERT_EQ(Process(kZendrelSetTempDataStoreRecordsCmdBoss, UIDList(ws, root),
                    [](ICommand* c) { TempOf(c)->SetTempDataStoreRecord(ScriptData("new"), W("session")); }),
            kSuccess);
  EXPECT_EQ(Show(record->GetDataStore()), "added=true;app='new';other=1;");
  EXPECT_EQ(Show(temp->GetTempDataStore()), "session='new';");
  ASSERT_EQ(gNotices.size(), 2u);
  EXPECT_EQ(gNotices[0].db, ws);
  EXPECT_EQ(gNotices[0].protocol, IID_IZENDRELDATA);
  EXPECT_EQ(gNotices[0].changedBy, cmd.get());
  EXPECT_EQ(gNotices[1].db, ws);
  EXPECT_EQ(gNotices[1].protocol, IID_IZENDRELTEMPDATA);
  EXPECT_EQ(gNotices[1].change, kZendrelSetTempDataStoreRecordsCmdBoss);

  std::vector<uint8> file;
  std::string error;
  ASSERT_TRUE(DataBaseFile::Serialize(*DataBase::From(ws), file, &error)) << error;
  EXPECT_FALSE(Contains(file, "session"));
  std::unique_ptr<DataBase> reread = DataBaseFile::Deserialize(file, &error);
  ASSERT_TRUE(reread) << error;
  {
    InterfacePtr<IZendrelData> rereadRecord(reread.get(), root, IID_IZENDRELDATA);
    InterfacePtr<IZendrelTempData> rereadTemp(reread.get(), root, IID_IZENDRELTEMPDATA);
    ASSERT_TRUE(rereadRecord && rereadTemp);
    EXPECT_EQ(Show(rereadRecord->GetDataStore()), "added=true;app='new';other=1;");
    EXPECT_TRUE(rereadTemp->GetTempDataStore().empty());
  }
  reread.reset();

  ASSERT_EQ(fHistory->Undo(ws), kSuccess);
  EXPECT_EQ(Show(record->GetDataStore()), "app='old';other=1;");
  EXPECT_EQ(Show(temp->GetTempDataStore()), "session='old';");
}

}  // namespace
}  // namespace cmdtest
