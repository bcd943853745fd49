// ZendrelSetUseDebuggerCmd: sets the use-debugger flag of the listed items' script
// records to the command's. Undo puts each item's own flag back.
#pragma once

#include "IZendrelData.h"
#include "ZendrelID.h"
#include "ZendrelItemDataCmd.h"

class ZENDREL_LOCAL ZendrelSetUseDebuggerCmd
    : public ZendrelItemDataCmd<ZendrelSetUseDebuggerCmd, IZendrelData, int16> {
 public:
  explicit ZendrelSetUseDebuggerCmd(IPMUnknown* boss);
  ~ZendrelSetUseDebuggerCmd() override;

 private:
  using Base = ZendrelItemDataCmd<ZendrelSetUseDebuggerCmd, IZendrelData, int16>;
  friend Base;

  static constexpr const char* kUndoNameKey = kZendrelSetUseDebuggerCmdStringKey;
  static int16 KeepValue(const IZendrelData& item) { return item.GetUseDebugger(); }
  static void RestoreValue(IZendrelData& item, const int16& old) { item.SetUseDebugger(old); }

  // Applies the command's value to every listed item that carries the
  // interface; run by Do and Redo.
  void SetZendrelUseDebugger();
  static constexpr void (ZendrelSetUseDebuggerCmd::*kApply)() = &ZendrelSetUseDebuggerCmd::SetZendrelUseDebugger;
};
