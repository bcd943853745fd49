// The document observer's handlers, each fed a host command in a chosen
// state, and then the host's own item commands reaching the monitor through
// the document's subject once the document is wired.
#include <map>

#include "ILabelData.h"
#include "IScript.h"
#include "IScriptUtils.h"
#include "ITextContent.h"
#include "IUndoHistory.h"
#include "IZendrelData.h"
#include "IntakeTestHost.h"
#include "UtilsBoss.h"
#include "layout/EditTextCmd.h"
#include "layout/GroupItemsCmd.h"
#include "layout/LayoutSetup.h"
#include "layout/MoveResizeItemsCmd.h"
#include "layout/NewPageItemCmd.h"
#include "layout/SetItemNameCmd.h"

namespace intaketest {
namespace {

// These tests check which monitor call the document observer makes for each combination of
// protocol, change, command and command state. DocObserverTest sends no wiring signal and hands
// prepared commands straight to Update, so a state such as undone can be tried without running
// anything. DocObserverCommandTest wires the document first and then processes real host commands,
// so notices arrive through the subject and the database observer. Both read the recording
// monitor's gLog, which has to be cleared after the preparation and before the step under test.
constexpr ICommand::CommandState kNotDone = ICommand::kNotDone;
constexpr ICommand::CommandState kDone = ICommand::kDone;
constexpr ICommand::CommandState kUndone = ICommand::kUndone;
constexpr ICommand::CommandState kRedone = ICommand::kRedone;

// Replaces every "{X}" by the number named X.
std::string Fill(std::string text, const std::map<std::string, uint32>& names) {
  for (const auto& [name, value] : names) {
    const std::string key = "{" + name + "}";
    // The search starts again from the front after each replacement and ends because the digits
    // put in contain no braces. With A = 7 and B = 8, "Added [{A},{B}]" becomes "Added [7,8]".
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key))
      text.replace(at, key.size(), std::to_string(value));
  }
  return text;
}

// The expected lines name items as {A}, {B} and {D}, since their UIDs are known only once SetUp
// has created them; Expect fills in the numbers just before the comparison.
class DocObserverTest : public IntakeFixture {
 protected:
  void SetUp() override {
    IntakeFixture::SetUp();
    // A failed ASSERT in the base SetUp returns from that function only, so without this check the
    // lines below would go on with a nil document or database.
    if (HasFatalFailure()) return;
    fObserver = DocObserver(fDocRef);
    ASSERT_TRUE(fObserver);
    fA = fDB->NewUID(kRectangleBoss);
    fB = fDB->NewUID(kRectangleBoss);
    fD = fDB->NewUID(kRectangleBoss);
    // Deleting the item leaves a UID that did exist in this database, which the observer has to
    // tell apart from a live one and from kInvalidUID.
    ASSERT_EQ(fDB->DeleteUID(fD), kSuccess);
    std::string error;
    // The second document supplies targets, scripts and subjects that are valid in their own
    // database but do not belong to the observed one.
    fOther = DocumentManager::Get()->NewDocument(&error);
    ASSERT_TRUE(fOther) << error;
    gLog.clear();
  }
  std::map<std::string, uint32> Names() const { return {{"A", fA.Get()}, {"B", fB.Get()}, {"D", fD.Get()}}; }
  std::vector<std::string> Expect(const std::vector<std::string>& lines) const {
    std::vector<std::string> out;
    for (const std::string& l : lines) out.push_back(Fill(l, Names()));
    return out;
  }
  // The list keeps the given order and takes deleted UIDs unchecked, which is how the rows with fD
  // are built.
  UIDList List(std::initializer_list<UID> uids) const {
    UIDList l(fDB);
    for (UID uid : uids) l.Append(uid);
    return l;
  }
  // The command is created but not processed; its state is simply set, so the observer sees, say,
  // an undone command that never ran. The check is an EXPECT because an ASSERT cannot be used in a
  // function that returns a value, so callers have to test the result themselves.
  InterfacePtr<ICommand> Command(ClassID cls, ICommand::CommandState state) {
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(cls));
    EXPECT_TRUE(cmd) << Hex(cls.Get());
    if (cmd) CommandRunner::SetState(CommandRunner::From(cmd.get()), state);
    return cmd;
  }

  InterfacePtr<IObserver> fObserver;
  UID fA, fB, fD;  // two live items and a deleted one
  IDocument* fOther = nil;
};

