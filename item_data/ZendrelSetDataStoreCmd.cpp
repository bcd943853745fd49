/*
 * Registers the command's factory and, through ApplyToItems, hands each item the store held by the
 * command's parameter, with no merging of old records.
 */
#include "ZendrelSetDataStoreCmd.h"

#include "ZendrelFactoryList.h"

ZENDREL_REGISTER_FACTORY(ZendrelSetDataStoreCmd, kZendrelSetDataStoreCmdImpl, kPlain);

ZendrelSetDataStoreCmd::ZendrelSetDataStoreCmd(IPMUnknown* boss) : Base(boss) {}

ZendrelSetDataStoreCmd::~ZendrelSetDataStoreCmd() = default;

void ZendrelSetDataStoreCmd::SetZendrelDataStore() {
  ApplyToItems([](IZendrelData& item, const IZendrelData& parameter) { item.SetDataStore(parameter.GetDataStore()); });
}
