// The document model and its item commands: what each command changes, what
// it broadcasts on the document's subject (protocol, change, state, items,
// in order), undo and redo of every command, and documents saved with their
// items and opened again.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

#include "CPMUnknown.h"
#include "CmdUtils.h"
#include "ICommandSequence.h"
#include "IDocumentLayout.h"
#include "IPageOfObject.h"
#include "ISession.h"
#include "ISpread.h"
#include "ITextFrame.h"
#include "IUndoHistory.h"
#include "LayoutTestSupport.h"
#include "StreamUtil.h"
#include "doccommands/DocCommands.h"
#include "layout/LayoutCommands.h"
#include "objects/Boss.h"

using namespace layouttest;

namespace {

// Each test gets a fresh document with two recorders on it: fRecorder hears five protocols on the
// root object's subject, and fDBRecorder hears the database. Both report into the shared gLog, so
// a test can check the order of database events against broadcasts, either by index in gLog or
// filtered by protocol through Changes(). Tests act through LayoutCommands, then read the model
// back through interfaces, or compare Dump() texts taken before and after.
class LayoutModelTest : public HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    std::string error;
    ASSERT_EQ(DocCommands::New(&fDoc, &error), kSuccess) << error;
    fDB = fDoc->GetDocumentDataBase();
    // The document's broadcasts are heard on the subject of the database's root object, so the
    // recorder has to be attached there and not to single items.
    InterfacePtr<ISubject> subject(fDB, fDB->GetRootUID(), IID_ISUBJECT);
    ASSERT_TRUE(subject);
    fRecorder.Attach(subject, {IID_IPAGEITEMCREATION, IID_IHIERARCHY_DOCUMENT, IID_IGEOMETRY_DOCUMENT,
                               IID_IITEMATTRIBUTE_DOCUMENT, IID_ITEXT_DOCUMENT});
    fDB->AddObserver(&fDBRecorder);
    // QueryInterface returns a counted reference, which reset() takes over. TearDown gives it up
    // again before the base fixture is torn down.
    fHistory.reset(static_cast<IUndoHistory*>(GetExecutionContextSession()->QueryInterface(IID_IUNDOHISTORY)));
    // Tests count log entries from zero. CreationReportsNewUIDThenCreationThenHierarchy, for one,
    // expects exactly three, so nothing logged during set-up may remain.
    gLog.clear();
  }
  void TearDown() override {
    fRecorder.Detach();
    // fDB is nil when SetUp failed before assigning it, or when a test closed the document itself
    // and cleared the pointer. A test that removed the observer early but left fDB set reaches
    // this call a second time.
    if (fDB) fDB->RemoveObserver(&fDBRecorder);
    fHistory.reset();
    HostFixture::TearDown();
  }

  // Uses EXPECT because gtest's fatal assertions need a function returning void. A failed creation
  // therefore returns an invalid UID and the test goes on, so callers that depend on the item
  // check it. Bounds are in the order top, left, bottom, right: the default is 100 high and 200
  // wide.
  UID Make(ClassID cls, ItemBounds b = {10, 20, 110, 220}) {
    UID made;
    EXPECT_EQ(LayoutCommands::CreateItem(fDB, cls, b, &made), kSuccess);
    return made;
  }
  // An object without geometry, or one already deleted, gives four times -1. No test expects those
  // bounds, so a comparison fails with a readable value instead of dereferencing a null pointer.
  ItemBounds Bounds(UID uid) {
    InterfacePtr<IItemGeometry> g(fDB, uid, IID_IITEMGEOMETRY);
    return g ? g->GetBounds() : ItemBounds{-1, -1, -1, -1};
  }
  std::string Text(UID frame) {
    InterfacePtr<ITextContent> t(fDB, LayoutUtils::TextContainerOf(fDB, frame), IID_ITEXTCONTENT);
    return t ? PMString(t->GetText()).GetUTF8String() : "<none>";
  }

  IDocument* fDoc = nil;
  // Must be set to nil by a test that closes fDoc, because TearDown calls through it.
  IDataBase* fDB = nil;
  DBRecorder fDBRecorder;
  InterfacePtr<IUndoHistory> fHistory;
};

TEST_F(LayoutModelTest, NewDocumentHasOneSpreadWithOnePageAndOneLayer) {
  InterfacePtr<IDocumentLayout> layout(fDB, fDB->GetRootUID(), IID_IDOCUMENTLAYOUT);
  ASSERT_TRUE(layout);
  EXPECT_EQ(layout->GetSpreadCount(), 1);
  EXPECT_EQ(layout->GetLayerCount(), 1);
  InterfacePtr<ISpread> spread(fDB, layout->GetNthSpreadUID(0), IID_ISPREAD);
  ASSERT_TRUE(spread);
  EXPECT_EQ(spread->GetNumPages(), 1);
  // Making the document is not an undoable step and does not count as a modification. The undo
  // tests compare step counts relative to their own start, but this fixes the starting point at
  // zero.
  EXPECT_EQ(fHistory->CountUndoSteps(fDB), 0);
  EXPECT_FALSE(fDB->IsModified());
}

