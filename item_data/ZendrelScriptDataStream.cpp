#include "ZendrelScriptDataStream.h"

#include "HostIDs.h"
#include "IDataBase.h"
#include "IScript.h"
#include "IScriptManager.h"
#include "IScriptUtils.h"
#include "IZendrelUtilities.h"
#include "InterfacePtr.h"
#include "UtilsBoss.h"
#include "ZendrelHelper.h"
#include "ZendrelHostCalls.h"
#include "ZendrelID.h"

namespace {

enum Tag : uchar {
  kTagEmpty = 0,
  kTagHostTransfer = 1,
  kTagTrue = 2,
  kTagFalse = 3,
  kTagString = 4,
  kTagInt16 = 5,
  kTagInt32 = 6,
  kTagInt64 = 7,
  kTagReal = 8,
  kTagObject = 9,
  kTagObjectList = 10,
  kTagList = 11,
  kTagDate = 12,
  kTagFile = 13,
  kTagFilePath = 14,
  kTagEnumeration = 15,
  kTagUnit = 16,
  kTagRecord = 17,
  kTagNoPayload = 18,
};

// From this format version on, string values are stored enciphered.
constexpr int16 kFirstEncipheredVersion = 7;

bool Good(IPMStream* s) { return s->GetStreamState() == IPMStream::kStreamStateGood; }

InterfacePtr<IZendrelUtilities> QueryUtilities() {
  return InterfacePtr<IZendrelUtilities>(UtilsBoss::QueryUtils<IZendrelUtilities>());
}

// The scripting object that converts the owner's units, or nil.
InterfacePtr<IScript> QueryOwnerScript(IPMUnknown* owner) {
  return owner ? InterfacePtr<IScript>(owner, IID_ISCRIPT) : InterfacePtr<IScript>();
}

#if ZZ_HOST_CS3
// The newer host converts units only within a scripting request: that of the
// JavaScript manager, reached through the scripting utilities. The manager
// is held while its context is in use.
class UnitRequestContext {
 public:
  UnitRequestContext() {
    InterfacePtr<IScriptUtils> utils(UtilsBoss::QueryUtils<IScriptUtils>());
    if (utils) fManager.reset(utils->QueryScriptManager(kJavaScriptManagerBoss));
  }
  const ScriptInfo::RequestContext* Get() const { return fManager ? &fManager->GetRequestContext() : nil; }

 private:
  InterfacePtr<IScriptManager> fManager;
};
#endif

// Reads a count; a negative count reads as 0.
int32 ReadCount(IPMStream* s) {
  int32 n = 0;
  s->XferInt32(n);
  return n < 0 ? 0 : n;
}

// The unit value in points, converted through the owner's scripting object;
// false when there is none (or, in the newer host, no scripting request).
bool UnitInPoints(IPMUnknown* owner, const ScriptData& value, PMReal& points) {
  InterfacePtr<IScript> script = QueryOwnerScript(owner);
#if ZZ_HOST_CS3
  UnitRequestContext request;
  const ScriptInfo::RequestContext* context = request.Get();
  if (!script || !context) return false;
  points = value.GetUnit(ScriptData::kPointsUnit, script, context);
#else
  if (!script) return false;
  points = value.GetUnit(ScriptData::kPointsUnit, script);
#endif
  return true;
}

// A unit value of `points` on the owner's scripting object; stays empty
// without one.
void SetUnitInPoints(IPMUnknown* owner, PMReal points, ScriptData& result) {
  InterfacePtr<IScript> script = QueryOwnerScript(owner);
#if ZZ_HOST_CS3
  UnitRequestContext request;
  const ScriptInfo::RequestContext* context = request.Get();
  if (script && context) result.SetUnit(points, ScriptData::kPointsUnit, script, context);
#else
  if (script) result.SetUnit(points, ScriptData::kPointsUnit, script);
#endif
}

// The UID a referenced object is stored as: that of its scripting object.
UID ReferenceOf(IPMUnknown* object) {
  InterfacePtr<IScript> script(object, IID_ISCRIPT);
  return script ? ::GetUID(script) : kInvalidUID;
}

// Writes one value and, for lists and records, its elements.
class Writer {
 public:
  Writer(IPMUnknown* owner, IPMStream* stream, int16 version) : fOwner(owner), fStream(stream), fVersion(version) {}

