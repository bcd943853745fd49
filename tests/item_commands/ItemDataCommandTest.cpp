// The eleven item-data commands processed through the host: Do, Undo, Redo
// and Undo again through the undo history, items without a record in the
// list, failures, undoability, undo names and notifications.
#include <gtest/gtest.h>

#include <memory>

#include "Command.h"
#include "CommandTestHost.h"
#include "IQuotePreferences.h"
#include "PMString.h"
#include "commands/CommandRunner.h"
#include "database/DataBase.h"

namespace cmdtest {
namespace {

// How one command is driven and observed: the value it sets, the values items
// A and C start with, and the text of the field it changes.
struct UndoCase {
  const char* name;
  ClassID cls;
  std::function<void(ICommand*)> setParameter;
  std::function<void(IPMUnknown* item, int which)> setInitial;  // which: 0 for A, 1 for C
  std::function<std::string(IPMUnknown* item)> read;
  std::string expectedA;  // after Do and after Redo
  std::string expectedC;
};

// A field that holds a string.
UndoCase StringCase(const char* name, ClassID cls, void (IZendrelData::*set)(const WideString&),
                    const WideString& (IZendrelData::*get)() const) {
  return UndoCase{
      name,
      cls,
      [set](ICommand* cmd) { (RecordOf(cmd).get()->*set)(W("new value")); },
      [set](IPMUnknown* item, int which) { (RecordOf(item).get()->*set)(W(which == 0 ? "old A" : "old C")); },
      [get](IPMUnknown* item) { return (RecordOf(item).get()->*get)().GetUTF8String(); },
      "new value",
      "new value"};
}

UndoCase FlagCase(const char* name, ClassID cls, void (IZendrelData::*set)(int16), int16 (IZendrelData::*get)() const) {
  return UndoCase{name,
                  cls,
                  [set](ICommand* cmd) { (RecordOf(cmd).get()->*set)(1); },
                  [set](IPMUnknown* item, int which) { (RecordOf(item).get()->*set)(int16(which == 0 ? 0 : 7)); },
                  [get](IPMUnknown* item) { return std::to_string((RecordOf(item).get()->*get)()); },
                  "1",
                  "1"};
}

std::vector<UndoCase> UndoCases() {
  std::vector<UndoCase> cases;
  cases.push_back(StringCase("SetJavaScript", kZendrelSetJavaScriptCmdBoss, &IZendrelData::SetJavaScript,
                             &IZendrelData::GetJavaScript));
  cases.push_back(StringCase("SetSubjectScriptTagExpression", kZendrelSetSubjectScriptTagExpressionCmdBoss,
                             &IZendrelData::SetSubjectScriptTagExpression,
                             &IZendrelData::GetSubjectScriptTagExpression));
  cases.push_back(FlagCase("SetDisplayErrorDialogs", kZendrelSetDisplayErrorDialogsCmdBoss,
                           &IZendrelData::SetDisplayErrorDialogs, &IZendrelData::GetDisplayErrorDialogs));
  cases.push_back(FlagCase("SetUseDebugger", kZendrelSetUseDebuggerCmdBoss, &IZendrelData::SetUseDebugger,
                           &IZendrelData::GetUseDebugger));
  cases.push_back(UndoCase{"SetDataStore", kZendrelSetDataStoreCmdBoss,
                           [](ICommand* cmd) {
                             RecordOf(cmd)->SetDataStore(Store({{"n", ScriptData(int32(1))}}));
                           },
                           [](IPMUnknown* item, int which) {
                             RecordOf(item)->SetDataStore(
                                 which == 0 ? Store({{"a", ScriptData("x")}, {"n", ScriptData(int32(0))}})
                                            : Store({{"c", ScriptData(true)}}));
                           },
                           [](IPMUnknown* item) { return Show(RecordOf(item)->GetDataStore()); }, "n=1;", "n=1;"});
  cases.push_back(StringCase("SetEventFilter", kZendrelSetEventFilterCmdBoss, &IZendrelData::SetEventFilter,
                             &IZendrelData::GetEventFilter));
  // One record whose key A has already: only its value changes, A's other
  // record stays; a key neither has is added; undo removes it again.
  cases.push_back(UndoCase{
      "SetDataStoreRecords", kZendrelSetDataStoreRecordsCmdBoss,
      [](ICommand* cmd) {
        RecordOf(cmd)->SetDataStore(Store({{"k", ScriptData("new")}, {"z", ScriptData(int32(3))}}));
      },
      [](IPMUnknown* item, int which) {
        RecordOf(item)->SetDataStore(which == 0 ? Store({{"a", ScriptData(int32(1))}, {"k", ScriptData("old")}})
                                                : Store({}));
      },
      [](IPMUnknown* item) { return Show(RecordOf(item)->GetDataStore()); }, "a=1;k='new';z=3;", "k='new';z=3;"});
  cases.push_back(StringCase("SetComponentID", kZendrelSetComponentIDCmdBoss, &IZendrelData::SetComponentID,
                             &IZendrelData::GetComponentID));
  cases.push_back(UndoCase{
      "SetContextMenu", kZendrelSetContextMenuCmdBoss,
      [](ICommand* cmd) {
        RecordOf(cmd)->SetContextMenu(ScriptData(ScriptListData{ScriptData("Run"), ScriptData("Stop")}));
      },
      [](IPMUnknown* item, int which) {
        if (which == 0) RecordOf(item)->SetContextMenu(ScriptData("Old menu"));
      },
      [](IPMUnknown* item) { return Show(RecordOf(item)->GetContextMenu()); }, "['Run','Stop']", "['Run','Stop']"});
  cases.push_back(UndoCase{"SetTempDataStore", kZendrelSetTempDataStoreCmdBoss,
                           [](ICommand* cmd) {
                             TempOf(cmd)->SetTempDataStore(Store({{"", ScriptData(true)}}));
                           },
                           [](IPMUnknown* item, int which) {
                             if (which == 0) TempOf(item)->SetTempDataStore(Store({{"t", ScriptData("A's")}}));
                           },
                           [](IPMUnknown* item) { return Show(TempOf(item)->GetTempDataStore()); }, "=true;",
                           "=true;"});
  cases.push_back(UndoCase{
      "SetTempDataStoreRecords", kZendrelSetTempDataStoreRecordsCmdBoss,
      [](ICommand* cmd) {
        TempOf(cmd)->SetTempDataStore(Store({{"", ScriptData(int32(5))}, {"t", ScriptData("new")}}));
      },
      [](IPMUnknown* item, int which) {
        TempOf(item)->SetTempDataStore(which == 0 ? Store({{"s", ScriptData("keep")}, {"t", ScriptData("old")}})
                                                  : Store({{"u", ScriptData(int32(9))}}));
      },
      [](IPMUnknown* item) { return Show(TempOf(item)->GetTempDataStore()); }, "=5;s='keep';t='new';",
      "=5;t='new';u=9;"});
  return cases;
}

bool IsTempStoreClass(ClassID cls) {
  return cls == kZendrelSetTempDataStoreCmdBoss || cls == kZendrelSetTempDataStoreRecordsCmdBoss;
}

class ItemDataCommandTest : public CommandFixture {};

// Items A (record), B (no record), C (record). A first step on another item
// gives the two temporary-store commands, whose work joins the newest step,
// a step to join; the record commands make a step of their own.
TEST_F(ItemDataCommandTest, DoUndoRedoUndoRestoresEveryItem) {
  for (const UndoCase& c : UndoCases()) {
    SCOPED_TRACE(c.name);
    const UID a = NewItem(), b = NewItem(kBareItemBoss), cc = NewItem(), anchor = NewItem();
    InterfacePtr<IZendrelData> itemA = Record(a), itemC = Record(cc);
    ASSERT_TRUE(itemA && itemC);
    c.setInitial(itemA.get(), 0);
    c.setInitial(itemC.get(), 1);
    const std::string beforeA = c.read(itemA.get()), beforeC = c.read(itemC.get());
    ASSERT_NE(beforeA, c.expectedA);

    ASSERT_EQ(Process(kZendrelSetUseDebuggerCmdBoss, UIDList(fDB, anchor),
                      [](ICommand* cmd) { RecordOf(cmd)->SetUseDebugger(1); }),
              kSuccess);
    const int32 stepsBefore = fHistory->CountUndoSteps(fDB);

    UIDList items(fDB);
    items.Append(a);
    items.Append(b);
    items.Append(cc);
    ASSERT_EQ(Process(c.cls, items, c.setParameter), kSuccess);
    EXPECT_EQ(c.read(itemA.get()), c.expectedA);
    EXPECT_EQ(c.read(itemC.get()), c.expectedC);
    EXPECT_EQ(fHistory->CountUndoSteps(fDB), stepsBefore + (IsTempStoreClass(c.cls) ? 0 : 1));

    ASSERT_EQ(fHistory->Undo(fDB), kSuccess);
    EXPECT_EQ(c.read(itemA.get()), beforeA);
    EXPECT_EQ(c.read(itemC.get()), beforeC);
    ASSERT_EQ(fHistory->Redo(fDB), kSuccess);
    EXPECT_EQ(c.read(itemA.get()), c.expectedA);
    EXPECT_EQ(c.read(itemC.get()), c.expectedC);
    ASSERT_EQ(fHistory->Undo(fDB), kSuccess);
    EXPECT_EQ(c.read(itemA.get()), beforeA);
    EXPECT_EQ(c.read(itemC.get()), beforeC);
    // The item without a record was listed and skipped.
    EXPECT_TRUE(fDB->IsValidUID(b));
    EXPECT_EQ(InterfacePtr<IZendrelData>(fDB, b, IID_IZENDRELDATA).get(), nullptr);
    fHistory->ClearHistory(fDB);
  }
}

// Undo restores the values items had when Do ran, also after other steps
// changed them in between and were undone.
TEST_F(ItemDataCommandTest, UndoIsRepeatable) {
  const UID a = NewItem();
  InterfacePtr<IZendrelData> item = Record(a);
  item->SetEventFilter(W("mouseUp"));
  ASSERT_EQ(Process(kZendrelSetEventFilterCmdBoss, UIDList(fDB, a),
                    [](ICommand* cmd) { RecordOf(cmd)->SetEventFilter(W("idle")); }),
            kSuccess);
  for (int round = 0; round < 3; ++round) {
    ASSERT_EQ(fHistory->Undo(fDB), kSuccess);
    EXPECT_EQ(item->GetEventFilter().GetUTF8String(), "mouseUp");
    ASSERT_EQ(fHistory->Redo(fDB), kSuccess);
    EXPECT_EQ(item->GetEventFilter().GetUTF8String(), "idle");
  }
}

TEST_F(ItemDataCommandTest, EmptyItemListFailsWithoutChanges) {
  const UID a = NewItem();
  Record(a)->SetJavaScript(W("keep"));
  for (const CommandInfo& info : AllCommands()) {
    SCOPED_TRACE(info.name);
    gNotices.clear();
    EXPECT_EQ(Process(info.cls, UIDList(fDB), nullptr), kFailure);
    EXPECT_TRUE(gNotices.empty());
  }
  EXPECT_EQ(Record(a)->GetJavaScript().GetUTF8String(), "keep");
  EXPECT_EQ(fHistory->CountUndoSteps(fDB), 0);
  EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), kSuccess);  // cleared once processing ended
}

