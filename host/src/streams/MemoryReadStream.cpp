/*
 * Serves reads from a vector it owns, moving an offset that stops at the end.
 */
#include "streams/MemoryReadStream.h"

#include <cstring>

MemoryReadStream::MemoryReadStream(std::vector<uchar> bytes) : StreamBase(kTrue), fBytes(std::move(bytes)) {}

int64 MemoryReadStream::BytesRemaining() const {
  if (IsClosed() || GetStreamState() != kStreamStateGood) return 0;
  return int64(fBytes.size() - fOffset);
}

int32 MemoryReadStream::ReadRaw(uchar* buf, int32 n) {
  const size_t left = fBytes.size() - fOffset;
  // With 3 bytes left and n = 8, 3 are copied and StreamBase zeroes the other 5.
  const size_t take = size_t(n) < left ? size_t(n) : left;
  if (take) std::memcpy(buf, fBytes.data() + fOffset, take);
  fOffset += take;
  return int32(take);
}

bool MemoryReadStream::WriteRaw(const uchar*, int32) { return false; }
