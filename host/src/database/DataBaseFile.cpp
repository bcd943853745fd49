/*
 * Turns a database into one flat byte vector and back. Save completes the bytes in memory before
 * it goes near the target path. Open reads the file, has Parse check the byte layout into plain
 * records, and only then creates bosses and lets their implementations read. Both directions work
 * on the entries of DataBase, where an entry may hold a live boss, raw kept bytes, or both.
 * Failures travel as false or nil with a text in the optional error string, and a half-built
 * database goes with its unique_ptr.
 */
#include "DataBaseFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>

#include "CPMUnknown.h"
#include "DataBase.h"
#include "IPMStream.h"
#include "InterfacePtr.h"
#include "RegularFile.h"
#include "StreamUtil.h"
#include "database/HierarchyCheck.h"
#include "objects/Boss.h"
#include "objects/ClassRegistry.h"

namespace {

constexpr uint8 kMagic[4] = {'Z', 'Z', 'D', 'B'};
// Magic and four u32 fields make 20 bytes, so with the trailer nothing under 24 bytes gets past
// Parse.
constexpr size_t kHeaderSize = 4 + 4 * 4;
constexpr size_t kObjectHeaderSize = 3 * 4;
constexpr size_t kImplHeaderSize = 2 * 4;
constexpr size_t kTrailerSize = 4;

std::string Hex(uint32 v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "0x%X", unsigned(v));
  return buf;
}

