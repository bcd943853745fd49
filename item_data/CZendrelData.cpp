#include "CZendrelData.h"

#include "IPMStream.h"
#include "IZendrelUtilities.h"
#include "InterfacePtr.h"
#include "KeyValuePair.h"
#include "PMString.h"
#include "UtilsBoss.h"
#include "ZendrelHelper.h"
#include "ZendrelScriptDataStream.h"

// Constructed when the plug-in's library is loaded and destroyed when it is
// unloaded; every absent key of every record reads as this one value.
const ScriptData CZendrelData::fEmptyScriptData;

CZendrelData::CZendrelData(IPMUnknown* boss) : CPMUnknown<IZendrelData>(boss) {}

CZendrelData::~CZendrelData() = default;

int32 CZendrelData::FindKey(const WideString& key) const { return FindLocationInSorted(fDataStore, key); }

void CZendrelData::PutRecord(const WideString& key, const ScriptData& value) {
  InsertKeyValueInSorted(fDataStore, KeyValuePair<WideString, ScriptData>(key, value));
}

const ScriptData& CZendrelData::GetDataStoreRecord(const WideString& key) const {
  const int32 index = FindKey(key);
  return index < 0 ? fEmptyScriptData : fDataStore[index].Value();
}

bool16 CZendrelData::StoresEqual(const DataStore& a, const DataStore& b) {
  if (a.size() != b.size()) return kFalse;
  for (int32 i = 0; i < a.size(); ++i) {
    if (a[i].Key() != b[i].Key() || a[i].Value() != b[i].Value()) return kFalse;
  }
  return kTrue;
}

// The answer is cached only once a value was found: while the key is absent
// every call searches again, which is cheap, and the first store change that
// adds the key is seen without any reset.
bool16 CZendrelData::GetGroupedEvents() {
  if (fGroupedEventsCache >= 0) return fGroupedEventsCache != 0 ? kTrue : kFalse;
  const int32 index = FindKey(WideString(kGroupEventsKey));
  if (index < 0) {
    fGroupedEventsCache = 0;
    return kFalse;
  }
  bool16 grouped = kFalse;
  if (fDataStore[index].Value().GetBoolean(grouped) != kSuccess) {
    fGroupedEventsCache = 0;
    return kFalse;
  }
  fGroupedEventsCache = grouped != 0 ? 1 : 0;
  return grouped != 0 ? kTrue : kFalse;
}

// ---------------------------------------------------------------------------
// Record stream
//
// Layout by version v (all integers in the stream's byte order):
//   int16 v, int16 display error dialogs, int16 use debugger,
//   event filter (plain string below 7, enciphered from 7),
//   script text (plain below 4, enciphered from 4),
//   v = 1: int32 n and n plain subject tags, and nothing more;
//   otherwise the subject tag expression (plain below 7, enciphered from 7),
//   v = 3 or 4: one tagged value, the data-store record under the empty key,
//     and nothing more;
//   v >= 5: int32 n and n (plain key, tagged value) data-store records,
//   v >= 6: the component ID (always enciphered),
//   v >= 8: the context-menu description as a tagged value.
// The layout is chosen by these thresholds only, so a version below 1 reads
// and writes as 2 and one above 8 as 8. Tagged values carry v too: it decides
// whether their strings are enciphered.

namespace {

bool StreamGood(IPMStream* stream) { return stream->GetStreamState() == IPMStream::kStreamStateGood; }

// One string in the plain (host string) or enciphered form. Answers whether
// the stream is still good, i.e. whether `text` was read whole.
bool ReadString(IPMStream* stream, const IZendrelUtilities* utils, bool plain, WideString& text) {
  if (plain) {
    PMString s;
    s.ReadWrite(stream);
    text = WideString(s);
  } else {
    utils->ReadWriteEncryptedString(stream, text);
  }
  return StreamGood(stream);
}

void WriteString(IPMStream* stream, const IZendrelUtilities* utils, bool plain, const WideString& text) {
  if (plain) {
    PMString s = ZendrelHelper::WideToPMString(text);
    s.ReadWrite(stream);
  } else {
    WideString copy = text;
    utils->ReadWriteEncryptedString(stream, copy);
  }
}

}  // namespace

void CZendrelData::ReadWriteStream(IPMStream* stream, int16 forceCurrentVersion, int16 compressScript,
                                   int16 keepDataStore) {
  if (!stream) return;
  // The utilities object holds the cipher; a host without it cannot read or
  // write the enciphered fields, so nothing is transferred (a reader still
  // resets the record).
  InterfacePtr<IZendrelUtilities> utils(UtilsBoss::QueryUtils<IZendrelUtilities>());
  if (stream->IsReading())
    ReadRecord(stream, utils.get(), keepDataStore);
  else if (utils)
    WriteRecord(stream, utils.get(), forceCurrentVersion, compressScript);
}

