#include "streams/FileReadStream.h"

#include <unistd.h>

#include "RegularFile.h"

FileReadStream* FileReadStream::Open(const std::string& path) {
  int64 size = 0;
  const int fd = RegularFile::OpenForReading(path, &size, nil);
  if (fd < 0) return nil;
  std::FILE* f = ::fdopen(fd, "rb");
  if (!f) {
    ::close(fd);
    return nil;
  }
  return new FileReadStream(f, size);
}

FileReadStream::FileReadStream(std::FILE* f, int64 size) : StreamBase(kTrue), fFile(f), fSize(size) {}

FileReadStream::~FileReadStream() { CloseMedium(); }

int64 FileReadStream::BytesRemaining() const {
  if (!fFile || GetStreamState() != kStreamStateGood) return 0;
  // A file that has grown since opening can be read past fSize; the answer then stays 0.
  return fSize > fOffset ? fSize - fOffset : 0;
}

int32 FileReadStream::ReadRaw(uchar* buf, int32 n) {
  if (!fFile) return 0;
  // Never past the size the file had when opened (a file that grows while
  // it is read must not make the read unbounded).
  if (int64(n) > fSize - fOffset) n = fSize > fOffset ? int32(fSize - fOffset) : 0;
  if (n <= 0) return 0;
  const size_t got = std::fread(buf, 1, size_t(n), fFile);
  fOffset += int64(got);
  if (got < size_t(n) && std::ferror(fFile)) SetStreamState(kStreamStateFailure);
  return int32(got);
}

bool FileReadStream::WriteRaw(const uchar*, int32) { return false; }

void FileReadStream::CloseMedium() {
  if (fFile) std::fclose(fFile);
  fFile = nil;
}