// How a case's command names its items.
enum class Items {
  kAB,
  kADB,
  kDeletedOnly,
  kNone,
  kTargetA,
  kTargetDeleted,
  kTargetInvalid,
  kTargetOtherDB,
  kNoCommand
};

// Protocol, change and command class are separate fields because the observer looks at them
// separately. A row can therefore pair the creation change 0x1006 with a move command and expect
// silence.
struct Case {
  const char* name;
  uint32 protocol;
  uint32 change;
  uint32 cmdClass;
  ICommand::CommandState state;
  Items items;
  std::vector<std::string> expected;
};

// How the recording monitor logs the "modified" event at the default priority.
const std::string kModifiedID = std::to_string(kEventModified);
const std::string kPriority = std::to_string(kDefaultEventPriority);
const std::string kModA = "Schedule {A} " + kModifiedID + " '' 0 " + kPriority;
const std::string kModB = "Schedule {B} " + kModifiedID + " '' 0 " + kPriority;
constexpr uint32 kMove = 0x1D11;  // the host's move/resize command
constexpr uint32 kAnyChange = 0x1234;

TEST_F(DocObserverTest, HandlersReachTheMonitor) {
  // Modified items are reported one by one in list order, while added and deleted items go out as
  // one list. For [A, D, B] the deleted D drops out, leaving a line for A and a line for B. The
  // hierarchy protocol can give both kinds: with change 0x2C19 in the done state the list is first
  // reported as added, then each item as modified. With only a target and no list, the added
  // report is missing but the modified one still comes, because only the latter falls back on the
  // target.
  const std::vector<Case> cases = {
      // Modification protocols: state 2 only, the list's live items, else a live target here.
      {"move, done", 0x2C1F, kMove, kMove, kDone, Items::kAB, {kModA, kModB}},
      {"move, not done", 0x2C1F, kMove, kMove, kNotDone, Items::kAB, {}},
      {"move, undone", 0x2C1F, kMove, kMove, kUndone, Items::kAB, {}},
      {"move, redone", 0x2C1F, kMove, kMove, kRedone, Items::kAB, {}},
      {"deleted items are skipped", 0x298, kAnyChange, kMove, kDone, Items::kADB, {kModA, kModB}},
      {"only deleted items", 0x298, kAnyChange, kMove, kDone, Items::kDeletedOnly, {}},
      {"empty list: the target", 0x1560B, kAnyChange, kMove, kDone, Items::kTargetA, {kModA}},
      {"target deleted", 0x1560B, kAnyChange, kMove, kDone, Items::kTargetDeleted, {}},
      {"target invalid", 0x1560B, kAnyChange, kMove, kDone, Items::kTargetInvalid, {}},
      {"target in another database", 0x1560B, kAnyChange, kMove, kDone, Items::kTargetOtherDB, {}},
      {"no items, no target", 0x2C1F, kAnyChange, kMove, kDone, Items::kNone, {}},
      {"no command", 0x2C1F, kAnyChange, kMove, kDone, Items::kNoCommand, {}},
      {"generic item change", 0x2C51, kAnyChange, kMove, kDone, Items::kAB,
       ZZ_HOST_CS3 ? std::vector<std::string>{} : std::vector<std::string>{kModA, kModB}},
      {"unobserved protocol", 0x4242, kAnyChange, kMove, kDone, Items::kAB, {}},
      // Creation protocol: three creation command classes, two changes, any state.
      {"new item", 0x1012, 0x1006, 0x3303, kDone, Items::kAB, {"Added [{A},{B}]"}},
      {"new items, group", 0x1012, 0x100E, 0x405, kDone, Items::kAB, {"Added [{A},{B}]"}},
      {"new text frame", 0x1012, 0x1006, 0x264, kRedone, Items::kAB, {"Added [{A},{B}]"}},
      {"creation by another command", 0x1012, 0x1006, kMove, kDone, Items::kAB, {}},
      {"creation, other change", 0x1012, kAnyChange, 0x3303, kDone, Items::kAB, {}},
      {"creation, empty list", 0x1012, 0x1006, 0x3303, kDone, Items::kTargetA, {}},
      {"creation, no command", 0x1012, 0x1006, 0x3303, kDone, Items::kNoCommand, {}},
      // Hierarchy: added in state 2 (then modified), about to go in state 0.
      {"children added", 0x2C2A, 0x2C19, 0x3303, kDone, Items::kAB, {"Added [{A},{B}]", kModA, kModB}},
      {"children added, undone", 0x2C2A, 0x2C19, 0x1D10, kUndone, Items::kAB, {}},
      {"children will go", 0x2C2A, 0x2C1A, 0x1D10, kNotDone, Items::kAB, {"WillDelete [{A},{B}] live"}},
      {"children gone", 0x2C2A, 0x2C1A, 0x1D10, kDone, Items::kDeletedOnly, {}},
      {"children added, not done", 0x2C2A, 0x2C19, 0x3303, kNotDone, Items::kAB, {}},
      {"hierarchy, other change", 0x2C2A, kAnyChange, kMove, kDone, Items::kAB, {kModA, kModB}},
      {"hierarchy, target only", 0x2C2A, 0x2C19, 0x3303, kDone, Items::kTargetA, {kModA}},
      // The plug-in's item commands: filter and subject expression only, any state.
      {"event filter", 0x90B50, 0x90B5D, 0x90B5D, kDone, Items::kAB, {"EventFilterChanged [{A},{B}]"}},
      {"event filter, undone", 0x90B50, 0x90B5D, 0x90B5D, kUndone, Items::kAB, {"EventFilterChanged [{A},{B}]"}},
      {"subject expression", 0x90B50, 0x90B56, 0x90B56, kDone, Items::kAB, {"SubjectExpressionChanged [{A},{B}]"}},
      {"java script", 0x90B50, 0x90B55, 0x90B55, kDone, Items::kAB, {}},
      {"component ID", 0x90B50, 0x90B61, 0x90B61, kDone, Items::kAB, {}},
      {"event filter, empty list", 0x90B50, 0x90B5D, 0x90B5D, kDone, Items::kTargetA, {}},
      {"subject expression, empty list", 0x90B50, 0x90B56, 0x90B56, kDone, Items::kNone, {}},
      {"event filter, no command", 0x90B50, 0x90B5D, 0x90B5D, kDone, Items::kNoCommand, {}},
  };
  IDataBase* other = fOther->GetDocumentDataBase();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gLog.clear();
    // Each row gets a new command, so no item list, target or state carries over from the row
    // before.
    InterfacePtr<ICommand> cmd = Command(ClassID(c.cmdClass), c.state);
    ASSERT_TRUE(cmd);
    switch (c.items) {
      case Items::kAB:
        cmd->SetItemList(List({fA, fB}));
        break;
      case Items::kADB:
        cmd->SetItemList(List({fA, fD, fB}));
        break;
      case Items::kDeletedOnly:
        cmd->SetItemList(List({fD}));
        break;
      // Both rows leave list and target unset. They differ in the Update call below, which passes
      // the empty command for kNone and nil for kNoCommand.
      case Items::kNone:
      case Items::kNoCommand:
        break;
      case Items::kTargetA:
        cmd->SetTarget(UIDRef(fDB, fA));
        break;
      case Items::kTargetDeleted:
        cmd->SetTarget(UIDRef(fDB, fD));
        break;
      case Items::kTargetInvalid:
        cmd->SetTarget(UIDRef(fDB, kInvalidUID));
        break;
      case Items::kTargetOtherDB:
        // The target is a live UID in its own database, so the database is what has to rule it
        // out.
        cmd->SetTarget(UIDRef(other, other->GetRootUID()));
        break;
    }
    // The subject is nil throughout this table, because these handlers find their items through
    // the command. The text protocol, which needs a subject, has its own test.
    fObserver->Update(ClassID(c.change), nil, PMIID(c.protocol), c.items == Items::kNoCommand ? nil : cmd.get());
    EXPECT_EQ(gLog, Expect(c.expected));
  }
}

