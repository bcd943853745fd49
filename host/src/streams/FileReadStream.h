// FileReadStream: a buffered read stream over a file. Open() fails (nil from
// StreamUtil) for a missing or unreadable file; a read error later puts the
// stream into its error state.
#pragma once

#include <cstdio>
#include <string>

#include "streams/StreamBase.h"

class FileReadStream : public StreamBase {
 public:
  // Answers a new stream, or nil when the file cannot be opened for reading.
  static FileReadStream* Open(const std::string& path);
  int64 BytesRemaining() const override;

 protected:
  ~FileReadStream() override;
  int32 ReadRaw(uchar* buf, int32 n) override;
  bool WriteRaw(const uchar* buf, int32 n) override;
  void CloseMedium() override;

 private:
  FileReadStream(std::FILE* f, int64 size);
  std::FILE* fFile;
  int64 fSize;
  int64 fOffset = 0;
};
