// ISpread of spreads: the page list (persistent) and the items on a page,
// found from the spread's top-level children and their pages.
#include <algorithm>

#include "CPMUnknown.h"
#include "IDataBase.h"
#include "IHierarchy.h"
#include "IPageOfObject.h"
#include "ISpread.h"
#include "InterfacePtr.h"
#include "LayoutIDs.h"
#include "layout/LayoutStreams.h"
#include "objects/HostContribution.h"

namespace {

// Pages are kept in the order they were added, and a page's index is its position in that list.
class Spread : public CPMUnknown<ISpread> {
 public:
  explicit Spread(IPMUnknown* boss) : CPMUnknown<ISpread>(boss) {}

  int32 GetNumPages() const override { return fPages.size(); }
  UID GetNthPageUID(int32 index) const override {
    return index >= 0 && index < fPages.size() ? fPages[index] : kInvalidUID;
  }
  int32 GetPageIndex(UID page) const override {
    auto it = std::find(fPages.begin(), fPages.end(), page);
    return it == fPages.end() ? -1 : int32(it - fPages.begin());
  }

  // Appends to the caller's list without clearing it. An index out of range adds nothing, not even
  // the page.
  void GetItemsOnPage(int32 pageIndex, UIDList* items, bool16 includePage, bool16 includePasteboard) const override {
    IDataBase* db = ::GetDataBase(this);
    if (!items || !db || pageIndex < 0 || pageIndex >= fPages.size()) return;
    // A list without a database adopts the spread's; one that already has a database keeps it.
    if (!items->GetDataBase()) items->SetDataBase(db);
    const UID page = fPages[pageIndex];
    if (includePage) items->Append(page);
    InterfacePtr<IHierarchy> h(this, IID_IHIERARCHY);
    if (!h) return;
    for (int32 i = 0; i < h->GetChildCount(); ++i) {
      const UID child = h->GetChildUID(i);
      InterfacePtr<IPageOfObject> on(db, child, IID_IPAGEOFOBJECT);
      const UID onPage = on ? on->GetOnPageUID() : kInvalidUID;
      // An item with no valid page counts as being on the pasteboard. With includePasteboard set,
      // such an item is returned for whichever page is asked about, so a caller looping over two
      // pages gets it twice.
      if (onPage == page || (includePasteboard && !onPage.IsValid())) items->Append(child);
    }
  }

  void AddPage(UID page) override {
    // Refusing duplicates keeps GetPageIndex unambiguous, and returning before PreDirty means that
    // a call without effect does not mark the spread as changed.
    if (!page.IsValid() || GetPageIndex(page) >= 0) return;
    PreDirty();
    fPages.push_back(page);
  }

  void ReadWrite(IPMStream* s, ImplementationID) override { LayoutStreams::XferUIDs(s, fPages); }

 private:
  K2Vector<UID> fPages;
};

HostContribution gContribution([](PlugInDefinition& def) {
  def.factories.push_back(ZZMakeFactory<Spread>(kSpreadImpl, "Spread", ImplementationFactory::kPersistent));
});

}  // namespace