TEST_F(DocObserverTest, WithoutAMonitorNothingHappens) {
  std::string error;
  // This root class carries the document observer but no monitor, so Update runs with nobody to
  // report to.
  fBare = DataBase::CreateNew(kNoMonitorBoss, &error);
  ASSERT_TRUE(fBare) << error;
  InterfacePtr<IObserver> observer = DocObserver(UIDRef(fBare.get(), fBare->GetRootUID()));
  ASSERT_TRUE(observer);
  const UID item = fBare->NewUID(kRectangleBoss);
  // Every pair is one that leads to a report when a monitor is there. Both states are tried on
  // each, because the coming removal of children is reported before the command is done and the
  // other hierarchy changes after it.
  const std::pair<uint32, uint32> notices[] = {
      {0x2C1F, kAnyChange}, {0x1012, 0x1006}, {0x2C2A, 0x2C19}, {0x2C2A, 0x2C1A}, {0x90B50, 0x90B5D}};
  for (const auto& [protocol, change] : notices) {
    SCOPED_TRACE(Hex(protocol));
    for (ICommand::CommandState state : {kNotDone, kDone}) {
      // Creation notices are taken only from creation commands. With the move class here that
      // notice would be ignored for its command, and the row would say nothing about the absent
      // monitor.
      InterfacePtr<ICommand> cmd = Command(ClassID(change == 0x1006 ? 0x3303 : kMove), state);
      cmd->SetItemList(UIDList(fBare.get(), item));
      observer->Update(ClassID(change), nil, PMIID(protocol), cmd.get());
    }
  }
  EXPECT_TRUE(gLog.empty());
}