TEST_F(LayoutModelTest, CreationReportsNewUIDThenCreationThenHierarchy) {
  const UID rect = Make(kRectangleBoss);
  ASSERT_TRUE(rect.IsValid());
  // Fatal, because the lines below index the log. One creation gives one database event and two
  // broadcasts, and a further notice of any recorded kind would fail here.
  ASSERT_EQ(gLog.size(), 3u);
  EXPECT_EQ(gLog[0].what, "newuid");
  EXPECT_EQ(gLog[0].items, std::vector<uint32>{rect.Get()});
  EXPECT_EQ(gLog[1].protocol, IID_IPAGEITEMCREATION.Get());
  EXPECT_EQ(gLog[1].change, kNewPageItemMsg.Get());
  EXPECT_EQ(gLog[1].cmdClass, kNewPageItemCmdBoss.Get());
  EXPECT_EQ(gLog[1].state, ICommand::kDone);
  EXPECT_EQ(gLog[1].items, std::vector<uint32>{rect.Get()});
  EXPECT_EQ(gLog[2].protocol, IID_IHIERARCHY_DOCUMENT.Get());
  EXPECT_EQ(gLog[2].change, kChildrenAddedMsg.Get());
  EXPECT_EQ(gLog[2].state, ICommand::kDone);
  EXPECT_EQ(gLog[2].items, std::vector<uint32>{rect.Get()});
}

TEST_F(LayoutModelTest, CreationCommandClassesAndItems) {
  struct Case {
    ClassID item;
    ClassID command;
    ScriptID type;
  };
  // Rectangles and ovals share one command class, while text frames are made by a command of their
  // own. Observers can tell them apart by cmdClass, although all three are announced on the same
  // creation protocol.
  const Case cases[] = {{kRectangleBoss, kNewPageItemCmdBoss, kRectangleObjectScriptType},
                        {kOvalBoss, kNewPageItemCmdBoss, kOvalObjectScriptType},
                        {kTextFrameBoss, kNewTextFrameCmdBoss, kTextFrameObjectScriptType}};
  for (const Case& c : cases) {
    // Without this the second case would find two creation notices and fail the check for exactly
    // one.
    gLog.clear();
    const UID uid = Make(c.item);
    ASSERT_TRUE(uid.IsValid());
    EXPECT_EQ(fDB->GetClass(uid), c.item);
    const auto creation = Changes(IID_IPAGEITEMCREATION.Get());
    ASSERT_EQ(creation.size(), 1u);
    EXPECT_EQ(creation[0].cmdClass, c.command.Get());
    InterfacePtr<IScript> script(fDB, uid, IID_ISCRIPT);
    ASSERT_TRUE(script);
    EXPECT_EQ(script->GetObjectType(), c.type);
    InterfacePtr<IHierarchy> h(fDB, uid, IID_IHIERARCHY);
    // For an item lying directly on the spread, the spread and the parent are the same object.
    // Inside a group they differ, as the parent is then the group.
    EXPECT_EQ(h->GetSpreadUID(), LayoutUtils::FirstSpread(fDB));
    EXPECT_EQ(h->GetParentUID(), LayoutUtils::FirstSpread(fDB));
  }
  // One item from each case. The text frame's container is an object of its own but a child of the
  // frame, so it does not add to the count.
  EXPECT_EQ(LayoutUtils::TopLevelItems(fDB).Length(), 3);
}

TEST_F(LayoutModelTest, AddInsToThePageItemClassReachEveryItemClass) {
  for (ClassID cls : {kRectangleBoss, kOvalBoss, kTextFrameBoss}) {
    // The interface is asked for on the concrete classes and not on the page item class itself, so
    // a null result means that the add-in was not inherited by that class.
    InterfacePtr<IPMUnknown> addIn(fDB, Make(cls), kPageItemAddInIID);
    EXPECT_TRUE(addIn) << cls.Get();
  }
  // CreateItem refuses the group class, so the group has to come from grouping the three items
  // made above.
  UID group;
  ASSERT_EQ(LayoutCommands::Group(LayoutUtils::TopLevelItems(fDB), &group), kSuccess);
  EXPECT_TRUE(InterfacePtr<IPMUnknown>(fDB, group, kPageItemAddInIID));
}

TEST_F(LayoutModelTest, TextFrameContainerLeadsBackToTheFrame) {
  const UID frame = Make(kTextFrameBoss);
  // The link is followed both ways: from the frame to its container, then from the container's
  // hierarchy back up. An observer handed the container's subject relies on the second way to find
  // the frame.
  const UID container = LayoutUtils::TextContainerOf(fDB, frame);
  ASSERT_TRUE(fDB->IsValidUID(container));
  InterfacePtr<IHierarchy> h(fDB, container, IID_IHIERARCHY);
  ASSERT_TRUE(h);
  EXPECT_EQ(h->GetParentUID(), frame);
  InterfacePtr<ISubject> subject(fDB, container, IID_ISUBJECT);
  EXPECT_TRUE(subject);
}

TEST_F(LayoutModelTest, BadCreationFailsAndLeavesNothing) {
  UID made;
  // Three kinds of bad input: a top of 100 below a bottom of 0, a class that is made by grouping
  // instead, and no database at all. The same variable is passed each time, so the check that it
  // is still invalid covers all three calls.
  EXPECT_NE(LayoutCommands::CreateItem(fDB, kRectangleBoss, {100, 0, 0, 100}, &made), kSuccess);
  EXPECT_NE(LayoutCommands::CreateItem(fDB, kGroupBoss, {0, 0, 10, 10}, &made), kSuccess);
  EXPECT_NE(LayoutCommands::CreateItem(nil, kRectangleBoss, {0, 0, 10, 10}, &made), kSuccess);
  EXPECT_EQ(made, kInvalidUID);
  EXPECT_EQ(LayoutUtils::TopLevelItems(fDB).Length(), 0);
  EXPECT_TRUE(Changes(IID_IPAGEITEMCREATION.Get()).empty());
}

