// A scheduled event runs the item's own JavaScript: real page items of a new
// document, their script records set through the item commands, the
// document's monitor, the items' script handlers and the event translator,
// and the host's JavaScript engine with `theItem` bound. Only the session
// monitor is a stand-in that counts passes.
#include "ScriptRunFixture.h"

namespace {

using montest::W;

class ScheduledScriptRunTest : public scriptrun::ScriptRunFixture {};

TEST_F(ScheduledScriptRunTest, QueuedEventRunsTheItemsScriptWithTheItemBound) {
  const UID item = NewItem("", "modified,selected",
                           "theItem.label = 'ran ' + theItem.label.length; $.writeln('label: ' + theItem.label);");
  fMonitor->ScheduleItemEvent(item, kEventModified, WideString(), 0, kDefaultEventPriority);
  ASSERT_FALSE(fMonitor->NoScheduledEvents());
  EXPECT_EQ(Label(item), "");  // nothing runs before the pass
  fMonitor->ProcessScheduledEvents(0);
  EXPECT_EQ(Label(item), "ran 0");
  EXPECT_EQ(fOutput, "label: ran 0\n");
  EXPECT_TRUE(fMonitor->NoScheduledEvents());
  EXPECT_EQ(montest::gStartPasses, 1);
  EXPECT_TRUE(fMonitor->GetActiveScriptEventHandlers().empty());
}

TEST_F(ScheduledScriptRunTest, FilterAndDueTimeDecideWhatRuns) {
  const UID item = NewItem("", "modified-text", "$.writeln('text edit of ' + theItem.label);");
  SetLabel(item, "frame");
  fMonitor->ScheduleItemEvent(item, kEventSelected, WideString(), 0, kDefaultEventPriority);  // not in the filter
  fMonitor->ScheduleItemEvent(item, kEventModified, W("-text"), 3000, kDefaultEventPriority);
  fMonitor->ProcessScheduledEvents(0);
  EXPECT_EQ(fOutput, "");  // not due yet
  SessionClock::Advance(3000);
  fMonitor->ProcessScheduledEvents(0);
  EXPECT_EQ(fOutput, "text edit of frame\n");
}

TEST_F(ScheduledScriptRunTest, ObserverScriptRunsForItsSubject) {
  const UID subject = NewItem("box", "", "");
  const UID observer =
      NewItem("", "subjectModified", "$.writeln('observer ' + theItem.label + ' saw a change');", "box");
  SetLabel(observer, "watcher");
  fMonitor->ScheduleItemEvent(subject, kEventModified, WideString(), 0, kDefaultEventPriority);
  fMonitor->ProcessScheduledEvents(0);
  EXPECT_EQ(fOutput, "observer watcher saw a change\n");
}

TEST_F(ScheduledScriptRunTest, OnePassOfScriptsIsOneUndoStep) {
  InterfacePtr<IUndoHistory> history = History();
  ASSERT_TRUE(history);
  const UID a = NewItem("a", "modified", "theItem.label = theItem.label + ' done';");
  const UID b = NewItem("b", "modified", "theItem.label = theItem.label + ' done';");
  fMonitor->ScheduleItemEvent(a, kEventModified, WideString(), 0, kDefaultEventPriority);
  fMonitor->ScheduleItemEvent(b, kEventModified, WideString(), 0, kDefaultEventPriority);
  const int32 before = history->CountUndoSteps(fDB);
  fMonitor->ProcessScheduledEvents(0);
  EXPECT_EQ(Label(a), "a done");
  EXPECT_EQ(Label(b), "b done");
  EXPECT_EQ(history->CountUndoSteps(fDB), before + 1);
  history->Undo(fDB);
  EXPECT_EQ(Label(a), "a");
  EXPECT_EQ(Label(b), "b");
}

TEST_F(ScheduledScriptRunTest, ScriptErrorDoesNotStopThePass) {
  const UID broken = NewItem("", "modified", "this is not JavaScript (");
  const UID fine = NewItem("", "modified", "$.writeln('still runs');");
  fMonitor->ScheduleItemEvent(broken, kEventModified, WideString(), 0, kDefaultEventPriority);
  fMonitor->ScheduleItemEvent(fine, kEventModified, WideString(), 0, kDefaultEventPriority);
  fMonitor->ProcessScheduledEvents(0);
  EXPECT_NE(fOutput.find("still runs\n"), std::string::npos);
  EXPECT_TRUE(fMonitor->NoScheduledEvents());
  EXPECT_TRUE(fMonitor->GetActiveScriptEventHandlers().empty());
}

}  // namespace
