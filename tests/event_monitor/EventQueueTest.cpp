// The document monitor's queue: filtering, merging, due times, priority
// order, forced and held passes, stale entries, deleted sources, the undo
// step of a pass and the bound on one pass.
#include "CmdUtils.h"
#include "IApplication.h"
#include "IDialogMgr.h"
#include "IUndoHistory.h"
#include "MonitorTestHost.h"

namespace montest {
namespace {

// Reads the event IDs out of gRuns in the order the scripts ran, so that a single comparison
// checks both which events ran and their order.
std::vector<int32> RunIDs() {
  std::vector<int32> ids;
  for (const ScriptRun& r : gRuns) ids.push_back(r.eventID);
  return ids;
}

// Each test drives the fixture's monitor and reads the outcome from the queue (QueueLength, Entry)
// and from the log of script runs (gRuns). gHook stands in for the body of a script: it is called
// during a run, so what it does happens in the middle of a pass.
class EventQueueTest : public MonitorFixture {
 protected:
  void SetUp() override {
    MonitorFixture::SetUp();
    // A failed ASSERT in the base SetUp returns only from that function, so the failure must be
    // checked here before the fixture is used further.
    if (HasFatalFailure()) return;
    ASSERT_TRUE(QueueAvailable()) << "event records, translator or repository missing";
  }
};

// The scheduler is closed, then reopened, so the refusal of priority -1 is seen to come from the
// priority alone. The last call fixes the boundary: 0 is still a valid priority.
TEST_F(EventQueueTest, ClosedSchedulerOrNegativePriorityQueuesNothing) {
  const UID a = NewItem();
  fMonitor->CloseScheduler();
  Schedule(a, a, kEventModified);
  EXPECT_TRUE(fMonitor->NoScheduledEvents());
  fMonitor->OpenScheduler();
  Schedule(a, a, kEventModified, "", 0, -1);
  EXPECT_TRUE(fMonitor->NoScheduledEvents());
  Schedule(a, a, kEventModified, "", 0, 0);
  EXPECT_FALSE(fMonitor->NoScheduledEvents());
}

// Each unfit item is paired with the good item a, and the first two are tried both as target and
// as source. One unfit side is enough to refuse the event.
TEST_F(EventQueueTest, RefusedForUnregisteredOrRecordlessItems) {
  const UID a = NewItem();
  const UID unregistered = fDB->NewUID(kItemBoss);
  const UID bare = fDB->NewUID(kBareBoss);
  Schedule(unregistered, unregistered, kEventModified);
  Schedule(a, unregistered, kEventModified);
  Schedule(unregistered, a, kEventModified);
  Schedule(bare, a, kEventModified);
  Schedule(a, bare, kEventModified);
  Schedule(a, UID(999999), kEventModified);
  EXPECT_TRUE(fMonitor->NoScheduledEvents());
}

TEST_F(EventQueueTest, HandlerRefusalQueuesNothing) {
  const UID a = NewItem();
  Handler(a)->SetEventEnabled(kEventModified, kFalse);
  Schedule(a, a, kEventModified);
  EXPECT_TRUE(fMonitor->NoScheduledEvents());
}

// An equal event (same target, source, ID and suffix) does not add an entry. It raises the count
// of the existing one and moves its due time on, so a run of edits leads to one script run after
// the last edit.
TEST_F(EventQueueTest, TwoTextEditsMergeIntoOneEntryDueAfterTheSecond) {
  const UID a = NewItem("modified*");
  Schedule(a, a, kEventModified, "-text", 3000);
  SessionClock::Advance(1000);
  // Taken after the clock has moved on, so a due time still counted from the first scheduling
  // would fall below the lower bound checked further down.
  const uint64 before = SessionClock::Peek();
  Schedule(a, a, kEventModified, "-text", 3000);
  ASSERT_EQ(QueueLength(), 1);
  IZendrelEventData* e = Entry(0);
  EXPECT_EQ(e->GetScheduledCount(), 2);
  // The count says how often the event was scheduled, the list who sent it: a source that repeats
  // itself is listed once.
  EXPECT_EQ(e->GetSourceUIDList().size(), 1);
  // Greater than the sum less 1 means at least the sum itself. Up to 10 ticks above it are
  // allowed, so the test does not depend on exactly how often the scheduling reads the clock.
  EXPECT_GT(e->GetScheduledOnOrAfter().GetTicks(), before + 3000 * GlobalTime::kTicksPerMillisecond - 1);
  EXPECT_LE(e->GetScheduledOnOrAfter().GetTicks(), before + 3000 * GlobalTime::kTicksPerMillisecond + 10);
  // The suffix is part of what makes an event equal: the same target, source and ID without
  // "-text" is not found.
  EXPECT_TRUE(fMonitor->IsEventScheduled(a, a, kEventModified, W("-text")));
  EXPECT_FALSE(fMonitor->IsEventScheduled(a, a, kEventModified, W("")));
}

// For an ungrouped target the source is part of the event's identity, so s1 and s2 give two
// entries. For a grouped one it is not, and the sources gather in one entry.
TEST_F(EventQueueTest, DifferentSourcesMergeOnlyWithGroupedEvents) {
  const UID target = NewItem();
  const UID s1 = NewItem(), s2 = NewItem();
  Schedule(target, s1, kEventModified);
  Schedule(target, s2, kEventModified);
  EXPECT_EQ(QueueLength(), 2);

  // The two ungrouped entries must go first, or the grouped schedulings would merge into one of
  // them and the length would not be 1.
  fMonitor->DeleteScheduledEvents();
  Record(target)->SetDataStoreRecord(ScriptData(true), W("$GROUP_EVENTS$"));
  ASSERT_TRUE(Record(target)->GetGroupedEvents());
  Schedule(target, s1, kEventModified);
  Schedule(target, s2, kEventModified);
  Schedule(target, s1, kEventModified);
  ASSERT_EQ(QueueLength(), 1);
  const UIDList& sources = Entry(0)->GetSourceUIDList();
  ASSERT_EQ(sources.size(), 2);
  // Sources stand in the order they first arrived. Scheduling s1, s2, s1 gives the list s1, s2 and
  // a count of 3.
  EXPECT_EQ(sources[0], s1);
  EXPECT_EQ(sources[1], s2);
  EXPECT_EQ(Entry(0)->GetScheduledCount(), 3);
}

// A merge keeps the later of the two due times and the higher of the two priorities, each decided
// on its own. Here 500 with no delay changes neither, while 2000 with no delay raises the priority
// and the entry stays a single one.
TEST_F(EventQueueTest, MergeRaisesPriorityAndNeverMakesDueEarlier) {
  const UID a = NewItem();
  Schedule(a, a, kEventModified, "", 5000, kDefaultEventPriority);
  const uint64 due = Entry(0)->GetScheduledOnOrAfter().GetTicks();
  Schedule(a, a, kEventModified, "", 0, 500);
  EXPECT_EQ(Entry(0)->GetPriority(), kDefaultEventPriority);
  EXPECT_EQ(Entry(0)->GetScheduledOnOrAfter().GetTicks(), due);
  Schedule(a, a, kEventModified, "", 0, 2000);
  EXPECT_EQ(Entry(0)->GetPriority(), 2000);
  EXPECT_EQ(QueueLength(), 1);
}

// One row of the filter table: the filter is set on the target, the tag on the source, and the
// suffix goes with the event.
struct FilterCase {
  const char* filter;
  const char* sourceTag;
  const char* suffix;
  bool queued;
};

// The event name and suffix must match a filter term as a whole unless the term has a wildcard:
// "modified" refuses "-text" and "modified*" takes it. A pattern in brackets is held against the
// tag of the source: "box*" takes "boxA" but neither "frame" nor an empty tag, while "*" takes the
// empty tag too.
TEST_F(EventQueueTest, FilterDecidesWithSuffixAndTagPattern) {
  const FilterCase cases[] = {
      {"*", "", "", true},
      {"", "", "", false},
      {"modified", "", "", true},
      {"modified", "", "-text", false},
      {"modified-text", "", "", false},
      {"modified-text", "", "-text", true},
      {"modified*", "", "-text", true},
      {"selected,modified(box*)", "boxA", "", true},
      {"selected,modified(box*)", "frame", "", false},
      {"selected,modified(box*)", "", "", false},
      {"modified(*)", "", "", true},
      {"modified(frame,box*)", "boxB", "", true},
  };
  for (const FilterCase& c : cases) {
    SCOPED_TRACE(std::string(c.filter) + " / " + c.sourceTag + " / " + c.suffix);
    const UID target = NewItem(c.filter);
    // The source has an empty filter, which lets nothing through for a target. The rows that are
    // queued all the same show that only the target's filter is asked.
    const UID source = NewItem("", c.sourceTag);
    Schedule(target, source, kEventModified, c.suffix);
    EXPECT_EQ(bool(fMonitor->IsEventScheduled(target, source, kEventModified, W(c.suffix))), c.queued);
    fMonitor->DeleteScheduledEvents();
  }
}

// Three holds of different strength: before loading, even a forced pass runs nothing; an open
// transaction stops only a pass that is not forced; a registered script event handler stops both
// until it is unregistered.
TEST_F(EventQueueTest, NoPassBeforeLoadingOrWhileHeld) {
  const UID a = NewItem();
  Schedule(a, a, kEventModified);
  fMonitor->ProcessScheduledEvents(1);
  EXPECT_TRUE(gRuns.empty());
  Load();
  fMonitor->NotifyBeginTransaction();
  ASSERT_EQ(fMonitor->GetTransactionLevel(), 1);
  fMonitor->ProcessScheduledEvents(0);
  EXPECT_TRUE(gRuns.empty());
  // The transaction is still open here, so the forced pass that follows can only be stopped by
  // this registration.
  fMonitor->RegisterScriptEventHandler(a, W("run"), UIDList(fDB, a), ScriptData());
  fMonitor->ProcessScheduledEvents(1);
  EXPECT_TRUE(gRuns.empty());
  // Takes the same arguments as the registration above, and the hold is gone at once: the next
  // forced pass runs.
  fMonitor->UnregisterScriptEventHandler(a, W("run"), UIDList(fDB, a), ScriptData());
  fMonitor->ProcessScheduledEvents(1);  // a forced pass runs inside the transaction
  // Loading found no load command, so the monitor itself sent "docLoaded".
  EXPECT_EQ(RunIDs(), (std::vector<int32>{kEventModified, kEventDocLoaded}));
  EXPECT_TRUE(fMonitor->NoScheduledEvents());
  fMonitor->NotifyEndTransaction();
  // Four of the five calls were held before a pass began, so only the one that ran events is
  // counted.
  EXPECT_EQ(gStartPasses, 1);
  EXPECT_EQ(gEndPasses, 1);
}

// The entry queued last runs first because 1001 outranks the default. The other three share a
// priority and keep the order in which they were queued: d, a, b, c.
TEST_F(EventQueueTest, PriorityThenQueueOrder) {
  Load();
  const UID a = NewItem(), b = NewItem(), c = NewItem(), d = NewItem();
  Schedule(a, a, kEventModified);
  Schedule(b, b, kEventModified);
  Schedule(c, c, kEventModified);
  Schedule(d, d, kEventModified, "", 0, 1001);
  fMonitor->ProcessScheduledEvents(0);
  ASSERT_EQ(gRuns.size(), 4u);
  EXPECT_EQ(gRuns[0].target, d);
  EXPECT_EQ(gRuns[1].target, a);
  EXPECT_EQ(gRuns[2].target, b);
  EXPECT_EQ(gRuns[3].target, c);
}

TEST_F(EventQueueTest, DueTimeHoldsNonForcedPassOnly) {
  Load();
  const UID a = NewItem();
  Schedule(a, a, kEventModified, "", 1000);
  const uint64 due = Entry(0)->GetScheduledOnOrAfter().GetTicks();
  // The clock moves on by one tick before it answers: the pass reads due - 1.
  SessionClock::Reset(due - 2);
  fMonitor->ProcessScheduledEvents(0);
  EXPECT_TRUE(gRuns.empty());
  EXPECT_EQ(QueueLength(), 1);
  // The clock has barely moved and the entry is still not due. A forced pass ignores the due time.
  fMonitor->ProcessScheduledEvents(1);
  EXPECT_EQ(gRuns.size(), 1u);
}

// The bound is inclusive: an entry is due when the pass's time equals its due time, not only when
// it is past it.
TEST_F(EventQueueTest, DueEntryRunsAtItsTime) {
  Load();
  const UID a = NewItem();
  Schedule(a, a, kEventModified, "", 1000);
  const uint64 due = Entry(0)->GetScheduledOnOrAfter().GetTicks();
  SessionClock::Reset(due - 1);  // the pass reads exactly the due time
  fMonitor->ProcessScheduledEvents(0);
  EXPECT_EQ(gRuns.size(), 1u);
}

TEST_F(EventQueueTest, PassRunsDueEventsItsScriptsScheduleButNotLaterOnes) {
  Load();
  const UID a = NewItem(), b = NewItem();
  gHook = [&](const ScriptRun& r) {
    if (r.target == a) {
      Schedule(b, a, kEventModified);            // due now: same pass when forced only
      Schedule(b, a, kEventSelected, "", 5000);  // later: forced pass only
    }
  };
  Schedule(a, a, kEventModified);
  // The pass reads its time once, at the start, and every clock read moves the clock on. Even the
  // event scheduled for b without delay is therefore due after the pass's time, so one script runs
  // and two entries stay.
  fMonitor->ProcessScheduledEvents(0);
  EXPECT_EQ(gRuns.size(), 1u);
  EXPECT_EQ(QueueLength(), 2);
  gRuns.clear();
  gHook = nullptr;
  fMonitor->ProcessScheduledEvents(1);
  EXPECT_EQ(gRuns.size(), 2u);
  EXPECT_TRUE(fMonitor->NoScheduledEvents());
}

// Three ways an entry can lose its items: a grouped entry loses one of two sources and runs with
// the other, an entry loses its only source and is dropped although its target lives, and an entry
// loses its target.
TEST_F(EventQueueTest, DeletedSourcesAreDroppedAndDeletedTargetsErased) {
  Load();
  const UID target = NewItem();
  Record(target)->SetDataStoreRecord(ScriptData(true), W("$GROUP_EVENTS$"));
  const UID s1 = NewItem(), s2 = NewItem();
  Schedule(target, s1, kEventModified);
  Schedule(target, s2, kEventModified);
  const UID lonely = NewItem();
  const UID gone = NewItem();
  Schedule(lonely, gone, kEventModified);
  const UID doomed = NewItem();
  Schedule(doomed, doomed, kEventModified);
  fMonitor->ItemDeleted(gone);
  fMonitor->ItemDeleted(doomed);
  // This item is deleted in the database without a call to ItemDeleted, so the pass has to find
  // out for itself that the source is gone.
  ASSERT_EQ(fDB->DeleteUID(s2), kSuccess);
  fMonitor->ProcessScheduledEvents(0);
  ASSERT_EQ(gRuns.size(), 1u);
  EXPECT_EQ(gRuns[0].target, target);
  EXPECT_EQ(gRuns[0].sources, std::vector<UID>{s1});
  EXPECT_TRUE(fMonitor->NoScheduledEvents());
}

// Erasing entries while a pass is handling one would pull the queue from under it, so a delete
// made by a script only marks them. The pass skips marked entries and the queue is empty once it
// has ended. Even the forced pass runs just the first of the three.
TEST_F(EventQueueTest, DeleteDuringPassMarksStaleAndNothingElseRuns) {
  Load();
  const UID a = NewItem(), b = NewItem(), c = NewItem();
  gHook = [&](const ScriptRun&) {
    fMonitor->DeleteScheduledEvents();
    EXPECT_EQ(QueueLength(), 3);  // marked, not erased, while the pass runs
  };
  Schedule(a, a, kEventModified);
  Schedule(b, b, kEventModified);
  Schedule(c, c, kEventModified);
  fMonitor->ProcessScheduledEvents(1);
  EXPECT_EQ(gRuns.size(), 1u);
  EXPECT_TRUE(fMonitor->NoScheduledEvents());
  EXPECT_FALSE(fMonitor->IsProcessingScheduledEvents());
}

TEST_F(EventQueueTest, HandledEntryIsStaleWhileItsScriptRuns) {
  Load();
  const UID a = NewItem();
  // Starts at a value that is neither stale nor fresh, so a hook that was never called cannot pass
  // for a result.
  int16 staleSeen = -1;
  gHook = [&](const ScriptRun&) {
    staleSeen = Entry(0)->GetStale();
    EXPECT_TRUE(fMonitor->IsProcessingScheduledEvents());
    fMonitor->ProcessScheduledEvents(1);  // nested: must not run the entry again
  };
  Schedule(a, a, kEventModified);
  fMonitor->ProcessScheduledEvents(0);
  EXPECT_EQ(staleSeen, 1);
  EXPECT_EQ(gRuns.size(), 1u);
}

// Each run queues exactly one event for the other item, so the queue would never run dry. The
// limit ends the pass with that one entry left over, and the monitor is ready for another pass.
TEST_F(EventQueueTest, RunawayPassStopsAtTheBound) {
  Load();
  const UID a = NewItem(), b = NewItem();
  // Two items that keep answering each other.
  gHook = [&](const ScriptRun& r) { Schedule(r.target == a ? b : a, r.target, kEventModified); };
  Schedule(a, a, kEventModified);
  // The pass must be forced: otherwise each answer would be due after the pass's own time and the
  // pass would end after one run.
  fMonitor->ProcessScheduledEvents(1);
  EXPECT_EQ(int32(gRuns.size()), ZendrelMonitor::kMaxEventsPerPass);
  EXPECT_EQ(QueueLength(), 1);  // the rest waits for the next pass
  EXPECT_FALSE(fMonitor->IsProcessingScheduledEvents());
  gHook = nullptr;
  fMonitor->ProcessScheduledEvents(1);
  EXPECT_TRUE(fMonitor->NoScheduledEvents());
}

// One item event fans out. The item gets it with itself as source, and each registered observer
// whose tag expression matches gets the subject form of the event, again with the item as source.
TEST_F(EventQueueTest, ItemEventGoesToTheItemAndItsObservers) {
  const UID subject = NewItem("*", "box");
  const UID observer = fDB->NewUID(kItemBoss);
  Record(observer)->SetEventFilter(W("*"));
  Record(observer)->SetSubjectScriptTagExpression(W("box"));
  fMonitor->ItemAdded(observer);
  fMonitor->ScheduleItemEvent(subject, kEventModified, W(""), 0, kDefaultEventPriority);
  EXPECT_TRUE(fMonitor->IsEventScheduled(subject, subject, kEventModified, W("")));
  EXPECT_TRUE(fMonitor->IsEventScheduled(observer, subject, kEventSubjectModified, W("")));

  fMonitor->DeleteScheduledEvents();
  const UID untagged = NewItem("*", "");
  fMonitor->ScheduleItemEvent(untagged, kEventSelected, W(""), 0, kDefaultEventPriority);
  // The untagged item does not match "box", so its own entry is the only one.
  EXPECT_EQ(QueueLength(), 1);
  EXPECT_FALSE(fMonitor->IsEventScheduled(observer, untagged, kEventSubjectSelected, W("")));
}

TEST_F(EventQueueTest, OuterPassIsOneUndoStep) {
  Load();
  InterfacePtr<IUndoHistory> history(
      static_cast<IUndoHistory*>(GetExecutionContextSession()->QueryInterface(IID_IUNDOHISTORY)));
  ASSERT_TRUE(history);
  const UID a = NewItem(), b = NewItem();
  // Each script changes its item's filter through a command.
  gHook = [&](const ScriptRun& r) {
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kZendrelSetEventFilterCmdBoss));
    ASSERT_TRUE(cmd);
    InterfacePtr<IZendrelData> data(cmd, IID_IZENDRELDATA);
    ASSERT_TRUE(data);
    data->SetEventFilter(W("changed"));
    cmd->SetItemList(UIDList(fDB, r.target));
    EXPECT_EQ(CmdUtils::ProcessCommand(cmd.get()), kSuccess);
  };
  Schedule(a, a, kEventModified);
  Schedule(b, b, kEventModified);
  // Counted after the items are made, so only what the pass adds shows in the comparison.
  const int32 before = history->CountUndoSteps(fDB);
  fMonitor->ProcessScheduledEvents(0);
  ASSERT_EQ(gRuns.size(), 2u);
  EXPECT_EQ(history->CountUndoSteps(fDB), before + 1);
  // The step carries the translatable key; the host translates it for display.
  EXPECT_EQ(history->GetUndoName(fDB).GetUTF8String(), kZendrelHandleEventCmdStringKey);
  EXPECT_EQ(Record(a)->GetEventFilter(), W("changed"));
  // A single undo takes back the commands of both scripts, which shows that they share the one
  // step.
  history->Undo(fDB);
  EXPECT_EQ(Record(a)->GetEventFilter(), W("*"));
  EXPECT_EQ(Record(b)->GetEventFilter(), W("*"));
}