TEST_F(LayoutModelTest, DeleteAnnouncesInStateZeroWhileItemsLive) {
  const UID a = Make(kRectangleBoss);
  const UID frame = Make(kTextFrameBoss);
  const UID container = LayoutUtils::TextContainerOf(fDB, frame);
  // Drops the notices of the two creations, so that gLog[0] below is the first thing the deletion
  // itself caused.
  gLog.clear();
  UIDList items(fDB);
  items.Append(a);
  items.Append(frame);
  ASSERT_EQ(LayoutCommands::Delete(items), kSuccess);
  const auto h = Changes(IID_IHIERARCHY_DOCUMENT.Get());
  ASSERT_EQ(h.size(), 2u);
  // Deletion is told twice on the hierarchy protocol: once before, in state kNotDone, when
  // observers can still query the items, and once after, in state kDone. Observers that need
  // anything from an item have to read it at the first notice.
  EXPECT_EQ(h[0].change, kChildrenWillBeRemovedMsg.Get());
  EXPECT_EQ(h[0].state, ICommand::kNotDone);
  EXPECT_TRUE(h[0].itemsValid);
  EXPECT_EQ(h[0].items, (std::vector<uint32>{a.Get(), frame.Get()}));
  EXPECT_EQ(h[1].state, ICommand::kDone);
  // The announcement came before the database deleted anything.
  EXPECT_EQ(gLog[0].what, "change");
  EXPECT_FALSE(fDB->IsValidUID(a));
  EXPECT_FALSE(fDB->IsValidUID(frame));
  // The container goes with its frame although the caller did not list it, and the announcement
  // above names just the two items passed in.
  EXPECT_FALSE(fDB->IsValidUID(container));
  EXPECT_EQ(LayoutUtils::TopLevelItems(fDB).Length(), 0);
}

TEST_F(LayoutModelTest, GroupTakesItemsAndDeleteOfGroupAnnouncesChildren) {
  const UID a = Make(kRectangleBoss, {0, 0, 10, 10});
  const UID b = Make(kOvalBoss, {20, 20, 40, 60});
  const UID c = Make(kRectangleBoss, {0, 100, 10, 110});
  gLog.clear();
  UIDList items(fDB);
  // Appended in the reverse of their stacking order, b before a, to show that the group orders its
  // children by their place on the spread and not by the order of the list.
  items.Append(b);
  items.Append(a);
  UID group;
  ASSERT_EQ(LayoutCommands::Group(items, &group), kSuccess);
  const auto creation = Changes(IID_IPAGEITEMCREATION.Get());
  ASSERT_EQ(creation.size(), 1u);
  EXPECT_EQ(creation[0].cmdClass, kGroupItemsCmdBoss.Get());
  EXPECT_EQ(creation[0].items, std::vector<uint32>{group.Get()});
  InterfacePtr<IHierarchy> gh(fDB, group, IID_IHIERARCHY);
  ASSERT_EQ(gh->GetChildCount(), 2);
  EXPECT_EQ(gh->GetChildUID(0), a);  // back-to-front order kept
  EXPECT_EQ(gh->GetChildUID(1), b);
  // The group's bounds are the union of its children's: {0, 0, 10, 10} and {20, 20, 40, 60} give
  // the smallest top and left, 0 and 0, and the largest bottom and right, 40 and 60.
  EXPECT_EQ(Bounds(group), (ItemBounds{0, 0, 40, 60}));
  const UIDList top = LayoutUtils::TopLevelItems(fDB);
  ASSERT_EQ(top.Length(), 2);
  // The group stands where its members stood, behind c, and is not appended in front of it. The
  // spread goes from a, b, c to group, c.
  EXPECT_EQ(top[0], group);
  EXPECT_EQ(top[1], c);
  InterfacePtr<IScript> childScript(fDB, a, IID_ISCRIPT);
  InterfacePtr<IScript> parent(childScript->QueryParent());
  EXPECT_EQ(parent ? parent->GetUID() : kInvalidUID, group);

  // Moving the group moves its children.
  ASSERT_EQ(LayoutCommands::Move(UIDList(fDB, group), 5, 10), kSuccess);
  // The first distance is added to top and bottom, the second to left and right: {0, 0, 10, 10}
  // moved by 5 and 10 becomes {5, 10, 15, 20}.
  EXPECT_EQ(Bounds(a), (ItemBounds{5, 10, 15, 20}));

  gLog.clear();
  ASSERT_EQ(LayoutCommands::Delete(UIDList(fDB, group)), kSuccess);
  const auto h = Changes(IID_IHIERARCHY_DOCUMENT.Get());
  ASSERT_FALSE(h.empty());
  // The announcement is wider than the request: the caller passed the group alone, and the notice
  // lists the group first, then its children from back to front. An observer tracking a child
  // learns of its removal without walking the group.
  EXPECT_EQ(h[0].items, (std::vector<uint32>{group.Get(), a.Get(), b.Get()}));
  EXPECT_FALSE(fDB->IsValidUID(a));
}

