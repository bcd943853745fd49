#include "ScriptData.h"

#include <cmath>
#include <limits>

#include "IDataBase.h"
#include "IPMStream.h"
#include "database/DataBase.h"
#include "values/ScriptObjectRef.h"

ScriptObjectHolder::ScriptObjectHolder(IPMUnknown* object) {
  if (!object) return;
  object->AddRef();
  fRef = std::make_shared<ScriptObjectRef>();
  fRef->object.reset(object);
  if (DataBase* db = DataBase::From(::GetDataBase(object))) db->KeepReference(fRef);
}

ScriptObjectHolder::ScriptObjectHolder(const ScriptObjectHolder& other) : ScriptObjectHolder(other.get()) {}

ScriptObjectHolder& ScriptObjectHolder::operator=(const ScriptObjectHolder& other) {
  if (this != &other) *this = ScriptObjectHolder(other.get());
  return *this;
}

ScriptObjectHolder::~ScriptObjectHolder() = default;

IPMUnknown* ScriptObjectHolder::get() const { return fRef ? fRef->object.get() : nil; }

void ScriptObjectHolder::reset() { fRef.reset(); }

namespace {

bool IsIntKind(int32 t) { return t == ScriptData::kInt16 || t == ScriptData::kInt32 || t == ScriptData::kInt64; }

// The value as an int64 when it is an integer kind, or a real that is integral
// and within int64 range.
bool AsInt64(int32 type, int64 i, PMReal r, int64& out) {
  if (IsIntKind(type)) {
    out = i;
    return true;
  }
  if (type == ScriptData::kReal && std::isfinite(r) && r == std::trunc(r) && r >= -9223372036854775808.0 &&
      r < 9223372036854775808.0) {
    out = int64(r);
    return true;
  }
  return false;
}

const ScriptListData& EmptyList() {
  static const ScriptListData empty;
  return empty;
}

const ScriptRecordData& EmptyRecord() {
  static const ScriptRecordData empty;
  return empty;
}

}  // namespace

ScriptData::ScriptData(int16 value, bool16 isBoolean) {
  if (isBoolean)
    SetBoolean(value ? kTrue : kFalse);
  else
    SetInt16(value);
}

ScriptData::ScriptData(bool value) { SetBoolean(value ? kTrue : kFalse); }
ScriptData::ScriptData(int32 value) { SetInt32(value); }
ScriptData::ScriptData(int64 value) { SetInt64(value); }
ScriptData::ScriptData(PMReal value) { SetReal(value); }
ScriptData::ScriptData(const PMString& value) { SetPMString(value); }
ScriptData::ScriptData(const WideString& value) { SetWideString(value); }
ScriptData::ScriptData(const char* utf8) {
  if (utf8) SetPMString(PMString(utf8, PMString::kDontTranslate));
}
ScriptData::ScriptData(IPMUnknown* object) { SetObject(object); }
ScriptData::ScriptData(const ScriptObjectList& objects) { SetObjectList(objects); }
ScriptData::ScriptData(const ScriptListData& list) { SetList(list); }
ScriptData::ScriptData(const ScriptRecordData& record) { SetRecord(record); }
ScriptData::ScriptData(ScriptListData&& list) : fType(kList), fList(std::move(list)) {}
ScriptData::ScriptData(ScriptRecordData&& record) : fType(kRecord), fRecord(std::move(record)) {}
ScriptData::ScriptData(const IDFile& file) { SetFile(file); }

ScriptData ScriptData::MakeDate(uint64 date) {
  ScriptData d;
  d.SetDate(date);
  return d;
}

ScriptData ScriptData::MakeEnumeration(ScriptID value) {
  ScriptData d;
  d.SetEnumeration(value);
  return d;
}

ScriptData ScriptData::MakeUnit(PMReal points, int32 unitType) {
  ScriptData d;
  d.Reset(kUnit);
  d.fReal = points;
  d.fInt = unitType;
  return d;
}

ScriptData ScriptData::MakeNoPayload() {
  ScriptData d;
  d.SetNoPayload();
  return d;
}

ScriptData ScriptData::MakeCustom(int32 type, const std::vector<uchar>& bytes) {
  ScriptData d;
  d.SetCustom(type, bytes);
  return d;
}

void ScriptData::Reset(int32 type) {
  fType = type;
  fInt = 0;
  fReal = 0.0;
  fString = PMString();
  fFile = IDFile();
  fObject.reset();
  fObjects.clear();
  fList.clear();
  fRecord.clear();
  fBytes.clear();
}

ErrorCode ScriptData::GetBoolean(bool16& out) const {
  if (fType != kBoolean) return kFailure;
  out = fInt ? kTrue : kFalse;
  return kSuccess;
}

