/*
 * Registers the plain script record and gives it its two data-store setters, which drop the cached
 * grouped-events answer before they assign the new data.
 */
#include "ZendrelData.h"

#include "ZendrelFactoryList.h"
#include "ZendrelID.h"

ZENDREL_REGISTER_FACTORY(ZendrelData, kZendrelDataImpl, kPlain);

ZendrelData::ZendrelData(IPMUnknown* boss) : CZendrelData(boss) {}

ZendrelData::~ZendrelData() = default;

void ZendrelData::SetDataStore(const DataStore& store) {
  RegisterDataStoreChange();
  fDataStore = store;
}

void ZendrelData::SetDataStoreRecord(const ScriptData& value, const WideString& key) {
  RegisterDataStoreChange();
  PutRecord(key, value);
}
