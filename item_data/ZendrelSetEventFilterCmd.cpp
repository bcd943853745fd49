/*
 * Registers the command's factory and passes the parameter's event filter to each item through
 * ApplyToItems, without parsing it or checking its syntax here.
 */
#include "ZendrelSetEventFilterCmd.h"

#include "ZendrelFactoryList.h"

ZENDREL_REGISTER_FACTORY(ZendrelSetEventFilterCmd, kZendrelSetEventFilterCmdImpl, kPlain);

ZendrelSetEventFilterCmd::ZendrelSetEventFilterCmd(IPMUnknown* boss) : Base(boss) {}

ZendrelSetEventFilterCmd::~ZendrelSetEventFilterCmd() = default;

void ZendrelSetEventFilterCmd::SetZendrelEventFilter() {
  ApplyToItems(
      [](IZendrelData& item, const IZendrelData& parameter) { item.SetEventFilter(parameter.GetEventFilter()); });
}