TEST_F(EventQueueTest, PassOfAutoUndoWorkAddsNoUndoStep) {
  Load();
  InterfacePtr<IUndoHistory> history(
      static_cast<IUndoHistory*>(GetExecutionContextSession()->QueryInterface(IID_IUNDOHISTORY)));
  ASSERT_TRUE(history);
  const UID a = NewItem();
  // Sets the filter through a command, either as a step of its own or, with autoUndo, as work that
  // joins the newest step.
  auto setFilter = [&](const char* filter, bool autoUndo) {
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kZendrelSetEventFilterCmdBoss));
    ASSERT_TRUE(cmd);
    InterfacePtr<IZendrelData> data(cmd, IID_IZENDRELDATA);
    ASSERT_TRUE(data);
    data->SetEventFilter(W(filter));
    cmd->SetItemList(UIDList(fDB, a));
    if (autoUndo) cmd->SetUndoability(ICommand::kAutoUndo);
    EXPECT_EQ(CmdUtils::ProcessCommand(cmd.get()), kSuccess);
  };
  // One step of the user's own, then a pass whose script only does work
  // that joins the newest step.
  setFilter("modified,selected", false);
  // Count and name are read after the first command, so they describe the step the pass's work
  // should join. Both must be unchanged afterwards: the pass may neither add a step nor rename
  // this one.
  const int32 before = history->CountUndoSteps(fDB);
  const std::string name = history->GetUndoName(fDB).GetUTF8String();
  gHook = [&](const ScriptRun&) { setFilter("modified,selected,deselected", true); };
  Schedule(a, a, kEventModified);
  fMonitor->ProcessScheduledEvents(0);
  ASSERT_EQ(gRuns.size(), 1u);
  EXPECT_EQ(Record(a)->GetEventFilter(), W("modified,selected,deselected"));
  EXPECT_EQ(history->CountUndoSteps(fDB), before);
  EXPECT_EQ(history->GetUndoName(fDB).GetUTF8String(), name);
}

