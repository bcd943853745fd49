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
#include "ZendrelID.h"
// ---------------------------------------------------------------------------
// Tagged value encoding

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
  return InterfacePtr<IZendrelUtilities>(
      static_cast<IZendrelUtilities*>(UtilsBoss::QueryUtils(IID_IZENDRELUTILITIES)));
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
    InterfacePtr<IScriptUtils> utils(static_cast<IScriptUtils*>(UtilsBoss::QueryUtils(IID_ISCRIPTUTILS)));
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

}  // namespace

void ZendrelScriptDataStream::ReadWrite(IPMUnknown* owner, IPMStream* stream, ScriptData& value, int16 version) {
  ReadWrite(owner, stream, value, version, 0);
}

void ZendrelScriptDataStream::ReadWrite(IPMUnknown* owner, IPMStream* stream, ScriptData& value, int16 version,
                                        int32 level) {
  if (!stream) return;
  if (stream->IsReading())
    Read(owner, stream, value, version, level);
  else
    Write(owner, stream, value, version, level);
}

void ZendrelScriptDataStream::Write(IPMUnknown* owner, IPMStream* stream, const ScriptData& value, int16 version,
                                    int32 level) {
  auto tag = [stream](uchar t) { stream->XferByte(t); };
  const int32 type = value.GetType();
  if (level > kMaxNesting) {
    // Too deep to read back safely: an empty value keeps the stream in step.
    tag(kTagEmpty);
    return;
  }
  if (type > ScriptData::kNoPayload) {
    tag(kTagHostTransfer);
    ScriptData copy(value);
    copy.ReadWrite(stream);
    return;
  }
  switch (type) {
    case ScriptData::kBoolean: {
      bool16 b = kFalse;
      value.GetBoolean(b);
      tag(b ? kTagTrue : kTagFalse);
      break;
    }
    case ScriptData::kString: {
      PMString text;
      value.GetPMString(text);
      if (version < kFirstEncipheredVersion) {
        tag(kTagString);
        text.ReadWrite(stream);
        break;
      }
      InterfacePtr<IZendrelUtilities> utilities = QueryUtilities();
      if (!utilities) {
        // Without the cipher the string cannot be stored: keep the stream in
        // step and tell the writer.
        tag(kTagEmpty);
        stream->SetStreamState(IPMStream::kStreamStateFailure);
        break;
      }
      tag(kTagString);
      WideString wide(text);
      utilities->ReadWriteEncryptedString(stream, wide);
      break;
    }
    case ScriptData::kInt16: {
      int16 v = 0;
      value.GetInt16(v);
      tag(kTagInt16);
      stream->XferInt16(v);
      break;
    }
    case ScriptData::kInt32: {
      int32 v = 0;
      value.GetInt32(v);
      tag(kTagInt32);
      stream->XferInt32(v);
      break;
    }
    case ScriptData::kInt64: {
      int64 v = 0;
      value.GetInt64(v);
      int32 high = int32(uint32(uint64(v) >> 32));
      int32 low = int32(uint32(uint64(v)));
      tag(kTagInt64);
      stream->XferInt32(high);
      stream->XferInt32(low);
      break;
    }
    case ScriptData::kReal: {
      PMReal v = 0;
      value.GetReal(v);
      tag(kTagReal);
      stream->XferReal(v);
      break;
    }
    case ScriptData::kObject: {
      InterfacePtr<IPMUnknown> object(value.QueryObject());
      InterfacePtr<IScript> script(object.get(), IID_ISCRIPT);
      UID uid = script ? ::GetUID(script) : kInvalidUID;
      tag(kTagObject);
      stream->XferReference(uid);
      break;
    }
    case ScriptData::kObjectList: {
      ScriptObjectList objects;
      value.GetObjectList(objects);
      int32 n = objects.size();
      tag(kTagObjectList);
      stream->XferInt32(n);
      for (const InterfacePtr<IPMUnknown>& object : objects) {
        InterfacePtr<IScript> script(object.get(), IID_ISCRIPT);
        UID uid = script ? ::GetUID(script) : kInvalidUID;
        stream->XferReference(uid);
      }
      break;
    }
    case ScriptData::kList: {
      const ScriptListData& list = value.PeekList();
      int32 n = list.size();
      tag(kTagList);
      stream->XferInt32(n);
      for (const ScriptData& element : list) Write(owner, stream, element, version, level + 1);
      break;
    }
    case ScriptData::kDate: {
      uint64 date = 0;
      value.GetDate(date);
      uint32 high = uint32(date >> 32);
      uint32 low = uint32(date);
      tag(kTagDate);
      stream->XferInt32(high);
      stream->XferInt32(low);
      break;
    }
    case ScriptData::kFile: {
      IDFile file;
#if ZZ_HOST_CS3
      value.GetFile(file, nil);
#else
      value.GetFile(file);
#endif
      PMString path(file.GetPath(), PMString::kDontTranslate);
      tag(kTagFilePath);
      path.ReadWrite(stream);
      break;
    }
    case ScriptData::kEnumeration: {
      ScriptID id = 0;
      value.GetEnumeration(id);
      tag(kTagEnumeration);
      stream->XferInt32(id);
      break;
    }
    case ScriptData::kUnit: {
      InterfacePtr<IScript> script = QueryOwnerScript(owner);
#if ZZ_HOST_CS3
      UnitRequestContext request;
      const ScriptInfo::RequestContext* context = request.Get();
      if (!script || !context) {
        tag(kTagEmpty);
        break;
      }
      PMReal v = value.GetUnit(ScriptData::kPointsUnit, script, context);
#else
      if (!script) {
        tag(kTagEmpty);
        break;
      }
      PMReal v = value.GetUnit(ScriptData::kPointsUnit, script);
#endif
      tag(kTagUnit);
      stream->XferReal(v);
      break;
    }
    case ScriptData::kRecord: {
      const ScriptRecordData& record = value.PeekRecord();
      int32 n = record.size();
      tag(kTagRecord);
      stream->XferInt32(n);
      for (const auto& entry : record) {
        uint32 id = entry.Key();
        stream->XferInt32(id);
        Write(owner, stream, entry.Value(), version, level + 1);
      }
      break;
    }
    case ScriptData::kNoPayload:
      tag(kTagNoPayload);
      break;
    default:
      tag(kTagEmpty);
      break;
  }
}

