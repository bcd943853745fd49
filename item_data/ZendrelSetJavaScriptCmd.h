// ZendrelSetJavaScriptCmd: sets the JavaScript of the listed items' script records to the command's
// text, cleaned for each item: the document's typographic quotes become
// straight double quotes, line ends CR, tabs spaces, other control characters
// are dropped. Undo puts each item's previous text back byte for byte.
#pragma once

#include "IZendrelData.h"
#include "ZendrelID.h"
#include "ZendrelItemDataCmd.h"

class ZENDREL_LOCAL ZendrelSetJavaScriptCmd
    : public ZendrelItemDataCmd<ZendrelSetJavaScriptCmd, IZendrelData, WideString> {
 public:
  explicit ZendrelSetJavaScriptCmd(IPMUnknown* boss);
  ~ZendrelSetJavaScriptCmd() override;

 private:
  using Base = ZendrelItemDataCmd<ZendrelSetJavaScriptCmd, IZendrelData, WideString>;
  friend Base;

  static constexpr const char* kUndoNameKey = kZendrelSetJavaScriptCmdStringKey;
  static WideString KeepValue(const IZendrelData& item) { return item.GetJavaScript(); }
  static void RestoreValue(IZendrelData& item, const WideString& old) { item.SetJavaScript(old); }
  // The clean-up needs the items' document: without a database or a
  // document there is nothing to clean against, and Do fails.
  bool16 CanApply() const;

  // Applies the command's value to every listed item that carries the
  // interface; run by Do and Redo.
  void SetZendrelJavaScript();
  static constexpr void (ZendrelSetJavaScriptCmd::*kApply)() = &ZendrelSetJavaScriptCmd::SetZendrelJavaScript;
};