TEST_F(DocObserverTest, EveryPlainProtocolReportsModified) {
  // Protocols whose handlers act only on particular changes and so stay silent for kAnyChange. The
  // hierarchy protocol 0x2C2A is not among them: it has special changes too, but reports the items
  // as modified for any other change.
  const std::set<uint32> ownHandlers{0x1012, 0x90B50, 0x7703, 0x23A};
  InterfacePtr<ICommand> cmd = Command(ClassID(kMove), kDone);
  ASSERT_TRUE(cmd);
  cmd->SetItemList(UIDList(fDB, fA));
  // The loop runs over the observer's own list, so a protocol added there must either report
  // modified for an unlisted change or be entered in ownHandlers, or this test fails.
  for (uint32 p : ZendrelDocObserver::kObservedProtocols) {
    SCOPED_TRACE(Hex(p));
    gLog.clear();
    fObserver->Update(ClassID(kAnyChange), nil, PMIID(p), cmd.get());
    EXPECT_EQ(gLog, ownHandlers.count(p) ? std::vector<std::string>{} : Expect({kModA}));
  }
}

TEST_F(DocObserverTest, LabelChangesReLinkTheRepository) {
  IDataBase* other = fOther->GetDocumentDataBase();
  const UID foreign = other->NewUID(kRectangleBoss);
  InterfacePtr<IScript> a(fDB, fA, IID_ISCRIPT), b(fDB, fB, IID_ISCRIPT), f(other, foreign, IID_ISCRIPT);
  ASSERT_TRUE(a && b && f);
  struct LabelCase {
    const char* name;
    uint32 change;
    ICommand::CommandState state;
    std::vector<IScript*> objects;
    std::vector<std::string> expected;
  };
  const std::vector<LabelCase> cases = {
      {"done: events", 0x770D, kDone, {a.get(), b.get()}, {"ScriptTagChanged [{A},{B}] 1"}},
      {"undone: tables only", 0x770D, kUndone, {a.get(), b.get()}, {"ScriptTagChanged [{A},{B}] 0"}},
      {"redone: tables only", 0x770D, kRedone, {a.get(), b.get()}, {"ScriptTagChanged [{A},{B}] 0"}},
      {"not done", 0x770D, kNotDone, {a.get(), b.get()}, {}},
      {"other change", kAnyChange, kDone, {a.get(), b.get()}, {}},
      {"no objects", 0x770D, kDone, {}, {}},
      {"objects of another database are left out",
       0x770D,
       kDone,
       {a.get(), f.get(), b.get()},
       {"ScriptTagChanged [{A},{B}] 1"}},
  };
  for (const LabelCase& c : cases) {
    SCOPED_TRACE(c.name);
    InterfacePtr<ICommand> cmd = Command(kSetScriptLabelCmdBoss, c.state);
    ASSERT_TRUE(cmd);
    InterfacePtr<ILabelData> data(cmd, IID_ILABELDATA);
    ASSERT_TRUE(data);
    K2Vector<IScript*> objects;
    for (IScript* s : c.objects) objects.push_back(s);
    data->Set(objects, PMString("tag"), PMString(""));
    gLog.clear();
    fObserver->Update(ClassID(c.change), nil, IID_ISCRIPT, cmd.get());
    EXPECT_EQ(gLog, Expect(c.expected));
  }
  // Without label data on the command nothing is read.
  InterfacePtr<ICommand> move = Command(ClassID(kMove), kDone);
  gLog.clear();
  fObserver->Update(ClassID(0x770D), nil, IID_ISCRIPT, move.get());
  EXPECT_TRUE(gLog.empty());
}

