// Matching by scope on a real document layout: two spreads, two pages on the
// first, two layers, a group, and an item on the pasteboard. Each scope bit
// compares the item's place with the caller's.

#include <gtest/gtest.h>

#include "IDocumentLayout.h"
#include "IHierarchy.h"
#include "IItemGeometry.h"
#include "ISpread.h"
#include "LayoutIDs.h"
#include "RepositoryTestHost.h"
#include "layout/LayoutSetup.h"

namespace repotest {
namespace {

using Vec = std::vector<uint32>;

class RepositoryScopeTest : public RepositoryFixture {
 protected:
  void SetUp() override {
    RepositoryFixture::SetUp();
    if (HasFatalFailure()) return;
    std::string error;
    fDoc = DataBase::CreateNew(kDocumentBoss, &error);
    ASSERT_TRUE(fDoc) << error;
    IDataBase* db = fDoc.get();
    ASSERT_TRUE(LayoutSetup::InitDocument(db));
    fDocRepo = InterfacePtr<IZendrelRepository>(db, db->GetRootUID(), IID_IZENDRELREPOSITORY);
    ASSERT_TRUE(fDocRepo) << "the document carries no repository";

    InterfacePtr<IDocumentLayout> layout(db, db->GetRootUID(), IID_IDOCUMENTLAYOUT);
    ASSERT_TRUE(layout);
    fSpread1 = layout->GetNthSpreadUID(0);
    fLayer1 = layout->GetNthLayerUID(0);
    fLayer2 = db->NewUID(kLayerBoss);
    layout->AddLayer(fLayer2);
    AddPage(fSpread1, {0, 612, 792, 1224});
    fSpread2 = db->NewUID(kSpreadBoss);
    if (InterfacePtr<IHierarchy> h(db, fSpread2, IID_IHIERARCHY); h) h->SetParentUID(db->GetRootUID());
    layout->AddSpread(fSpread2);
    AddPage(fSpread2, {0, 0, 792, 612});

    const ItemBounds onPage1{100, 100, 200, 200};
    const ItemBounds onPage2{100, 700, 200, 800};
    fCaller = Item(kRectangleBoss, "t", fSpread1, fLayer1, fSpread1, onPage1);
    fSame = Item(kRectangleBoss, "t", fSpread1, fLayer1, fSpread1, {300, 300, 400, 400});
    fOtherPageLayer = Item(kRectangleBoss, "t", fSpread1, fLayer2, fSpread1, onPage2);
    fGroup = Item(kGroupBoss, "grp", fSpread1, fLayer1, fSpread1, onPage1);
    fInGroup = Item(kRectangleBoss, "t", fSpread1, fLayer1, fGroup, onPage1);
    fFar = Item(kRectangleBoss, "t", fSpread2, fLayer1, fSpread2, onPage1);
    fPasteboard = Item(kRectangleBoss, "t", fSpread1, fLayer1, fSpread1, {-500, -500, -400, -400});
    fDocRepo->RebuildTables();
    ASSERT_TRUE(fDocRepo->IsItemRegistered(fCaller)) << "page items carry no script record";
  }
  void TearDown() override {
    fDocRepo.reset();
    fDoc.reset();
    RepositoryFixture::TearDown();
  }

  void AddPage(UID spread, const ItemBounds& bounds) {
    IDataBase* db = fDoc.get();
    const UID page = db->NewUID(kPageBoss);
    if (InterfacePtr<IHierarchy> h(db, page, IID_IHIERARCHY); h) {
      h->SetParentUID(spread);
      h->SetSpreadUID(spread);
    }
    if (InterfacePtr<IItemGeometry> g(db, page, IID_IITEMGEOMETRY); g) g->SetBounds(bounds);
    if (InterfacePtr<ISpread> s(db, spread, IID_ISPREAD); s) s->AddPage(page);
  }

  // Creates an item and links it into the layout in both directions: the item names its parent,
  // and the parent lists it as a child. Without a hierarchy the item is returned unplaced and the
  // test is marked failed.
  UID Item(ClassID cls, const char* tag, UID spread, UID layer, UID parent, const ItemBounds& bounds) {
    IDataBase* db = fDoc.get();
    const UID uid = db->NewUID(cls);
    InterfacePtr<IHierarchy> h(db, uid, IID_IHIERARCHY);
    // ASSERT_TRUE cannot be used in a function that returns a value, hence the EXPECT and the
    // explicit return.
    EXPECT_TRUE(h);
    if (!h) return uid;
    h->SetSpreadUID(spread);
    h->SetLayerUID(layer);
    h->SetParentUID(parent);
    if (InterfacePtr<IHierarchy> p(db, parent, IID_IHIERARCHY); p) p->AddChild(uid);
    // A group gets no bounds of its own here, so the bounds passed for fGroup are ignored.
    if (InterfacePtr<IItemGeometry> g(db, uid, IID_IITEMGEOMETRY); g && cls != kGroupBoss) g->SetBounds(bounds);
    if (InterfacePtr<IScript> script(db, uid, IID_ISCRIPT); script) script->SetTag(PMString(tag));
    return uid;
  }