// Gives an empty pointer when there is no application, so callers must check it before use.
InterfacePtr<IDialogMgr> QueryDialogs() {
  InterfacePtr<IApplication> app(GetExecutionContextSession()->QueryApplication());
  return app ? InterfacePtr<IDialogMgr>(app.get(), IID_IDIALOGMANAGER) : InterfacePtr<IDialogMgr>();
}

TEST_F(EventQueueTest, ModalStatesNestAndNeverGoBelowNone) {
  InterfacePtr<IDialogMgr> dialogs = QueryDialogs();
  ASSERT_TRUE(dialogs);
  struct Step {
    char op;  // b: BeginModal, e: EndModal
    int32 depth;
  };
  // Ending a modal state with none open leaves the depth at 0. The last begin proves it: after a
  // surplus end it must give 1, where a count that had slipped to -1 would give 0.
  const Step steps[] = {{'e', 0}, {'b', 1}, {'b', 2}, {'e', 1}, {'e', 0}, {'e', 0}, {'b', 1}, {'e', 0}};
  EXPECT_FALSE(dialogs->IsModalDialogOpen());
  for (const Step& s : steps) {
    if (s.op == 'b')
      dialogs->BeginModal();
    else
      dialogs->EndModal();
    EXPECT_EQ(dialogs->GetModalDepth(), s.depth);
    EXPECT_EQ(bool(dialogs->IsModalDialogOpen()), s.depth > 0);
  }
}

