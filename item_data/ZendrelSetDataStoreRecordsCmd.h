// ZendrelSetDataStoreRecordsCmd: merges the records of the command's data store into
// the data store of each listed item's script record, in store order: a key
// the item has gets the new value, a new key is inserted in key order, the
// item's other records stay. Undo puts each item's whole previous store back.
#pragma once

#include "IZendrelData.h"
#include "ZendrelID.h"
#include "ZendrelItemDataCmd.h"

class ZENDREL_LOCAL ZendrelSetDataStoreRecordsCmd
    : public ZendrelItemDataCmd<ZendrelSetDataStoreRecordsCmd, IZendrelData, DataStore> {
 public:
  explicit ZendrelSetDataStoreRecordsCmd(IPMUnknown* boss);
  ~ZendrelSetDataStoreRecordsCmd() override;

 private:
  using Base = ZendrelItemDataCmd<ZendrelSetDataStoreRecordsCmd, IZendrelData, DataStore>;
  friend Base;

  static constexpr const char* kUndoNameKey = kZendrelSetDataStoreRecordsCmdStringKey;
  static DataStore KeepValue(const IZendrelData& item) { return item.GetDataStore(); }
  static void RestoreValue(IZendrelData& item, const DataStore& old) { item.SetDataStore(old); }

  // Applies the command's value to every listed item that carries the
  // interface; run by Do and Redo.
  void SetZendrelDataStoreRecords();
  static constexpr void (ZendrelSetDataStoreRecordsCmd::*kApply)() =
      &ZendrelSetDataStoreRecordsCmd::SetZendrelDataStoreRecords;
};