  void Write(const ScriptData& value, int32 level) {
    if (level > ZendrelScriptDataStream::kMaxNesting) {
      // Too deep to read back safely: an empty value keeps the stream in step.
      Tag(kTagEmpty);
      return;
    }
    switch (value.GetType()) {
      case ScriptData::kBoolean:
        return WriteBoolean(value);
      case ScriptData::kString:
        return WriteString(value);
      case ScriptData::kInt16:
        return WriteInt16(value);
      case ScriptData::kInt32:
        return WriteInt32(value);
      case ScriptData::kInt64:
        return WriteInt64(value);
      case ScriptData::kReal:
        return WriteReal(value);
      case ScriptData::kObject:
        return WriteObject(value);
      case ScriptData::kObjectList:
        return WriteObjectList(value);
      case ScriptData::kList:
        return WriteList(value, level);
      case ScriptData::kDate:
        return WriteDate(value);
      case ScriptData::kFile:
        return WriteFile(value);
      case ScriptData::kEnumeration:
        return WriteEnumeration(value);
      case ScriptData::kUnit:
        return WriteUnit(value);
      case ScriptData::kRecord:
        return WriteRecord(value, level);
      case ScriptData::kNoPayload:
        return Tag(kTagNoPayload);
      default:
        if (value.GetType() > ScriptData::kNoPayload) return WriteHostTransfer(value);
        return Tag(kTagEmpty);
    }
  }

 private:
  void Tag(uchar tag) { fStream->XferByte(tag); }

  // Kinds the encoding has no tag for travel in the host's own form.
  void WriteHostTransfer(const ScriptData& value) {
    Tag(kTagHostTransfer);
    ScriptData copy(value);
    copy.ReadWrite(fStream);
  }

  void WriteBoolean(const ScriptData& value) {
    bool16 b = kFalse;
    value.GetBoolean(b);
    Tag(b ? kTagTrue : kTagFalse);
  }

  void WriteString(const ScriptData& value) {
    PMString text;
    value.GetPMString(text);
    if (fVersion < kFirstEncipheredVersion) {
      Tag(kTagString);
      text.ReadWrite(fStream);
      return;
    }
    InterfacePtr<IZendrelUtilities> utilities = QueryUtilities();
    if (!utilities) {
      // Without the cipher the string cannot be stored: keep the stream in
      // step and tell the writer.
      Tag(kTagEmpty);
      fStream->SetStreamState(IPMStream::kStreamStateFailure);
      return;
    }
    Tag(kTagString);
    WideString wide(text);
    utilities->ReadWriteEncryptedString(fStream, wide);
  }

  void WriteInt16(const ScriptData& value) {
    int16 v = 0;
    value.GetInt16(v);
    Tag(kTagInt16);
    fStream->XferInt16(v);
  }

  void WriteInt32(const ScriptData& value) {
    int32 v = 0;
    value.GetInt32(v);
    Tag(kTagInt32);
    fStream->XferInt32(v);
  }

  // Two 32-bit halves, high first.
  void WriteInt64(const ScriptData& value) {
    int64 v = 0;
    value.GetInt64(v);
    Tag(kTagInt64);
    WriteHalves(uint64(v));
  }

  void WriteReal(const ScriptData& value) {
    PMReal v = 0;
    value.GetReal(v);
    Tag(kTagReal);
    fStream->XferReal(v);
  }

  void WriteObject(const ScriptData& value) {
    InterfacePtr<IPMUnknown> object(value.QueryObject());
    UID uid = ReferenceOf(object.get());
    Tag(kTagObject);
    fStream->XferReference(uid);
  }

  void WriteObjectList(const ScriptData& value) {
    ScriptObjectList objects;
    value.GetObjectList(objects);
    int32 n = objects.size();
    Tag(kTagObjectList);
    fStream->XferInt32(n);
    for (const InterfacePtr<IPMUnknown>& object : objects) {
      UID uid = ReferenceOf(object.get());
      fStream->XferReference(uid);
    }
  }

  void WriteList(const ScriptData& value, int32 level) {
    const ScriptListData& list = value.PeekList();
    int32 n = list.size();
    Tag(kTagList);
    fStream->XferInt32(n);
    for (const ScriptData& element : list) Write(element, level + 1);
  }

  void WriteDate(const ScriptData& value) {
    uint64 date = 0;
    value.GetDate(date);
    Tag(kTagDate);
    WriteHalves(date);
  }

