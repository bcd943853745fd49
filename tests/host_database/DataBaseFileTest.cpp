/*
 * Runs a real in-process host and checks that documents and workspaces survive a trip through
 * their file format, and that damaged or unsuitable files are refused with a telling message. A
 * Host object starts the host in its constructor and stops it in its destructor, so the scope of
 * that object marks one run and several scopes in a row act as restarts. TempDir holds the files
 * of one test. MakeDocument supplies known content, FileBuilder makes byte sequences no save would
 * write, and the tests go through DocumentManager for whole documents or DataBaseFile for bare
 * bytes.
 */
#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "../host_objects/HostTestClasses.h"
#include "IActiveContext.h"
#include "IApplication.h"
#include "IDocument.h"
#include "IDocumentList.h"
#include "ISession.h"
#include "IWorkspace.h"
#include "InterfacePtr.h"
#include "ZZHost.h"
#include "database/DataBase.h"
#include "database/DataBaseFile.h"
#include "objects/Boss.h"
#include "session/DocumentManager.h"

using namespace hosttest;

namespace {

// Takes the bytes raw through a stream buffer iterator, so whitespace is kept; the empty braces
// are the end-of-stream iterator. A file that cannot be opened gives an empty vector.
std::vector<uint8> ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8>(std::istreambuf_iterator<char>(in), {});
}

