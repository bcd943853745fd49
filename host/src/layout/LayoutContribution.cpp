// The layout's boss classes: spreads, pages, layers, the page item classes
// (all derived from kPageItemBoss, so that add-ins to it reach every page
// item) and text containers; and the layout interface on the document.
#include "HostIDs.h"
#include "LayoutIDs.h"
#include "commands/CommandAreaIDs.h"
#include "objects/HostContribution.h"

namespace {

// Classes given kInvalidClass as parent stand alone and list all their interfaces here. The four
// item classes name kPageItemBoss and list only what differs from it: a rectangle and an oval add
// nothing, a text frame adds IID_ITEXTFRAME, and a group gives IID_IITEMGEOMETRY again so that its
// own implementation stands in place of the inherited one.
void Fill(PlugInDefinition& def) {
  def.bosses.push_back(BossDefinition{
      kSpreadBoss, "kSpreadBoss", kInvalidClass, {{IID_IHIERARCHY, kItemHierarchyImpl}, {IID_ISPREAD, kSpreadImpl}}});
  def.bosses.push_back(BossDefinition{kPageBoss,
                                      "kPageBoss",
                                      kInvalidClass,
                                      {{IID_IHIERARCHY, kItemHierarchyImpl}, {IID_IITEMGEOMETRY, kItemGeometryImpl}}});
  def.bosses.push_back(BossDefinition{kLayerBoss, "kLayerBoss", kInvalidClass, {{IID_ILAYERDATA, kLayerDataImpl}}});
  def.bosses.push_back(BossDefinition{kPageItemBoss,
                                      "kPageItemBoss",
                                      kInvalidClass,
                                      {{IID_ISCRIPT, kPageItemScriptImpl},
                                       {IID_IHIERARCHY, kItemHierarchyImpl},
                                       {IID_IITEMGEOMETRY, kItemGeometryImpl},
                                       {IID_IITEMATTRIBUTES, kItemAttributesImpl},
                                       {IID_IPAGEOFOBJECT, kPageOfObjectImpl}}});
  def.bosses.push_back(BossDefinition{kRectangleBoss, "kRectangleBoss", kPageItemBoss, {}});
  def.bosses.push_back(BossDefinition{kOvalBoss, "kOvalBoss", kPageItemBoss, {}});
  def.bosses.push_back(
      BossDefinition{kTextFrameBoss, "kTextFrameBoss", kPageItemBoss, {{IID_ITEXTFRAME, kTextFrameImpl}}});
  def.bosses.push_back(
      BossDefinition{kGroupBoss, "kGroupBoss", kPageItemBoss, {{IID_IITEMGEOMETRY, kGroupGeometryImpl}}});
  // Not a page item: it has no IID_ISCRIPT and no geometry, so scripts reach its text through the
  // frame's `contents` property.
  def.bosses.push_back(BossDefinition{
      kTextContainerBoss,
      "kTextContainerBoss",
      kInvalidClass,
      {{IID_IHIERARCHY, kItemHierarchyImpl}, {IID_ITEXTCONTENT, kTextContentImpl}, {IID_ISUBJECT, kHostSubjectImpl}}});
  // An add-in rather than a definition, since kDocumentBoss is not defined here; the interface
  // joins those the document already has.
  def.addIns.push_back(AddInDefinition{kDocumentBoss, {{IID_IDOCUMENTLAYOUT, kDocumentLayoutImpl}}});
}

// Hands Fill over by address while static objects are built; nothing else in this file calls it.
HostContribution gLayout(&Fill);

}  // namespace
