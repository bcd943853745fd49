/*
 * Gives all items of the command's list the same name. Do first checks that the list holds page
 * items alone, then sets the names, and DoNotify broadcasts the change.
 */
#include "layout/SetItemNameCmd.h"

#include "IDataBase.h"
#include "IItemAttributes.h"
#include "InterfacePtr.h"
#include "LayoutIDs.h"
#include "LayoutUtils.h"
#include "objects/HostContribution.h"

void SetItemNameCmd::Do() {
  const UIDList* items = GetItemList();
  IDataBase* db = items->GetDataBase();
  if (!db) return Fail();
  // A separate pass, so that one wrong UID fails the command before any name has changed.
  for (UID uid : *items)
    if (!LayoutUtils::IsPageItem(db, uid)) return Fail();
  // Items without IItemAttributes are passed over without failing the command.
  for (UID uid : *items)
    if (InterfacePtr<IItemAttributes> a(db, uid, IID_IITEMATTRIBUTES); a) a->SetName(fName);
}

void SetItemNameCmd::DoNotify() { Broadcast(GetClass(), IID_IITEMATTRIBUTE_DOCUMENT); }

namespace {
HostContribution gContribution([](PlugInDefinition& def) {
  def.factories.push_back(ZZMakeFactory<SetItemNameCmd>(kSetItemNameCmdImpl, "SetItemNameCmd"));
  def.bosses.push_back(
      BossDefinition{kSetItemNameCmdBoss, "kSetItemNameCmdBoss", kInvalidClass, {{IID_ICOMMAND, kSetItemNameCmdImpl}}});
});
}  // namespace
