// ZendrelTempData: the plain temporary data store, the value carrier of the
// two temporary-store commands (the issuer puts the new store or the records
// to merge here). Its setters only assign: nothing is marked for the host,
// nothing is streamed, nothing takes part in undo. Keys stay in ascending
// order and unique, so lookups are binary searches. Absent keys read as the
// store's own empty value, which lives as long as the store.
#pragma once

#include "CPMUnknown.h"
#include "IZendrelTempData.h"
#include "ZendrelLinkage.h"

class ZENDREL_LOCAL ZendrelTempData : public CPMUnknown<IZendrelTempData> {
 public:
  explicit ZendrelTempData(IPMUnknown* boss);
  ~ZendrelTempData() override;

  const TempDataStore& GetTempDataStore() const override { return fTempDataStore; }
  const ScriptData& GetTempDataStoreRecord(const WideString& key) const override;
  // Taken as it is: callers pass stores taken from other stores, in order.
  void SetTempDataStore(const TempDataStore& store) override { fTempDataStore = store; }
  // Inserts at the key's place or replaces the value under the key.
  void SetTempDataStoreRecord(const ScriptData& value, const WideString& key) override;

 private:
  const ScriptData fEmptyScriptData;
  TempDataStore fTempDataStore;
};