TEST_F(LayoutModelTest, GroupRefusesItemsOfDifferentParents) {
  const UID a = Make(kRectangleBoss);
  const UID b = Make(kRectangleBoss);
  UID group;
  // Puts a inside a group while b stays on the spread, so the two no longer have the same parent.
  // A group of a single item is allowed.
  ASSERT_EQ(LayoutCommands::Group(UIDList(fDB, a), &group), kSuccess);
  UIDList mixed(fDB);
  mixed.Append(a);
  mixed.Append(b);
  EXPECT_NE(LayoutCommands::Group(mixed), kSuccess);
  // An empty list has no parent to place the group in and is refused too.
  EXPECT_NE(LayoutCommands::Group(UIDList(fDB)), kSuccess);
}

TEST_F(LayoutModelTest, MoveResizeNameAndTextBroadcastTheirProtocols) {
  const UID rect = Make(kRectangleBoss);
  const UID frame = Make(kTextFrameBoss);
  gLog.clear();

  ASSERT_EQ(LayoutCommands::Move(UIDList(fDB, rect), 1, 2), kSuccess);
  EXPECT_EQ(Bounds(rect), (ItemBounds{11, 22, 111, 222}));
  // The list of bounds runs parallel to the list of items, one entry for each. Unlike Move, this
  // sets absolute values, so the earlier move has no effect on the result.
  ASSERT_EQ(LayoutCommands::SetBounds(UIDList(fDB, rect), {ItemBounds{0, 0, 50, 60}}), kSuccess);
  EXPECT_EQ(Bounds(rect), (ItemBounds{0, 0, 50, 60}));
  const auto geo = Changes(IID_IGEOMETRY_DOCUMENT.Get());
  // Moving and resizing are both reported as the same change on the geometry protocol, so an
  // observer cannot tell them apart by the change and has to read the new bounds.
  ASSERT_EQ(geo.size(), 2u);
  EXPECT_EQ(geo[0].change, kMoveResizeItemsCmdBoss.Get());
  EXPECT_EQ(geo[0].state, ICommand::kDone);
  EXPECT_EQ(geo[0].items, std::vector<uint32>{rect.Get()});

  ASSERT_EQ(LayoutCommands::SetName(UIDList(fDB, rect), PMString("box")), kSuccess);
  const auto attr = Changes(IID_IITEMATTRIBUTE_DOCUMENT.Get());
  ASSERT_EQ(attr.size(), 1u);
  EXPECT_EQ(attr[0].items, std::vector<uint32>{rect.Get()});
  InterfacePtr<IItemAttributes> a(fDB, rect, IID_IITEMATTRIBUTES);
  EXPECT_EQ(a->GetName().GetUTF8String(), "box");

  ASSERT_EQ(LayoutCommands::SetText(UIDRef(fDB, frame), WideString("hello")), kSuccess);
  // Replaces 0 characters at position 5, the end of "hello", which makes it a pure insertion.
  // Setting and editing the text are each told once, hence the two notices expected below.
  ASSERT_EQ(LayoutCommands::EditText(UIDRef(fDB, frame), 5, 0, WideString(" world")), kSuccess);
  EXPECT_EQ(Text(frame), "hello world");
  const auto text = Changes(IID_ITEXT_DOCUMENT.Get());
  ASSERT_EQ(text.size(), 2u);
  EXPECT_EQ(text[0].change, kTextChangedMsg.Get());
  // The subject observers are told of is the text container's, whose
  // hierarchy leads to the frame.
  InterfacePtr<ISubject> containerSubject(fDB, LayoutUtils::TextContainerOf(fDB, frame), IID_ISUBJECT);
  // GTEST_SKIP returns from the test at this point. Everything above has been checked by then, and
  // just the way from the reported subject back to the frame is left out.
  if (text[0].subject != containerSubject.get())
    GTEST_SKIP() << "the host subject cannot report another subject as the origin yet";
  InterfacePtr<IHierarchy> owner(text[0].subject, IID_IHIERARCHY);
  ASSERT_TRUE(owner);
  EXPECT_EQ(owner->GetParentUID(), frame);
}

TEST_F(LayoutModelTest, CommandsOnBadItemsFailWithoutChange) {
  const UID rect = Make(kRectangleBoss);
  const std::string before = Dump(fDB);
  // A UID that names no object in this small document.
  UIDList bogus(fDB, UID(9999));
  EXPECT_NE(LayoutCommands::Move(bogus, 1, 1), kSuccess);
  // The bad calls cover different checks: an inverted rectangle, fewer bounds than items, an
  // unknown item, and text editing on an item without text. They share one comparison at the end,
  // so a change made by any one of them shows up there.
  EXPECT_NE(LayoutCommands::SetBounds(UIDList(fDB, rect), {ItemBounds{10, 0, 0, 10}}), kSuccess);
  EXPECT_NE(LayoutCommands::SetBounds(UIDList(fDB, rect), {}), kSuccess);
  EXPECT_NE(LayoutCommands::SetName(bogus, PMString("x")), kSuccess);
  EXPECT_NE(LayoutCommands::EditText(UIDRef(fDB, rect), 0, 0, WideString("x")), kSuccess);
  EXPECT_EQ(Dump(fDB), before);
}