// Replaces the whole content, which lets one path be reused for case after case. The stream closes
// on return, so a following open sees the finished file.
void WriteAll(const std::string& path, const std::vector<uint8>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// A fresh directory for one test, removed with its contents when the object goes out of scope.
// Where it is declared before a Host, it is destroyed after it, so the host can still write there
// while shutting down.
class TempDir {
 public:
  TempDir() {
    // Must be a writable array: mkdtemp replaces the X characters in place with the unique name it
    // picked.
    char tmpl[] = "/tmp/zz-dbfile-XXXXXX";
    fPath = mkdtemp(tmpl);
  }
  ~TempDir() {
    std::string cmd = "rm -rf '" + fPath + "'";
    // A failed removal is only printed; it does not fail the test.
    if (std::system(cmd.c_str()) != 0) std::perror("rm");
  }
  std::string File(const std::string& name) const { return fPath + "/" + name; }

 private:
  std::string fPath;
};

// A host running the test plug-in, or (withPlugIn false) a bare host that
// lacks it entirely, as on a machine where the plug-in is not installed.
class Host {
 public:
  // The options hold a pointer to fDef, not a copy, which is why the definition is a member and
  // not a local. A failed start does not throw: it leaves ok false and the reason in error, so
  // tests check ok first.
  explicit Host(bool withPlugIn, const std::string& workspace = "") {
    fDef = MakeTestPlugIn();
    ZZHostOptions options;
    if (withPlugIn) options.linkedPlugIns = {&fDef};
    options.workspaceFile = workspace;
    ok = ZZHost::Start(options, &error);
  }
  ~Host() {
    // Only a host that started is stopped. Member destruction follows this body, so fDef is still
    // alive during Shutdown.
    if (ok) ZZHost::Shutdown();
  }
  bool ok = false;
  std::string error;

 private:
  PlugInDefinition fDef;
};

// Counts through the application's document list and not through DocumentManager, so the tests
// also see that the list clients use agrees with what the manager did.
int32 DocCount() {
  InterfacePtr<IApplication> app(GetExecutionContextSession()->QueryApplication());
  InterfacePtr<IDocumentList> list(app->QueryDocumentList());
  return list->GetDocCount();
}

// Makes a document with a root counter and two counted objects, one deleted.
IDocument* MakeDocument(std::vector<UID>& uids) {
  std::string error;
  IDocument* doc = DocumentManager::Get()->NewDocument(&error);
  EXPECT_NE(doc, nullptr) << error;
  IDataBase* db = doc->GetDocumentDataBase();
  InterfacePtr<ICounter>(db, db->GetRootUID(), IID_ICOUNTER)->Set(1000);
  // Gives 11 to a kTestBoss, 22 to a kTestChildBoss and 33 to another kTestBoss. The third is
  // deleted below, so callers get two UIDs whose counters hold 11 and 22.
  for (int32 i = 1; i <= 3; ++i) {
    UID uid = db->NewUID(i == 2 ? kTestChildBoss : kTestBoss);
    InterfacePtr<ICounter>(db, uid, IID_ICOUNTER)->Set(i * 11);
    uids.push_back(uid);
  }
  db->DeleteUID(uids[2]);  // deleted objects are not saved
  // Keeps the list to living objects: callers compare it with what a reopened file contains.
  uids.pop_back();
  return doc;
}

TEST(DataBaseFile, SavedDocumentReopensWithTheSameObjectsAndBytes) {
  TempDir dir;
  Host host(true);
  ASSERT_TRUE(host.ok) << host.error;
  std::vector<UID> uids;
  IDocument* doc = MakeDocument(uids);
  std::string error;
  // Saving under a new path also ties the document to that file: its name becomes the last part of
  // the path and its modified flag is cleared, as the next checks show.
  ASSERT_TRUE(DocumentManager::Get()->SaveDocumentAs(doc, IDFile(dir.File("a.zzdoc")), &error)) << error;
  PMString name;
  doc->GetName(name);
  EXPECT_EQ(name.GetUTF8String(), "a.zzdoc");
  EXPECT_FALSE(doc->GetDocumentDataBase()->IsModified());
  DocumentManager::Get()->CloseDocument(doc);
  EXPECT_EQ(DocCount(), 0);

  doc = DocumentManager::Get()->OpenDocument(IDFile(dir.File("a.zzdoc")), &error);
  ASSERT_NE(doc, nullptr) << error;
  IDataBase* db = doc->GetDocumentDataBase();
  EXPECT_FALSE(db->IsModified());
  IDFile file;
  ASSERT_TRUE(doc->GetDocumentFile(file));
  EXPECT_EQ(file.GetPath(), dir.File("a.zzdoc"));
  // The deleted third object must be absent here, and the survivors must keep the UIDs they had
  // before the save.
  EXPECT_EQ(db->GetAllUIDs(), (K2Vector<UID>{db->GetRootUID(), uids[0], uids[1]}));
  EXPECT_EQ(db->GetClass(uids[1]), kTestChildBoss);
  EXPECT_EQ(InterfacePtr<ICounter>(db, db->GetRootUID(), IID_ICOUNTER)->Get(), 1000);
  EXPECT_EQ(InterfacePtr<ICounter>(db, uids[0], IID_ICOUNTER)->Get(), 11);
  EXPECT_EQ(InterfacePtr<ICounter>(db, uids[1], IID_ICOUNTER)->Get(), 22);
  // Implementation data is little-endian in both host versions (1000 = E8 03 00 00).
  std::vector<uint8> saved = ReadAll(dir.File("a.zzdoc"));
  const std::vector<uint8> le1000 = {0xE8, 0x03, 0x00, 0x00};
  EXPECT_NE(std::search(saved.begin(), saved.end(), le1000.begin(), le1000.end()), saved.end());

  // A workspace file is not a document.
  {
    DataBase* ws = DataBase::From(GetExecutionContextSession()->GetWorkspaceDataBase());
    // Written by the same save code, so the file itself is well formed; the refusal has to come
    // from the check on what kind of database it holds.
    ASSERT_TRUE(DataBaseFile::Save(*ws, IDFile(dir.File("ws.zzws")), &error)) << error;
    EXPECT_EQ(DocumentManager::Get()->OpenDocument(IDFile(dir.File("ws.zzws")), &error), nullptr);
    EXPECT_NE(error.find("not a document"), std::string::npos) << error;
  }
  // Opening a file that is already open answers that document.
  EXPECT_EQ(DocumentManager::Get()->OpenDocument(IDFile(dir.File("a.zzdoc")), &error), doc);
  // Still one: neither the refused workspace nor the second open of the same path added an entry.
  EXPECT_EQ(DocCount(), 1);

  // Saved again unchanged: the same bytes.
  ASSERT_TRUE(DocumentManager::Get()->SaveDocumentCopy(doc, IDFile(dir.File("b.zzdoc")), &error)) << error;
  // Equal bytes show that loading lost nothing and that the order of objects and their data does
  // not change from one save to the next.
  EXPECT_EQ(ReadAll(dir.File("a.zzdoc")), ReadAll(dir.File("b.zzdoc")));
  // The file stores the next free UID, not just the living objects. If uids[1] is 3, the deleted
  // object was 4 and the new one must be 5; reusing 4 could make an old reference point at a new
  // object.
  EXPECT_EQ(db->NewUID(kTestBoss), UID(uids[1].Get() + 2));  // the deleted UID stays used
}

// Three host runs share one directory: save with the plug-in, open and save again without it, then
// open with it once more. Each scope must end before the next begins, since the Host destructor is
// what shuts the running host down.
TEST(DataBaseFile, DataOfMissingPlugInIsKeptAndWrittenBackUnchanged) {
  TempDir dir;
  std::vector<UID> uids;
  {
    Host host(true);
    ASSERT_TRUE(host.ok) << host.error;
    IDocument* doc = MakeDocument(uids);
    std::string error;
    ASSERT_TRUE(DocumentManager::Get()->SaveDocumentAs(doc, IDFile(dir.File("a.zzdoc")), &error)) << error;
  }
  {
    // Neither the counter on the document nor the plug-in's objects can be
    // made here; their data must survive a save all the same.
    Host host(false);
    ASSERT_TRUE(host.ok) << host.error;
    std::string error;
    IDocument* doc = DocumentManager::Get()->OpenDocument(IDFile(dir.File("a.zzdoc")), &error);
    ASSERT_NE(doc, nullptr) << error;
    IDataBase* db = doc->GetDocumentDataBase();
    // The document object itself exists, as its class belongs to the host, but the counter the
    // plug-in adds to it cannot be made.
    EXPECT_EQ(db->Instantiate(db->GetRootUID(), IID_ICOUNTER), nullptr);
    // The UID stays valid although no object can be made for it: even the basic interface answers
    // null on the next check. Validity depends on the record, not on the class being available.
    EXPECT_TRUE(db->IsValidUID(uids[0]));
    EXPECT_EQ(db->Instantiate(uids[0], IPMUnknown::kDefaultIID), nullptr);
    ASSERT_TRUE(DocumentManager::Get()->SaveDocumentAs(doc, IDFile(dir.File("b.zzdoc")), &error)) << error;
  }
  // Byte equality is stricter than reading the counters back: it also covers class IDs, lengths
  // and order of data the bare host could not interpret.
  EXPECT_EQ(ReadAll(dir.File("a.zzdoc")), ReadAll(dir.File("b.zzdoc")));
  {
    Host host(true);
    std::string error;
    IDocument* doc = DocumentManager::Get()->OpenDocument(IDFile(dir.File("b.zzdoc")), &error);
    ASSERT_NE(doc, nullptr) << error;
    IDataBase* db = doc->GetDocumentDataBase();
    EXPECT_EQ(InterfacePtr<ICounter>(db, db->GetRootUID(), IID_ICOUNTER)->Get(), 1000);
    EXPECT_EQ(InterfacePtr<ICounter>(db, uids[1], IID_ICOUNTER)->Get(), 22);
  }
}

// Builds file bytes by hand, with a correct checksum unless told otherwise.
class FileBuilder {
 public:
  // Appends bytes as given and returns the builder, so a whole file can be written as one chained
  // expression.
  FileBuilder& Raw(const std::vector<uint8>& b) {
    fBytes.insert(fBytes.end(), b.begin(), b.end());
    return *this;
  }
  // Lowest byte first, whatever the machine's own order: 0x01020304 becomes 04 03 02 01.
  FileBuilder& U32(uint32 v) {
    for (int i = 0; i < 4; ++i) fBytes.push_back(uint8(v >> (8 * i)));
    return *this;
  }
  // Twenty bytes: magic at 0, version at 4, root UID at 8, next free UID at 12 and object count at
  // 16. None of the values is checked, so a case can make them contradict each other.
  FileBuilder& Header(uint32 version, uint32 root, uint32 next, uint32 count) {
    return Raw({'Z', 'Z', 'D', 'B'}).U32(version).U32(root).U32(next).U32(count);
  }
  // The fixed twelve bytes of an object record. For each implementation counted, the caller
  // appends its ID, the data length and then the data.
  FileBuilder& Object(uint32 cls, uint32 uid, uint32 implCount) { return U32(cls).U32(uid).U32(implCount); }
  // Works on a copy, so the checksum covers exactly what was added before it and the builder stays
  // unchanged. A header with one bare object gives 20 + 12 + 4 = 36 bytes.
  std::vector<uint8> Done() const {
    std::vector<uint8> b = fBytes;
    uint32 crc = DataBaseFile::Checksum(b.data(), b.size());
    for (int i = 0; i < 4; ++i) b.push_back(uint8(crc >> (8 * i)));
    return b;
  }

 private:
  std::vector<uint8> fBytes;
};

TEST(DataBaseFile, DamagedFilesAreRefusedWithAClearMessage) {
  Host host(true);
  ASSERT_TRUE(host.ok) << host.error;
  // Plain numbers for the builder. These classes are registered with the running host, so a case
  // that uses them is refused for its own defect and not for an unknown class.
  const uint32 doc = kDocumentBoss.Get(), test = kTestBoss.Get(), counter = kCounterImpl.Get();
  // The label for the failure trace, the file's bytes, and a piece of text the error must contain.
  // Matching the text proves that the intended check refused the file and not some other one.
  struct Case {
    const char* what;
    std::vector<uint8> bytes;
    const char* message;
  };
  std::vector<uint8> badChecksum = FileBuilder().Header(1, 1, 2, 1).Object(doc, 1, 0).Done();
  // Changes only the last byte of the stored checksum, leaving the structure valid.
  badChecksum.back() ^= 0x55;
  // The extra four bytes go in before Done, so the checksum is correct for them and only the check
  // for leftover data can refuse the file.
  std::vector<uint8> trailing = FileBuilder().Header(1, 1, 2, 1).Object(doc, 1, 0).U32(7).Done();
  // Apart from the empty file and the checksum case, the bytes end in a correct checksum, so the
  // structural checks have to find the defect. The huge length tests overflow: the data starts at
  // offset 40, and 40 + 0xFFFFFFF0 in 32 bits would wrap to 24 and seem to fit. In the truncated
  // object case, 20 bytes remain before the checksum where two records need 24.
  const Case cases[] = {
      {"empty", {}, "bad magic"},
      {"bad magic", FileBuilder().Raw({'Z', 'Z', 'D', 'X'}).U32(1).U32(1).U32(2).U32(0).Done(), "bad magic"},
      {"bad version", FileBuilder().Header(2, 1, 2, 1).Object(doc, 1, 0).Done(), "version 2"},
      {"object count past the end", FileBuilder().Header(1, 1, 2, 1000).Object(doc, 1, 0).Done(), "object count"},
      {"impl count past the end", FileBuilder().Header(1, 1, 2, 1).Object(doc, 1, 0x7FFFFFFF).Done(),
       "implementation count"},
      {"impl length past the end",
       FileBuilder().Header(1, 1, 2, 1).Object(doc, 1, 1).U32(counter).U32(0xFFFFFFF0).U32(5).Done(), "runs past"},
      {"object truncated", FileBuilder().Header(1, 1, 3, 2).Object(doc, 1, 0).U32(test).U32(2).Done(),
       "object count 2"},
      {"header truncated", FileBuilder().Raw({'Z', 'Z', 'D', 'B'}).U32(1).U32(1).Done(), "truncated header"},
      {"duplicate UID", FileBuilder().Header(1, 1, 3, 2).Object(doc, 1, 0).Object(test, 1, 0).Done(),
       "duplicate UID 1"},
      {"UID 0", FileBuilder().Header(1, 1, 3, 2).Object(doc, 1, 0).Object(test, 0, 0).Done(), "UID 0"},
      {"unknown root", FileBuilder().Header(1, 5, 6, 1).Object(doc, 1, 0).Done(), "root UID 5"},
      {"root of unknown class", FileBuilder().Header(1, 1, 2, 1).Object(0x7FFFFF, 1, 0).Done(), "not registered"},
      {"next UID too low", FileBuilder().Header(1, 1, 2, 2).Object(doc, 1, 0).Object(test, 4, 0).Done(), "next UID"},
      {"implementation twice",
       FileBuilder().Header(1, 1, 2, 1).Object(doc, 1, 2).U32(counter).U32(4).U32(1).U32(counter).U32(4).U32(2).Done(),
       "twice"},
      {"implementation data short",
       FileBuilder().Header(1, 1, 2, 1).Object(doc, 1, 1).U32(counter).U32(2).Raw({1, 2}).Done(), "cannot be read"},
      {"trailing bytes", trailing, "unexpected bytes"},
      {"checksum", badChecksum, "checksum"},
  };
  TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string error;
    EXPECT_EQ(DataBaseFile::Deserialize(c.bytes, &error), nullptr);
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
    // Through the document operations: refused, nothing listed.
    WriteAll(dir.File("bad.zzdoc"), c.bytes);
    error.clear();
    EXPECT_EQ(DocumentManager::Get()->OpenDocument(IDFile(dir.File("bad.zzdoc")), &error), nullptr);
    // Opening through the manager must also name the file, which the bare byte parser cannot know.
    EXPECT_NE(error.find(dir.File("bad.zzdoc")), std::string::npos) << error;
    EXPECT_EQ(DocCount(), 0);
  }
  // The well-formed counterpart opens.
  std::string error;
  // The base that many of the cases vary. Without this check, a parser that refused everything
  // would pass the loop above.
  EXPECT_NE(DataBaseFile::Deserialize(FileBuilder().Header(1, 1, 2, 1).Object(doc, 1, 0).Done(), &error), nullptr)
      << error;
}

