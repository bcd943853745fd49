// ZendrelSetTempDataStoreCmd: replaces the whole temporary data store of the listed
// items with the command's. Undo puts each item's whole store back.
//
// Its work never forms an undo step of its own: it joins the newest step of
// the items' database (the temporary store is session data, so a change of it
// alone gives the user nothing to undo), and is undone and redone with it.
#pragma once

#include "IZendrelTempData.h"
#include "ZendrelID.h"
#include "ZendrelItemDataCmd.h"

class ZENDREL_LOCAL ZendrelSetTempDataStoreCmd
    : public ZendrelItemDataCmd<ZendrelSetTempDataStoreCmd, IZendrelTempData, TempDataStore> {
 public:
  explicit ZendrelSetTempDataStoreCmd(IPMUnknown* boss);
  ~ZendrelSetTempDataStoreCmd() override;

 private:
  using Base = ZendrelItemDataCmd<ZendrelSetTempDataStoreCmd, IZendrelTempData, TempDataStore>;
  friend Base;

  static constexpr const char* kUndoNameKey = kZendrelSetTempDataStoreCmdStringKey;
  static TempDataStore KeepValue(const IZendrelTempData& item) { return item.GetTempDataStore(); }
  static void RestoreValue(IZendrelTempData& item, const TempDataStore& old) { item.SetTempDataStore(old); }

  // Applies the command's value to every listed item that carries the
  // interface; run by Do and Redo.
  void SetZendrelTempDataStore();
  static constexpr void (ZendrelSetTempDataStoreCmd::*kApply)() = &ZendrelSetTempDataStoreCmd::SetZendrelTempDataStore;
};