ErrorCode ScriptData::GetInt16(int16& out) const {
  int64 v = 0;
  if (!AsInt64(fType, fInt, fReal, v) || v < std::numeric_limits<int16>::min() || v > std::numeric_limits<int16>::max())
    return kFailure;
  out = int16(v);
  return kSuccess;
}

ErrorCode ScriptData::GetInt32(int32& out) const {
  int64 v = 0;
  if (!AsInt64(fType, fInt, fReal, v) || v < std::numeric_limits<int32>::min() || v > std::numeric_limits<int32>::max())
    return kFailure;
  out = int32(v);
  return kSuccess;
}

ErrorCode ScriptData::GetInt64(int64& out) const {
  int64 v = 0;
  if (!AsInt64(fType, fInt, fReal, v)) return kFailure;
  out = v;
  return kSuccess;
}

ErrorCode ScriptData::GetReal(PMReal& out) const {
  if (fType == kReal)
    out = fReal;
  else if (IsIntKind(fType))
    out = PMReal(fInt);
  else
    return kFailure;
  return kSuccess;
}

ErrorCode ScriptData::GetPMString(PMString& out) const {
  if (fType != kString) return kFailure;
  out = fString;
  return kSuccess;
}

ErrorCode ScriptData::GetWideString(WideString& out) const {
  if (fType != kString) return kFailure;
  out = WideString(fString);
  return kSuccess;
}

ErrorCode ScriptData::GetDate(uint64& out) const {
  if (fType != kDate) return kFailure;
  out = uint64(fInt);
  return kSuccess;
}

ErrorCode ScriptData::GetEnumeration(ScriptID& out) const {
  if (fType != kEnumeration) return kFailure;
  out = ScriptID(uint64(fInt));
  return kSuccess;
}