TEST(DataBaseFile, EveryTruncationOfARealFileIsRefused) {
  Host host(true);
  ASSERT_TRUE(host.ok) << host.error;
  std::vector<UID> uids;
  IDocument* doc = MakeDocument(uids);
  std::vector<uint8> bytes;
  std::string error;
  DataBase* db = DataBase::From(doc->GetDocumentDataBase());
  ASSERT_TRUE(DataBaseFile::Serialize(*db, bytes, &error)) << error;
  ASSERT_NE(DataBaseFile::Deserialize(bytes, &error), nullptr) << error;
  // Taken after the successful load, whose database was a temporary and is already destroyed, so
  // the number covers just the objects that exist before the refused loads. The same difference at
  // the end shows that partly built databases were cleaned up.
  const int livingCounters = gCounterLife.made - gCounterLife.gone;
  // Cuts at each length from zero to one byte short, so the end of input falls inside every field
  // and on every boundary between them.
  for (size_t n = 0; n < bytes.size(); ++n) {
    std::vector<uint8> cut(bytes.begin(), bytes.begin() + std::ptrdiff_t(n));
    error.clear();
    EXPECT_EQ(DataBaseFile::Deserialize(cut, &error), nullptr) << "length " << n;
    EXPECT_FALSE(error.empty()) << "length " << n;
  }
  // Every flipped byte is refused too (the checksum catches what the
  // structure does not).
  for (size_t i = 0; i < bytes.size(); ++i) {
    std::vector<uint8> flipped = bytes;
    // Flips the lowest bit of one byte at a time, the stored checksum's own four bytes included.
    flipped[i] ^= 0x01;
    EXPECT_EQ(DataBaseFile::Deserialize(flipped, &error), nullptr) << "byte " << i;
  }
  // Refused loads left no objects behind.
  EXPECT_EQ(gCounterLife.made - gCounterLife.gone, livingCounters);
}