// Modal states are counted, so two begins need two ends before anything runs. Forcing does not
// help, and the held events are kept in their order.
TEST_F(EventQueueTest, EventsWaitWhileModalAndRunAfter) {
  Load();
  InterfacePtr<IDialogMgr> dialogs = QueryDialogs();
  ASSERT_TRUE(dialogs);
  const UID a = NewItem(), b = NewItem();
  Schedule(a, a, kEventModified);
  Schedule(b, b, kEventModified);
  dialogs->BeginModal();
  dialogs->BeginModal();
  for (int16 force : {int16(0), int16(1)}) {
    fMonitor->ProcessScheduledEvents(force);
    EXPECT_TRUE(gRuns.empty());
  }
  EXPECT_EQ(gStartPasses, 0);  // held before the pass begins
  dialogs->EndModal();
  fMonitor->ProcessScheduledEvents(0);
  EXPECT_TRUE(gRuns.empty());  // the outer dialog still holds the application
  dialogs->EndModal();
  fMonitor->ProcessScheduledEvents(0);
  ASSERT_EQ(gRuns.size(), 2u);
  EXPECT_EQ(gRuns[0].target, a);
  EXPECT_EQ(gRuns[1].target, b);
}

// The dialog is noticed between two entries: a's script finishes and its entry leaves the queue,
// but b and c do not start. The pass still ends in the regular way, and a later pass that is not
// forced picks up the rest.
TEST_F(EventQueueTest, ScriptOpeningModalDialogEndsThePass) {
  Load();
  InterfacePtr<IDialogMgr> dialogs = QueryDialogs();
  ASSERT_TRUE(dialogs);
  const UID a = NewItem(), b = NewItem(), c = NewItem();
  gHook = [&](const ScriptRun& r) {
    if (r.target == a) dialogs->BeginModal();
  };
  Schedule(a, a, kEventModified);
  Schedule(b, b, kEventModified);
  Schedule(c, c, kEventModified);
  fMonitor->ProcessScheduledEvents(1);
  ASSERT_EQ(gRuns.size(), 1u);
  EXPECT_EQ(QueueLength(), 2);
  EXPECT_FALSE(fMonitor->IsProcessingScheduledEvents());
  EXPECT_EQ(gEndPasses, 1);
  dialogs->EndModal();
  fMonitor->ProcessScheduledEvents(0);
  ASSERT_EQ(gRuns.size(), 3u);
  EXPECT_EQ(gRuns[1].target, b);
  EXPECT_EQ(gRuns[2].target, c);
  EXPECT_TRUE(fMonitor->NoScheduledEvents());
}

