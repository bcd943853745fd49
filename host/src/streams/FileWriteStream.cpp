#include "streams/FileWriteStream.h"

#include "RegularFile.h"

FileWriteStream* FileWriteStream::Open(const std::string& path) {
  std::FILE* f = RegularFile::OpenForWriting(path, nil);
  if (!f) return nil;
  return new FileWriteStream(f);
}

FileWriteStream::FileWriteStream(std::FILE* f) : StreamBase(kFalse), fFile(f) {}

// Covers a stream released without Close; the base destructor could not reach this override.
FileWriteStream::~FileWriteStream() { CloseMedium(); }

int32 FileWriteStream::ReadRaw(uchar*, int32) { return 0; }

bool FileWriteStream::WriteRaw(const uchar* buf, int32 n) {
  return fFile && std::fwrite(buf, 1, size_t(n), fFile) == size_t(n);
}

void FileWriteStream::Flush() {
  if (fFile && std::fflush(fFile) != 0) SetStreamState(kStreamStateFailure);
}

void FileWriteStream::CloseMedium() {
  if (!fFile) return;
  // fclose writes out the rest of the buffer, so its result matters.
  if (std::fclose(fFile) != 0) SetStreamState(kStreamStateFailure);
  fFile = nil;
}