TEST_F(DocObserverTest, TextEditsFindTheirFrameThroughTheContainer) {
  const UID frame = fDB->NewUID(kTextFrameBoss);
  const UID container = fDB->NewUID(kTextContainerBoss);
  const UID orphan = fDB->NewUID(kTextContainerBoss);
  InterfacePtr<IHierarchy>(fDB, container, IID_IHIERARCHY)->SetParentUID(frame);
  InterfacePtr<ISubject> text(fDB, container, IID_ISUBJECT), lost(fDB, orphan, IID_ISUBJECT),
      document(fDocRef, IID_ISUBJECT);
  InterfacePtr<ISubject> foreign(fOther->GetDocumentDataBase(), fOther->GetDocumentDataBase()->GetRootUID(),
                                 IID_ISUBJECT);
  ASSERT_TRUE(text && lost && document && foreign);
  InterfacePtr<ICommand> cmd = Command(kEditTextCmdBoss, kDone);
  const std::string modified =
      "Schedule " + std::to_string(frame.Get()) + " " + kModifiedID + " '-text' 3000 " + kPriority;
  struct TextCase {
    const char* name;
    uint32 change;
    ISubject* subject;
    std::vector<std::string> expected;
  };
  const TextCase cases[] = {
      {"edit", 0x22A, text.get(), {modified}},
      {"other change", kAnyChange, text.get(), {}},
      {"no subject", 0x22A, nil, {}},
      {"subject without hierarchy", 0x22A, document.get(), {}},
      {"container without frame", 0x22A, lost.get(), {}},
      {"subject of another document", 0x22A, foreign.get(), {}},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.name);
    gLog.clear();
    fObserver->Update(ClassID(c.change), c.subject, IID_ITEXT_DOCUMENT, cmd.get());
    EXPECT_EQ(gLog, c.expected);
  }
}

