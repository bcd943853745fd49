// The file format of documents and of the workspace, and its reader and
// writer. All numbers are little-endian, whatever the host version:
//
//   magic "ZZDB", format version (u32), root UID (u32), next UID (u32),
//   object count (u32), then per object: class ID, UID, implementation count
//   (u32 each) and per persistent implementation, in ascending ID order: its
//   implementation ID (u32), byte length (u32) and the bytes; last, a CRC-32
//   of everything before it (u32).
//
// An implementation's bytes are what its ReadWrite routine writes into a
// memory stream set to little-endian order, so that one file reads the same
// in both host versions. Reading builds the whole database before answering
// it: a damaged or truncated file is refused with a message naming what is
// wrong, and nothing of it stays loaded. Data of an implementation whose
// factory is not registered, and whole objects of unregistered classes, are
// kept as bytes and written back unchanged.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "IDFile.h"
#include "ZZTypes.h"

class DataBase;
class IPMStream;

class DataBaseFile {
 public:
  static constexpr uint32 kFormatVersion = 1;

  // The bytes of `db` as a file; false with `error` when an implementation
  // cannot be written.
  static bool Serialize(DataBase& db, std::vector<uint8>& out, std::string* error);
  // A database from file bytes, or nil with `error`.
  static std::unique_ptr<DataBase> Deserialize(const std::vector<uint8>& bytes, std::string* error);

  // Writes `db` to `file` (through a temporary file renamed into place, so a
  // failed save leaves the old file intact). Does not change the database's
  // files or modified flag: the caller decides (save versus save a copy).
  static bool Save(DataBase& db, const IDFile& file, std::string* error);
  // Opens `file`; the database's file is set to it and it is unmodified.
  static std::unique_ptr<DataBase> Open(const IDFile& file, std::string* error);

  // The CRC-32 the format's trailer holds.
  static uint32 Checksum(const uint8* data, size_t size);

  // Sets a host stream to the byte order of the format's implementation data.
  static void SetFileByteOrder(IPMStream* stream);
};