// Every field is read into a local first and assigned only when the stream
// is still good after it, so a field the stream ends inside keeps the
// default set at the start.
void CZendrelData::ReadRecord(IPMStream* stream, const IZendrelUtilities* utils, int16 keepDataStore) {
  fRecordFormatVersion = kCurrentRecordFormatVersion;
  fComponentID.clear();
  fEventFilter.clear();
  fJavaScript.clear();
  fSubjectScriptTagExpression.clear();
  fStoredScriptText.clear();
  fDisplayErrorDialogs = 0;
  fUseDebugger = 0;
  fScriptChanged = 0;
  fContextMenu = ScriptData();
  fGroupedEventsCache = kGroupedEventsUnknown;
  if (!keepDataStore) fDataStore.clear();
  if (!utils || !StreamGood(stream)) return;

  int16 version = 0;
  stream->XferInt16(version);
  if (!StreamGood(stream)) return;
  fRecordFormatVersion = version;
  int16 flag = 0;
  stream->XferInt16(flag);
  if (!StreamGood(stream)) return;
  fDisplayErrorDialogs = flag;
  flag = 0;
  stream->XferInt16(flag);
  if (!StreamGood(stream)) return;
  fUseDebugger = flag;

  WideString text;
  if (!ReadString(stream, utils, version < 7, text)) return;
  fEventFilter = text;
  if (!ReadString(stream, utils, version < 4, text)) return;
  // The stored text is kept exactly as read, so that an unchanged record is
  // written back byte for byte; the script that runs has its control
  // characters cleaned.
  fStoredScriptText = text;
  fJavaScript = text;
  utils->CleanUpControlChars(fJavaScript);
  fScriptChanged = 0;

  if (version == 1) {
    int32 count = 0;
    stream->XferInt32(count);
    if (!StreamGood(stream)) return;
    // The count is not trusted: nothing is reserved from it, a negative one
    // reads nothing, and the loop ends with the stream, keeping the tags
    // read whole.
    K2Vector<WideString> tags;
    for (int32 i = 0; i < count; ++i) {
      PMString tag;
      tag.ReadWrite(stream);
      if (!StreamGood(stream)) break;
      tags.push_back(WideString(tag));
    }
    utils->ListToDelimitedList(tags, fSubjectScriptTagExpression);
    return;
  }

  if (!ReadString(stream, utils, version < 7, text)) return;
  fSubjectScriptTagExpression = text;

  if (version == 3 || version == 4) {
    ScriptData value;
    ZendrelScriptDataStream::ReadWrite(this, stream, value, version);
    if (StreamGood(stream) && !keepDataStore) PutRecord(WideString(), value);
    return;
  }

  if (version >= 5) {
    int32 count = 0;
    stream->XferInt32(count);
    if (!StreamGood(stream)) return;
    for (int32 i = 0; i < count; ++i) {
      PMString key;
      key.ReadWrite(stream);
      if (!StreamGood(stream)) return;
      ScriptData value;
      ZendrelScriptDataStream::ReadWrite(this, stream, value, version);
      if (!StreamGood(stream)) return;
      // Stores are written in key order, so this appends; a damaged stream
      // out of order or with a repeated key still gives an ordered store
      // with unique keys (the later record wins), which lookups rely on.
      if (!keepDataStore) PutRecord(WideString(key), value);
    }
  }

  if (version >= 6) {
    if (!ReadString(stream, utils, false, text)) return;
    fComponentID = text;
  }

  if (version >= 8) {
    ScriptData menu;
    ZendrelScriptDataStream::ReadWrite(this, stream, menu, version);
    if (StreamGood(stream)) fContextMenu = menu;
  }
}

void CZendrelData::WriteRecord(IPMStream* stream, const IZendrelUtilities* utils, int16 forceCurrentVersion,
                               int16 compressScript) {
  int16 version = forceCurrentVersion ? kCurrentRecordFormatVersion : fRecordFormatVersion;
  int16 display = fDisplayErrorDialogs;
  int16 debugger = fUseDebugger;
  stream->XferInt16(version);
  stream->XferInt16(display);
  stream->XferInt16(debugger);
  WriteString(stream, utils, version < 7, fEventFilter);

  // A script set since the last transfer replaces the stored text; the
  // record itself never holds the compressed form.
  if (fScriptChanged) fStoredScriptText = fJavaScript;
  WriteString(stream, utils, version < 4,
              compressScript ? utils->CompressJavaScript(fStoredScriptText) : fStoredScriptText);
  fScriptChanged = 0;

  if (version == 1) {
    K2Vector<WideString> tags;
    utils->DelimitedListToList(fSubjectScriptTagExpression, tags);
    int32 count = tags.size();
    stream->XferInt32(count);
    for (const WideString& tag : tags) WriteString(stream, utils, true, tag);
    return;
  }

  WriteString(stream, utils, version < 7, fSubjectScriptTagExpression);

  if (version == 3 || version == 4) {
    // The absent key writes the static empty value, tag 0.
    ScriptData value = GetDataStoreRecord(WideString());
    ZendrelScriptDataStream::ReadWrite(this, stream, value, version);
    return;
  }

  if (version >= 5) {
    int32 count = fDataStore.size();
    stream->XferInt32(count);
    for (const auto& record : fDataStore) {
      WriteString(stream, utils, true, record.Key());
      ScriptData value = record.Value();
      ZendrelScriptDataStream::ReadWrite(this, stream, value, version);
    }
  }

  if (version >= 6) WriteString(stream, utils, false, fComponentID);

  if (version >= 8) {
    ScriptData menu = fContextMenu;
    ZendrelScriptDataStream::ReadWrite(this, stream, menu, version);
  }
}
