// The host's file queries the file watch relies on: path syntax, parent
// folders, existence and modification dates.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <limits>

#include "FileUtils.h"
#include "GlobalTime.h"
#include "WideString.h"

namespace {

TEST(FileUtilsTest, NamePartsOfAPath) {
  struct Case {
    const char* path;
    const char* name;
    const char* base;
    const char* extension;
  };
  // The last dot splits base and extension, so "two.dots.SPLN" gives "two.dots" and "SPLN" with
  // its case kept. A dot at the very start does not count as a separator, a trailing dot is
  // dropped from the base, a trailing slash is ignored, and the root has no name.
  const Case cases[] = {
      {"/a/b/Plug.spln", "Plug.spln", "Plug", "spln"},
      {"/a/b/two.dots.SPLN", "two.dots.SPLN", "two.dots", "SPLN"},
      {"/a/b/.spln", ".spln", ".spln", ""},
      {"/a/b/none", "none", "none", ""},
      {"/a/b/trailing.", "trailing.", "trailing", ""},
      {"/a/folder.d/", "folder.d", "folder", "d"},
      {"/", "", "", ""},
      {"", "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const IDFile file(c.path);
    EXPECT_EQ(FileUtils::GetFileName(file).GetUTF8String(), c.name);
    EXPECT_EQ(FileUtils::GetBaseFileName(file).GetUTF8String(), c.base);
    EXPECT_EQ(FileUtils::GetFileExtension(file).GetUTF8String(), c.extension);
  }
}

TEST(FileUtilsTest, AppendPathJoinsAndNormalises) {
  struct Case {
    const char* folder;
    const char* path;
    const char* expected;
  };
  // A leading slash on the appended part does not make it absolute. Going up stops at the root, so
  // "/a" with "../../../c.txt" gives "/c.txt", and appending an empty path changes nothing.
  const Case cases[] = {
      {"/a/b", "c.txt", "/a/b/c.txt"},    {"/a/b/", "c.txt", "/a/b/c.txt"},
      {"/a/b", "/c.txt", "/a/b/c.txt"},   {"/a/b", "sub//c.txt", "/a/b/sub/c.txt"},
      {"/a/b", "./c.txt", "/a/b/c.txt"},  {"/a/b", "../c.txt", "/a/c.txt"},
      {"/a", "../../../c.txt", "/c.txt"}, {"/a/b", "", "/a/b"},
      {"/", "c.txt", "/c.txt"},           {"/a/b", "dir/", "/a/b/dir"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.folder) + " + " + c.path);
    IDFile file{std::string(c.folder)};
    FileUtils::AppendPath(file, std::string(c.path));
    EXPECT_EQ(file.GetPath(), c.expected);
  }
  IDFile wide{std::string("/a")};
  // The wide-string overload has to turn characters outside ASCII into UTF-8 in the stored path.
  FileUtils::AppendPath(wide, WideString("é/ü.txt"));
  EXPECT_EQ(wide.GetPath(), "/a/é/ü.txt");
}

TEST(FileUtilsTest, ParentDirectory) {
  struct Case {
    const char* path;
    bool ok;
    const char* parent;
  };
  // The path is normalised before its last part is removed: "/a/./b/../c.txt" becomes "/a/c.txt",
  // whose parent is "/a". The root and the empty path have no parent.
  const Case cases[] = {
      {"/a/b/c.txt", true, "/a/b"},    {"/a/b/", true, "/a"},     {"/a", true, "/"},
      {"/a/./b/../c.txt", true, "/a"}, {"/", false, "unchanged"}, {"", false, "unchanged"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // A marker value, which shows that a failed call leaves the output untouched.
    IDFile parent{std::string("unchanged")};
    EXPECT_EQ(bool(FileUtils::GetParentDirectory(IDFile{std::string(c.path)}, parent)), c.ok);
    EXPECT_EQ(parent.GetPath(), c.parent);
  }
}

TEST(FileUtilsTest, ResolvePathTakesRelativePathsFromTheWorkingFolder) {
  EXPECT_EQ(FileUtils::ResolvePath(std::string("/x/./y/../z")).GetPath(), "/x/z");
  EXPECT_TRUE(FileUtils::ResolvePath(std::string("")).IsEmpty());
  const std::string cwd = std::filesystem::current_path().string();
  // When the working folder is the root itself, its slash is left out so that the expected path
  // does not begin with two.
  EXPECT_EQ(FileUtils::ResolvePath(WideString("some/file.txt")).GetPath(),
            (cwd == "/" ? std::string() : cwd) + "/some/file.txt");
}

TEST(FileUtilsTest, ExistenceAndModificationDate) {
  // The process id keeps test runs going on at the same time out of each other's folder.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("zz_fileutils_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::string path = (folder / "f.txt").string();
  std::ofstream(path) << "x";

  struct Case {
    int64 seconds;
    uint32 expected;
  };
  // Dates are clamped to the uint32 range: -5 becomes 0, and 4294967305 becomes 4294967295 instead
  // of wrapping round to 9.
  const Case cases[] = {
      {1200000000, 1200000000u},
      {1, 1u},
      {0, 0u},
      {-5, 0u},  // before 1970
      {int64(std::numeric_limits<uint32>::max()) + 10, std::numeric_limits<uint32>::max()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    // The first entry is the access time and the second the modification time.
    struct timespec times[2] = {{time_t(c.seconds), 0}, {time_t(c.seconds), 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    EXPECT_EQ(FileUtils::GetModificationDate(IDFile(path)), c.expected);
  }
  GlobalTime t;
  // The file still carries the date from the last case, so the largest value must also pass
  // through GlobalTime unchanged.
  t.SetTime(FileUtils::GetModificationDate(IDFile(path)));
  EXPECT_EQ(t.GetFileDate(), std::numeric_limits<uint32>::max());

  EXPECT_TRUE(FileUtils::DoesFileExist(IDFile(path)));
  EXPECT_FALSE(FileUtils::IsDirectory(IDFile(path)));
  // Folders count as existing, so only IsDirectory tells them from files.
  EXPECT_TRUE(FileUtils::DoesFileExist(IDFile(folder.string())));
  EXPECT_TRUE(FileUtils::IsDirectory(IDFile(folder.string())));
  const IDFile missing((folder / "missing").string());
  EXPECT_FALSE(FileUtils::DoesFileExist(missing));
  // A missing file gives 0, the same as one dated 1970 or earlier, so the date alone does not
  // prove existence.
  EXPECT_EQ(FileUtils::GetModificationDate(missing), 0u);
  EXPECT_FALSE(FileUtils::DoesFileExist(IDFile()));
  // Cut off at the embedded null character, the path would name the existing file, so the full
  // string has to be considered.
  EXPECT_FALSE(FileUtils::DoesFileExist(IDFile(path + std::string(1, '\0') + "tail")));
  std::filesystem::remove_all(folder);
}

}  // namespace