// The host's own commands, through the wired document's subject and
// database.
class DocObserverCommandTest : public IntakeFixture {
 protected:
  void SetUp() override {
    IntakeFixture::SetUp();
    if (HasFatalFailure()) return;
    LayoutSetup::InitDocument(fDB);
    Signal(kZendrelHostAfterNewDocSignal);
    fHistory = InterfacePtr<IUndoHistory>(GetExecutionContextSession(), IID_IUNDOHISTORY);
    ASSERT_TRUE(fHistory);
    gLog.clear();
  }
  template <class Cmd>
  InterfacePtr<ICommand> Run(ClassID cls, const UIDList& items, const std::function<void(Cmd&)>& set) {
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(cls));
    EXPECT_TRUE(cmd);
    if (!cmd) return cmd;
    cmd->SetItemList(items);
    if (set) set(*dynamic_cast<Cmd*>(cmd.get()));
    EXPECT_EQ(CmdUtils::ProcessCommand(cmd.get()), kSuccess);
    return cmd;
  }
  UID NewItem(ClassID cls = kNewPageItemCmdBoss) {
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(cls));
    cmd->SetTarget(UIDRef(fDB, kInvalidUID));
    dynamic_cast<NewPageItemCmd*>(cmd.get())->SetBounds(ItemBounds{0, 0, 50, 50});
    EXPECT_EQ(CmdUtils::ProcessCommand(cmd.get()), kSuccess);
    return dynamic_cast<NewPageItemCmd*>(cmd.get())->GetNewItem();
  }
  std::string N(UID uid) const { return std::to_string(uid.Get()); }
  std::string Mod(UID uid) const { return "Schedule " + N(uid) + " " + kModifiedID + " '' 0 " + kPriority; }

  InterfacePtr<IUndoHistory> fHistory;
};

TEST_F(DocObserverCommandTest, NewMovedRenamedAndDeletedItems) {
  const UID a = NewItem();
  // Reported new while the command makes it, then added (creation and
  // hierarchy) and modified.
  EXPECT_EQ(gLog, (std::vector<std::string>{"AddPendingPageItem " + N(a), "Added [" + N(a) + "]",
                                            "Added [" + N(a) + "]", Mod(a)}));
  gLog.clear();
  // Offset, new bounds and name are three different edits, yet each must give exactly one modified
  // line. A second line would mean that two notices of the same command both led to a report.
  Run<MoveResizeItemsCmd>(kMoveResizeItemsCmdBoss, UIDList(fDB, a), [](MoveResizeItemsCmd& c) { c.SetOffset(5, 5); });
  EXPECT_EQ(gLog, std::vector<std::string>{Mod(a)});
  gLog.clear();
  Run<MoveResizeItemsCmd>(kMoveResizeItemsCmdBoss, UIDList(fDB, a), [](MoveResizeItemsCmd& c) {
    K2Vector<ItemBounds> bounds;
    // One rectangle for the single item in the list.
    bounds.push_back(ItemBounds{0, 0, 80, 90});
    c.SetNewBounds(bounds);
  });
  EXPECT_EQ(gLog, std::vector<std::string>{Mod(a)});
  gLog.clear();
  Run<SetItemNameCmd>(kSetItemNameCmdBoss, UIDList(fDB, a), [](SetItemNameCmd& c) { c.SetName(PMString("x")); });
  EXPECT_EQ(gLog, std::vector<std::string>{Mod(a)});

  // A registered item: "delete" while it still exists, then its UID goes.
  Monitor()->ItemAdded(a);
  gLog.clear();
  // The word "live" comes from the recorder, which looks up each UID at the time of the call and
  // so proves that the announcement precedes the removal. The ItemDeleted line comes from the
  // database observer and appears only because the item was registered just before.
  Run<Command>(kDeleteItemsCmdBoss, UIDList(fDB, a), nullptr);
  EXPECT_EQ(gLog, (std::vector<std::string>{"WillDelete [" + N(a) + "] live", "ItemDeleted " + N(a)}));
  // Undo brings the UID back as a pending item; no "added" from the undone state.
  gLog.clear();
  // Only the delete is undone, as it was the last command. The pending line comes from the
  // database observer, when the UID is restored.
  ASSERT_EQ(fHistory->Undo(fDB), kSuccess);
  EXPECT_EQ(gLog, std::vector<std::string>{"AddPendingPageItem " + N(a)});
}

