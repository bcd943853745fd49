// Listing one folder and finding or creating one named file inside it.
#include <gtest/gtest.h>

#include <dirent.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "OSServices.h"
#include "PlatformTestSupport.h"
#include "platform/FileCatalog.h"

using namespace platform_test;

namespace {

// Runs the file calls of OSServices.h against a real temporary folder and checks both the returned
// codes and what is left on disk. The fixture makes a fresh "plugins" folder for each test and
// keeps a reference to it, which Create and Find pass as the parent. ListOneByOne drains an
// iterator into Entry values, while NamesOnDisk reads a folder with readdir, so the disk can be
// checked without the calls under test. Tests that try to escape the folder also look at the level
// above it.
struct Entry {
  std::u16string name;
  bool folder;
  uint64 size;
  FSRef ref;
};

// Everything the listing gives, fetched one entry per call as a flat folder
// iterator does.
std::vector<Entry> ListOneByOne(const FSRef& folder) {
  std::vector<Entry> entries;
  FSIterator iterator = nullptr;
  EXPECT_EQ(FSOpenIterator(&folder, kFSIterateFlat, &iterator), noErr);
  for (;;) {
    // Starts at a count that neither outcome gives, so the checks for 0 and 1 below prove that the
    // call wrote it.
    ItemCount actual = 99;
    FSCatalogInfo info;
    FSRef ref;
    HFSUniStr255 name;
    const OSErr err = FSGetCatalogInfoBulk(iterator, 1, &actual, nullptr, kFSCatInfoGettableInfo, &info, &ref, &name);
    // Any error ends the loop, so an unexpected code is reported once instead of being fetched
    // again forever.
    if (err != noErr) {
      EXPECT_EQ(err, errFSNoMoreItems);
      EXPECT_EQ(actual, 0u);
      break;
    }
    EXPECT_EQ(actual, 1u);
    // The name comes back twice, in its own buffer and inside the catalog info, and both must
    // agree.
    EXPECT_EQ(NameOf(name), NameOf(info.name));
    entries.push_back(Entry{NameOf(name), info.IsFolder(), info.dataLogicalSize, ref});
  }
  EXPECT_EQ(FSCloseIterator(iterator), noErr);
  return entries;
}

// The order of readdir is unspecified, so the names are sorted to compare directly with a literal
// list. A folder that cannot be opened gives an empty vector, just like an empty folder.
std::vector<std::string> NamesOnDisk(const std::string& folder) {
  std::vector<std::string> names;
  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr) return names;
  while (const dirent* e = readdir(dir)) {
    if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) names.emplace_back(e->d_name);
  }
  closedir(dir);
  std::sort(names.begin(), names.end());
  return names;
}

class FileManagerTest : public ::testing::Test {
 protected:
  // A failed ASSERT here makes GoogleTest skip the test body, so no test runs with an invalid
  // fFolder.
  void SetUp() override {
    ASSERT_FALSE(fTemp.Path().empty());
    fPath = fTemp / "plugins";
    ASSERT_EQ(mkdir(fPath.c_str(), 0755), 0);
    fFolder = RefOf(fPath);
    ASSERT_TRUE(fFolder.IsValid());
  }

  // The length goes separately, in UTF-16 units, so a name may be empty or hold a NUL and still
  // reach the call unchanged. Leaving out at null also exercises creation without a returned
  // reference.
  OSErr Create(const std::u16string& name, FSRef* out = nullptr) {
    return FSCreateFileUnicode(&fFolder, UniCharCount(name.size()), name.data(), kFSCatInfoNone, nullptr, out);
  }
  OSErr Find(const std::u16string& name, FSRef* out) {
    return FSMakeFSRefUnicode(&fFolder, UniCharCount(name.size()), name.data(), kTextEncodingUnknown, out);
  }

  TempFolder fTemp;
  std::string fPath;
  // Refers to the folder itself and not just to its path: once another folder stands at fPath,
  // calls through this reference fail with fnfErr.
  FSRef fFolder;
};

