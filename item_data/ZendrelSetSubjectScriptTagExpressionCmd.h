// ZendrelSetSubjectScriptTagExpressionCmd: sets the subject script tag expression of the
// listed items' script records to the command's, unchanged. Undo puts each
// item's own expression back.
#pragma once

#include "IZendrelData.h"
#include "ZendrelID.h"
#include "ZendrelItemDataCmd.h"

class ZENDREL_LOCAL ZendrelSetSubjectScriptTagExpressionCmd
    : public ZendrelItemDataCmd<ZendrelSetSubjectScriptTagExpressionCmd, IZendrelData, WideString> {
 public:
  explicit ZendrelSetSubjectScriptTagExpressionCmd(IPMUnknown* boss);
  ~ZendrelSetSubjectScriptTagExpressionCmd() override;

 private:
  using Base = ZendrelItemDataCmd<ZendrelSetSubjectScriptTagExpressionCmd, IZendrelData, WideString>;
  friend Base;

  static constexpr const char* kUndoNameKey = kZendrelSetSubjectScriptTagExpressionCmdStringKey;
  static WideString KeepValue(const IZendrelData& item) { return item.GetSubjectScriptTagExpression(); }
  static void RestoreValue(IZendrelData& item, const WideString& old) { item.SetSubjectScriptTagExpression(old); }

  // Applies the command's value to every listed item that carries the
  // interface; run by Do and Redo.
  void SetZendrelSubjectScriptTagExpression();
  static constexpr void (ZendrelSetSubjectScriptTagExpressionCmd::*kApply)() =
      &ZendrelSetSubjectScriptTagExpressionCmd::SetZendrelSubjectScriptTagExpression;
};
