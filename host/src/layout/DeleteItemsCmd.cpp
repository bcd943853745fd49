/*
 * Deletes page items in two passes over a list that PreNotify has already widened to their
 * descendants. Do first unhooks the topmost items from the parents that stay, then deletes each
 * object, so no surviving parent keeps a deleted child.
 */
#include "layout/DeleteItemsCmd.h"

#include "IDataBase.h"
#include "IHierarchy.h"
#include "InterfacePtr.h"
#include "LayoutIDs.h"
#include "LayoutUtils.h"
#include "objects/HostContribution.h"

void DeleteItemsCmd::PreNotify() {
  const UIDList all = LayoutUtils::WithDescendants(*GetItemList());
  if (all.IsEmpty()) return;
  SetItemList(all);
  Broadcast(kChildrenWillBeRemovedMsg, IID_IHIERARCHY_DOCUMENT);
}

void DeleteItemsCmd::Do() {
  // A copy, so both passes walk the same list.
  const UIDList items = *GetItemList();
  IDataBase* db = items.GetDataBase();
  if (!db) return;
  // Parents first: a child whose group goes is unhooked with it.
  for (UID uid : items) {
    if (!LayoutUtils::IsPageItem(db, uid)) continue;
    InterfacePtr<IHierarchy> h(db, uid, IID_IHIERARCHY);
    if (!h) continue;
    // If group G and its child C are both listed, only G leaves its parent's list; C stays linked
    // inside G.
    if (!items.Contains(h->GetParentUID())) {
      InterfacePtr<IHierarchy> parent(db, h->GetParentUID(), IID_IHIERARCHY);
      if (parent) parent->RemoveChild(uid);
    }
  }
  for (UID uid : items) {
    if (!LayoutUtils::IsPageItem(db, uid)) continue;
    // The container is found through the item, so it has to be looked up before the item is
    // deleted.
    const UID container = LayoutUtils::TextContainerOf(db, uid);
    if (container.IsValid() && db->IsValidUID(container)) db->DeleteUID(container);
    db->DeleteUID(uid);
  }
}

void DeleteItemsCmd::DoNotify() {
  Broadcast(GetCommandState() == kUndone ? kChildrenAddedMsg : kChildrenWillBeRemovedMsg, IID_IHIERARCHY_DOCUMENT);
}

namespace {
HostContribution gContribution([](PlugInDefinition& def) {
  def.factories.push_back(ZZMakeFactory<DeleteItemsCmd>(kDeleteItemsCmdImpl, "DeleteItemsCmd"));
  def.bosses.push_back(
      BossDefinition{kDeleteItemsCmdBoss, "kDeleteItemsCmdBoss", kInvalidClass, {{IID_ICOMMAND, kDeleteItemsCmdImpl}}});
});
}  // namespace