TEST_F(ItemDataCommandTest, CommandWithoutParameterFails) {
  const UID a = NewItem();
  InterfacePtr<IZendrelData> record = Record(a);
  InterfacePtr<IZendrelTempData> temp = Temp(a);
  record->SetJavaScript(W("keep"));
  temp->SetTempDataStoreRecord(ScriptData("keep"), W(""));
  const std::string recordBefore = Show(record->GetDataStore()), tempBefore = Show(temp->GetTempDataStore());
  for (size_t i = 0; i < AllCommands().size(); ++i) {
    SCOPED_TRACE(AllCommands()[i].name);
    EXPECT_EQ(Process(ClassID(kNoParameterBossBase + uint32(i)), UIDList(fDB, a), nullptr), kFailure);
  }
  EXPECT_EQ(record->GetJavaScript().GetUTF8String(), "keep");
  EXPECT_EQ(Show(record->GetDataStore()), recordBefore);
  EXPECT_EQ(Show(temp->GetTempDataStore()), tempBefore);
  EXPECT_EQ(fHistory->CountUndoSteps(fDB), 0);
}

TEST_F(ItemDataCommandTest, UndoabilityAndLowMemory) {
  for (const CommandInfo& info : AllCommands()) {
    SCOPED_TRACE(info.name);
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(info.cls));
    ASSERT_TRUE(cmd);
    EXPECT_EQ(int32(cmd->GetUndoability()),
              IsTempStoreCommand(info) ? (ZZ_HOST_CS3 ? 0 : 1) : int32(ICommand::kRegularUndo));
    Command* command = CommandRunner::From(cmd.get());
    ASSERT_TRUE(command);
    EXPECT_FALSE(command->LowMemIsOK());
    EXPECT_EQ(cmd->GetClass(), info.cls);
  }
}