TEST_F(DocObserverCommandTest, GroupsTextAndLabels) {
  const UID a = NewItem();
  const UID b = NewItem();
  gLog.clear();
  InterfacePtr<ICommand> group(CmdUtils::CreateCommand(kGroupItemsCmdBoss));
  UIDList items(fDB);
  items.Append(a);
  items.Append(b);
  dynamic_cast<GroupItemsCmd*>(group.get())->SetItemsToGroup(items);
  ASSERT_EQ(CmdUtils::ProcessCommand(group.get()), kSuccess);
  const UID g = dynamic_cast<GroupItemsCmd*>(group.get())->GetNewGroup();
  EXPECT_EQ(gLog, (std::vector<std::string>{"AddPendingPageItem " + N(g), "Added [" + N(g) + "]",
                                            "Added [" + N(g) + "]", Mod(g)}));

  const UID frame = NewItem(kNewTextFrameCmdBoss);
  gLog.clear();
  Run<EditTextCmd>(kEditTextCmdBoss, UIDList(fDB, frame), [](EditTextCmd& c) { c.SetEdit(0, -1, W("hello")); });
  EXPECT_EQ(gLog, std::vector<std::string>{"Schedule " + N(frame) + " " + kModifiedID + " '-text' 3000 " + kPriority});

  InterfacePtr<IScriptUtils> utils(UtilsBoss::QueryUtils<IScriptUtils>());
  ASSERT_TRUE(utils);
  InterfacePtr<IScript> sa(fDB, a, IID_ISCRIPT), sb(fDB, b, IID_ISCRIPT);
  K2Vector<IScript*> objects;
  objects.push_back(sa.get());
  objects.push_back(sb.get());
  gLog.clear();
  ASSERT_EQ(utils->SetScriptLabel(objects, {}, PMString("tag"), PMString("")), kSuccess);
  const std::string list = "[" + N(a) + "," + N(b) + "]";
  EXPECT_EQ(gLog, std::vector<std::string>{"ScriptTagChanged " + list + " 1"});
  gLog.clear();
  ASSERT_EQ(fHistory->Undo(fDB), kSuccess);
  ASSERT_EQ(fHistory->Redo(fDB), kSuccess);
  EXPECT_EQ(gLog, (std::vector<std::string>{"ScriptTagChanged " + list + " 0", "ScriptTagChanged " + list + " 0"}));
}

TEST_F(DocObserverCommandTest, ItemCommandsOfThePlugIn) {
  const UID a = NewItem();
  struct ItemCase {
    ClassID cls;
    std::function<void(IZendrelData&)> set;
    std::vector<std::string> expected;
  };
  const std::string list = "[" + N(a) + "]";
  const ItemCase cases[] = {
      {kZendrelSetEventFilterCmdBoss,
       [](IZendrelData& d) { d.SetEventFilter(W("modified")); },
       {"EventFilterChanged " + list}},
      {kZendrelSetSubjectScriptTagExpressionCmdBoss,
       [](IZendrelData& d) { d.SetSubjectScriptTagExpression(W("a*")); },
       {"SubjectExpressionChanged " + list}},
      {kZendrelSetJavaScriptCmdBoss, [](IZendrelData& d) { d.SetJavaScript(W("1;")); }, {}},
  };
  for (const ItemCase& c : cases) {
    SCOPED_TRACE(Hex(c.cls.Get()));
    gLog.clear();
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(c.cls));
    ASSERT_TRUE(cmd);
    InterfacePtr<IZendrelData> parameter(cmd, IID_IZENDRELDATA);
    ASSERT_TRUE(parameter);
    c.set(*parameter);
    cmd->SetItemList(UIDList(fDB, a));
    ASSERT_EQ(CmdUtils::ProcessCommand(cmd.get()), kSuccess);
    EXPECT_EQ(gLog, c.expected);
  }
}

TEST_F(DocObserverCommandTest, NothingArrivesOnceUnwired) {
  // The item is made while the document is still wired, so the move below has something to act on
  // after the observers are gone.
  const UID a = NewItem();
  Signal(kZendrelHostBeforeCloseSignal);
  gLog.clear();
  NewItem();
  // Creation and move together cover the database observer and the document observer, both of
  // which must be silent by now.
  Run<MoveResizeItemsCmd>(kMoveResizeItemsCmdBoss, UIDList(fDB, a), [](MoveResizeItemsCmd& c) { c.SetOffset(1, 1); });
  // The message is evaluated only when the check fails, and then the log has at least one line, so
  // front() is valid.
  EXPECT_TRUE(gLog.empty()) << gLog.front();
}

}  // namespace
}  // namespace intaketest
