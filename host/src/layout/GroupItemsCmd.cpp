/*
 * Moves sibling page items into a new group and puts that group in their parent's child list. Do
 * checks the items first, then collects them in the parent's order, creates the group and relinks
 * each child. The group becomes the item list, which the creation notice follows.
 */
#include "layout/GroupItemsCmd.h"

#include <algorithm>

#include "IDataBase.h"
#include "IHierarchy.h"
#include "InterfacePtr.h"
#include "LayoutIDs.h"
#include "LayoutUtils.h"
#include "objects/HostContribution.h"

void GroupItemsCmd::SetItemsToGroup(const UIDList& items) {
  fItems = items;
  // A list without a database gives an empty target, and Do then fails.
  SetTarget(UIDRef(items.GetDataBase(), items.GetDataBase() ? items.GetDataBase()->GetRootUID() : kInvalidUID));
}

void GroupItemsCmd::Do() {
  IDataBase* db = fItems.GetDataBase();
  if (!db || fItems.IsEmpty()) return Fail();
  UID parent = kInvalidUID;
  UID spread = kInvalidUID;
  UID layer = kInvalidUID;
  // The whole list is checked before the model changes. The first item supplies the parent, spread
  // and layer for the group; the others are compared by parent only.
  for (UID uid : fItems) {
    InterfacePtr<IHierarchy> h(db, uid, IID_IHIERARCHY);
    if (!LayoutUtils::IsPageItem(db, uid) || !h) return Fail();
    if (!parent.IsValid()) {
      parent = h->GetParentUID();
      spread = h->GetSpreadUID();
      layer = h->GetLayerUID();
    } else if (h->GetParentUID() != parent) {
      return Fail();
    }
  }
  InterfacePtr<IHierarchy> parentH(db, parent, IID_IHIERARCHY);
  if (!parentH) return Fail();

  // The children keep their back-to-front order; the group goes where the
  // frontmost of them was.
  UIDList ordered(db);
  int32 front = -1;
  for (int32 i = 0; i < parentH->GetChildCount(); ++i) {
    if (!fItems.Contains(parentH->GetChildUID(i))) continue;
    if (!ordered.Contains(parentH->GetChildUID(i))) ordered.Append(parentH->GetChildUID(i));
    front = i;
  }
  if (ordered.IsEmpty()) return Fail();

  fGroup = db->NewUID(kGroupBoss);
  InterfacePtr<IHierarchy> gh(db, fGroup, IID_IHIERARCHY);
  if (!gh) return Fail();
  gh->SetParentUID(parent);
  gh->SetSpreadUID(spread);
  gh->SetLayerUID(layer);
  // Removing the items shifts the later positions down. With children A B C D and B and D grouped,
  // front is 3 and two items leave, so the index is 3 + 1 - 2 = 2 and the result is A C group.
  const int32 insertAt = front + 1 - ordered.Length();
  for (UID uid : ordered) {
    parentH->RemoveChild(uid);
    InterfacePtr<IHierarchy> h(db, uid, IID_IHIERARCHY);
    // The link is kept on both sides: the child names its parent, and the parent lists the child.
    h->SetParentUID(fGroup);
    gh->AddChild(uid);
  }
  parentH->AddChild(fGroup, std::max(insertAt, int32(0)));
  SetItemList(UIDList(db, fGroup));
}

void GroupItemsCmd::DoNotify() { NotifyItemCreated(); }

namespace {
HostContribution gContribution([](PlugInDefinition& def) {
  def.factories.push_back(ZZMakeFactory<GroupItemsCmd>(kGroupItemsCmdImpl, "GroupItemsCmd"));
  def.bosses.push_back(
      BossDefinition{kGroupItemsCmdBoss, "kGroupItemsCmdBoss", kInvalidClass, {{IID_ICOMMAND, kGroupItemsCmdImpl}}});
});
}  // namespace