TEST_F(ItemDataCommandTest, UndoNamesComeFromTheStringKeys) {
  const PlugInDefinition* plugIn = ZendrelGetPlugInDefinition();
  auto textOf = [plugIn](const char* key) -> std::string {
    for (const StringTable& table : plugIn->stringTables)
      for (const StringEntry& e : table.entries)
        if (std::string(e.key) == key) return e.text;
    return {};
  };
  for (const CommandInfo& info : AllCommands()) {
    SCOPED_TRACE(info.name);
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(info.cls));
    std::unique_ptr<PMString> name(CommandRunner::CreateName(CommandRunner::From(cmd.get())));
    ASSERT_TRUE(name);
    EXPECT_EQ(name->GetUTF8String(), info.undoKey);
    EXPECT_TRUE(name->GetTranslatable());
    ASSERT_FALSE(textOf(info.undoKey).empty());
    ASSERT_TRUE(name->Translate());
    EXPECT_EQ(name->GetUTF8String(), textOf(info.undoKey));
  }
  // The step a record command makes is named by it.
  const UID a = NewItem();
  ASSERT_EQ(Process(kZendrelSetComponentIDCmdBoss, UIDList(fDB, a),
                    [](ICommand* cmd) { RecordOf(cmd)->SetComponentID(W("com.example")); }),
            kSuccess);
  EXPECT_EQ(fHistory->GetUndoName(fDB).GetUTF8String(), kZendrelSetComponentIDCmdStringKey);
}

