/*
 * Registers the command's factory and, through ApplyToItems, writes the parameter's records one by
 * one into each item.
 */
#include "ZendrelSetDataStoreRecordsCmd.h"

#include "ZendrelFactoryList.h"

ZENDREL_REGISTER_FACTORY(ZendrelSetDataStoreRecordsCmd, kZendrelSetDataStoreRecordsCmdImpl, kPlain);

ZendrelSetDataStoreRecordsCmd::ZendrelSetDataStoreRecordsCmd(IPMUnknown* boss) : Base(boss) {}

ZendrelSetDataStoreRecordsCmd::~ZendrelSetDataStoreRecordsCmd() = default;

void ZendrelSetDataStoreRecordsCmd::SetZendrelDataStoreRecords() {
  ApplyToItems([](IZendrelData& item, const IZendrelData& parameter) {
    // Only keys present in the parameter are written; the setter takes value before key.
    for (const auto& record : parameter.GetDataStore()) item.SetDataStoreRecord(record.Value(), record.Key());
  });
}
