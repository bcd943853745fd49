#include "printing/PrintListing.h"

#include "IDataBase.h"
#include "IDocument.h"
#include "IDocumentLayout.h"
#include "IHierarchy.h"
#include "IItemGeometry.h"
#include "IScript.h"
#include "ISpread.h"
#include "InterfacePtr.h"
#include "ItemBounds.h"
#include "LayoutIDs.h"
#include "LayoutUtils.h"
#include "ModelText.h"
#include "PMString.h"

namespace {

// Groups nest; a damaged hierarchy with a cycle must not recurse without end.
constexpr int kMaxDepth = 64;

void ListItem(IDataBase* db, UID item, int depth, std::string& out) {
  if (depth > kMaxDepth || !LayoutUtils::IsPageItem(db, item)) return;
  out.append(size_t(depth) * 2, ' ');
  out += ModelText::KindName(db->GetClass(item));
  out += " " + std::to_string(item.Get());
  if (InterfacePtr<IScript> script(db, item, IID_ISCRIPT); script && !script->GetTag().IsEmpty())
    out += " label " + ModelText::Quoted(script->GetTag().GetUTF8String());
  if (InterfacePtr<IItemGeometry> geometry(db, item, PMIID(IItemGeometry::kDefaultIID)); geometry) {
    const ItemBounds b = geometry->GetBounds();
    out += " bounds [" + ModelText::Number(b.top) + ", " + ModelText::Number(b.left) + ", " +
           ModelText::Number(b.bottom) + ", " + ModelText::Number(b.right) + "]";
  }
  out += "\n";
  if (db->GetClass(item) != kGroupBoss) return;
  if (InterfacePtr<IHierarchy> hierarchy(db, item, PMIID(IHierarchy::kDefaultIID)); hierarchy)
    for (int32 i = 0; i < hierarchy->GetChildCount(); ++i) ListItem(db, hierarchy->GetChildUID(i), depth + 1, out);
}

}  // namespace

std::vector<PrintListing::Page> PrintListing::PagesOf(IDocument* doc) {
  std::vector<Page> pages;
  IDataBase* db = doc ? doc->GetDocumentDataBase() : nil;
  if (!db) return pages;
  const UIDRef root(db, db->GetRootUID());
  InterfacePtr<IDocumentLayout> layout(db, db->GetRootUID(), PMIID(IDocumentLayout::kDefaultIID));
  if (!layout) return pages;
  for (int32 s = 0; s < layout->GetSpreadCount(); ++s) {
    const UID spreadUID = layout->GetNthSpreadUID(s);
    InterfacePtr<ISpread> spread(db, spreadUID, PMIID(ISpread::kDefaultIID));
    if (!spread) continue;
    for (int32 p = 0; p < spread->GetNumPages(); ++p)
      pages.push_back(Page{root, spreadUID, spread->GetNthPageUID(p), p});
  }
  return pages;
}

std::string PrintListing::Text(const PMString& jobName, bool book, const std::vector<IDocument*>& documents,
                               const std::vector<Page>& pages) {
  std::string out = std::string(book ? "book " : "publication ") + ModelText::Quoted(jobName.GetUTF8String()) + "\n";
  for (IDocument* doc : documents) {
    IDataBase* db = doc->GetDocumentDataBase();
    PMString name;
    doc->GetName(name);
    out += "document " + ModelText::Quoted(name.GetUTF8String()) + "\n";
    int32 number = 0;
    for (const Page& page : pages) {
      if (page.document.GetDataBase() != db) continue;
      out += "  page " + std::to_string(++number) + "\n";
      InterfacePtr<ISpread> spread(db, page.spread, PMIID(ISpread::kDefaultIID));
      if (!spread) continue;
      UIDList items(db);
      spread->GetItemsOnPage(page.indexOnSpread, &items);
      for (int32 i = 0; i < items.Length(); ++i) ListItem(db, items[i], 2, out);
    }
  }
  out += std::to_string(pages.size()) + (pages.size() == 1 ? " page\n" : " pages\n");
  return out;
}
