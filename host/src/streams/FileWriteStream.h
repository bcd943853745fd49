// FileWriteStream: a buffered write stream into a plain file, created or
// truncated when opened; a path whose last component is a link, a folder or
// a special file is refused. Close (or the last Release) flushes; a write or
// flush error puts the stream into its error state.
#pragma once

#include <cstdio>
#include <string>

#include "streams/StreamBase.h"

class FileWriteStream : public StreamBase {
 public:
  // Answers a new stream, or nil when the file cannot be created or is not a
  // plain file.
  static FileWriteStream* Open(const std::string& path);
  int64 BytesRemaining() const override { return -1; }
  void Flush() override;

 protected:
  ~FileWriteStream() override;
  int32 ReadRaw(uchar* buf, int32 n) override;
  bool WriteRaw(const uchar* buf, int32 n) override;
  void CloseMedium() override;

 private:
  explicit FileWriteStream(std::FILE* f);
  std::FILE* fFile;
};