// The document's curly quotes become straight double quotes, CR LF becomes
// CR, tabs spaces; undo puts the old text back as it was; redo cleans the
// command's text again against the quotes the document has then.
TEST_F(ItemDataCommandTest, JavaScriptIsCleanedPerApply) {
  const UID a = NewItem();
  InterfacePtr<IZendrelData> item = Record(a);
  // A script as the command leaves it: CR line ends and no other control
  // characters, so restoring it through the record stream keeps it as it is.
  const WideString previous(u"old \u201Ctext\u201D\r");
  item->SetJavaScript(previous);
  const WideString text(u"say(\u201Chi\u201D, \u2018x\u2019);\r\n\tdone(\u00ABq\u00BB);");
  ASSERT_EQ(Process(kZendrelSetJavaScriptCmdBoss, UIDList(fDB, a),
                    [&](ICommand* cmd) { RecordOf(cmd)->SetJavaScript(text); }),
            kSuccess);
  EXPECT_EQ(item->GetJavaScript(), WideString(u"say(\"hi\", \"x\");\r done(\u00ABq\u00BB);"));

  ASSERT_EQ(fHistory->Undo(fDB), kSuccess);
  EXPECT_EQ(item->GetJavaScript(), previous);

  InterfacePtr<IQuotePreferences> quotes(fDB, fDB->GetRootUID(), IID_IQUOTEPREFERENCES);
  ASSERT_TRUE(quotes);
  quotes->SetQuotes(0x00AB, 0x00BB, 0x2039, 0x203A);
  ASSERT_EQ(fHistory->Redo(fDB), kSuccess);
#if ZZ_HOST_CS3
  // The newer host redoes by restoring the record as Do left it.
  EXPECT_EQ(item->GetJavaScript(), WideString(u"say(\"hi\", \"x\");\r done(\u00ABq\u00BB);"));
#else
  // The older host's Redo cleans the text again against the current quotes.
  EXPECT_EQ(item->GetJavaScript(), WideString(u"say(\u201Chi\u201D, \u2018x\u2019);\r done(\"q\");"));
#endif
}

