// MemoryReadStream: a read stream over its own copy of a byte buffer.
#pragma once

#include <vector>

#include "streams/StreamBase.h"

class MemoryReadStream : public StreamBase {
 public:
  explicit MemoryReadStream(std::vector<uchar> bytes);
  int64 BytesRemaining() const override;

 protected:
  int32 ReadRaw(uchar* buf, int32 n) override;
  bool WriteRaw(const uchar* buf, int32 n) override;

 private:
  std::vector<uchar> fBytes;
  size_t fOffset = 0;
};
