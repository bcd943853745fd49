/*
 * Registers the command's factory, selects auto-undo, and replaces each item's temporary store
 * with the parameter's through ApplyToItems.
 */
#include "ZendrelSetTempDataStoreCmd.h"

#include "ZendrelFactoryList.h"

ZENDREL_REGISTER_FACTORY(ZendrelSetTempDataStoreCmd, kZendrelSetTempDataStoreCmdImpl, kPlain);

ZendrelSetTempDataStoreCmd::ZendrelSetTempDataStoreCmd(IPMUnknown* boss) : Base(boss) {
  // The older host's auto-undo value is 1, the newer host's 0.
  static_assert(int32(ICommand::kAutoUndo) == (ZZ_HOST_CS3 ? 0 : 1));
  // Set in the constructor, so the undo behaviour is fixed before the issuer can process the
  // command.
  SetUndoability(ICommand::kAutoUndo);
}

ZendrelSetTempDataStoreCmd::~ZendrelSetTempDataStoreCmd() = default;

void ZendrelSetTempDataStoreCmd::SetZendrelTempDataStore() {
  ApplyToItems([](IZendrelTempData& item, const IZendrelTempData& parameter) {
    item.SetTempDataStore(parameter.GetTempDataStore());
  });
}