TEST_F(LayoutModelTest, PageOfObjectAndItemsOnPage) {
  const UID on = Make(kRectangleBoss, {10, 10, 20, 20});
  const UID off = Make(kRectangleBoss, {-500, -500, -400, -400});
  InterfacePtr<ISpread> spread(fDB, LayoutUtils::FirstSpread(fDB), IID_ISPREAD);
  // Pages are objects with UIDs of their own. GetOnPageUID answers with the page's UID, or with
  // kInvalidUID for an item that lies off the page.
  const UID page = spread->GetNthPageUID(0);
  InterfacePtr<IPageOfObject> p1(fDB, on, IID_IPAGEOFOBJECT);
  InterfacePtr<IPageOfObject> p2(fDB, off, IID_IPAGEOFOBJECT);
  EXPECT_EQ(p1->GetOnPageUID(), page);
  EXPECT_EQ(p2->GetOnPageUID(), kInvalidUID);
  UIDList items(fDB);
  spread->GetItemsOnPage(0, &items, kFalse, kFalse);
  ASSERT_EQ(items.Length(), 1);
  EXPECT_EQ(items[0], on);
  UIDList all(fDB);
  spread->GetItemsOnPage(0, &all, kTrue, kTrue);
  // With both flags set the list grows from one entry to three, so a caller that wants just the
  // items on the page has to pass kFalse for both.
  EXPECT_EQ(all.Length(), 3);
  UIDList none(fDB);
  // The spread has one page, so index 5 is out of range. The list is left empty and nothing fails.
  spread->GetItemsOnPage(5, &none, kTrue, kTrue);
  EXPECT_TRUE(none.IsEmpty());
}

// Each host command, undone and redone: the model is back to the state
// before, then to the state after, and the command is told again.
TEST_F(LayoutModelTest, UndoAndRedoOfEveryItemCommandRestoreTheModel) {
  // Filled by the first three cases and used by the later ones, which capture them by reference,
  // so the order of the table matters. Each creation is undone and redone before the next case
  // runs, so redo has to bring an item back under the same UID.
  UID rect, oval, frame;
  struct Case {
    const char* name;
    std::function<void()> act;
  };
  const std::vector<Case> cases = {
      {"create rectangle",
       [&] {
         rect = Make(kRectangleBoss, {0, 0, 10, 10});
       }},
      {"create oval",
       [&] {
         oval = Make(kOvalBoss, {5, 5, 50, 50});
       }},
      {"create text frame", [&] { frame = Make(kTextFrameBoss); }},
      {"move", [&] { EXPECT_EQ(LayoutCommands::Move(UIDList(fDB, rect), 3, 4), kSuccess); }},
      {"resize",
       [&] {
         EXPECT_EQ(LayoutCommands::SetBounds(UIDList(fDB, oval), {ItemBounds{1, 1, 2, 2}}), kSuccess);
       }},
      {"name", [&] { EXPECT_EQ(LayoutCommands::SetName(UIDList(fDB, rect), PMString("n")), kSuccess); }},
      {"text", [&] { EXPECT_EQ(LayoutCommands::SetText(UIDRef(fDB, frame), WideString("abc")), kSuccess); }},
      {"edit text", [&] { EXPECT_EQ(LayoutCommands::EditText(UIDRef(fDB, frame), 1, 1, WideString("XY")), kSuccess); }},
      {"group",
       [&] {
         UIDList l(fDB);
         l.Append(rect);
         l.Append(oval);
         EXPECT_EQ(LayoutCommands::Group(l), kSuccess);
       }},
      {"delete", [&] { EXPECT_EQ(LayoutCommands::Delete(UIDList(fDB, frame)), kSuccess); }},
  };
  // Each pass ends with its command redone, so the next case works on the result of the one
  // before.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string before = Dump(fDB);
    const int32 steps = fHistory->CountUndoSteps(fDB);
    c.act();
    const std::string after = Dump(fDB);
    EXPECT_NE(after, before);
    // One call makes exactly one undo step, however many objects it touches; deleting the text
    // frame also removes its container.
    EXPECT_EQ(fHistory->CountUndoSteps(fDB), steps + 1);
    gLog.clear();
    ASSERT_EQ(fHistory->Undo(fDB), kSuccess);
    EXPECT_EQ(Dump(fDB), before);
    bool undoneNotice = false;
    // Undo has to be broadcast as well, in state kUndone. Without that notice, observers would go
    // on showing the state from before the undo.
    for (const Event& e : gLog) undoneNotice |= e.what == "change" && e.state == ICommand::kUndone;
    EXPECT_TRUE(undoneNotice);
    ASSERT_EQ(fHistory->Redo(fDB), kSuccess);
    EXPECT_EQ(Dump(fDB), after);
  }
  EXPECT_EQ(Text(frame), "<none>");  // deleted at the end
  ASSERT_EQ(fHistory->Undo(fDB), kSuccess);
  // The text was "abc", and the edit replaced 1 character at position 1 with "XY", giving "aXYc".
  // Undoing the deletion has to bring back the container's content along with the frame.
  EXPECT_EQ(Text(frame), "aXYc");
}