// Table-driven CRC-32 in its reflected form, so bits leave at the low end. The table is built
// once, on the first call. Empty input gives 0, and the nine ASCII digits "123456789" give
// 0xCBF43926.
uint32 Crc32(const uint8* data, size_t n) {
  static const auto table = [] {
    std::vector<uint32> t(256);
    for (uint32 i = 0; i < 256; ++i) {
      uint32 c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  uint32 c = 0xFFFFFFFFu;
  for (size_t i = 0; i < n; ++i) c = table[(c ^ data[i]) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

// Shifting instead of copying memory keeps the output independent of the processor: 0x01020304
// goes out as 04 03 02 01.
void PutU32(std::vector<uint8>& out, uint32 v) {
  for (int i = 0; i < 4; ++i) out.push_back(uint8(v >> (8 * i)));
}

// Reads little-endian numbers from a byte range, never past its end.
class Reader {
 public:
  Reader(const uint8* data, size_t size) : fData(data), fSize(size) {}
  size_t Remaining() const { return fSize - fPos; }
  size_t Position() const { return fPos; }
  // On failure neither v nor the position changes. Each byte is widened before its shift, because
  // a byte of 0x80 or more shifted by 24 would not fit a signed int.
  bool U32(uint32& v) {
    if (Remaining() < 4) return false;
    v = uint32(fData[fPos]) | uint32(fData[fPos + 1]) << 8 | uint32(fData[fPos + 2]) << 16 |
        uint32(fData[fPos + 3]) << 24;
    fPos += 4;
    return true;
  }
  bool Bytes(size_t n, std::vector<uint8>& out) {
    // Compares with what is left rather than adding n to the position, a sum that could wrap for a
    // huge n.
    if (Remaining() < n) return false;
    out.assign(fData + fPos, fData + fPos + n);
    fPos += n;
    return true;
  }

 private:
  const uint8* fData;
  size_t fSize;
  size_t fPos = 0;
};

struct ImplRecord {
  ImplementationID id;
  std::vector<uint8> bytes;
};
struct ObjectRecord {
  ClassID cls;
  UID uid;
  std::vector<ImplRecord> impls;
};

// Returns false in every case, so a bool function can report and leave in one statement; functions
// answering a pointer call it and then return nil. A null error drops the text.
bool Fail(std::string* error, const std::string& msg) {
  if (error) *error = msg;
  return false;
}

// Parses and checks the whole structure; builds nothing.
bool Parse(const std::vector<uint8>& bytes, UID& root, uint32& nextUID, std::vector<ObjectRecord>& objects,
           std::string* error) {
  // The magic is tested before the full header size, so a short foreign file is reported as
  // foreign, not as truncated.
  if (bytes.size() < 4 || std::memcmp(bytes.data(), kMagic, 4) != 0)
    return Fail(error, "not a database file (bad magic)");
  if (bytes.size() < kHeaderSize + kTrailerSize) return Fail(error, "damaged database file: truncated header");
  // The reader stops short of the trailer, so no record can swallow the checksum.
  Reader r(bytes.data() + 4, bytes.size() - 4 - kTrailerSize);
  uint32 version = 0, rootUID = 0, count = 0;
  // The results of these four header reads can be ignored: the size check above guarantees their
  // 16 bytes.
  r.U32(version);
  if (version != DataBaseFile::kFormatVersion)
    return Fail(error, "unsupported database file format version " + std::to_string(version) + " (expected " +
                           std::to_string(DataBaseFile::kFormatVersion) + ")");
  r.U32(rootUID);
  r.U32(nextUID);
  r.U32(count);
  // Bounds the count before memory is reserved for it. With 24 bytes left, at most 24 / 12 = 2
  // objects are possible; dividing avoids the overflow that count * 12 could have in 32 bits.
  if (count > r.Remaining() / kObjectHeaderSize)
    return Fail(error, "damaged database file: object count " + std::to_string(count) + " exceeds the file");
  std::set<UID> seen;
  uint32 maxUID = 0;
  objects.reserve(count);
  for (uint32 i = 0; i < count; ++i) {
    uint32 cls = 0, uid = 0, nImpls = 0;
    if (!r.U32(cls) || !r.U32(uid) || !r.U32(nImpls))
      return Fail(error, "damaged database file: object " + std::to_string(i) + " is truncated");
    if (uid == 0) return Fail(error, "damaged database file: object " + std::to_string(i) + " has UID 0");
    if (!seen.insert(UID(uid)).second)
      return Fail(error, "damaged database file: duplicate UID " + std::to_string(uid));
    if (nImpls > r.Remaining() / kImplHeaderSize)
      return Fail(error,
                  "damaged database file: implementation count of UID " + std::to_string(uid) + " exceeds the file");
    maxUID = std::max(maxUID, uid);
    ObjectRecord obj{ClassID(cls), UID(uid), {}};
    obj.impls.reserve(nImpls);
    std::set<ImplementationID> implIDs;
    for (uint32 k = 0; k < nImpls; ++k) {
      uint32 id = 0, len = 0;
      if (!r.U32(id) || !r.U32(len))
        return Fail(error, "damaged database file: data of UID " + std::to_string(uid) + " is truncated");
      if (len > r.Remaining())
        return Fail(error, "damaged database file: length " + std::to_string(len) + " of implementation " + Hex(id) +
                               " of UID " + std::to_string(uid) + " runs past the end");
      // A repeated ID would make Deserialize feed two records to the same implementation, or let
      // the second replace the first among the kept bytes.
      if (!implIDs.insert(ImplementationID(id)).second)
        return Fail(error, "damaged database file: implementation " + Hex(id) + " twice in UID " + std::to_string(uid));
      ImplRecord rec{ImplementationID(id), {}};
      r.Bytes(len, rec.bytes);
      obj.impls.push_back(std::move(rec));
    }
    objects.push_back(std::move(obj));
  }
  if (r.Remaining() != 0)
    return Fail(error, "damaged database file: " + std::to_string(r.Remaining()) + " unexpected bytes at the end");
  // The checksum comes after the structural checks, so a broken count or length gets its more
  // precise message first. It covers the magic too.
  const size_t body = bytes.size() - kTrailerSize;
  Reader trailer(bytes.data() + body, kTrailerSize);
  uint32 stored = 0;
  trailer.U32(stored);
  if (stored != Crc32(bytes.data(), body)) return Fail(error, "damaged database file: checksum mismatch");
  if (!seen.count(UID(rootUID)))
    return Fail(error, "damaged database file: root UID " + std::to_string(rootUID) + " names no object");
  // With 7 as the highest UID, 7 is refused here and 8 accepted.
  if (nextUID <= maxUID)
    return Fail(error, "damaged database file: next UID " + std::to_string(nextUID) + " is not above every UID");
  // Set on success only, whereas nextUID and objects may already be partly filled when false is
  // returned; the caller must not use them then.
  root = UID(rootUID);
  return true;
}

}  // namespace

uint32 DataBaseFile::Checksum(const uint8* data, size_t size) { return Crc32(data, size); }

// Needed on every new stream before ReadWrite, on writing and reading alike; otherwise numbers
// would follow the stream's own default order.
void DataBaseFile::SetFileByteOrder(IPMStream* stream) {
  // The older host's streams are big-endian unless swapping.
  stream->SetSwapping(ZZ_HOST_CS3 ? kFalse : kTrue);
}

// On failure out holds a partial file, which the caller must discard.
bool DataBaseFile::Serialize(DataBase& db, std::vector<uint8>& out, std::string* error) {
  out.clear();
  out.reserve(256);
  for (uint8 b : kMagic) out.push_back(b);
  PutU32(out, kFormatVersion);
  PutU32(out, db.fRoot.Get());
  PutU32(out, db.fNextUID);
  uint32 count = 0;
  // The count stands ahead of the records, so it takes a pass of its own. Its test for deleted
  // entries must match the one in the loop below, or Parse would refuse the result.
  for (const auto& [uid, e] : db.fEntries)
    if (!e.deleted) ++count;
  PutU32(out, count);
  for (auto& [uid, e] : db.fEntries) {
    if (e.deleted) continue;
    // Starts from the bytes kept at loading; live implementations then replace or add their own
    // under their ID. What no live implementation handles thus survives, and the map yields the
    // ascending ID order.
    std::map<ImplementationID, std::vector<uint8>> data = e.kept;
    if (e.boss) {
      // Collected first, so that no ReadWrite runs while the boss is still iterating over its
      // implementations.
      std::vector<ImplBase*> persistent;
      e.boss->ForEachImplementation([&](ImplBase* impl, const ImplementationFactory& f) {
        if (f.kind == ImplementationFactory::kPersistent) persistent.push_back(impl);
      });
      for (ImplBase* impl : persistent) {
        InterfacePtr<IPMStream> s(StreamUtil::CreateMemoryStreamWrite());
        if (!s) return Fail(error, "cannot make a memory stream");
        SetFileByteOrder(s);
        impl->ReadWrite(s, impl->GetImplementationID());
        if (s->GetStreamState() != IPMStream::kStreamStateGood)
          return Fail(error, "implementation " + Hex(impl->GetImplementationID().Get()) + " of UID " +
                                 std::to_string(uid.Get()) + " failed to write its data");
        data[impl->GetImplementationID()] = StreamUtil::GetMemoryStreamBytes(s);
      }
    }
    PutU32(out, e.cls.Get());
    PutU32(out, uid.Get());
    PutU32(out, uint32(data.size()));
    for (const auto& [id, bytes] : data) {
      PutU32(out, id.Get());
      PutU32(out, uint32(bytes.size()));
      out.insert(out.end(), bytes.begin(), bytes.end());
    }
  }
  // The checksum is computed before PutU32 appends anything, so it does not cover itself.
  PutU32(out, Crc32(out.data(), out.size()));
  return true;
}

std::unique_ptr<DataBase> DataBaseFile::Deserialize(const std::vector<uint8>& bytes, std::string* error) {
  UID root;
  uint32 nextUID = 0;
  std::vector<ObjectRecord> objects;
  if (!Parse(bytes, root, nextUID, objects, error)) return nil;

  ClassRegistry& classes = ClassRegistry::Get();
  // Only the root must be of a registered class, and this is settled before any boss exists.
  for (const ObjectRecord& obj : objects)
    if (obj.uid == root && !classes.IsClassKnown(obj.cls)) {
      Fail(error, "cannot open: the root object's class " + Hex(obj.cls.Get()) + " is not registered");
      return nil;
    }

  auto db = std::make_unique<DataBase>();
  // Stays set through creation, reading and the hierarchy check; the early returns below drop the
  // database with it still set.
  db->fLoading = true;
  db->fRoot = root;
  db->fNextUID = nextUID;
  // Every boss first, so that implementations reading their data may find
  // the objects they refer to.
  for (const ObjectRecord& obj : objects) db->AddEntry(obj.uid, obj.cls, Boss::Create(obj.cls, db.get(), obj.uid));
  for (const ObjectRecord& obj : objects) {
    DataBase::Entry& e = *db->FindEntry(obj.uid);
    for (const ImplRecord& rec : obj.impls) {
      const ImplementationFactory* f = classes.FindFactory(rec.id);
      ImplBase* impl = nil;
      // Without a boss, a persistent factory or an implementation, the record goes to e.kept, from
      // which Serialize starts.
      if (e.boss && f && f->kind == ImplementationFactory::kPersistent) impl = e.boss->GetImplementation(rec.id, true);
      if (!impl) {
        e.kept[rec.id] = rec.bytes;
        continue;
      }
      InterfacePtr<IPMStream> s(StreamUtil::CreateMemoryStreamRead(rec.bytes));
      if (!s) {
        Fail(error, "cannot make a memory stream");
        return nil;
      }
      SetFileByteOrder(s);
      impl->ReadWrite(s, rec.id);
      if (s->GetStreamState() != IPMStream::kStreamStateGood) {
        Fail(error, "damaged database file: the data of implementation " + Hex(rec.id.Get()) + " of UID " +
                        std::to_string(obj.uid.Get()) + " cannot be read");
        return nil;
      }
    }
  }
  std::string why;
  // Waits until every object has read its data, since the check asks all of them for their
  // children.
  if (!HierarchyCheck::IsForest(db.get(), &why)) {
    Fail(error, why);
    return nil;
  }
  db->fLoading = false;
  // Cleared last, so nothing done while loading can leave the new database marked as modified.
  db->fModified = kFalse;
  return db;
}

// Serialization and the path check both come before Replace, so a failure in either leaves the
// existing file untouched.
bool DataBaseFile::Save(DataBase& db, const IDFile& file, std::string* error) {
  std::vector<uint8> bytes;
  if (!Serialize(db, bytes, error)) return false;
  std::string why;
  if (!RegularFile::CheckPath(file.GetPath(), &why)) return Fail(error, "cannot save: " + why);
  return RegularFile::Replace(file.GetPath(), bytes, error);
}

std::unique_ptr<DataBase> DataBaseFile::Open(const IDFile& file, std::string* error) {
  const std::string& path = file.GetPath();
  std::vector<uint8> bytes;
  if (!RegularFile::Read(path, bytes, error)) return nil;
  std::string why;
  // The reader knows nothing of files, so its message is caught here and given the path in front.
  // The error of RegularFile::Read is passed on as it is.
  std::unique_ptr<DataBase> db = Deserialize(bytes, &why);
  if (!db) {
    Fail(error, path + ": " + why);
    return nil;
  }
  db->SetSysFile(file);
  return db;
}