  // A file is stored as its path, under the path tag: it reads back as a
  // string value.
  void WriteFile(const ScriptData& value) {
    IDFile file;
    ZendrelHostCalls::GetFile(value, file);
    PMString path(file.GetPath(), PMString::kDontTranslate);
    Tag(kTagFilePath);
    path.ReadWrite(fStream);
  }

  void WriteEnumeration(const ScriptData& value) {
    ScriptID id = 0;
    value.GetEnumeration(id);
    Tag(kTagEnumeration);
    fStream->XferInt32(id);
  }

  // Units are stored in points; without a scripting object to convert them
  // the value is stored empty.
  void WriteUnit(const ScriptData& value) {
    PMReal points = 0;
    if (!UnitInPoints(fOwner, value, points)) return Tag(kTagEmpty);
    Tag(kTagUnit);
    fStream->XferReal(points);
  }

  void WriteRecord(const ScriptData& value, int32 level) {
    const ScriptRecordData& record = value.PeekRecord();
    int32 n = record.size();
    Tag(kTagRecord);
    fStream->XferInt32(n);
    for (const auto& entry : record) {
      uint32 id = entry.Key();
      fStream->XferInt32(id);
      Write(entry.Value(), level + 1);
    }
  }

  void WriteHalves(uint64 v) {
    uint32 high = uint32(v >> 32);
    uint32 low = uint32(v);
    fStream->XferInt32(high);
    fStream->XferInt32(low);
  }

  IPMUnknown* fOwner;
  IPMStream* fStream;
  int16 fVersion;
};

// Reads one value and, for lists and records, its elements.
class Reader {
 public:
  Reader(IPMUnknown* owner, IPMStream* stream, int16 version)
      : fOwner(owner), fStream(stream), fVersion(version), fDB(owner ? ::GetDataBase(owner) : nil) {}

  void Read(ScriptData& value, int32 level) {
    if (!Good(fStream)) return;
    uchar tag = 0;
    fStream->XferByte(tag);
    if (!Good(fStream)) return;
    if (level > ZendrelScriptDataStream::kMaxNesting && tag != kTagEmpty) {
      // Deeper than any writer of this encoding goes: the rest of the stream
      // cannot be trusted, so its reader stops here and keeps its defaults.
      value.SetEmpty();
      fStream->SetStreamState(IPMStream::kStreamStateFailure);
      return;
    }
    ScriptData result;
    switch (ReadPayload(tag, result, level)) {
      case kKeepNothing:
        return;
      case kKeepIfWhole:
        if (Good(fStream)) value = result;
        return;
      case kKeepRead:
        value = result;
        return;
    }
  }

 private:
  // What a payload reader's result may replace the value with: scalars only
  // when their payload arrived whole; lists and records keep the elements
  // read before the stream ended.
  enum Keep { kKeepNothing, kKeepIfWhole, kKeepRead };

  Keep ReadPayload(uchar tag, ScriptData& result, int32 level) {
    switch (tag) {
      case kTagEmpty:
        return kKeepIfWhole;
      case kTagHostTransfer:
        result.ReadWrite(fStream);
        return kKeepIfWhole;
      case kTagTrue:
      case kTagFalse:
        result = ScriptData(int16(tag == kTagTrue ? 1 : 0), kTrue);
        return kKeepIfWhole;
      case kTagString:
        ReadString(result);
        return kKeepIfWhole;
      case kTagInt16:
        ReadInt16(result);
        return kKeepIfWhole;
      case kTagInt32:
        ReadInt32(result);
        return kKeepIfWhole;
      case kTagInt64:
        result = ScriptData(int64(ReadHalves()));
        return kKeepIfWhole;
      case kTagReal:
        ReadReal(result);
        return kKeepIfWhole;
      case kTagObject:
        ReadObject(result);
        return kKeepIfWhole;
      case kTagObjectList:
        ReadObjectList(result);
        return kKeepRead;
      case kTagList:
        ReadList(result, level);
        return kKeepRead;
      case kTagDate:
        result.SetDate(ReadHalves());
        return kKeepIfWhole;
      case kTagFile:
      case kTagFilePath:
        ReadPath(tag, result);
        return kKeepIfWhole;
      case kTagEnumeration:
        ReadEnumeration(result);
        return kKeepIfWhole;
      case kTagUnit:
        ReadUnit(result);
        return kKeepIfWhole;
      case kTagRecord:
        ReadRecord(result, level);
        return kKeepRead;
      default:
        // Tag 18 and unknown tags carry nothing and change nothing.
        return kKeepNothing;
    }
  }