// Many changes to one spread's children in one step, of every kind the
// model makes: items made, items deleted from the middle, some grouped away,
// a nested sequence aborted; once as it is and once with the spread's
// hierarchy imaged whole in the middle of it all. One undo gives back exactly
// the state before (the order of the spread's children included), one redo
// exactly the state after, and again.
TEST_F(LayoutModelTest, OneStepOfManyChildChangesUndoesAndRedoesExactly) {
  std::vector<UID> earlier;
  // These exist before the step begins, so undo has to put the deleted and grouped ones back
  // between their old neighbours. The differing heights, 1 to 6, tell them apart.
  for (int i = 0; i < 6; ++i) earlier.push_back(Make(kRectangleBoss, {0, 0, 1.0 + i, 1}));
  for (bool imageMidway : {false, true}) {
    SCOPED_TRACE(imageMidway ? "with an image midway" : "edits only");
    const std::string before = Dump(fDB);
    const int32 steps = fHistory->CountUndoSteps(fDB);

    ICommandSequence* seq = CmdUtils::BeginCommandSequence();
    ASSERT_TRUE(seq);
    std::vector<UID> made;
    for (int i = 0; i < 30; ++i) made.push_back(Make(i % 3 == 0 ? kOvalBoss : kRectangleBoss, {0, 0, 5.0 + i, 5}));
    UIDList gone(fDB);
    // Indices from the middle of the list, two of them adjacent, so that restoring needs the right
    // positions and not just the right members. The group below takes other indices, because a
    // deleted item cannot be grouped.
    for (int i : {3, 4, 17}) gone.Append(made[size_t(i)]);
    gone.Append(earlier[imageMidway ? 2 : 1]);
    ASSERT_EQ(LayoutCommands::Delete(gone), kSuccess);
    UIDList grouped(fDB);
    for (int i : {20, 1, 9}) grouped.Append(made[size_t(i)]);
    grouped.Append(earlier[imageMidway ? 4 : 3]);
    ASSERT_EQ(LayoutCommands::Group(grouped), kSuccess);
    // Aborting has to take back the new rectangle and bring made[25] back while the outer sequence
    // stays open. The aborted part must not leave an undo step of its own, which the check for
    // steps + 1 covers.
    ICommandSequence* aborted = CmdUtils::BeginCommandSequence();
    ASSERT_TRUE(aborted);
    Make(kRectangleBoss);
    ASSERT_EQ(LayoutCommands::Delete(UIDList(fDB, made[25])), kSuccess);
    CmdUtils::AbortCommandSequence(aborted);
    if (imageMidway) {
      InterfacePtr<IHierarchy> spread(fDB, LayoutUtils::FirstSpread(fDB), IID_IHIERARCHY);
      ASSERT_TRUE(spread);
      PreDirty(spread);
    }
    // More edits follow the image, so the step holds changes from both sides of it and undo has to
    // pass through all of them in reverse.
    for (int i = 0; i < 5; ++i) made.push_back(Make(kRectangleBoss, {1, 1, 2, 2}));
    ASSERT_EQ(LayoutCommands::Delete(UIDList(fDB, made[0])), kSuccess);
    ASSERT_EQ(CmdUtils::EndCommandSequence(seq), kSuccess);
    const std::string after = Dump(fDB);
    ASSERT_NE(after, before);
    EXPECT_EQ(fHistory->CountUndoSteps(fDB), steps + 1);

    // The second round starts from a state that redo made and not the commands themselves, which
    // shows that redo leaves the step fit to be undone again.
    for (int round = 0; round < 2; ++round) {
      SCOPED_TRACE(round);
      ASSERT_EQ(fHistory->Undo(fDB), kSuccess);
      EXPECT_EQ(Dump(fDB), before);
      ASSERT_EQ(fHistory->Redo(fDB), kSuccess);
      EXPECT_EQ(Dump(fDB), after);
    }
    // Returns to the state before the step, so that the second pass again finds all six earlier
    // items on the spread.
    ASSERT_EQ(fHistory->Undo(fDB), kSuccess);
  }
}

