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

void ZendrelData::ReadWriteStream(IPMStream* /*stream*/, int16 /*forceCurrentVersion*/, int16 /*compressScript*/,
                                  int16 /*keepDataStore*/) {
  // The record's stream form comes with the record stream; until then the
  // plain record transfers nothing and leaves the stream as it was.
}