// A pass cut short by a dialog leaves due entries and entries not yet due
// behind; a forced pass then takes them all by priority, whichever is due.
TEST_F(EventQueueTest, ForcedPassAfterADialogTakesDueAndLaterEntriesByPriority) {
  Load();
  InterfacePtr<IDialogMgr> dialogs = QueryDialogs();
  ASSERT_TRUE(dialogs);
  struct Case {
    const char* name;
    int32 laterPriority;  // of the entry due in 5 s; the due one has the default
    bool laterFirst;
  };
  const Case cases[] = {
      {"later entry ranks higher", kDefaultEventPriority + 1, true},
      {"due entry ranks higher", kDefaultEventPriority - 1, false},
      {"same rank: queue order", kDefaultEventPriority, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The checks below use fixed positions, so each case needs an empty log in which its own
    // opener is run 0.
    gRuns.clear();
    const UID opener = NewItem(), due = NewItem(), later = NewItem();
    gHook = [&](const ScriptRun& r) {
      if (r.target == opener) dialogs->BeginModal();
    };
    // Ranks above the due entry in every case, so it runs first and its dialog leaves both others
    // in the queue for the forced pass.
    Schedule(opener, opener, kEventModified, "", 0, kDefaultEventPriority + 2);
    Schedule(due, due, kEventModified);
    Schedule(later, later, kEventModified, "", 5000, c.laterPriority);
    fMonitor->ProcessScheduledEvents(0);
    ASSERT_EQ(gRuns.size(), 1u);
    dialogs->EndModal();
    gHook = nullptr;
    fMonitor->ProcessScheduledEvents(1);
    ASSERT_EQ(gRuns.size(), 3u);
    EXPECT_EQ(gRuns[1].target, c.laterFirst ? later : due);
    EXPECT_EQ(gRuns[2].target, c.laterFirst ? due : later);
  }
}

// The time of a pass belongs to that pass. If the nested one overwrote it, the outer pass would
// find c due and run three scripts instead of two.
TEST_F(EventQueueTest, NestedPassAtALaterTimeLeavesTheOuterPassItsOwnTime) {
  Load();
  InterfacePtr<IDialogMgr> dialogs = QueryDialogs();
  ASSERT_TRUE(dialogs);
  const UID a = NewItem(), b = NewItem(), c = NewItem();
  Schedule(a, a, kEventModified);
  Schedule(b, b, kEventModified, "", 500);
  Schedule(c, c, kEventModified, "", 500);
  gHook = [&](const ScriptRun& r) {
    if (r.target == a) {
      // Half a second on, a nested pass finds b and c due; b's script opens
      // a dialog, which ends the nested pass with c still queued.
      SessionClock::Advance(1000);
      fMonitor->ProcessScheduledEvents(0);
      // Closes the dialog opened by b's script, so that it cannot hold the outer pass as well.
      // Only the due time is then left to keep c from running.
      dialogs->EndModal();
    } else if (r.target == b) {
      dialogs->BeginModal();
    }
  };
  fMonitor->ProcessScheduledEvents(0);
  // The outer pass went on at its own time, at which c was not due.
  ASSERT_EQ(gRuns.size(), 2u);
  EXPECT_EQ(gRuns[0].target, a);
  EXPECT_EQ(gRuns[1].target, b);
  ASSERT_EQ(QueueLength(), 1);
  EXPECT_EQ(Entry(0)->GetTargetUID(), c);
  gHook = nullptr;
  // A new pass reads the clock afresh, past c's due time, so c runs without being forced.
  fMonitor->ProcessScheduledEvents(0);
  ASSERT_EQ(gRuns.size(), 3u);
  EXPECT_EQ(gRuns[2].target, c);
}

}  // namespace
}  // namespace montest
