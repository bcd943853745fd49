/*
 * Picks the stream class for each request and hands it out as IPMStream. A new stream starts with
 * one reference, which belongs to the caller.
 */
#include "StreamUtil.h"

#include "streams/FileReadStream.h"
#include "streams/FileWriteStream.h"
#include "streams/MemoryReadStream.h"
#include "streams/MemoryWriteStream.h"

// Only the path is used; a nil result means the file could not be opened.
IPMStream* StreamUtil::CreateFileStreamRead(const IDFile& file, int32 /*openMode*/, uint32 /*type*/,
                                            uint32 /*creator*/) {
  return FileReadStream::Open(file.GetPath());
}

IPMStream* StreamUtil::CreateFileStreamWrite(const IDFile& file, int32 /*openFlags*/, uint32 /*type*/,
                                             uint32 /*creator*/) {
  return FileWriteStream::Open(file.GetPath());
}

// The stream gets its own copy, so the caller may change the vector afterwards.
IPMStream* StreamUtil::CreateMemoryStreamRead(const std::vector<uchar>& bytes) { return new MemoryReadStream(bytes); }

IPMStream* StreamUtil::CreateMemoryStreamRead(const uchar* bytes, int32 count) {
  std::vector<uchar> copy;
  // Null bytes or a count of zero or less give an empty stream, not nil.
  if (bytes && count > 0) copy.assign(bytes, bytes + count);
  return new MemoryReadStream(std::move(copy));
}

IPMStream* StreamUtil::CreateMemoryStreamWrite() { return new MemoryWriteStream(); }

std::vector<uchar> StreamUtil::GetMemoryStreamBytes(const IPMStream* stream) {
  // Nil or another kind of stream gives the same empty vector as a memory stream nothing was
  // written to.
  if (const auto* m = dynamic_cast<const MemoryWriteStream*>(stream)) return m->GetBytes();
  return {};
}
