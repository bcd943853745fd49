/*
 * Registers the plain temporary store and implements its keyed access through the shared
 * sorted-vector helpers.
 */
#include "ZendrelTempData.h"

#include "KeyValuePair.h"
#include "ZendrelFactoryList.h"
#include "ZendrelID.h"

ZENDREL_REGISTER_FACTORY(ZendrelTempData, kZendrelTempDataImpl, kPlain);

ZendrelTempData::ZendrelTempData(IPMUnknown* boss) : CPMUnknown<IZendrelTempData>(boss) {}

ZendrelTempData::~ZendrelTempData() = default;

// A negative index means the key is absent. A found value is returned by reference into the store,
// so a later set can invalidate it.
const ScriptData& ZendrelTempData::GetTempDataStoreRecord(const WideString& key) const {
  const int32 index = FindLocationInSorted(fTempDataStore, key);
  return index < 0 ? fEmptyScriptData : fTempDataStore[index].Value();
}

void ZendrelTempData::SetTempDataStoreRecord(const ScriptData& value, const WideString& key) {
  InsertKeyValueInSorted(fTempDataStore, KeyValuePair<WideString, ScriptData>(key, value));
}
