// Changes of a wired document reaching the plug-in's own monitor: what ends
// up in its queue after the host's item commands.
#include "IZendrelData.h"
#include "IZendrelEventData.h"
#include "IntakeTestHost.h"
#include "ZendrelMonitor.h"
#include "layout/EditTextCmd.h"
#include "layout/LayoutSetup.h"
#include "layout/MoveResizeItemsCmd.h"
#include "layout/NewPageItemCmd.h"

namespace intaketest {
namespace {

// Runs host commands on a wired document and reads what they leave in the queue of the plug-in's
// own monitor. SetUp prepares the layout and sends the after-new signal, and it has to do so
// before a test runs its commands, because that signal attaches the observers. Each test then
// makes a frame, gives it an event filter, checks that the monitor takes events for it at all, and
// only then edits or moves it.
class IntakeQueueTest : public RealIntakeFixture {
 protected:
  void SetUp() override {
    RealIntakeFixture::SetUp();
    // A failed ASSERT in the base SetUp returns from that function only, so without this check the
    // lines below would go on with a document that was never made.
    if (HasFatalFailure()) return;
    LayoutSetup::InitDocument(fDB);
    Signal(kZendrelHostAfterNewDocSignal);
    fMonitor = Monitor();
    ASSERT_TRUE(fMonitor);
  }
  void TearDown() override {
    // Let go of the monitor first: the base class shuts the host down.
    fMonitor.reset();
    RealIntakeFixture::TearDown();
  }
  // The cast holds because RealIntakeFixture switches Recording() off; otherwise the document
  // would carry a RecordingMonitor here.
  ZendrelMonitor* Real() const { return static_cast<ZendrelMonitor*>(fMonitor.get()); }
  const K2Vector<InterfacePtr<IZendrelEventData>>& Queue() const { return Real()->GetScheduledEvents(); }

  UID NewFrame() {
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kNewTextFrameCmdBoss));
    cmd->SetTarget(UIDRef(fDB, kInvalidUID));
    EXPECT_EQ(CmdUtils::ProcessCommand(cmd.get()), kSuccess);
    return dynamic_cast<NewPageItemCmd*>(cmd.get())->GetNewItem();
  }
  void SetFilter(UID item, const char* filter) {
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kZendrelSetEventFilterCmdBoss));
    InterfacePtr<IZendrelData> parameter(cmd, IID_IZENDRELDATA);
    ASSERT_TRUE(parameter);
    parameter->SetEventFilter(W(filter));
    cmd->SetItemList(UIDList(fDB, item));
    ASSERT_EQ(CmdUtils::ProcessCommand(cmd.get()), kSuccess);
  }
  void Type(UID frame, const char* text) {
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kEditTextCmdBoss));
    cmd->SetItemList(UIDList(fDB, frame));
    dynamic_cast<EditTextCmd*>(cmd.get())->SetEdit(-1, 0, W(text));
    ASSERT_EQ(CmdUtils::ProcessCommand(cmd.get()), kSuccess);
  }
  void Move(UID item) {
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kMoveResizeItemsCmdBoss));
    cmd->SetItemList(UIDList(fDB, item));
    dynamic_cast<MoveResizeItemsCmd*>(cmd.get())->SetOffset(3, 4);
    ASSERT_EQ(CmdUtils::ProcessCommand(cmd.get()), kSuccess);
  }
  // Whether the monitor queues an event for the item at all.
  bool CanQueue(UID item) {
    fMonitor->ScheduleItemEvent(item, kEventModified, W(""), 0, 1);
    const bool queued = Queue().size() > 0;
    // Empties the whole queue, not just the trial event, so call this before the edits under test.
    fMonitor->DeleteScheduledEvents();
    return queued;
  }

  InterfacePtr<IZendrelMonitor> fMonitor;
};

TEST_F(IntakeQueueTest, TextEditsMergeIntoOneModifiedTextDueAfterTheLast) {
  const UID frame = NewFrame();
  SetFilter(frame, "modified*");
  ASSERT_TRUE(CanQueue(frame)) << "the monitor queued no event for a scripted item";
  fMonitor->DeleteScheduledEvents();
  GlobalTime last;
  for (int i = 0; i < 3; ++i) {
    if (i) SessionClock::Advance(1000);
    Type(frame, "x");
    // Read after the edit, so it is slightly later than the time the event was stamped with.
    last = GlobalTime::CurrentTime();
  }
  ASSERT_EQ(Queue().size(), 1);
  IZendrelEventData* entry = Queue()[0].get();
  EXPECT_EQ(entry->GetTargetUID(), frame);
  EXPECT_EQ(entry->GetEventID(), kEventModified);
  EXPECT_EQ(PMString(entry->GetEventCodeSuffix()).GetUTF8String(), "-text");
  EXPECT_EQ(entry->GetPriority(), kDefaultEventPriority);
  // Due 3 s after the last edit (the clock moves on a little with every read).
  const uint64 due = entry->GetScheduledOnOrAfter().GetTicks();
  const uint64 expected = last.GetTicks() + GlobalTime::MillisecondsToTicks(3000);
  EXPECT_LE(due, expected);
  // Three edits at about 0, 1000 and 2000 ms must give 5000 ms. A due time kept from the second
  // edit would be 4000 ms and fail here.
  EXPECT_GT(due, expected - GlobalTime::MillisecondsToTicks(1));
}

TEST_F(IntakeQueueTest, FilterDecidesBetweenModifiedAndModifiedText) {
  const UID frame = NewFrame();
  SetFilter(frame, "modified");
  ASSERT_TRUE(CanQueue(frame)) << "the monitor queued no event for a scripted item";
  fMonitor->DeleteScheduledEvents();
  Type(frame, "typed");
  EXPECT_EQ(Queue().size(), 0) << "a filter of \"modified\" does not take \"modified-text\"";
  // The counter-check: a move carries no suffix, so the same filter lets it through.
  Move(frame);
  ASSERT_EQ(Queue().size(), 1);
  EXPECT_EQ(Queue()[0]->GetTargetUID(), frame);
  EXPECT_EQ(Queue()[0]->GetEventID(), kEventModified);
  EXPECT_TRUE(Queue()[0]->GetEventCodeSuffix().empty());
  // Unwiring empties the queue and closes the scheduler.
  Signal(kZendrelHostBeforeCloseSignal);
  EXPECT_TRUE(fMonitor->NoScheduledEvents());
}

}  // namespace
}  // namespace intaketest