void ZendrelScriptDataStream::Read(IPMUnknown* owner, IPMStream* stream, ScriptData& value, int16 version,
                                   int32 level) {
  if (!Good(stream)) return;
  uchar t = 0;
  stream->XferByte(t);
  if (!Good(stream)) return;
  if (level > kMaxNesting && t != kTagEmpty) {
    // Deeper than any writer of this encoding goes: the rest of the stream
    // cannot be trusted, so its reader stops here and keeps its defaults.
    value.SetEmpty();
    stream->SetStreamState(IPMStream::kStreamStateFailure);
    return;
  }
  IDataBase* db = owner ? ::GetDataBase(owner) : nil;
  ScriptData result;
  // Scalars are stored only when their payload arrived whole; lists and
  // records keep the elements read before the stream ended.
  bool partialAllowed = false;
  switch (t) {
    case kTagEmpty:
      break;
    case kTagHostTransfer:
      result.ReadWrite(stream);
      break;
    case kTagTrue:
    case kTagFalse:
      result = ScriptData(int16(t == kTagTrue ? 1 : 0), kTrue);
      break;
    case kTagString: {
      if (version < kFirstEncipheredVersion) {
        PMString text;
        text.ReadWrite(stream);
        result.SetPMString(text);
        break;
      }
      WideString text;
      InterfacePtr<IZendrelUtilities> utilities = QueryUtilities();
      if (utilities) {
        utilities->ReadWriteEncryptedString(stream, text);
      } else {
        // No cipher: step over the words so that the stream stays in step.
        int32 n = ReadCount(stream);
        for (int32 i = 0; i < n && Good(stream); ++i) {
          uint32 w = 0;
          stream->XferInt32(w);
        }
      }
      ZendrelHelper::SetScriptDataWideString(result, text);
      break;
    }
    case kTagInt16: {
      int16 v = 0;
      stream->XferInt16(v);
      result = ScriptData(v, kFalse);
      break;
    }
    case kTagInt32: {
      int32 v = 0;
      stream->XferInt32(v);
      result = ScriptData(v);
      break;
    }
    case kTagInt64: {
      uint32 high = 0, low = 0;
      stream->XferInt32(high);
      stream->XferInt32(low);
      result = ScriptData(int64((uint64(high) << 32) | uint64(low)));
      break;
    }
    case kTagReal: {
      PMReal v = 0;
      stream->XferReal(v);
      result = ScriptData(v);
      break;
    }
    case kTagObject: {
      UID uid = kInvalidUID;
      stream->XferReference(uid);
      if (uid != kInvalidUID && db) {
        InterfacePtr<IPMUnknown> object(db, uid, IID_ISCRIPT);
        if (object) result.SetObject(object);
      }
      break;
    }
    case kTagObjectList: {
      partialAllowed = true;
      ScriptObjectList objects;
      const int32 n = ReadCount(stream);
      for (int32 i = 0; i < n; ++i) {
        UID uid = kInvalidUID;
        stream->XferReference(uid);
        if (!Good(stream)) break;
        if (!db || uid == kInvalidUID) continue;
        objects.push_back(InterfacePtr<IPMUnknown>(db, uid, IID_ISCRIPT));
      }
      result.SetObjectList(objects);
      break;
    }
    case kTagList: {
      partialAllowed = true;
      ScriptListData list;
      const int32 n = ReadCount(stream);
      for (int32 i = 0; i < n && Good(stream); ++i) {
        ScriptData element;
        Read(owner, stream, element, version, level + 1);
        if (!Good(stream)) break;
        list.push_back(element);
      }
      result.SetList(list);
      break;
    }
    case kTagDate: {
      uint32 high = 0, low = 0;
      stream->XferInt32(high);
      stream->XferInt32(low);
      result.SetDate((uint64(high) << 32) | uint64(low));
      break;
    }
    case kTagFile:
    case kTagFilePath: {
      PMString path;
      path.ReadWrite(stream);
      if (t == kTagFile)
        result.SetFile(IDFile(path.GetUTF8String()));
      else
        result.SetPMString(path);
      break;
    }
    case kTagEnumeration: {
      uint32 id = 0;
      stream->XferInt32(id);
      result.SetEnumeration(ScriptID(id));
      break;
    }
    case kTagUnit: {
      PMReal v = 0;
      stream->XferReal(v);
      InterfacePtr<IScript> script = QueryOwnerScript(owner);
#if ZZ_HOST_CS3
      UnitRequestContext request;
      const ScriptInfo::RequestContext* context = request.Get();
      if (script && context) result.SetUnit(v, ScriptData::kPointsUnit, script, context);
#else
      if (script) result.SetUnit(v, ScriptData::kPointsUnit, script);
#endif
      break;
    }
    case kTagRecord: {
      partialAllowed = true;
      ScriptRecordData record;
      const int32 n = ReadCount(stream);
      for (int32 i = 0; i < n && Good(stream); ++i) {
        uint32 id = 0;
        stream->XferInt32(id);
        if (!Good(stream)) break;
        ScriptData element;
        Read(owner, stream, element, version, level + 1);
        if (!Good(stream)) break;
        record.push_back(KeyValuePair<ScriptID, ScriptData>(ScriptID(id), element));
      }
      result.SetRecord(record);
      break;
    }
    default:
      // Tag 18 and unknown tags carry nothing and change nothing.
      return;
  }
  if (partialAllowed || Good(stream)) value = result;
}