// A list without a database, or in a database that is no document, has no
// document to clean against: Do fails and nothing changes.
TEST_F(ItemDataCommandTest, JavaScriptWithoutDocumentFails) {
  std::string error;
  std::unique_ptr<DataBase> plain = DataBase::CreateNew(kPlainRootBoss, &error);
  ASSERT_TRUE(plain) << error;
  const UID item = plain->NewUID(kRecordItemBoss);
  InterfacePtr<IZendrelData> record(plain.get(), item, IID_IZENDRELDATA);
  ASSERT_TRUE(record);
  record->SetJavaScript(W("keep"));
  auto set = [](ICommand* cmd) { RecordOf(cmd)->SetJavaScript(W("new")); };
  EXPECT_EQ(Process(kZendrelSetJavaScriptCmdBoss, UIDList(plain.get(), item), set), kFailure);
  EXPECT_EQ(record->GetJavaScript().GetUTF8String(), "keep");

  UIDList noDataBase;
  noDataBase.Append(item);
  EXPECT_EQ(Process(kZendrelSetJavaScriptCmdBoss, noDataBase, set), kFailure);
  EXPECT_EQ(record->GetJavaScript().GetUTF8String(), "keep");
  // The other commands need no document.
  EXPECT_EQ(Process(kZendrelSetEventFilterCmdBoss, UIDList(plain.get(), item),
                    [](ICommand* cmd) { RecordOf(cmd)->SetEventFilter(W("idle")); }),
            kSuccess);
  EXPECT_EQ(record->GetEventFilter().GetUTF8String(), "idle");
  fHistory->ForgetDataBase(plain.get());
}

// One notice per command to the observers of the items' document, also when
// only a later item carries the parameter interface; none when no item does.
// Undo and redo notify again.
TEST_F(ItemDataCommandTest, DoNotifyWhenAnyItemCarriesTheInterface) {
  for (const CommandInfo& info : AllCommands()) {
    SCOPED_TRACE(info.name);
    UIDList items(fDB);
    items.Append(NewItem(kBareItemBoss));
    items.Append(NewItem());
    gNotices.clear();
    InterfacePtr<ICommand> cmd;
    // The value does not matter here; an empty parameter is applied as well.
    ASSERT_EQ(Process(info.cls, items, nullptr, &cmd), kSuccess);
    ASSERT_EQ(gNotices.size(), 1u);
    EXPECT_EQ(gNotices[0].db, fDB);
    EXPECT_EQ(gNotices[0].change, info.cls);
    EXPECT_EQ(gNotices[0].protocol, info.parameter);
    EXPECT_EQ(gNotices[0].changedBy, cmd.get());
    EXPECT_EQ(gNotices[0].state, ICommand::kDone);
    EXPECT_TRUE(gNotices[0].reservedIsNil);
    if (!IsTempStoreCommand(info)) {
      ASSERT_EQ(fHistory->Undo(fDB), kSuccess);
      ASSERT_EQ(fHistory->Redo(fDB), kSuccess);
      ASSERT_EQ(gNotices.size(), 3u);
      EXPECT_EQ(gNotices[1].state, ICommand::kUndone);
      EXPECT_EQ(gNotices[2].state, ICommand::kRedone);
    }

    gNotices.clear();
    ASSERT_EQ(Process(info.cls, UIDList(fDB, NewItem(kBareItemBoss)), nullptr), kSuccess);
    EXPECT_TRUE(gNotices.empty());
  }
}

// Items A, B without a record, C: A and C change, B is untouched, and the
// first item's lack of a record does not silence the notice.
TEST_F(ItemDataCommandTest, ItemsWithoutRecordAreSkipped) {
  const UID b = NewItem(kBareItemBoss), a = NewItem(), c = NewItem();
  UIDList items(fDB);
  items.Append(b);
  items.Append(a);
  items.Append(c);
  ASSERT_EQ(Process(kZendrelSetSubjectScriptTagExpressionCmdBoss, items,
                    [](ICommand* cmd) { RecordOf(cmd)->SetSubjectScriptTagExpression(W("sub*")); }),
            kSuccess);
  EXPECT_EQ(Record(a)->GetSubjectScriptTagExpression().GetUTF8String(), "sub*");
  EXPECT_EQ(Record(c)->GetSubjectScriptTagExpression().GetUTF8String(), "sub*");
  EXPECT_EQ(gNotices.size(), 1u);
  ASSERT_EQ(fHistory->Undo(fDB), kSuccess);
  EXPECT_EQ(Record(a)->GetSubjectScriptTagExpression().GetUTF8String(), "");
  EXPECT_EQ(Record(c)->GetSubjectScriptTagExpression().GetUTF8String(), "");
}

}  // namespace
}  // namespace cmdtest
