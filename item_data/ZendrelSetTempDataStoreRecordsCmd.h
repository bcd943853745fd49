// ZendrelSetTempDataStoreRecordsCmd: merges the records of the command's temporary
// store into the temporary store of each listed item, in store order: a key
// the item has gets the new value, a new key is inserted in key order, the
// item's other records stay. Undo puts each item's whole previous store back.
//
// Its work never forms an undo step of its own: it joins the newest step of
// the items' database (the temporary store is session data, so a change of it
// alone gives the user nothing to undo), and is undone and redone with it.
#pragma once

#include "IZendrelTempData.h"
#include "ZendrelID.h"
#include "ZendrelItemDataCmd.h"

class ZENDREL_LOCAL ZendrelSetTempDataStoreRecordsCmd
    : public ZendrelItemDataCmd<ZendrelSetTempDataStoreRecordsCmd, IZendrelTempData, TempDataStore> {
 public:
  explicit ZendrelSetTempDataStoreRecordsCmd(IPMUnknown* boss);
  ~ZendrelSetTempDataStoreRecordsCmd() override;

 private:
  using Base = ZendrelItemDataCmd<ZendrelSetTempDataStoreRecordsCmd, IZendrelTempData, TempDataStore>;
  friend Base;

  static constexpr const char* kUndoNameKey = kZendrelSetTempDataStoreRecordsCmdStringKey;
  static TempDataStore KeepValue(const IZendrelTempData& item) { return item.GetTempDataStore(); }
  static void RestoreValue(IZendrelTempData& item, const TempDataStore& old) { item.SetTempDataStore(old); }

  // Applies the command's value to every listed item that carries the
  // interface; run by Do and Redo.
  void SetZendrelTempDataStoreRecords();
  static constexpr void (ZendrelSetTempDataStoreRecordsCmd::*kApply)() =
      &ZendrelSetTempDataStoreRecordsCmd::SetZendrelTempDataStoreRecords;
};
