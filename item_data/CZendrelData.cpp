#include "CZendrelData.h"

#include "KeyValuePair.h"

// Constructed when the plug-in's library is loaded and destroyed when it is
// unloaded; every absent key of every record reads as this one value.
const ScriptData CZendrelData::fEmptyScriptData;

CZendrelData::CZendrelData(IPMUnknown* boss) : CPMUnknown<IZendrelData>(boss) {}

CZendrelData::~CZendrelData() = default;

bool16 CZendrelData::IsExternalKey(const WideString& key) {
  static const WideString prefix(kExternalKeyPrefix);
  if (key.Length() < prefix.Length()) return kFalse;
  return key.Substring(0, prefix.Length()) == prefix ? kTrue : kFalse;
}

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
  if (index < 0) return kFalse;
  bool16 grouped = kFalse;
  if (fDataStore[index].Value().GetBoolean(grouped) != kSuccess) {
    fGroupedEventsCache = 0;
    return kFalse;
  }
  fGroupedEventsCache = grouped != 0 ? 1 : 0;
  return grouped != 0 ? kTrue : kFalse;
}
