// ScriptData: one scripting value of any of the host's kinds, as the scripting
// object model passes it between JavaScript and script providers.
//
// Type codes: 0 empty, 1 boolean, 2 string, 3 int16, 4 int32, 5 int64, 6 real,
// 7 object, 8 object list, 9 list, 10 date, 11 file, 12 enumeration, 13 unit,
// 14 record (ScriptID property keys), 15 a kind without payload; codes above
// 15 are opaque kinds that carry bytes and transfer themselves (ReadWrite).
//
// Ownership: an object value holds its object AddRef'ed (copies AddRef, the
// destructor releases); QueryObject answers it AddRef'ed again. Copies are
// deep; equality is deep with objects compared by identity.
//
// Getters answer kSuccess and set their out value, or kFailure and leave it
// alone when the value is of another kind. Numeric getters convert between
// kinds where no information is lost: int16/int32/int64 widen, narrow when in
// range, and convert to real; a real converts to an integer only when it is
// integral and in range. Units are held in points together with their unit
// type; this host has one measurement system, so every unit type converts as
// points (the owner and request context are accepted for the host's calling
// forms and not needed for the conversion). GetUnit also accepts a plain number
// (integer or real kinds) as points, since scripts pass measurements as numbers.
#pragma once

#include <memory>

#include <vector>

#include "IDFile.h"
#include "InterfacePtr.h"
#include "K2Vector.h"
#include "KeyValuePair.h"
#include "PMString.h"
#include "WideString.h"

class IScript;
class IPMStream;
namespace ScriptInfo {
class RequestContext;
}

class ScriptData;
using ScriptListData = K2Vector<ScriptData>;
using ScriptRecordData = K2Vector<KeyValuePair<ScriptID, ScriptData>>;
// Elements may be nil (an object that could not be resolved).
struct ScriptObjectRef;

// The object of an object value. Each copy holds a reference of its own; one
// to an object of a database is also known to that database, which takes it
// back before it destroys its objects (so values kept inside those objects,
// naming each other or themselves, do not keep them alive for good).
class ScriptObjectHolder {
 public:
  ScriptObjectHolder() = default;
  explicit ScriptObjectHolder(IPMUnknown* object);  // AddRefs; nil: none
  ScriptObjectHolder(const ScriptObjectHolder& other);
  ScriptObjectHolder& operator=(const ScriptObjectHolder& other);
  ScriptObjectHolder(ScriptObjectHolder&&) noexcept = default;
  ScriptObjectHolder& operator=(ScriptObjectHolder&&) noexcept = default;
  ~ScriptObjectHolder();
  // The object, nil when there is none or its database took it back.
  IPMUnknown* get() const;
  void reset();

 private:
  std::shared_ptr<ScriptObjectRef> fRef;
};

using ScriptObjectList = K2Vector<InterfacePtr<IPMUnknown>>;

class ScriptData {
 public:
  enum Type : int32 {
    kEmpty = 0,
    kBoolean = 1,
    kString = 2,
    kInt16 = 3,
    kInt32 = 4,
    kInt64 = 5,
    kReal = 6,
    kObject = 7,
    kObjectList = 8,
    kList = 9,
    kDate = 10,
    kFile = 11,
    kEnumeration = 12,
    kUnit = 13,
    kRecord = 14,
    kNoPayload = 15,
    kFirstCustomType = 16,
  };
  static constexpr int32 kPointsUnit = 2;
  // Upper bounds for what ReadWrite accepts from a stream.
  static constexpr int32 kMaxCustomBytes = 16 * 1024 * 1024;

  ScriptData() = default;
  // flag kTrue: a boolean (value != 0); kFalse: an int16.
  ScriptData(int16 value, bool16 isBoolean);
  explicit ScriptData(bool value);
  explicit ScriptData(int32 value);
  explicit ScriptData(int64 value);
  explicit ScriptData(PMReal value);
  explicit ScriptData(const PMString& value);
  explicit ScriptData(const WideString& value);  // a non-translatable string
  explicit ScriptData(const char* utf8);         // a non-translatable string (nil: empty)
  explicit ScriptData(IPMUnknown* object);       // AddRefs; nil gives an empty value
  // Any interface pointer (IScript*, ...) is an object value; the template keeps
  // such a pointer from silently becoming a boolean.
  template <class T>
  explicit ScriptData(T* object) : ScriptData(static_cast<IPMUnknown*>(object)) {}
  explicit ScriptData(const ScriptObjectList& objects);
  explicit ScriptData(const ScriptListData& list);
  explicit ScriptData(const ScriptRecordData& record);
  // Take the elements over without copying them (a nested value is built
  // level by level; copying at each level would cost its size times depth).
  explicit ScriptData(ScriptListData&& list);
  explicit ScriptData(ScriptRecordData&& record);
  explicit ScriptData(const IDFile& file);
  // A date: 100 ns ticks since 1970-01-01 UTC, read as a signed 64-bit
  // number (a date before 1970 is negative).
  static ScriptData MakeDate(uint64 date);
  static ScriptData MakeEnumeration(ScriptID value);
  static ScriptData MakeUnit(PMReal points, int32 unitType = kPointsUnit);
  static ScriptData MakeNoPayload();
  // An opaque kind (type >= 16; a smaller type gives an empty value).
  static ScriptData MakeCustom(int32 type, const std::vector<uchar>& bytes);

