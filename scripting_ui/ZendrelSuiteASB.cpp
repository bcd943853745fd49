#include "ZendrelSuiteASB.h"

#include <functional>

#include "SelectionSuites.h"
#include "ZendrelFactoryList.h"
#include "ZendrelID.h"

ZENDREL_REGISTER_FACTORY(ZendrelSuiteASB, kZendrelSuiteASBImpl, kPlain);

namespace {

using std::placeholders::_1;
using Suite = IZendrelSuite;

constexpr PMIID kSuiteIID = IID_IZENDRELSUITE;

}  // namespace

ZendrelSuiteASB::~ZendrelSuiteASB() = default;

#define ZZ_APPLY(call) SelectionSuites::ApplyInSequence<Suite>(this, kSuiteIID, std::function<ErrorCode(Suite*)>(call))
#define ZZ_ANY(call) SelectionSuites::AnyTrue<Suite>(this, kSuiteIID, std::function<bool16(Suite*)>(call))
#define ZZ_EACH(call) SelectionSuites::CallEach<Suite>(this, kSuiteIID, std::function<void(Suite*)>(call))

ErrorCode ZendrelSuiteASB::ApplyZendrelDisplayErrorDialogs(int16 display) {
  return ZZ_APPLY(std::bind(&Suite::ApplyZendrelDisplayErrorDialogs, _1, display));
}
ErrorCode ZendrelSuiteASB::ApplyZendrelEventFilter(const WideString& eventFilter) {
  return ZZ_APPLY(std::bind(&Suite::ApplyZendrelEventFilter, _1, std::cref(eventFilter)));
}
ErrorCode ZendrelSuiteASB::ApplyZendrelJavaScript(const WideString& javaScript) {
  return ZZ_APPLY(std::bind(&Suite::ApplyZendrelJavaScript, _1, std::cref(javaScript)));
}
ErrorCode ZendrelSuiteASB::ApplyZendrelScriptTag(const WideString& scriptTag) {
  return ZZ_APPLY(std::bind(&Suite::ApplyZendrelScriptTag, _1, std::cref(scriptTag)));
}
ErrorCode ZendrelSuiteASB::ApplyZendrelSubjectScriptTagExpression(const WideString& expression) {
  return ZZ_APPLY(std::bind(&Suite::ApplyZendrelSubjectScriptTagExpression, _1, std::cref(expression)));
}
ErrorCode ZendrelSuiteASB::ApplyZendrelUseDebugger(int16 useDebugger) {
  return ZZ_APPLY(std::bind(&Suite::ApplyZendrelUseDebugger, _1, useDebugger));
}

