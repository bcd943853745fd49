/*
 * Registers the command's factory and copies the parameter's subject script tag expression to each
 * item through ApplyToItems; the text is neither parsed nor cleaned here, so each item receives
 * what the issuer supplied.
 */
#include "ZendrelSetSubjectScriptTagExpressionCmd.h"

#include "ZendrelFactoryList.h"

ZENDREL_REGISTER_FACTORY(ZendrelSetSubjectScriptTagExpressionCmd, kZendrelSetSubjectScriptTagExpressionCmdImpl, kPlain);

ZendrelSetSubjectScriptTagExpressionCmd::ZendrelSetSubjectScriptTagExpressionCmd(IPMUnknown* boss) : Base(boss) {}

ZendrelSetSubjectScriptTagExpressionCmd::~ZendrelSetSubjectScriptTagExpressionCmd() = default;

void ZendrelSetSubjectScriptTagExpressionCmd::SetZendrelSubjectScriptTagExpression() {
  ApplyToItems([](IZendrelData& item, const IZendrelData& parameter) {
    item.SetSubjectScriptTagExpression(parameter.GetSubjectScriptTagExpression());
  });
}