// A file may number its objects far apart (an old or damaged document): an
// object with a UID far beyond the others is found like any other, and new
// objects are numbered after it.
TEST(DataBaseFile, ObjectsWithFarApartUIDsAreFound) {
  Host host(true);
  ASSERT_TRUE(host.ok) << host.error;
  std::vector<UID> uids;
  IDocument* doc = MakeDocument(uids);
  std::vector<uint8> bytes;
  std::string error;
  ASSERT_TRUE(DataBaseFile::Serialize(*DataBase::From(doc->GetDocumentDataBase()), bytes, &error)) << error;
  // Overwrites four bytes in place, lowest first like the file format. The size never changes, so
  // lengths and offsets in the file stay right.
  auto putU32 = [&bytes](size_t at, uint32 v) {
    for (int i = 0; i < 4; ++i) bytes[at + size_t(i)] = uint8(v >> (8 * i));
  };
  // The last object's class and UID, as written, renumbered far away; the
  // next UID (after magic, version and root) follows it.
  std::vector<uint8> record;
  // Class and UID together make an eight-byte pattern, far less likely to match other data than
  // the small UID alone.
  for (uint32 v : {kTestChildBoss.Get(), uids[1].Get()})
    for (int i = 0; i < 4; ++i) record.push_back(uint8(v >> (8 * i)));
  auto at = std::search(bytes.begin(), bytes.end(), record.begin(), record.end());
  ASSERT_NE(at, bytes.end());
  // Over a billion, so a plain table indexed by UID would need that many slots for three objects.
  constexpr uint32 kFar = 0x40000000u;
  // The match starts at the class; four bytes on is the UID.
  putU32(size_t(at - bytes.begin()) + 4, kFar);
  putU32(12, kFar + 1);
  // Has to come after both edits, as it covers all bytes but the last four, where it is stored.
  // With the old value the file would be refused.
  putU32(bytes.size() - 4, DataBaseFile::Checksum(bytes.data(), bytes.size() - 4));

  // A separate database beside the open document it was copied from. Declared after the host, it
  // is destroyed before the host shuts down.
  std::unique_ptr<DataBase> db = DataBaseFile::Deserialize(bytes, &error);
  ASSERT_NE(db, nullptr) << error;
  EXPECT_TRUE(db->IsValidUID(UID(kFar)));
  EXPECT_FALSE(db->IsValidUID(UID(kFar - 1)));
  // The object moved to its new number; nothing may remain under the old one.
  EXPECT_FALSE(db->IsValidUID(uids[1]));
  EXPECT_TRUE(db->IsValidUID(uids[0]));
  EXPECT_EQ(db->GetClass(UID(kFar)), kTestChildBoss);
  EXPECT_EQ(InterfacePtr<ICounter>(db.get(), UID(kFar), IID_ICOUNTER)->Get(), 22);
  EXPECT_EQ(db->GetAllUIDs(), (K2Vector<UID>{db->GetRootUID(), uids[0], UID(kFar)}));
  const UID next = db->NewUID(kTestBoss);
  EXPECT_EQ(next, UID(kFar + 1));
  EXPECT_TRUE(db->IsValidUID(next));
  // Removal has two stages: after DeleteUID the UID is invalid but still known as deleted, and
  // DestroyDeletedUID then drops that too. The object numbered just after it must survive both.
  ASSERT_EQ(db->DeleteUID(UID(kFar)), kSuccess);
  EXPECT_FALSE(db->IsValidUID(UID(kFar)));
  EXPECT_TRUE(db->IsDeletedUID(UID(kFar)));
  db->DestroyDeletedUID(UID(kFar));
  EXPECT_FALSE(db->IsDeletedUID(UID(kFar)));
  EXPECT_TRUE(db->IsValidUID(next));
}

