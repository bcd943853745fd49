/*
 * Fills the root's IDocumentLayout in a fixed order: the layer first, then a spread whose page is
 * parented, sized and added before the spread itself joins the layout.
 */
#include "layout/LayoutSetup.h"

#include "IDataBase.h"
#include "IDocumentLayout.h"
#include "IHierarchy.h"
#include "IItemGeometry.h"
#include "ILayerData.h"
#include "ISpread.h"
#include "InterfacePtr.h"

bool LayoutSetup::InitDocument(IDataBase* db) {
  if (!db) return false;
  InterfacePtr<IDocumentLayout> layout(db, db->GetRootUID(), IID_IDOCUMENTLAYOUT);
  if (!layout) return false;
  // The spread count marks an existing layout, so a second call returns true and adds no further
  // layer or spread.
  if (layout->GetSpreadCount() > 0) return true;

  const UID layer = db->NewUID(kLayerBoss);
  if (InterfacePtr<ILayerData> data(db, layer, IID_ILAYERDATA); data) data->SetName(PMString("Layer 1"));
  layout->AddLayer(layer);

  const UID spread = db->NewUID(kSpreadBoss);
  if (InterfacePtr<IHierarchy> h(db, spread, IID_IHIERARCHY); h) h->SetParentUID(db->GetRootUID());
  const UID page = db->NewUID(kPageBoss);
  if (InterfacePtr<IHierarchy> h(db, page, IID_IHIERARCHY); h) {
    h->SetParentUID(spread);
    h->SetSpreadUID(spread);
  }
  // Height comes before width: the third value is the bottom edge, 792, and the fourth the right
  // edge, 612.
  if (InterfacePtr<IItemGeometry> g(db, page, IID_IITEMGEOMETRY); g) g->SetBounds({0, 0, kPageHeight, kPageWidth});
  if (InterfacePtr<ISpread> s(db, spread, IID_ISPREAD); s) s->AddPage(page);
  layout->AddSpread(spread);
  return true;
}
