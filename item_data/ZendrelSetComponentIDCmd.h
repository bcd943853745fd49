// ZendrelSetComponentIDCmd: sets the component ID of the listed items' script
// records to the command's. Undo puts each item's own ID back.
#pragma once

#include "IZendrelData.h"
#include "ZendrelID.h"
#include "ZendrelItemDataCmd.h"

class ZENDREL_LOCAL ZendrelSetComponentIDCmd
    : public ZendrelItemDataCmd<ZendrelSetComponentIDCmd, IZendrelData, WideString> {
 public:
  explicit ZendrelSetComponentIDCmd(IPMUnknown* boss);
  ~ZendrelSetComponentIDCmd() override;

 private:
  using Base = ZendrelItemDataCmd<ZendrelSetComponentIDCmd, IZendrelData, WideString>;
  friend Base;

  static constexpr const char* kUndoNameKey = kZendrelSetComponentIDCmdStringKey;
  static WideString KeepValue(const IZendrelData& item) { return item.GetComponentID(); }
  static void RestoreValue(IZendrelData& item, const WideString& old) { item.SetComponentID(old); }

  // Applies the command's value to every listed item that carries the
  // interface; run by Do and Redo.
  void SetZendrelComponentID();
  static constexpr void (ZendrelSetComponentIDCmd::*kApply)() = &ZendrelSetComponentIDCmd::SetZendrelComponentID;
};