TEST_F(FileManagerTest, ListsTheFolderFlatAndSortedByName) {
  ASSERT_TRUE(WriteFile(fPath + "/b.txt", "12345"));
  ASSERT_TRUE(WriteFile(fPath + "/a.spln", ""));
  ASSERT_TRUE(WriteFile(fPath + "/C.SPLN", "xy"));
  ASSERT_EQ(mkdir((fPath + "/sub").c_str(), 0755), 0);
  ASSERT_TRUE(WriteFile(fPath + "/sub/inner.spln", "inside"));

  const std::vector<Entry> entries = ListOneByOne(fFolder);
  ASSERT_EQ(entries.size(), 4u);
  // The order is by character code, not alphabetical without case: 'C' is 0x43 and comes before
  // 'a' at 0x61. The folder "sub" is listed, but its inner.spln is not, because the iteration is
  // flat.
  const char* expected[] = {"C.SPLN", "a.spln", "b.txt", "sub"};
  for (size_t i = 0; i < entries.size(); ++i) {
    SCOPED_TRACE(expected[i]);
    EXPECT_EQ(entries[i].name, U16(expected[i]));
    EXPECT_EQ(entries[i].ref.path, fPath + "/" + expected[i]);
    const FSRef onDisk = RefOf(fPath + "/" + expected[i]);
    EXPECT_EQ(FSCompareFSRefs(&entries[i].ref, &onDisk), noErr);
  }
  EXPECT_FALSE(entries[0].folder);
  EXPECT_EQ(entries[0].size, 2u);
  EXPECT_EQ(entries[2].size, 5u);
  EXPECT_TRUE(entries[3].folder);
  // ListOneByOne closed its iterator, so none may remain in the catalog. The catalog is a single
  // shared instance, so an iterator left open by an earlier test in the same run would show up
  // here too.
  EXPECT_EQ(FileCatalog::Instance().OpenIteratorCount(), 0u);
}

TEST_F(FileManagerTest, BulkFetchReturnsWhatIsLeftThenNoMoreItems) {
  for (const char* name : {"one", "two", "three"}) ASSERT_TRUE(WriteFile(fPath + "/" + name, ""));
  FSIterator iterator = nullptr;
  ASSERT_EQ(FSOpenIterator(&fFolder, kFSIterateFlat, &iterator), noErr);
  HFSUniStr255 names[10];
  ItemCount actual = 0;
  // Set to 1 beforehand so that the 0 expected below must have been written by the call.
  Boolean changed = 1;
  // Sorted, the entries are one, three, two. Asking for 2 gives the first two of them, and the
  // next call continues from there.
  ASSERT_EQ(FSGetCatalogInfoBulk(iterator, 2, &actual, &changed, kFSCatInfoNone, nullptr, nullptr, names), noErr);
  ASSERT_EQ(actual, 2u);
  EXPECT_EQ(changed, 0);
  EXPECT_EQ(NameOf(names[0]), u"one");
  EXPECT_EQ(NameOf(names[1]), u"three");
  // Asking for 10 with one entry left is still a success with a count of 1; errFSNoMoreItems comes
  // only from a call that finds nothing.
  ASSERT_EQ(FSGetCatalogInfoBulk(iterator, 10, &actual, nullptr, kFSCatInfoNone, nullptr, nullptr, names), noErr);
  ASSERT_EQ(actual, 1u);
  EXPECT_EQ(NameOf(names[0]), u"two");
  EXPECT_EQ(FSGetCatalogInfoBulk(iterator, 10, &actual, nullptr, kFSCatInfoNone, nullptr, nullptr, names),
            errFSNoMoreItems);
  EXPECT_EQ(actual, 0u);
  // A request for zero entries is a parameter error, even though the iterator is already
  // exhausted.
  EXPECT_EQ(FSGetCatalogInfoBulk(iterator, 0, &actual, nullptr, kFSCatInfoNone, nullptr, nullptr, names), paramErr);
  EXPECT_EQ(FSCloseIterator(iterator), noErr);
  // A closed or made-up iterator is a clean error.
  EXPECT_EQ(FSCloseIterator(iterator), paramErr);
  EXPECT_EQ(FSGetCatalogInfoBulk(iterator, 1, &actual, nullptr, kFSCatInfoNone, nullptr, nullptr, names), paramErr);
  EXPECT_EQ(FSCloseIterator(nullptr), paramErr);
}

