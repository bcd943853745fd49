/*
 * Creates a page item, places it in a spread's hierarchy on the active layer and gives it its
 * bounds. One Do serves both creation commands, and a text frame also gets a text container linked
 * to it in both directions. The inputs are checked before the first NewUID, so a bad class or bad
 * bounds create no object.
 */
#include "layout/NewPageItemCmd.h"

#include "IDataBase.h"
#include "IDocumentLayout.h"
#include "IHierarchy.h"
#include "IItemGeometry.h"
#include "ITextFrame.h"
#include "InterfacePtr.h"
#include "LayoutIDs.h"
#include "LayoutUtils.h"
#include "objects/HostContribution.h"

void NewPageItemCmd::Do() {
  IDataBase* db = GetTarget().GetDataBase();
  if (!db) return Fail();
  UID spread = GetTarget().GetUID();
  // A target that is not a spread, such as the document root, falls back to the first spread. If
  // there is none, spreadH comes out empty and the check below fails the command.
  if (!spread.IsValid() || db->GetClass(spread) != kSpreadBoss) spread = LayoutUtils::FirstSpread(db);
  InterfacePtr<IHierarchy> spreadH(db, spread, IID_IHIERARCHY);
  InterfacePtr<IDocumentLayout> layout(db, db->GetRootUID(), IID_IDOCUMENTLAYOUT);
  // The text frame command ignores fItemClass. Groups are refused below, because the accepted
  // classes are rectangle, oval and text frame.
  const ClassID cls = GetClass() == kNewTextFrameCmdBoss ? kTextFrameBoss : fItemClass;
  if (!spreadH || !layout || (cls != kRectangleBoss && cls != kOvalBoss && cls != kTextFrameBoss) ||
      !fBounds.IsWellFormed())
    return Fail();

  fMade = db->NewUID(cls);
  InterfacePtr<IHierarchy> h(db, fMade, IID_IHIERARCHY);
  InterfacePtr<IItemGeometry> g(db, fMade, IID_IITEMGEOMETRY);
  if (!h || !g) return Fail();
  h->SetParentUID(spread);
  h->SetSpreadUID(spread);
  h->SetLayerUID(layout->GetActiveLayerUID());
  g->SetBounds(fBounds);
  if (cls == kTextFrameBoss) {
    const UID container = db->NewUID(kTextContainerBoss);
    InterfacePtr<IHierarchy> ch(db, container, IID_IHIERARCHY);
    InterfacePtr<ITextFrame> tf(db, fMade, IID_ITEXTFRAME);
    if (!ch || !tf) return Fail();
    // The container names the frame as its parent but is not added to the frame's child list; the
    // frame reaches it through ITextFrame instead.
    ch->SetParentUID(fMade);
    ch->SetSpreadUID(spread);
    ch->SetLayerUID(layout->GetActiveLayerUID());
    tf->SetTextContainerUID(container);
  }
  spreadH->AddChild(fMade);
  SetItemList(UIDList(db, fMade));
}

void NewPageItemCmd::DoNotify() { NotifyItemCreated(); }

namespace {
// The same class is registered under two implementation IDs, one for each boss; Do tells them
// apart by GetClass().
HostContribution gContribution([](PlugInDefinition& def) {
  def.factories.push_back(ZZMakeFactory<NewPageItemCmd>(kNewPageItemCmdImpl, "NewPageItemCmd"));
  def.factories.push_back(ZZMakeFactory<NewPageItemCmd>(kNewTextFrameCmdImpl, "NewPageItemCmd"));
  def.bosses.push_back(
      BossDefinition{kNewPageItemCmdBoss, "kNewPageItemCmdBoss", kInvalidClass, {{IID_ICOMMAND, kNewPageItemCmdImpl}}});
  def.bosses.push_back(BossDefinition{
      kNewTextFrameCmdBoss, "kNewTextFrameCmdBoss", kInvalidClass, {{IID_ICOMMAND, kNewTextFrameCmdImpl}}});
});
}  // namespace