#if ZZ_HOST_CS3
ErrorCode ScriptData::GetFile(IDFile& out, const ScriptInfo::RequestContext* /*context*/) const {
#else
ErrorCode ScriptData::GetFile(IDFile& out) const {
#endif
  if (fType != kFile) return kFailure;
  out = fFile;
  return kSuccess;
}

#if ZZ_HOST_CS3
PMReal ScriptData::GetUnit(int32 /*unitType*/, const IScript* /*owner*/, const ScriptInfo::RequestContext* /*context*/,
                           ErrorCode* error) const {
#else
PMReal ScriptData::GetUnit(int32 /*unitType*/, const IScript* /*owner*/, ErrorCode* error) const {
#endif
  // One measurement system: every unit type reads as points. Plain numbers are
  // accepted as points, as a script that passes 12 for a measurement means.
  PMReal v = 0.0;
  ErrorCode e = kSuccess;
  if (fType == kUnit)
    v = fReal;
  else if (GetReal(v) != kSuccess)
    e = kFailure;
  if (error) *error = e;
  return v;
}

#if ZZ_HOST_CS3
void ScriptData::SetUnit(PMReal value, int32 unitType, const IScript* /*owner*/,
                         const ScriptInfo::RequestContext* /*context*/) {
#else
void ScriptData::SetUnit(PMReal value, int32 unitType, const IScript* /*owner*/) {
#endif
  Reset(kUnit);
  fReal = value;
  fInt = unitType;
}

IPMUnknown* ScriptData::QueryObject() const {
  IPMUnknown* object = fType == kObject ? fObject.get() : nil;
  if (object) object->AddRef();
  return object;
}

ErrorCode ScriptData::GetObjectList(ScriptObjectList& out) const {
  if (fType != kObjectList) return kFailure;
  out = fObjects;
  return kSuccess;
}

ErrorCode ScriptData::GetList(ScriptListData& out) const {
  if (fType != kList) return kFailure;
  out = fList;
  return kSuccess;
}

ErrorCode ScriptData::GetRecord(ScriptRecordData& out) const {
  if (fType != kRecord) return kFailure;
  out = fRecord;
  return kSuccess;
}

ErrorCode ScriptData::GetCustomBytes(std::vector<uchar>& out) const {
  if (fType < kFirstCustomType) return kFailure;
  out = fBytes;
  return kSuccess;
}

const ScriptListData& ScriptData::PeekList() const { return fType == kList ? fList : EmptyList(); }

const ScriptRecordData& ScriptData::PeekRecord() const { return fType == kRecord ? fRecord : EmptyRecord(); }

void ScriptData::SetEmpty() { Reset(kEmpty); }

void ScriptData::SetBoolean(bool16 value) {
  Reset(kBoolean);
  fInt = value ? 1 : 0;
}

void ScriptData::SetInt16(int16 value) {
  Reset(kInt16);
  fInt = value;
}

void ScriptData::SetInt32(int32 value) {
  Reset(kInt32);
  fInt = value;
}

void ScriptData::SetInt64(int64 value) {
  Reset(kInt64);
  fInt = value;
}

void ScriptData::SetReal(PMReal value) {
  Reset(kReal);
  fReal = value;
}

void ScriptData::SetPMString(const PMString& value) {
  PMString copy = value;  // value may be our own string
  Reset(kString);
  fString = std::move(copy);
}

void ScriptData::SetWideString(const WideString& value) { SetPMString(PMString(value, PMString::kDontTranslate)); }

void ScriptData::SetDate(uint64 value) {
  Reset(kDate);
  fInt = int64(value);
}

void ScriptData::SetEnumeration(ScriptID value) {
  Reset(kEnumeration);
  fInt = int64(value);
}

void ScriptData::SetFile(const IDFile& file) {
  IDFile copy = file;
  Reset(kFile);
  fFile = std::move(copy);
}

void ScriptData::SetObject(IPMUnknown* object) {
  ScriptObjectHolder held(object);  // before Reset: object may be the one we hold
  Reset(object ? kObject : kEmpty);
  fObject = std::move(held);
}

void ScriptData::SetObjectList(const ScriptObjectList& objects) {
  ScriptObjectList copy = objects;
  Reset(kObjectList);
  fObjects = std::move(copy);
}

void ScriptData::SetObjectList(const K2Vector<IPMUnknown*>& objects) {
  ScriptObjectList list;
  list.reserve(objects.size());
  for (IPMUnknown* o : objects) {
    if (o) o->AddRef();
    list.push_back(InterfacePtr<IPMUnknown>(o));
  }
  Reset(kObjectList);
  fObjects = std::move(list);
}

void ScriptData::SetList(const ScriptListData& list) {
  ScriptListData copy = list;  // list may be (part of) this value
  Reset(kList);
  fList = std::move(copy);
}

void ScriptData::SetRecord(const ScriptRecordData& record) {
  ScriptRecordData copy = record;
  Reset(kRecord);
  fRecord = std::move(copy);
}

void ScriptData::SetNoPayload() { Reset(kNoPayload); }

void ScriptData::SetCustom(int32 type, const std::vector<uchar>& bytes) {
  if (type < kFirstCustomType) {
    Reset(kEmpty);
    return;
  }
  std::vector<uchar> copy = bytes;
  Reset(type);
  fBytes = std::move(copy);
}

void ScriptData::ReadWrite(IPMStream* stream) {
  if (!stream) return;
  if (!stream->IsReading()) {
    int32 type = fType;
    int32 n = fType >= kFirstCustomType ? int32(fBytes.size()) : 0;
    stream->XferInt32(type);
    stream->XferInt32(n);
    if (n > 0) stream->XferByte(fBytes.data(), n);
    return;
  }
  Reset(kEmpty);
  if (stream->GetStreamState() != IPMStream::kStreamStateGood) return;
  int32 type = 0;
  int32 n = 0;
  stream->XferInt32(type);
  stream->XferInt32(n);
  if (stream->GetStreamState() != IPMStream::kStreamStateGood) return;
  const int64 remaining = stream->BytesRemaining();
  if (type < kFirstCustomType || n < 0 || n > kMaxCustomBytes || (remaining >= 0 && n > remaining)) {
    stream->SetStreamState(IPMStream::kStreamStateFailure);
    return;
  }
  std::vector<uchar> bytes(static_cast<size_t>(n));
  if (n > 0 && stream->XferByte(bytes.data(), n) != n) {
    stream->SetStreamState(IPMStream::kStreamStateFailure);
    return;
  }
  fType = type;
  fBytes = std::move(bytes);
}

bool operator==(const ScriptData& a, const ScriptData& b) {
  if (a.fType != b.fType) return false;
  switch (a.fType) {
    case ScriptData::kEmpty:
    case ScriptData::kNoPayload:
      return true;
    case ScriptData::kBoolean:
    case ScriptData::kInt16:
    case ScriptData::kInt32:
    case ScriptData::kInt64:
    case ScriptData::kDate:
    case ScriptData::kEnumeration:
      return a.fInt == b.fInt;
    case ScriptData::kReal:
      return a.fReal == b.fReal;
    case ScriptData::kUnit:
      return a.fReal == b.fReal && a.fInt == b.fInt;
    case ScriptData::kString:
      return a.fString == b.fString;
    case ScriptData::kFile:
      return a.fFile == b.fFile;
    case ScriptData::kObject:
      return a.fObject.get() == b.fObject.get();
    case ScriptData::kObjectList:
      if (a.fObjects.size() != b.fObjects.size()) return false;
      for (int32 i = 0; i < a.fObjects.size(); ++i)
        if (a.fObjects[i].get() != b.fObjects[i].get()) return false;
      return true;
    case ScriptData::kList:
      return a.fList == b.fList;
    case ScriptData::kRecord:
      return a.fRecord == b.fRecord;
    default:
      return a.fBytes == b.fBytes;
  }
}
