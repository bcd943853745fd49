// StreamUtil: factories for host streams. Each answers a new IPMStream with
// reference count 1 (the caller owns it, e.g. InterfacePtr<IPMStream> s(...)),
// or nil when it cannot be opened. Memory streams are for snapshots, in-memory
// transfers and tests.
#pragma once

#include <vector>

#include "IDFile.h"
#include "IPMStream.h"

namespace StreamUtil {

// Reads a file. openMode is the host's read mode (1: read); nil when the file
// does not exist or cannot be read. type and creator are Mac file attributes the
// host accepts and ignores.
IPMStream* CreateFileStreamRead(const IDFile& file, int32 openMode = 1, uint32 type = ZZ_FOURCC("????"),
                                uint32 creator = ZZ_FOURCC("????"));
// Writes a file, creating or truncating it (open flags 2: create or replace);
// nil when the file cannot be created, or when the path names a link or
// anything but a plain file (left untouched then).
IPMStream* CreateFileStreamWrite(const IDFile& file, int32 openFlags = 2, uint32 type = ZZ_FOURCC("????"),
                                 uint32 creator = ZZ_FOURCC("????"));
// Reads over a copy of `bytes`.
IPMStream* CreateMemoryStreamRead(const std::vector<uchar>& bytes);
IPMStream* CreateMemoryStreamRead(const uchar* bytes, int32 count);
// Writes into a growing buffer; GetMemoryStreamBytes answers it.
IPMStream* CreateMemoryStreamWrite();
// The bytes written so far to a stream made by CreateMemoryStreamWrite (empty
// for any other stream).
std::vector<uchar> GetMemoryStreamBytes(const IPMStream* stream);

}  // namespace StreamUtil