TEST(DataBaseFile, SaveWithoutFileAndOpenOfMissingFileFail) {
  Host host(true);
  ASSERT_TRUE(host.ok) << host.error;
  std::string error;
  IDocument* doc = DocumentManager::Get()->NewDocument(&error);
  ASSERT_NE(doc, nullptr);
  PMString name;
  doc->GetName(name);
  EXPECT_EQ(name.GetUTF8String(), "Untitled-1");
  // A new document has no path until SaveDocumentAs gives it one, so a plain save has nowhere to
  // write.
  EXPECT_FALSE(DocumentManager::Get()->SaveDocument(doc, &error));
  EXPECT_NE(error.find("no file"), std::string::npos);
  EXPECT_FALSE(DocumentManager::Get()->SaveDocumentAs(doc, IDFile("/nonexistent-dir/x.zzdoc"), &error));
  EXPECT_NE(error.find("/nonexistent-dir/x.zzdoc"), std::string::npos);
  EXPECT_EQ(DocumentManager::Get()->OpenDocument(IDFile("/nonexistent-dir/y.zzdoc"), &error), nullptr);
  EXPECT_NE(error.find("/nonexistent-dir/y.zzdoc"), std::string::npos);
  // The new document is still open after the failed saves, and the failed open added nothing.
  EXPECT_EQ(DocCount(), 1);
}