TEST_F(FileManagerTest, EntryRemovedAfterOpeningIsSkipped) {
  ASSERT_TRUE(WriteFile(fPath + "/a", ""));
  ASSERT_TRUE(WriteFile(fPath + "/b", ""));
  FSIterator iterator = nullptr;
  ASSERT_EQ(FSOpenIterator(&fFolder, kFSIterateFlat, &iterator), noErr);
  // The file goes away between opening the iterator and the first fetch. The fetch must leave it
  // out, count only "b", and report the difference through changed.
  ASSERT_EQ(unlink((fPath + "/a").c_str()), 0);
  HFSUniStr255 names[2];
  ItemCount actual = 0;
  Boolean changed = 0;
  ASSERT_EQ(FSGetCatalogInfoBulk(iterator, 2, &actual, &changed, kFSCatInfoNone, nullptr, nullptr, names), noErr);
  ASSERT_EQ(actual, 1u);
  EXPECT_EQ(NameOf(names[0]), u"b");
  EXPECT_EQ(changed, 1);
  EXPECT_EQ(FSCloseIterator(iterator), noErr);
}

TEST_F(FileManagerTest, OpeningAListingNeedsAFolder) {
  ASSERT_TRUE(WriteFile(fPath + "/file", ""));
  // A non-null start value, so that the null check below proves a failed open clears the caller's
  // iterator.
  FSIterator iterator = reinterpret_cast<FSIterator>(uintptr_t(1));
  const FSRef file = RefOf(fPath + "/file");
  EXPECT_EQ(FSOpenIterator(&file, kFSIterateFlat, &iterator), dirNFErr);
  EXPECT_EQ(iterator, nullptr);
  // Only flat iteration is accepted; asking for the subtree is refused even on a valid folder.
  EXPECT_EQ(FSOpenIterator(&fFolder, kFSIterateSubtree, &iterator), paramErr);
  const FSRef missing{fPath + "/missing", 1, 2};
  EXPECT_EQ(FSOpenIterator(&missing, kFSIterateFlat, &iterator), fnfErr);
  EXPECT_EQ(FSOpenIterator(nullptr, kFSIterateFlat, &iterator), paramErr);
  EXPECT_EQ(FSOpenIterator(&fFolder, kFSIterateFlat, nullptr), paramErr);

  // An empty folder has no entries at all ("." and ".." are not listed).
  ASSERT_EQ(mkdir((fPath + "/empty").c_str(), 0755), 0);
  EXPECT_TRUE(ListOneByOne(RefOf(fPath + "/empty")).empty());
}

TEST_F(FileManagerTest, NonAsciiNamesComeBackAsUtf16) {
  const std::string name = "\xC3\xBC\xE2\x82\xAC\xF0\x9F\x98\x80.spln";  // ü € 😀
  FSRef created;
  ASSERT_EQ(Create(U16(name), &created), noErr);
  EXPECT_TRUE(Exists(fPath + "/" + name));
  const std::vector<Entry> entries = ListOneByOne(fFolder);
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].name, U16(name));
  // The 14 UTF-8 bytes (2 + 3 + 4 + 5) become 9 units: one for ü, one for €, two for the emoji and
  // five for ".spln".
  EXPECT_EQ(entries[0].name.size(), 9u);  // the emoji takes two units
}

