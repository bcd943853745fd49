/*
 * Writes and reads real files through the stream factory functions and checks which paths they
 * refuse. Each test works in a fresh temporary folder that the fixture makes and removes. Refusal
 * is reported as a nil stream, while running out of data shows in the stream's state. The refusal
 * cases cover pipes, devices, folders, links and absent paths.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "InterfacePtr.h"
#include "PMString.h"
#include "StreamUtil.h"

namespace {

class FileStreamTest : public testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the X characters in place, so this has to be a writable array and not a
    // pointer to a literal.
    char tmpl[] = "/tmp/zz_values_streamXXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir = tmpl;
  }
  void TearDown() override {
    // rmdir removes only an empty folder, so data.bin goes first. A test that makes other entries
    // has to delete them itself.
    std::remove((dir + "/data.bin").c_str());
    rmdir(dir.c_str());
  }
  std::string dir;
};

TEST_F(FileStreamTest, WriteThenReadBack) {
  const IDFile file(dir + "/data.bin");
  {
    InterfacePtr<IPMStream> w(StreamUtil::CreateFileStreamWrite(file));
    ASSERT_NE(w.get(), nullptr);
    int32 v = 0x01020304;
    w->XferInt32(v);
    PMString s("file text", PMString::kDontTranslate);
    s.ReadWrite(w);
    w->Close();
    EXPECT_EQ(w->GetStreamState(), IPMStream::kStreamStateGood);
  }
  InterfacePtr<IPMStream> r(StreamUtil::CreateFileStreamRead(file));
  ASSERT_NE(r.get(), nullptr);
  // 4 bytes for the integer, then 14 for the string, of which 9 are the characters of "file text".
  EXPECT_EQ(r->BytesRemaining(), 4 + 4 + 9 + 1);
  int32 v = 0;
  r->XferInt32(v);
  EXPECT_EQ(v, 0x01020304);
  PMString s;
  s.ReadWrite(r);
  EXPECT_EQ(s.GetPlatformString(), "file text");
  uchar extra = 1;
  r->XferByte(extra);
  // The four bytes and the string used up the file exactly, so one more byte runs into the end.
  EXPECT_EQ(r->GetStreamState(), IPMStream::kStreamStateEOF);
}

// A FIFO or a device is neither read (it would block, or never end) nor
// written into; asking does not block.
TEST_F(FileStreamTest, SpecialFilesGiveNil) {
  const std::string fifo = dir + "/fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EQ(StreamUtil::CreateFileStreamRead(IDFile(fifo)), nullptr);
  EXPECT_EQ(StreamUtil::CreateFileStreamWrite(IDFile(fifo)), nullptr);
  EXPECT_EQ(StreamUtil::CreateFileStreamRead(IDFile("/dev/zero")), nullptr);
  EXPECT_EQ(StreamUtil::CreateFileStreamWrite(IDFile("/dev/null")), nullptr);
  EXPECT_EQ(StreamUtil::CreateFileStreamWrite(IDFile(dir)), nullptr);
  std::remove(fifo.c_str());
}

TEST_F(FileStreamTest, MissingFileOrFolderGivesNil) {
  EXPECT_EQ(StreamUtil::CreateFileStreamRead(IDFile(dir + "/absent.bin")), nullptr);
  EXPECT_EQ(StreamUtil::CreateFileStreamRead(IDFile(dir)), nullptr);  // a folder
  EXPECT_EQ(StreamUtil::CreateFileStreamRead(IDFile()), nullptr);
  EXPECT_EQ(StreamUtil::CreateFileStreamWrite(IDFile(dir + "/no/such/dir/x.bin")), nullptr);
}

TEST_F(FileStreamTest, WritingGoesOnlyIntoAPlainFileNeverThroughALink) {
  const std::string target = dir + "/data.bin";
  {
    std::FILE* f = std::fopen(target.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    // Four bytes of content let the size check at the end tell whether the refused open had
    // already emptied the target.
    std::fputs("keep", f);
    std::fclose(f);
  }
  const std::string link = dir + "/link.bin";
  ASSERT_EQ(symlink(target.c_str(), link.c_str()), 0);
  EXPECT_EQ(StreamUtil::CreateFileStreamWrite(IDFile(link)), nullptr);
  EXPECT_EQ(StreamUtil::CreateFileStreamWrite(IDFile(dir)), nullptr);  // a folder
  InterfacePtr<IPMStream> r(StreamUtil::CreateFileStreamRead(IDFile(target)));
  ASSERT_NE(r.get(), nullptr);
  EXPECT_EQ(r->BytesRemaining(), 4);  // not cut to nothing
  std::remove(link.c_str());
}

}  // namespace