bool16 ZendrelSuiteASB::CanApplyZendrelDisplayErrorDialogs() {
  return ZZ_ANY(std::bind(&Suite::CanApplyZendrelDisplayErrorDialogs, _1));
}
bool16 ZendrelSuiteASB::CanApplyZendrelEventFilter() {
  return ZZ_ANY(std::bind(&Suite::CanApplyZendrelEventFilter, _1));
}
bool16 ZendrelSuiteASB::CanApplyZendrelJavaScript() { return ZZ_ANY(std::bind(&Suite::CanApplyZendrelJavaScript, _1)); }
bool16 ZendrelSuiteASB::CanApplyZendrelScriptTag() { return ZZ_ANY(std::bind(&Suite::CanApplyZendrelScriptTag, _1)); }
bool16 ZendrelSuiteASB::CanApplyZendrelSubjectScriptTagExpression() {
  return ZZ_ANY(std::bind(&Suite::CanApplyZendrelSubjectScriptTagExpression, _1));
}
bool16 ZendrelSuiteASB::CanApplyZendrelUseDebugger() {
  return ZZ_ANY(std::bind(&Suite::CanApplyZendrelUseDebugger, _1));
}
bool16 ZendrelSuiteASB::CanGetZendrelDisplayErrorDialogs() {
  return ZZ_ANY(std::bind(&Suite::CanGetZendrelDisplayErrorDialogs, _1));
}
bool16 ZendrelSuiteASB::CanGetZendrelEventFilter() { return ZZ_ANY(std::bind(&Suite::CanGetZendrelEventFilter, _1)); }
bool16 ZendrelSuiteASB::CanGetZendrelJavaScript() { return ZZ_ANY(std::bind(&Suite::CanGetZendrelJavaScript, _1)); }
bool16 ZendrelSuiteASB::CanGetZendrelScriptTag() { return ZZ_ANY(std::bind(&Suite::CanGetZendrelScriptTag, _1)); }
bool16 ZendrelSuiteASB::CanGetZendrelSubjectScriptTagExpression() {
  return ZZ_ANY(std::bind(&Suite::CanGetZendrelSubjectScriptTagExpression, _1));
}
bool16 ZendrelSuiteASB::CanGetZendrelUseDebugger() { return ZZ_ANY(std::bind(&Suite::CanGetZendrelUseDebugger, _1)); }
bool16 ZendrelSuiteASB::CanRunZendrelJavaScript(int16 skipAccess) {
  return ZZ_ANY(std::bind(&Suite::CanRunZendrelJavaScript, _1, skipAccess));
}
bool16 ZendrelSuiteASB::CanRunObserverZendrelJavaScript() {
  return ZZ_ANY(std::bind(&Suite::CanRunObserverZendrelJavaScript, _1));
}
bool16 ZendrelSuiteASB::HaveDynamicMenu(const ActionID& actionID) {
  return ZZ_ANY(std::bind(&Suite::HaveDynamicMenu, _1, std::cref(actionID)));
}
bool16 ZendrelSuiteASB::HaveDynamicObserverMenu(const ActionID& actionID) {
  return ZZ_ANY(std::bind(&Suite::HaveDynamicObserverMenu, _1, std::cref(actionID)));
}

void ZendrelSuiteASB::GetZendrelDisplayErrorDialogs(int16& display) {
  ZZ_EACH(std::bind(&Suite::GetZendrelDisplayErrorDialogs, _1, std::ref(display)));
}
void ZendrelSuiteASB::GetZendrelEventFilter(WideString& eventFilter) {
  ZZ_EACH(std::bind(&Suite::GetZendrelEventFilter, _1, std::ref(eventFilter)));
}
void ZendrelSuiteASB::GetZendrelJavaScript(WideString& javaScript) {
  ZZ_EACH(std::bind(&Suite::GetZendrelJavaScript, _1, std::ref(javaScript)));
}
void ZendrelSuiteASB::GetZendrelScriptTag(WideString& scriptTag) {
  ZZ_EACH(std::bind(&Suite::GetZendrelScriptTag, _1, std::ref(scriptTag)));
}
void ZendrelSuiteASB::GetZendrelSubjectScriptTagExpression(WideString& expression) {
  ZZ_EACH(std::bind(&Suite::GetZendrelSubjectScriptTagExpression, _1, std::ref(expression)));
}
void ZendrelSuiteASB::GetZendrelUseDebugger(int16& useDebugger) {
  ZZ_EACH(std::bind(&Suite::GetZendrelUseDebugger, _1, std::ref(useDebugger)));
}
void ZendrelSuiteASB::GetContextMenuItems(K2Vector<WideString>& labels, K2Vector<WideString>& eventCodes) {
  ZZ_EACH(std::bind(&Suite::GetContextMenuItems, _1, std::ref(labels), std::ref(eventCodes)));
}
void ZendrelSuiteASB::RunZendrelJavaScript(const WideString& eventCode, int16 skipAccess) {
  ZZ_EACH(std::bind(&Suite::RunZendrelJavaScript, _1, std::cref(eventCode), skipAccess));
}
void ZendrelSuiteASB::RunObserverZendrelJavaScript(const WideString& eventCode) {
  ZZ_EACH(std::bind(&Suite::RunObserverZendrelJavaScript, _1, std::cref(eventCode)));
}