TEST_F(FileManagerTest, CreatesOneNamedFileInsideTheFolder) {
  FSRef missing;
  // Looking for a missing name reports it and creates nothing, so the Create that follows still
  // succeeds.
  EXPECT_EQ(Find(u"saved.spln", &missing), fnfErr);
  FSRef created;
  ASSERT_EQ(Create(u"saved.spln", &created), noErr);
  EXPECT_EQ(created.path, fPath + "/saved.spln");
  EXPECT_EQ(ReadFile(created.path), "");
  EXPECT_EQ(NamesOnDisk(fPath), std::vector<std::string>{"saved.spln"});

  FSRef parent;
  FSCatalogInfo info;
  // The parent reported for the new file must be the folder it was created in, compared by
  // reference and not by path text.
  ASSERT_EQ(FSGetCatalogInfo(&created, kFSCatInfoGettableInfo, &info, nullptr, &parent), noErr);
  EXPECT_EQ(FSCompareFSRefs(&parent, &fFolder), noErr);
  EXPECT_FALSE(info.IsFolder());

  FSRef found;
  ASSERT_EQ(Find(u"saved.spln", &found), noErr);
  EXPECT_EQ(FSCompareFSRefs(&found, &created), noErr);

  // An existing file is neither replaced nor truncated.
  ASSERT_TRUE(WriteFile(created.path, "data"));
  EXPECT_EQ(Create(u"saved.spln"), dupFNErr);
  EXPECT_EQ(ReadFile(created.path), "data");
}

TEST_F(FileManagerTest, NamesThatAreNotOneEntryAreRefused) {
  // The explicit length keeps the text after the NUL; without it the string would end at "a" and
  // be a valid name.
  const std::u16string withNul(u"a\0b", 3);
  // Half of a surrogate pair is not valid UTF-16 and has no UTF-8 form, so it cannot name a file.
  const std::u16string loneSurrogate(1, char16_t(0xD800));
  // One unit over the limit: 255 units are accepted at the end of this test.
  const std::u16string tooLong(256, u'x');
  const std::u16string cases[] = {u"/x",         u"a/b", u".", u"..", u"", withNul, u"../escape", u"sub/../../escape",
                                  loneSurrogate, tooLong};
  // Taken before the attempts, because "../escape" would land in this outer folder and not in
  // fPath.
  const std::vector<std::string> outsideBefore = NamesOnDisk(fTemp.Path());
  for (const std::u16string& name : cases) {
    // Prints the units as numbers, since some of these names hold a NUL or a lone surrogate.
    SCOPED_TRACE(testing::PrintToString(std::vector<int>(name.begin(), name.end())));
    FSRef ref;
    EXPECT_EQ(Create(name, &ref), bdNamErr);
    EXPECT_EQ(Find(name, &ref), bdNamErr);
  }
  // A null name with a length of 3 is a parameter error, unlike the badly formed names above.
  EXPECT_EQ(FSCreateFileUnicode(&fFolder, 3, nullptr, kFSCatInfoNone, nullptr, nullptr), paramErr);
  EXPECT_TRUE(NamesOnDisk(fPath).empty());
  EXPECT_EQ(NamesOnDisk(fTemp.Path()), outsideBefore);
  EXPECT_FALSE(Exists("/x"));
  // The longest name the file system takes is fine.
  EXPECT_EQ(Create(std::u16string(255, u'y')), noErr);
}

TEST_F(FileManagerTest, LinksInsideTheFolderNeverLeadOutside) {
  const std::string outsideFile = fTemp / "outside.txt";
  const std::string outsideMissing = fTemp / "would-be-created";
  ASSERT_TRUE(WriteFile(outsideFile, "keep"));
  ASSERT_EQ(symlink(outsideFile.c_str(), (fPath + "/link.spln").c_str()), 0);
  // The target does not exist, so a create that followed this link would make a file outside the
  // folder.
  ASSERT_EQ(symlink(outsideMissing.c_str(), (fPath + "/dangling.spln").c_str()), 0);

  FSRef ref;
  // The two calls see a link differently: Find refuses it because it is not a plain file, while
  // Create reports the name as taken, even when the link leads nowhere.
  EXPECT_EQ(Find(u"link.spln", &ref), notAFileErr);
  EXPECT_EQ(Find(u"dangling.spln", &ref), notAFileErr);
  EXPECT_EQ(Create(u"link.spln"), dupFNErr);
  EXPECT_EQ(Create(u"dangling.spln"), dupFNErr);
  EXPECT_EQ(ReadFile(outsideFile), "keep");
  EXPECT_FALSE(Exists(outsideMissing));
}

