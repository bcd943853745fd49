// ZendrelSetDisplayErrorDialogsCmd: sets the display-error-dialogs flag of the listed
// items' script records to the command's. Undo puts each item's own flag
// back.
#pragma once

#include "IZendrelData.h"
#include "ZendrelID.h"
#include "ZendrelItemDataCmd.h"

class ZENDREL_LOCAL ZendrelSetDisplayErrorDialogsCmd
    : public ZendrelItemDataCmd<ZendrelSetDisplayErrorDialogsCmd, IZendrelData, int16> {
 public:
  explicit ZendrelSetDisplayErrorDialogsCmd(IPMUnknown* boss);
  ~ZendrelSetDisplayErrorDialogsCmd() override;

 private:
  using Base = ZendrelItemDataCmd<ZendrelSetDisplayErrorDialogsCmd, IZendrelData, int16>;
  friend Base;

  static constexpr const char* kUndoNameKey = kZendrelSetDisplayErrorDialogsCmdStringKey;
  static int16 KeepValue(const IZendrelData& item) { return item.GetDisplayErrorDialogs(); }
  static void RestoreValue(IZendrelData& item, const int16& old) { item.SetDisplayErrorDialogs(old); }

  // Applies the command's value to every listed item that carries the
  // interface; run by Do and Redo.
  void SetZendrelDisplayErrorDialogs();
  static constexpr void (ZendrelSetDisplayErrorDialogsCmd::*kApply)() =
      &ZendrelSetDisplayErrorDialogsCmd::SetZendrelDisplayErrorDialogs;
};
