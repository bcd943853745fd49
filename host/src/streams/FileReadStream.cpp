/*
 * Reads a regular file through stdio, using the size taken at opening and a running offset to tell
 * what is left.
 */
#include "streams/FileReadStream.h"

#include <sys/stat.h>

FileReadStream* FileReadStream::Open(const std::string& path) {
  if (path.empty()) return nil;
  struct stat st{};
  // Turns away directories, which fopen can open for reading on some platforms.
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return nil;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return nil;
  return new FileReadStream(f, int64(st.st_size));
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
  const size_t got = std::fread(buf, 1, size_t(n), fFile);
  fOffset += int64(got);
  // A short count without ferror is the plain end of the file, which StreamBase records itself.
  if (got < size_t(n) && std::ferror(fFile)) SetStreamState(kStreamStateFailure);
  return int32(got);
}

bool FileReadStream::WriteRaw(const uchar*, int32) { return false; }

void FileReadStream::CloseMedium() {
  if (fFile) std::fclose(fFile);
  fFile = nil;
}