  Vec Match(int32 flags, UID caller, const char* pattern = "t") {
    InterfacePtr<IScript> script(fDoc.get(), caller, IID_ISCRIPT);
    EXPECT_TRUE(script);
    UIDList out;
    const bool16 found = fDocRepo->GetMatchingItems(W(pattern), flags, script.get(), out, WideString());
    // The return value must agree with the list: true exactly when something matched.
    EXPECT_EQ(bool(found), !out.IsEmpty());
    return Ids(out);
  }

  std::unique_ptr<DataBase> fDoc;
  InterfacePtr<IZendrelRepository> fDocRepo;
  UID fSpread1, fSpread2, fLayer1, fLayer2;
  UID fCaller, fSame, fOtherPageLayer, fGroup, fInGroup, fFar, fPasteboard;
};

TEST_F(RepositoryScopeTest, EachScopeComparesTheCallersPlace) {
  struct Case {
    int32 flags;
    std::vector<UID> expected;
  };
  // Combined bits narrow the result: 0x1 gives five items and 0x4 gives five, but 0x1 | 0x4 keeps
  // the four in both, losing fOtherPageLayer and fFar. Expected items stand in creation order
  // because the comparison is not sorted.
  const std::vector<Case> cases = {
      {0x1, {fCaller, fSame, fOtherPageLayer, fInGroup, fPasteboard}},  // same spread
      {0x2, {fCaller, fSame, fInGroup}},                                // a page shared with the caller
      {0x4, {fCaller, fSame, fInGroup, fFar, fPasteboard}},             // same layer
      {0x8, {fCaller, fSame, fOtherPageLayer, fPasteboard}},            // same parent
      {0x10, {}},                                                       // children of the caller
      {0x1 | 0x4, {fCaller, fSame, fInGroup, fPasteboard}},
      {0x2 | 0x8, {fCaller, fSame}},
      {0x4 | 0x8 | 0x2, {fCaller, fSame}},
  };
  for (const Case& c : cases) {
    Vec expected;
    for (UID uid : c.expected) expected.push_back(uid.Get());
    EXPECT_EQ(Match(c.flags, fCaller), expected) << "flags " << c.flags;
  }
}

TEST_F(RepositoryScopeTest, ChildrenOfAGroupAndOfTheDocument) {
  // fInGroup was given the group as parent, while the rectangle fCaller has no children and gets
  // an empty result for the same bit.
  EXPECT_EQ(Match(0x10, fGroup), (Vec{fInGroup.Get()}));
  // The group itself matches its own tag only.
  EXPECT_EQ(Match(0x1, fCaller, "grp"), (Vec{fGroup.Get()}));
  // Page items sit in the layout, so none is a child of the document.
  EXPECT_TRUE(Match(0x10, fDoc->GetRootUID(), "*").empty());
  // A caller on another spread shares no page with these items.
  EXPECT_EQ(Match(0x2, fFar), (Vec{fFar.Get()}));
}

}  // namespace
}  // namespace repotest

namespace repotest {
namespace {

// On a real document the broadcast goes through the document's own monitor:
// only the items whose filter takes the event get it queued.
TEST_F(RepositoryScopeTest, BroadcastReachesTheDocumentsMonitor) {
  IDataBase* db = fDoc.get();
  InterfacePtr<IZendrelMonitor> monitor(db, db->GetRootUID(), IID_IZENDRELMONITOR);
  InterfacePtr<IZendrelScriptHandler> handler(db, fCaller, IID_IZENDRELSCRIPTHANDLER);
  ASSERT_TRUE(monitor && handler) << "no monitor or script handler on the document";
  InterfacePtr<IZendrelData> record(db, fCaller, IID_IZENDRELDATA);
  ASSERT_TRUE(record);
  record->SetEventFilter(W("docLoaded"));
  handler->ParseEventFilter();
  fDocRepo->BroadcastEventID(kEventDocLoaded, WideString());
  EXPECT_TRUE(monitor->IsEventScheduled(fCaller, fCaller, kEventDocLoaded, WideString()));
  EXPECT_FALSE(monitor->IsEventScheduled(fSame, fSame, kEventDocLoaded, WideString()));
  monitor->DeleteScheduledEvents();
}

}  // namespace
}  // namespace repotest