  ScriptData(const ScriptData&) = default;
  ScriptData(ScriptData&&) noexcept = default;
  ScriptData& operator=(const ScriptData&) = default;
  ScriptData& operator=(ScriptData&&) noexcept = default;
  ~ScriptData() = default;

  int32 GetType() const { return fType; }
  bool IsEmpty() const { return fType == kEmpty; }

  ErrorCode GetBoolean(bool16& out) const;
  ErrorCode GetBoolean(bool16* out) const { return out ? GetBoolean(*out) : kFailure; }
  ErrorCode GetInt16(int16& out) const;
  ErrorCode GetInt16(int16* out) const { return out ? GetInt16(*out) : kFailure; }
  ErrorCode GetInt32(int32& out) const;
  ErrorCode GetInt32(int32* out) const { return out ? GetInt32(*out) : kFailure; }
  ErrorCode GetInt64(int64& out) const;
  ErrorCode GetInt64(int64* out) const { return out ? GetInt64(*out) : kFailure; }
  ErrorCode GetReal(PMReal& out) const;
  ErrorCode GetReal(PMReal* out) const { return out ? GetReal(*out) : kFailure; }
  ErrorCode GetPMString(PMString& out) const;
  ErrorCode GetPMString(PMString* out) const { return out ? GetPMString(*out) : kFailure; }
  ErrorCode GetWideString(WideString& out) const;
  ErrorCode GetDate(uint64& out) const;
  ErrorCode GetEnumeration(ScriptID& out) const;
#if ZZ_HOST_CS3
  ErrorCode GetFile(IDFile& out, const ScriptInfo::RequestContext* context) const;
  // The unit value in `unitType`; error (if given) set to kSuccess or kFailure;
  // 0 for another kind.
  PMReal GetUnit(int32 unitType, const IScript* owner, const ScriptInfo::RequestContext* context,
                 ErrorCode* error = nil) const;
  void SetUnit(PMReal value, int32 unitType, const IScript* owner, const ScriptInfo::RequestContext* context);
#else
  ErrorCode GetFile(IDFile& out) const;
  PMReal GetUnit(int32 unitType, const IScript* owner, ErrorCode* error = nil) const;
  void SetUnit(PMReal value, int32 unitType, const IScript* owner);
#endif
  // The object, AddRef'ed (the caller releases it), or nil for another kind.
  IPMUnknown* QueryObject() const;
  ErrorCode GetObjectList(ScriptObjectList& out) const;
  ErrorCode GetList(ScriptListData& out) const;
  ErrorCode GetRecord(ScriptRecordData& out) const;
  // The opaque kind's bytes.
  ErrorCode GetCustomBytes(std::vector<uchar>& out) const;

  // Read-only views without copying (empty for another kind).
  const ScriptListData& PeekList() const;
  const ScriptRecordData& PeekRecord() const;

  void SetEmpty();
  void SetBoolean(bool16 value);
  void SetInt16(int16 value);
  void SetInt32(int32 value);
  void SetInt64(int64 value);
  void SetReal(PMReal value);
  void SetPMString(const PMString& value);
  void SetWideString(const WideString& value);  // stored as a non-translatable PMString
  void SetDate(uint64 value);
  void SetEnumeration(ScriptID value);
  void SetFile(const IDFile& file);
  void SetObject(IPMUnknown* object);  // AddRefs; nil gives an empty value
  void SetObjectList(const ScriptObjectList& objects);
  void SetObjectList(const K2Vector<IPMUnknown*>& objects);  // AddRefs each
  void SetList(const ScriptListData& list);
  void SetRecord(const ScriptRecordData& record);
  void SetNoPayload();
  void SetCustom(int32 type, const std::vector<uchar>& bytes);

  // The value's own stream transfer, used for opaque kinds (type >= 16):
  // int32 type, int32 byte count, the bytes. Reading a type below 16, a
  // negative or oversized count, or a truncated payload leaves the value empty
  // and puts the stream into its error state (unless it is at its end).
  void ReadWrite(IPMStream* stream);

  friend bool operator==(const ScriptData& a, const ScriptData& b);
  friend bool operator!=(const ScriptData& a, const ScriptData& b) { return !(a == b); }

 private:
  void Reset(int32 type);

  int32 fType = kEmpty;
  int64 fInt = 0;      // boolean, int16, int32, int64, date, enumeration, unit type
  PMReal fReal = 0.0;  // real, unit (points)
  PMString fString;
  IDFile fFile;
  ScriptObjectHolder fObject;
  ScriptObjectList fObjects;
  ScriptListData fList;
  ScriptRecordData fRecord;
  std::vector<uchar> fBytes;
};
