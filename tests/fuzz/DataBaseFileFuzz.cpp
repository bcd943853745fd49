// Documents and the workspace file: the reader refuses damage with a message
// and builds nothing half; what it accepts writes back. The first byte picks
// whether the trailing checksum is recomputed first, so that damage also
// reaches the inner readers (records, values, strings, hierarchy lists).
#include "FuzzSupport.h"
#include "database/DataBase.h"
#include "database/DataBaseFile.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  zzfuzz::StartHost();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1 || size > zzfuzz::kMaxInput) return -1;
  std::vector<uint8> bytes(data + 1, data + size);
  if ((data[0] & 1) && bytes.size() >= 4) {
    const uint32 crc = DataBaseFile::Checksum(bytes.data(), bytes.size() - 4);
    for (int i = 0; i < 4; ++i) bytes[bytes.size() - 4 + size_t(i)] = uint8((crc >> (8 * i)) & 0xFF);
  }
  std::string error;
  std::unique_ptr<DataBase> db = DataBaseFile::Deserialize(bytes, &error);
  if (!db) return 0;
  std::vector<uint8> out;
  DataBaseFile::Serialize(*db, out, &error);
  return 0;
}