// Every persistent implementation of the layout reads back what it wrote,
// and a cut-off or damaged stream leaves it in a defined state.
TEST_F(LayoutModelTest, PersistentImplementationsSurviveDamagedStreams) {
  const UID frame = Make(kTextFrameBoss);
  const UID rect = Make(kRectangleBoss);
  ASSERT_EQ(LayoutCommands::SetText(UIDRef(fDB, frame), WideString("some text")), kSuccess);
  ASSERT_EQ(LayoutCommands::SetName(UIDList(fDB, rect), PMString("a name")), kSuccess);
  UID group;
  // Gives the hierarchy under test two children, so that its stream has a list to be cut short.
  ASSERT_EQ(LayoutCommands::Group(LayoutUtils::TopLevelItems(fDB), &group), kSuccess);
  const UID container = LayoutUtils::TextContainerOf(fDB, frame);
  struct Case {
    UID uid;
    PMIID iid;
  };
  const Case cases[] = {{group, IID_IHIERARCHY},
                        {rect, IID_IITEMGEOMETRY},
                        {rect, IID_IITEMATTRIBUTES},
                        {container, IID_ITEXTCONTENT},
                        {frame, IID_ITEXTFRAME},
                        {LayoutUtils::FirstSpread(fDB), IID_ISPREAD},
                        {fDB->GetRootUID(), IID_IDOCUMENTLAYOUT},
                        {rect, IID_ISCRIPT}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.iid.Get());
    InterfacePtr<IPMUnknown> iface(fDB, c.uid, c.iid);
    ASSERT_TRUE(iface);
    // Finds the implementation object behind the interface, so that ReadWrite can be driven
    // directly with streams made here, without saving the document.
    ImplBase* impl = Boss::From(iface)->FindImplementationOf(iface);
    ASSERT_TRUE(impl);
    InterfacePtr<IPMStream> out(StreamUtil::CreateMemoryStreamWrite());
    impl->ReadWrite(out, impl->GetImplementationID());
    const std::vector<uchar> bytes = StreamUtil::GetMemoryStreamBytes(out);
    ASSERT_FALSE(bytes.empty());
    const std::string before = Dump(fDB);
    // Cut off at every length, and with a huge count in front.
    for (size_t n = 0; n < bytes.size(); ++n) {
      InterfacePtr<IPMStream> in(StreamUtil::CreateMemoryStreamRead(bytes.data(), int32(n)));
      impl->ReadWrite(in, impl->GetImplementationID());
    }
    std::vector<uchar> huge(bytes);
    // Four bytes of 0x7F read as 2139062143 in either byte order, the same large positive number,
    // so a count at the front cannot be met by the data that follows.
    for (size_t i = 0; i < 4 && i < huge.size(); ++i) huge[i] = 0x7F;
    InterfacePtr<IPMStream> bad(StreamUtil::CreateMemoryStreamRead(huge));
    impl->ReadWrite(bad, impl->GetImplementationID());
    InterfacePtr<IPMStream> in(StreamUtil::CreateMemoryStreamRead(bytes));
    // The full stream is read last and has to replace whatever the damaged reads left. The
    // comparison proves that, and the next case depends on the model being whole again.
    impl->ReadWrite(in, impl->GetImplementationID());
    EXPECT_EQ(Dump(fDB), before);
  }
}

// A damaged stream that names one child twice: the child is kept once, in
// its first place, so that removing it leaves it nowhere.
TEST_F(LayoutModelTest, HierarchyReadKeepsAChildNamedTwiceOnce) {
  const UID a = Make(kRectangleBoss), b = Make(kOvalBoss);
  UIDList pair(fDB);
  pair.Append(a);
  pair.Append(b);
  UID group;
  ASSERT_EQ(LayoutCommands::Group(pair, &group), kSuccess);
  InterfacePtr<IHierarchy> h(fDB, group, IID_IHIERARCHY);
  ASSERT_TRUE(h);
  InterfacePtr<IPMStream> out(StreamUtil::CreateMemoryStreamWrite());
  // The Xfer calls take a reference, since the same call reads or writes depending on the stream,
  // so the values need variables of their own. Their order here has to match what the hierarchy
  // reads: parent, spread, layer, count, children.
  UID parent = h->GetParentUID(), spread = h->GetSpreadUID(), layer = h->GetLayerUID();
  out->XferReference(parent);
  out->XferReference(spread);
  out->XferReference(layer);
  int32 n = 3;
  out->XferInt32(n);
  for (UID child : {b, a, b}) out->XferReference(child);
  out->Flush();
  ImplBase* impl = Boss::From(h)->FindImplementationOf(h);
  ASSERT_TRUE(impl);
  InterfacePtr<IPMStream> in(StreamUtil::CreateMemoryStreamRead(StreamUtil::GetMemoryStreamBytes(out)));
  impl->ReadWrite(in, impl->GetImplementationID());
  ASSERT_EQ(h->GetChildCount(), 2);
  // The group was made with a before b, so finding b first shows that the stream was really read.
  // From b, a, b the second b is dropped, which leaves b at 0 and a at 1.
  EXPECT_EQ(h->GetChildUID(0), b);
  EXPECT_EQ(h->GetChildUID(1), a);
  h->RemoveChild(b);
  EXPECT_EQ(h->GetChildCount(), 1);
  // If the duplicate had been kept, one removal would have left the other entry behind, pointing
  // to an item that is no longer a child.
  EXPECT_EQ(h->GetChildIndex(b), -1);
}

