// ZendrelSetDataStoreCmd: replaces the whole data store of the listed items'
// script records with the command's. Undo puts each item's whole store back.
#pragma once

#include "IZendrelData.h"
#include "ZendrelID.h"
#include "ZendrelItemDataCmd.h"

class ZENDREL_LOCAL ZendrelSetDataStoreCmd
    : public ZendrelItemDataCmd<ZendrelSetDataStoreCmd, IZendrelData, DataStore> {
 public:
  explicit ZendrelSetDataStoreCmd(IPMUnknown* boss);
  ~ZendrelSetDataStoreCmd() override;

 private:
  using Base = ZendrelItemDataCmd<ZendrelSetDataStoreCmd, IZendrelData, DataStore>;
  friend Base;

  static constexpr const char* kUndoNameKey = kZendrelSetDataStoreCmdStringKey;
  static DataStore KeepValue(const IZendrelData& item) { return item.GetDataStore(); }
  static void RestoreValue(IZendrelData& item, const DataStore& old) { item.SetDataStore(old); }

  // Applies the command's value to every listed item that carries the
  // interface; run by Do and Redo.
  void SetZendrelDataStore();
  static constexpr void (ZendrelSetDataStoreCmd::*kApply)() = &ZendrelSetDataStoreCmd::SetZendrelDataStore;
};
