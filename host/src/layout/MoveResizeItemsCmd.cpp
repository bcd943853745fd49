/*
 * Applies new bounds to the items of the command's list, in one of two modes chosen by whichever
 * setter ran last. Do checks the whole list before it touches any geometry, and DoNotify then
 * broadcasts the change.
 */
#include "layout/MoveResizeItemsCmd.h"

#include "IDataBase.h"
#include "IItemGeometry.h"
#include "InterfacePtr.h"
#include "LayoutIDs.h"
#include "LayoutUtils.h"
#include "objects/HostContribution.h"

void MoveResizeItemsCmd::Do() {
  const UIDList* items = GetItemList();
  IDataBase* db = items->GetDataBase();
  // Bounds are matched to items by index, so the counts must agree; an offset needs no such check.
  if (!db || (!fByOffset && fBounds.size() != items->Length())) return Fail();
  for (int32 i = 0; i < items->Length(); ++i) {
    if (!LayoutUtils::IsPageItem(db, (*items)[i])) return Fail();
    if (!fByOffset && !fBounds[i].IsWellFormed()) return Fail();
  }
  for (int32 i = 0; i < items->Length(); ++i) {
    InterfacePtr<IItemGeometry> g(db, (*items)[i], IID_IITEMGEOMETRY);
    if (!g) continue;
    // The vertical distance comes first, in the order SetOffset takes it.
    g->SetBounds(fByOffset ? g->GetBounds().Offset(fDY, fDX) : fBounds[i]);
  }
}

void MoveResizeItemsCmd::DoNotify() { Broadcast(GetClass(), IID_IGEOMETRY_DOCUMENT); }

namespace {
HostContribution gContribution([](PlugInDefinition& def) {
  def.factories.push_back(ZZMakeFactory<MoveResizeItemsCmd>(kMoveResizeItemsCmdImpl, "MoveResizeItemsCmd"));
  def.bosses.push_back(BossDefinition{
      kMoveResizeItemsCmdBoss, "kMoveResizeItemsCmdBoss", kInvalidClass, {{IID_ICOMMAND, kMoveResizeItemsCmdImpl}}});
});
}  // namespace
