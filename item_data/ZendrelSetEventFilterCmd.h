// ZendrelSetEventFilterCmd: sets the event filter of the listed items' script
// records to the command's, unchanged. Undo puts each item's own filter back.
#pragma once

#include "IZendrelData.h"
#include "ZendrelID.h"
#include "ZendrelItemDataCmd.h"

class ZENDREL_LOCAL ZendrelSetEventFilterCmd
    : public ZendrelItemDataCmd<ZendrelSetEventFilterCmd, IZendrelData, WideString> {
 public:
  explicit ZendrelSetEventFilterCmd(IPMUnknown* boss);
  ~ZendrelSetEventFilterCmd() override;

 private:
  using Base = ZendrelItemDataCmd<ZendrelSetEventFilterCmd, IZendrelData, WideString>;
  friend Base;

  static constexpr const char* kUndoNameKey = kZendrelSetEventFilterCmdStringKey;
  static WideString KeepValue(const IZendrelData& item) { return item.GetEventFilter(); }
  static void RestoreValue(IZendrelData& item, const WideString& old) { item.SetEventFilter(old); }

  // Applies the command's value to every listed item that carries the
  // interface; run by Do and Redo.
  void SetZendrelEventFilter();
  static constexpr void (ZendrelSetEventFilterCmd::*kApply)() = &ZendrelSetEventFilterCmd::SetZendrelEventFilter;
};
