// The run commands and their issuers run item scripts at once, without the
// queue: the listed items' own scripts with each item as its only source, or
// the scripts of the items observing the listed subjects, each observer once
// with its subjects as sources. Real page items, script handlers, repository
// and JavaScript engine; scripts report what they ran for.
#include "ScriptRunFixture.h"

#include "ErrorUtils.h"
#include "IStringData.h"
#include "ZendrelHelper.h"

namespace {

using montest::W;

// Prints "<label> <event code> <source labels>".
constexpr const char* kReport =
    "var s = theItem.eventSource; var names = [];"
    "if (s instanceof Array) { for (var i = 0; i < s.length; i++) names.push(s[i].label); }"
    "else if (s) names.push(s.label);"
    "$.writeln(theItem.label + ' ' + theItem.eventCode + ' ' + names.join(','));";

class RunCommandTest : public scriptrun::ScriptRunFixture {
 protected:
  void SetComponent(UID uid, const char* component) {
    SetRecord(uid, kZendrelSetComponentIDCmdBoss, [&](IZendrelData& d) { d.SetComponentID(W(component)); });
  }
  UIDList List(std::initializer_list<UID> uids) {
    UIDList list(fDB);
    for (UID u : uids) list.Append(u);
    return list;
  }
};

TEST_F(RunCommandTest, ItemScriptsRunAtOnceEachWithItselfAsSource) {
  const UID plain = NewItem("plain", "menu*", kReport);
  const UID silent = NewItem("silent", "menu*", "");
  const UID other = NewItem("other", "idle", kReport);  // its filter declines the code
  const UID guarded = NewItem("guarded", "menu*", kReport);
  SetComponent(guarded, "com.example.guard");
  const UIDList items = List({guarded, plain, silent, other});

  struct Case {
    int16 skipAccess;
    const char* expected;
  };
  const Case cases[] = {
      {0, "plain menuOpen plain\n"},
      {1, "guarded menuOpen guarded\nplain menuOpen plain\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.skipAccess);
    fOutput.clear();
    const int32 postponed = montest::gPostponedProcessed;
    ZendrelHelper::RunZendrelJavaScript(items, W("menuOpen"), c.skipAccess);
    EXPECT_EQ(fOutput, c.expected);
    EXPECT_EQ(montest::gPostponedProcessed, postponed + 1);  // held document commands get their turn
  }
  EXPECT_TRUE(fMonitor->NoScheduledEvents());
  EXPECT_TRUE(fMonitor->GetActiveScriptEventHandlers().empty());
}

TEST_F(RunCommandTest, ObserversRunOnceEachInUIDOrderWithTheirSubjects) {
  // Observers made before the subjects, and the later-made one observes both.
  const UID narrow = NewItem("narrow", "subjectMenu*", kReport, "s1");
  const UID wide = NewItem("wide", "subjectMenu*", kReport, "s*");
  const UID deaf = NewItem("deaf", "subjectIdle", kReport, "s*");  // reached, declines the code
  const UID s1 = NewItem("s1", "", "");
  const UID s2 = NewItem("s2", "", "");
  const UID lonely = NewItem("lonely", "", "");
  const UID guarded = NewItem("s3", "", "");
  SetComponent(guarded, "com.example.guard");  // refused subject: its observers hear nothing of it
  ASSERT_LT(narrow, wide);
  (void)deaf;

  ZendrelHelper::RunObserverZendrelJavaScript(List({s2, lonely, guarded, s1}), W("subjectMenuPick"));
  EXPECT_EQ(fOutput, "narrow subjectMenuPick s1\nwide subjectMenuPick s2,s1\n");
  EXPECT_EQ(montest::gPostponedProcessed, 1);

  fOutput.clear();
  ZendrelHelper::RunObserverZendrelJavaScript(List({lonely}), W("subjectMenuPick"));
  EXPECT_EQ(fOutput, "");
}

TEST_F(RunCommandTest, MissingInputFailsTheCommandAndRunsNothing) {
  const UID item = NewItem("item", "*", kReport);
  (void)item;
  for (ClassID cls : {kZendrelRunPageItemJavaScriptCmdBoss, kZendrelObserverRunPageItemJavaScriptCmdBoss}) {
    SCOPED_TRACE(cls.Get());
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(cls));
    ASSERT_TRUE(cmd);
    InterfacePtr<IStringData> code(cmd, IID_ISTRINGDATA);
    ASSERT_TRUE(code);
    code->Set(PMString("menuOpen", PMString::kDontTranslate));
    cmd->SetItemList(UIDList(fDB));
    EXPECT_EQ(CmdUtils::ProcessCommand(cmd.get()), kFailure);
  }
  EXPECT_EQ(fOutput, "");
  EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), kSuccess);  // cleared once the processing ended
}

TEST_F(RunCommandTest, ScriptsChangesBelongToTheRunCommand) {
  const UID item = NewItem("item", "menu*", "theItem.label = 'renamed';");
  InterfacePtr<IUndoHistory> history = History();
  ASSERT_TRUE(history);
  const int32 before = history->CountUndoSteps(fDB);
  ZendrelHelper::RunZendrelJavaScript(List({item}), W("menuRename"), 0);
  EXPECT_EQ(Label(item), "renamed");
  EXPECT_EQ(history->CountUndoSteps(fDB), before + 1);
  history->Undo(fDB);
  EXPECT_EQ(Label(item), "item");
}

}  // namespace