  void ReadString(ScriptData& result) {
    if (fVersion < kFirstEncipheredVersion) {
      PMString text;
      text.ReadWrite(fStream);
      result.SetPMString(text);
      return;
    }
    WideString text;
    InterfacePtr<IZendrelUtilities> utilities = QueryUtilities();
    if (utilities) {
      utilities->ReadWriteEncryptedString(fStream, text);
    } else {
      // No cipher: step over the words so that the stream stays in step.
      int32 n = ReadCount(fStream);
      for (int32 i = 0; i < n && Good(fStream); ++i) {
        uint32 w = 0;
        fStream->XferInt32(w);
      }
    }
    ZendrelHelper::SetScriptDataWideString(result, text);
  }

  void ReadInt16(ScriptData& result) {
    int16 v = 0;
    fStream->XferInt16(v);
    result = ScriptData(v, kFalse);
  }

  void ReadInt32(ScriptData& result) {
    int32 v = 0;
    fStream->XferInt32(v);
    result = ScriptData(v);
  }

  void ReadReal(ScriptData& result) {
    PMReal v = 0;
    fStream->XferReal(v);
    result = ScriptData(v);
  }

  // A reference that names no scripting object of the owner's database reads
  // as the empty value.
  void ReadObject(ScriptData& result) {
    UID uid = kInvalidUID;
    fStream->XferReference(uid);
    if (uid == kInvalidUID || !fDB) return;
    InterfacePtr<IPMUnknown> object(fDB, uid, IID_ISCRIPT);
    if (object) result.SetObject(object);
  }

  void ReadObjectList(ScriptData& result) {
    ScriptObjectList objects;
    const int32 n = ReadCount(fStream);
    for (int32 i = 0; i < n; ++i) {
      UID uid = kInvalidUID;
      fStream->XferReference(uid);
      if (!Good(fStream)) break;
      if (!fDB || uid == kInvalidUID) continue;
      objects.push_back(InterfacePtr<IPMUnknown>(fDB, uid, IID_ISCRIPT));
    }
    result.SetObjectList(objects);
  }

  void ReadList(ScriptData& result, int32 level) {
    ScriptListData list;
    const int32 n = ReadCount(fStream);
    for (int32 i = 0; i < n && Good(fStream); ++i) {
      ScriptData element;
      Read(element, level + 1);
      if (!Good(fStream)) break;
      list.push_back(element);
    }
    result.SetList(list);
  }

  // The file tag reads as a file value, the path tag as a string value.
  void ReadPath(uchar tag, ScriptData& result) {
    PMString path;
    path.ReadWrite(fStream);
    if (tag == kTagFile)
      result.SetFile(IDFile(path.GetUTF8String()));
    else
      result.SetPMString(path);
  }

  void ReadEnumeration(ScriptData& result) {
    uint32 id = 0;
    fStream->XferInt32(id);
    result.SetEnumeration(ScriptID(id));
  }

  void ReadUnit(ScriptData& result) {
    PMReal points = 0;
    fStream->XferReal(points);
    SetUnitInPoints(fOwner, points, result);
  }

  void ReadRecord(ScriptData& result, int32 level) {
    ScriptRecordData record;
    const int32 n = ReadCount(fStream);
    for (int32 i = 0; i < n && Good(fStream); ++i) {
      uint32 id = 0;
      fStream->XferInt32(id);
      if (!Good(fStream)) break;
      ScriptData element;
      Read(element, level + 1);
      if (!Good(fStream)) break;
      record.push_back(KeyValuePair<ScriptID, ScriptData>(ScriptID(id), element));
    }
    result.SetRecord(record);
  }

  uint64 ReadHalves() {
    uint32 high = 0, low = 0;
    fStream->XferInt32(high);
    fStream->XferInt32(low);
    return (uint64(high) << 32) | uint64(low);
  }

  IPMUnknown* fOwner;
  IPMStream* fStream;
  int16 fVersion;
  IDataBase* fDB;
};

}  // namespace

void ZendrelScriptDataStream::ReadWrite(IPMUnknown* owner, IPMStream* stream, ScriptData& value, int16 version) {
  if (!stream) return;
  if (stream->IsReading())
    Reader(owner, stream, version).Read(value, 0);
  else
    Writer(owner, stream, version).Write(value, 0);
}