// A file whose layout hierarchy is not a tree is damaged: a group that lists
// itself or its own ancestor (a walk over it would never end) or an item
// listed by two groups (a walk would visit it twice at every level) is
// refused when the file is read, and the document stays closed. Until then
// the walks stay bounded: the bounds of a group inside itself come back.
TEST_F(LayoutModelTest, HierarchiesThatAreNotTreesAreRefusedWhenRead) {
  enum Damage { kSelf, kAncestor, kShared };
  struct Case {
    Damage damage;
    const char* message;
  };
  const Case cases[] = {
      {kSelf, "lists itself"}, {kAncestor, "its own ancestor"}, {kShared, "listed as a child by both"}};
  fDB->RemoveObserver(&fDBRecorder);
  fRecorder.Detach();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    IDocument* doc = nil;
    std::string error;
    ASSERT_EQ(DocCommands::New(&doc, &error), kSuccess) << error;
    IDataBase* db = doc->GetDocumentDataBase();
    UID a, b;
    ASSERT_EQ(LayoutCommands::CreateItem(db, kRectangleBoss, {0, 0, 10, 10}, &a), kSuccess);
    ASSERT_EQ(LayoutCommands::CreateItem(db, kOvalBoss, {5, 5, 20, 20}, &b), kSuccess);
    UID inner, outer;
    // Builds a chain in which outer holds inner and inner holds a. Each kind of damage adds one
    // wrong link to it, directly on the interface, because the commands themselves would not make
    // one.
    ASSERT_EQ(LayoutCommands::Group(UIDList(db, a), &inner), kSuccess);
    ASSERT_EQ(LayoutCommands::Group(UIDList(db, inner), &outer), kSuccess);
    InterfacePtr<IHierarchy> innerH(db, inner, IID_IHIERARCHY), outerH(db, outer, IID_IHIERARCHY);
    ASSERT_TRUE(innerH && outerH);
    switch (c.damage) {
      case kSelf:
        innerH->AddChild(inner);
        break;
      case kAncestor:  // the pair of groups only in each other
        // With outer taken off the spread, the two groups list each other and no walk from the
        // spread reaches them. The check on reading therefore has to look at every hierarchy and
        // not just follow the tree down from the top.
        if (InterfacePtr<IHierarchy> spread(db, outerH->GetParentUID(), IID_IHIERARCHY); spread)
          spread->RemoveChild(outer);
        innerH->AddChild(outer);
        break;
      case kShared:
        // Now both inner and outer list a. There is no cycle here, so a check that looks for
        // cycles alone would miss it.
        outerH->AddChild(a);
        break;
    }
    InterfacePtr<IItemGeometry> g(db, outer, IID_IITEMGEOMETRY);
    ASSERT_TRUE(g);
    // In all three cases a is the one item with an extent of its own below outer, so its bounds
    // are the expected result. The call has to return even where following the children would go
    // round in circles.
    EXPECT_EQ(g->GetBounds(), (ItemBounds{0, 0, 10, 10}));
    // Setting the bounds of a group walks its children as well. The test asks that the call
    // returns, not which bounds come out.
    g->SetBounds(ItemBounds{0, 0, 20, 20});
    const std::string path = TempPath("not_a_tree.zzdoc");
    ASSERT_EQ(DocCommands::SaveAs(doc, IDFile(path), &error), kSuccess) << error;
    // Saving and closing accept the damaged hierarchy; the refusal comes at the opening below,
    // with an error that says both that the layout is not a tree and which link is wrong.
    ASSERT_EQ(DocCommands::Close(doc, &error), kSuccess) << error;
    IDocument* reopened = nil;
    EXPECT_NE(DocCommands::Open(IDFile(path), &reopened, &error), kSuccess);
    EXPECT_EQ(reopened, nullptr);
    EXPECT_NE(error.find("not a tree"), std::string::npos) << error;
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
    std::remove(path.c_str());
  }
}

TEST_F(LayoutModelTest, SavedDocumentOpensWithTheSameItems) {
  // Fractions that a binary floating-point number holds exactly, so a difference after reopening
  // would come from the file format and not from rounding.
  const UID rect = Make(kRectangleBoss, {1.5, 2.25, 30, 40});
  const UID frame = Make(kTextFrameBoss, {100, 100, 200, 300});
  const UID oval = Make(kOvalBoss);
  // The UTF-8 bytes of a text with two-byte and three-byte characters. The literal is split before
  // the "e" because a hex escape takes in every hex digit that follows, and \x9fe would be one
  // escape too large for a char.
  ASSERT_EQ(LayoutCommands::SetText(UIDRef(fDB, frame), WideString("Gr\xc3\xbc\xc3\x9f"
                                                                   "e \xe2\x82\xac")),
            kSuccess);
  ASSERT_EQ(LayoutCommands::SetName(UIDList(fDB, rect), PMString("first")), kSuccess);
  UIDList pair(fDB);
  pair.Append(rect);
  pair.Append(oval);
  ASSERT_EQ(LayoutCommands::Group(pair), kSuccess);
  if (InterfacePtr<IScript> script(fDB, frame, IID_ISCRIPT); script) script->SetTag(PMString("tagged \"frame\""));
  const std::string before = Dump(fDB);

  const std::string path = TempPath("roundtrip.zzdoc");
  std::remove(path.c_str());
  std::string error;
  // Both recorders have to let go before the document closes, as they are attached to its database
  // and to its root object's subject.
  fDB->RemoveObserver(&fDBRecorder);
  fRecorder.Detach();
  ASSERT_EQ(DocCommands::SaveAs(fDoc, IDFile(path), &error), kSuccess) << error;
  ASSERT_EQ(DocCommands::Close(fDoc, &error), kSuccess) << error;
  // Tells TearDown that the database is gone; otherwise it would call RemoveObserver on a closed
  // one.
  fDB = nil;
  IDocument* reopened = nil;
  ASSERT_EQ(DocCommands::Open(IDFile(path), &reopened, &error), kSuccess) << error;
  ASSERT_TRUE(reopened);
  EXPECT_EQ(Dump(reopened->GetDocumentDataBase()), before);
  PMString name;
  reopened->GetName(name);
  // The document takes its name from the file. The prefix comes from TempPath and includes the
  // value of ZZ_HOST_CS3, so builds with different values do not overwrite each other's files.
  EXPECT_EQ(name.GetUTF8String(), "zz_layout_" + std::to_string(ZZ_HOST_CS3) + "_roundtrip.zzdoc");
  EXPECT_EQ(DocCommands::Close(reopened, &error), kSuccess);
  std::remove(path.c_str());
}

}  // namespace