TEST_F(FileManagerTest, StaleFolderReferenceCreatesNothing) {
  // The original folder lives on under a new name while a different one takes its path. The
  // reference now matches neither place fully, so neither folder may receive the file.
  ASSERT_EQ(rename(fPath.c_str(), (fTemp / "moved").c_str()), 0);
  ASSERT_EQ(mkdir(fPath.c_str(), 0755), 0);  // another folder at the old path
  FSRef ref;
  EXPECT_EQ(Create(u"new.spln", &ref), fnfErr);
  EXPECT_EQ(Find(u"new.spln", &ref), fnfErr);
  EXPECT_TRUE(NamesOnDisk(fPath).empty());
  EXPECT_TRUE(NamesOnDisk(fTemp / "moved").empty());

  // A plain file as the parent, or none at all.
  ASSERT_TRUE(WriteFile(fPath + "/plain", ""));
  const FSRef plain = RefOf(fPath + "/plain");
  EXPECT_EQ(FSCreateFileUnicode(&plain, 1, u"x", kFSCatInfoNone, nullptr, nullptr), dirNFErr);
  EXPECT_EQ(FSCreateFileUnicode(nullptr, 1, u"x", kFSCatInfoNone, nullptr, nullptr), paramErr);
}

TEST_F(FileManagerTest, PathsAndReferencesConvert) {
  FSRef ref;
  Boolean isDirectory = 0;
  ASSERT_EQ(FSPathMakeRef(reinterpret_cast<const uint8*>((fPath + "/").c_str()), &ref, &isDirectory), noErr);
  EXPECT_EQ(ref.path, fPath);  // trailing slash dropped
  EXPECT_EQ(isDirectory, 1);

  uint8 buffer[4096];
  ASSERT_EQ(FSRefMakePath(&ref, buffer, sizeof buffer), noErr);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(buffer)), fPath);
  // The buffer needs room for the closing NUL: a size equal to the path length is too small, and
  // one byte more is enough.
  EXPECT_EQ(FSRefMakePath(&ref, buffer, uint32(fPath.size())), errFSPathTooLong);
  EXPECT_EQ(FSRefMakePath(&ref, buffer, uint32(fPath.size() + 1)), noErr);
  std::string path;
  ASSERT_EQ(FSRefMakePath(&ref, &path), noErr);
  EXPECT_EQ(path, fPath);

  // A relative path is taken from the current directory and made absolute.
  char cwd[4096];
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  ASSERT_EQ(chdir(fTemp.Path().c_str()), 0);
  const OSStatus relative = FSPathMakeRef("plugins", &ref, &isDirectory);
  // The current directory belongs to the whole process, so it is restored before the result is
  // asserted. A failing ASSERT returns at once and would otherwise leave later tests in the
  // temporary folder.
  ASSERT_EQ(chdir(cwd), 0);
  ASSERT_EQ(relative, noErr);
  EXPECT_EQ(FSCompareFSRefs(&ref, &fFolder), noErr);
  EXPECT_EQ(ref.path[0], '/');

  EXPECT_EQ(FSPathMakeRef(fPath + "/missing", &ref), fnfErr);
  ASSERT_TRUE(WriteFile(fPath + "/file", ""));
  // A path that goes through a plain file reads as not found, the same as a missing last part.
  EXPECT_EQ(FSPathMakeRef(fPath + "/file/below", &ref), fnfErr);
  EXPECT_EQ(FSPathMakeRef("", &ref), paramErr);
  EXPECT_EQ(FSPathMakeRef(static_cast<const uint8*>(nullptr), &ref, nullptr), paramErr);
  // A default-constructed reference names nothing and is refused as a parameter.
  const FSRef empty;
  EXPECT_EQ(FSRefMakePath(&empty, buffer, sizeof buffer), paramErr);
}

}  // namespace

