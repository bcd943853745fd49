/*
 * Appends what is written to a vector, which stays readable after Close.
 */
#include "streams/MemoryWriteStream.h"

MemoryWriteStream::MemoryWriteStream() : StreamBase(kFalse) {}

int32 MemoryWriteStream::ReadRaw(uchar*, int32) { return 0; }

bool MemoryWriteStream::WriteRaw(const uchar* buf, int32 n) {
  fBytes.insert(fBytes.end(), buf, buf + n);
  return true;
}
