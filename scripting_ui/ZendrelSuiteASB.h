// ZendrelSuiteASB: the selection suite (IZendrelSuite) on the host's
// abstract selection. It holds nothing: every call goes to the concrete
// suites of the selection through the host's suite templates (Apply calls in
// one command sequence, stopping at the first error; the Can and HaveDynamic
// tests true when one suite says so; the rest on every suite).
#pragma once

#include "CPMUnknown.h"
#include "IZendrelSuite.h"
#include "ZendrelLinkage.h"

class ZENDREL_LOCAL ZendrelSuiteASB : public CPMUnknown<IZendrelSuite> {
 public:
  explicit ZendrelSuiteASB(IPMUnknown* boss) : CPMUnknown<IZendrelSuite>(boss) {}

  ErrorCode ApplyZendrelDisplayErrorDialogs(int16 display) override;
  ErrorCode ApplyZendrelEventFilter(const WideString& eventFilter) override;
  ErrorCode ApplyZendrelJavaScript(const WideString& javaScript) override;
  ErrorCode ApplyZendrelScriptTag(const WideString& scriptTag) override;
  ErrorCode ApplyZendrelSubjectScriptTagExpression(const WideString& expression) override;
  ErrorCode ApplyZendrelUseDebugger(int16 useDebugger) override;
  bool16 CanApplyZendrelDisplayErrorDialogs() override;
  bool16 CanApplyZendrelEventFilter() override;
  bool16 CanApplyZendrelJavaScript() override;
  bool16 CanApplyZendrelScriptTag() override;
  bool16 CanApplyZendrelSubjectScriptTagExpression() override;
  bool16 CanApplyZendrelUseDebugger() override;
  bool16 CanGetZendrelDisplayErrorDialogs() override;
  bool16 CanGetZendrelEventFilter() override;
  bool16 CanGetZendrelJavaScript() override;
  bool16 CanGetZendrelScriptTag() override;
  bool16 CanGetZendrelSubjectScriptTagExpression() override;
  bool16 CanGetZendrelUseDebugger() override;
  bool16 CanRunZendrelJavaScript(int16 skipAccess) override;
  bool16 CanRunObserverZendrelJavaScript() override;
  void GetZendrelDisplayErrorDialogs(int16& display) override;
  void GetZendrelEventFilter(WideString& eventFilter) override;
  void GetZendrelJavaScript(WideString& javaScript) override;
  void GetZendrelScriptTag(WideString& scriptTag) override;
  void GetZendrelSubjectScriptTagExpression(WideString& expression) override;
  void GetZendrelUseDebugger(int16& useDebugger) override;
  void GetContextMenuItems(K2Vector<WideString>& labels, K2Vector<WideString>& eventCodes) override;
  bool16 HaveDynamicMenu(const ActionID& actionID) override;
  bool16 HaveDynamicObserverMenu(const ActionID& actionID) override;
  void RunZendrelJavaScript(const WideString& eventCode, int16 skipAccess) override;
  void RunObserverZendrelJavaScript(const WideString& eventCode) override;
  ~ZendrelSuiteASB() override;
};
