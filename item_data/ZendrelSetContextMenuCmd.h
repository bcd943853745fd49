// ZendrelSetContextMenuCmd: sets the context-menu description of the listed
// items' script records to the command's. Undo puts each item's own
// description back.
#pragma once

#include "IZendrelData.h"
#include "ZendrelID.h"
#include "ZendrelItemDataCmd.h"

class ZENDREL_LOCAL ZendrelSetContextMenuCmd
    : public ZendrelItemDataCmd<ZendrelSetContextMenuCmd, IZendrelData, ScriptData> {
 public:
  explicit ZendrelSetContextMenuCmd(IPMUnknown* boss);
  ~ZendrelSetContextMenuCmd() override;

 private:
  using Base = ZendrelItemDataCmd<ZendrelSetContextMenuCmd, IZendrelData, ScriptData>;
  friend Base;

  static constexpr const char* kUndoNameKey = kZendrelSetContextMenuCmdStringKey;
  static ScriptData KeepValue(const IZendrelData& item) { return item.GetContextMenu(); }
  static void RestoreValue(IZendrelData& item, const ScriptData& old) { item.SetContextMenu(old); }

  // Applies the command's value to every listed item that carries the
  // interface; run by Do and Redo.
  void SetZendrelContextMenu();
  static constexpr void (ZendrelSetContextMenuCmd::*kApply)() = &ZendrelSetContextMenuCmd::SetZendrelContextMenu;
};
