/*
 * Registers the command's factory and supplies the function behind kApply, which copies the
 * parameter's use-debugger flag to each item that ApplyToItems visits.
 */
#include "ZendrelSetUseDebuggerCmd.h"

#include "ZendrelFactoryList.h"

ZENDREL_REGISTER_FACTORY(ZendrelSetUseDebuggerCmd, kZendrelSetUseDebuggerCmdImpl, kPlain);

ZendrelSetUseDebuggerCmd::ZendrelSetUseDebuggerCmd(IPMUnknown* boss) : Base(boss) {}

ZendrelSetUseDebuggerCmd::~ZendrelSetUseDebuggerCmd() = default;

void ZendrelSetUseDebuggerCmd::SetZendrelUseDebugger() {
  ApplyToItems(
      [](IZendrelData& item, const IZendrelData& parameter) { item.SetUseDebugger(parameter.GetUseDebugger()); });
}
