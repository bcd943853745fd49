/*
 * Registers the command's factory, selects auto-undo, and writes the parameter's temporary records
 * one by one into each item through ApplyToItems.
 */
#include "ZendrelSetTempDataStoreRecordsCmd.h"

#include "ZendrelFactoryList.h"

ZENDREL_REGISTER_FACTORY(ZendrelSetTempDataStoreRecordsCmd, kZendrelSetTempDataStoreRecordsCmdImpl, kPlain);

ZendrelSetTempDataStoreRecordsCmd::ZendrelSetTempDataStoreRecordsCmd(IPMUnknown* boss) : Base(boss) {
  // The older host's auto-undo value is 1, the newer host's 0.
  static_assert(int32(ICommand::kAutoUndo) == (ZZ_HOST_CS3 ? 0 : 1));
  // Set in the constructor, so it already holds when the command is processed.
  SetUndoability(ICommand::kAutoUndo);
}

ZendrelSetTempDataStoreRecordsCmd::~ZendrelSetTempDataStoreRecordsCmd() = default;

void ZendrelSetTempDataStoreRecordsCmd::SetZendrelTempDataStoreRecords() {
  ApplyToItems([](IZendrelTempData& item, const IZendrelTempData& parameter) {
    // An empty parameter store leaves the items as they are.
    for (const auto& record : parameter.GetTempDataStore()) item.SetTempDataStoreRecord(record.Value(), record.Key());
  });
}
