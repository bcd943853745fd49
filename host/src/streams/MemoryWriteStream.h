// MemoryWriteStream: a write stream into a growing buffer, whose bytes callers
// take with GetBytes (StreamUtil::GetMemoryStreamBytes).
#pragma once

#include <vector>

#include "streams/StreamBase.h"

class MemoryWriteStream : public StreamBase {
 public:
  MemoryWriteStream();
  int64 BytesRemaining() const override { return -1; }
  const std::vector<uchar>& GetBytes() const { return fBytes; }

 protected:
  int32 ReadRaw(uchar* buf, int32 n) override;
  bool WriteRaw(const uchar* buf, int32 n) override;

 private:
  std::vector<uchar> fBytes;
};