namespace {

// Follows the usual way to save: write a temporary file, then rename it over the target.
// Afterwards the target holds "new" and the temporary name is gone, so exactly one entry remains.
TEST_F(FileManagerTest, RenamingReplacesAPlainFileInOneStepAndNothingElse) {
  FSRef temp;
  ASSERT_EQ(Create(u".new.tmp", &temp), noErr);
  ASSERT_TRUE(WriteFile(temp.path, "new"));
  ASSERT_TRUE(WriteFile(fPath + "/target.spln", "old"));
  const std::u16string target = u"target.spln";
  FSRef renamed;
  ASSERT_EQ(FSRenameUnicodeReplacing(&temp, UniCharCount(target.size()), target.data(), &renamed), noErr);
  EXPECT_EQ(renamed.path, fPath + "/target.spln");
  EXPECT_EQ(ReadFile(renamed.path), "new");
  EXPECT_EQ(NamesOnDisk(fPath), std::vector<std::string>{"target.spln"});
  // The old reference is stale now: its name is gone.
  EXPECT_EQ(FSRenameUnicodeReplacing(&temp, UniCharCount(target.size()), target.data(), nullptr), fnfErr);

  // A folder or a link of the new name is left alone; so is a bad name.
  FSRef other;
  ASSERT_EQ(Create(u"other", &other), noErr);
  ASSERT_EQ(mkdir((fPath + "/dir.spln").c_str(), 0755), 0);
  // The link's target does not exist either, so the later check on "outside" shows that the rename
  // did not go through the link.
  ASSERT_EQ(symlink((fTemp / "outside").c_str(), (fPath + "/link.spln").c_str()), 0);
  for (const std::u16string& name : {std::u16string(u"dir.spln"), std::u16string(u"link.spln")})
    EXPECT_EQ(FSRenameUnicodeReplacing(&other, UniCharCount(name.size()), name.data(), nullptr), notAFileErr);
  const std::u16string escape = u"../escape";
  EXPECT_EQ(FSRenameUnicodeReplacing(&other, UniCharCount(escape.size()), escape.data(), nullptr), bdNamErr);
  EXPECT_FALSE(Exists(fTemp / "escape"));
  EXPECT_FALSE(Exists(fTemp / "outside"));
  // After three refused renames the source file must still be there under its own name.
  EXPECT_TRUE(Exists(fPath + "/other"));
}

TEST_F(FileManagerTest, DeletesOnlyThePlainFileTheReferenceNames) {
  FSRef file;
  ASSERT_EQ(Create(u"gone.tmp", &file), noErr);
  EXPECT_EQ(FSDeleteObject(&file), noErr);
  EXPECT_TRUE(NamesOnDisk(fPath).empty());
  EXPECT_EQ(FSDeleteObject(&file), fnfErr);

  // Another file made under the same name later is not the one referred to.
  FSRef first;
  ASSERT_EQ(Create(u"again", &first), noErr);
  // Renaming keeps the first file alive, so the second "again" cannot be given the same inode
  // number. The reference then holds a path that exists but belongs to another file, and deleting
  // must fail and leave both.
  ASSERT_EQ(rename((fPath + "/again").c_str(), (fPath + "/kept").c_str()), 0);
  ASSERT_EQ(Create(u"again"), noErr);
  EXPECT_EQ(FSDeleteObject(&first), fnfErr);
  // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
  EXPECT_EQ(NamesOnDisk(fPath), (std::vector<std::string>{"again", "kept"}));
  // A folder is refused by this call even when the reference is valid.
  EXPECT_EQ(FSDeleteObject(&fFolder), notAFileErr);
  EXPECT_EQ(FSDeleteObject(nullptr), paramErr);
}

}  // namespace