// Only regular files are read or saved over. A FIFO would block a read for
// ever and a device would be read without end (or replaced by a regular
// file); a NUL in a path would cut it short; a link planted where a save
// writes its temporary file would lead the save elsewhere.
TEST(DataBaseFile, OnlyRegularFilesAreOpenedOrSavedOver) {
  TempDir dir;
  Host host(true);
  ASSERT_TRUE(host.ok) << host.error;
  std::string error;
  IDocument* doc = DocumentManager::Get()->NewDocument(&error);
  ASSERT_NE(doc, nullptr) << error;
  ASSERT_TRUE(DocumentManager::Get()->SaveDocumentAs(doc, IDFile(dir.File("good.zzdoc")), &error)) << error;
  const std::vector<uint8> good = ReadAll(dir.File("good.zzdoc"));

  ASSERT_EQ(mkfifo(dir.File("fifo").c_str(), 0600), 0);
  ASSERT_EQ(mkdir(dir.File("folder").c_str(), 0700), 0);
  // Making a device node needs privileges many test runs lack, so the device checks are left out
  // when this fails.
  const bool haveDevice = mknod(dir.File("null").c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0;
  // The NUL is added as a string of length one, since a literal would end at it. Passed on as a C
  // string, this path would name the file "cut".
  const std::string nul = dir.File("cut") + std::string(1, '\0') + ".zzdoc";
  struct Case {
    std::string path;
    const char* message;
  };
  std::vector<Case> cases = {{dir.File("fifo"), "not a regular file"},
                             {dir.File("folder"), "not a regular file"},
                             {"/dev/zero", "not a regular file"},
                             {nul, "NUL"}};
  if (haveDevice) cases.push_back({dir.File("null"), "not a regular file"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    error.clear();
    EXPECT_EQ(DocumentManager::Get()->OpenDocument(IDFile(c.path), &error), nullptr);
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
    if (c.path == "/dev/zero") continue;  // never a save target here
    error.clear();
    // The same path must be refused as a save target as well, with the same reason as for opening.
    EXPECT_FALSE(DocumentManager::Get()->SaveDocumentCopy(doc, IDFile(c.path), &error));
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
  }
  struct stat info {};
  // lstat looks at the name itself. If the refused save had put a regular file in its place, the
  // type would no longer be a FIFO.
  ASSERT_EQ(lstat(dir.File("fifo").c_str(), &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode));
  if (haveDevice) {
    ASSERT_EQ(lstat(dir.File("null").c_str(), &info), 0);
    EXPECT_TRUE(S_ISCHR(info.st_mode));
  }
  // No file under the shortened name: the refused save did not write to the part of the path
  // before the NUL.
  EXPECT_NE(lstat(dir.File("cut").c_str(), &info), 0);

  // A link at the name a save once used for its temporary file is left alone.
  WriteAll(dir.File("victim"), {'k', 'e', 'e', 'p'});
  ASSERT_EQ(symlink(dir.File("victim").c_str(), dir.File("good.zzdoc.zzsave").c_str()), 0);
  // Saves to the path from SaveDocumentAs. Writing through the planted link would change the
  // victim file, which is compared next.
  ASSERT_TRUE(DocumentManager::Get()->SaveDocument(doc, &error)) << error;
  EXPECT_EQ(ReadAll(dir.File("victim")), (std::vector<uint8>{'k', 'e', 'e', 'p'}));
  EXPECT_EQ(ReadAll(dir.File("good.zzdoc")), good);
  // No temporary file is left behind.
  std::vector<std::string> names;
  if (DIR* d = opendir(dir.File("").c_str())) {
    while (dirent* e = readdir(d))
      if (std::string(e->d_name).find(".zzsave") != std::string::npos) names.push_back(e->d_name);
    closedir(d);
  }
  // The planted link is the one name expected; any other match would be a temporary file the save
  // left.
  EXPECT_EQ(names, (std::vector<std::string>{"good.zzdoc.zzsave"}));
}

TEST(DataBaseFile, DocumentListAndFrontDocumentFollowOpenAndClose) {
  Host host(true);
  ASSERT_TRUE(host.ok) << host.error;
  std::string error;
  IDocument* a = DocumentManager::Get()->NewDocument(&error);
  IDocument* b = DocumentManager::Get()->NewDocument(&error);
  ISession* session = GetExecutionContextSession();
  // The document made last is in front.
  EXPECT_EQ(session->GetActiveContext()->GetContextDocument(), b);
  InterfacePtr<IApplication> app(session->QueryApplication());
  InterfacePtr<IDocumentList> list(app->QueryDocumentList());
  ASSERT_EQ(list->GetDocCount(), 2);
  EXPECT_EQ(list->GetNthDoc(0), a);
  EXPECT_EQ(list->FindDoc(b->GetDocumentDataBase()), 1);
  // A document is the root object of its own database, so its reference is that database with the
  // root UID.
  EXPECT_EQ(GetUIDRef(b), UIDRef(b->GetDocumentDataBase(), b->GetDocumentDataBase()->GetRootUID()));
  DocumentManager::Get()->CloseDocument(b);
  EXPECT_EQ(list->GetDocCount(), 1);
  // Closing the front document brings the remaining one forward; closing the last leaves none,
  // which is a null pointer and not an error.
  EXPECT_EQ(session->GetActiveContext()->GetContextDocument(), a);
  DocumentManager::Get()->CloseDocument(a);
  EXPECT_EQ(session->GetActiveContext()->GetContextDocument(), nullptr);
}

TEST(Workspace, SavedAtShutdownAndLoadedAtTheNextStart) {
  TempDir dir;
  const std::string ws = dir.File("workspace.zzws");
  {
    // The directory is new, so no workspace file exists yet; the start must accept that and still
    // remember the path for saving.
    Host host(true, ws);
    ASSERT_TRUE(host.ok) << host.error;
    InterfacePtr<IWorkspace> workspace(GetExecutionContextSession()->QueryWorkspace());
    ASSERT_TRUE(workspace);
    EXPECT_EQ(workspace->GetWorkspaceFile().GetPath(), ws);
    InterfacePtr<ICounter> counter(workspace, IID_ICOUNTER);
    ASSERT_TRUE(counter);
    // Nothing here saves explicitly. The value reaches the file when the host shuts down at the
    // end of this scope.
    counter->Set(77);
  }
  {
    Host host(true, ws);
    ASSERT_TRUE(host.ok) << host.error;
    InterfacePtr<IWorkspace> workspace(GetExecutionContextSession()->QueryWorkspace());
    InterfacePtr<ICounter> counter(workspace, IID_ICOUNTER);
    ASSERT_TRUE(counter);
    EXPECT_EQ(counter->Get(), 77);
  }
  // A damaged workspace stops the start with a message; the file stays as it was.
  std::vector<uint8> bytes = ReadAll(ws);
  // One byte short is enough, as it cuts into the checksum at the end.
  bytes.resize(bytes.size() - 1);
  WriteAll(ws, bytes);
  Host host(true, ws);
  EXPECT_FALSE(host.ok);
  EXPECT_NE(host.error.find("workspace"), std::string::npos) << host.error;
  EXPECT_FALSE(ZZHost::IsRunning());
  // The failed start must not overwrite the damaged file with a default workspace, which would
  // destroy what could still be recovered from it.
  EXPECT_EQ(ReadAll(ws), bytes);
}

}  // namespace
