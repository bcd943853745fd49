// The document monitor's registry side: lazy registration, transaction
// counting, filter lists, notifications, broadcasts, loading, the idle test,
// the run stacks and the component access rule.
#include "MonitorTestHost.h"

namespace montest {
namespace {

// Nothing is skipped in SetUp here, since some tests need neither queue nor repository. Those that
// do make the check themselves.
class MonitorRegistryTest : public MonitorFixture {
 protected:
  bool Repository() const { return bool(fRepository); }
};

TEST_F(MonitorRegistryTest, FreshMonitorState) {
  EXPECT_EQ(fMonitor->GetExpectAfterOpen(), 1);
  EXPECT_EQ(fMonitor->GetExpectBeforeClose(), 0);
  EXPECT_EQ(fMonitor->GetIdleTaskActive(), 0);
  // Each value is set to the opposite of its starting one, so a setter without effect would show.
  fMonitor->SetExpectAfterOpen(0);
  fMonitor->SetExpectBeforeClose(1);
  fMonitor->SetIdleTaskActive(1);
  EXPECT_EQ(fMonitor->GetExpectAfterOpen(), 0);
  EXPECT_EQ(fMonitor->GetExpectBeforeClose(), 1);
  EXPECT_EQ(fMonitor->GetIdleTaskActive(), 1);
  EXPECT_TRUE(fMonitor->NoScheduledEvents());
  EXPECT_FALSE(fMonitor->IsProcessingScheduledEvents());
  EXPECT_FALSE(fMonitor->ScriptedPluginsLoaded());
  EXPECT_FALSE(fMonitor->GetInsideCommand());
  EXPECT_TRUE(fMonitor->IsIdle());
}

TEST_F(MonitorRegistryTest, LoadingHappensOnceAndCountsEvenWithoutFolder) {
  ASSERT_TRUE(QueueAvailable()) << "event records, translator or repository missing";
  const UID a = NewItem();
  EXPECT_FALSE(fMonitor->LoadScriptedPlugins());
  EXPECT_TRUE(fMonitor->ScriptedPluginsLoaded());
  // The load command could not run, so the monitor sent "docLoaded" itself.
  EXPECT_TRUE(fMonitor->IsEventScheduled(a, a, kEventDocLoaded, W("")));
  EXPECT_FALSE(fMonitor->IsIdle());
  EXPECT_FALSE(fMonitor->LoadScriptedPlugins());
  EXPECT_EQ(QueueLength(), 1);
  fMonitor->ProcessScheduledEvents(0);
  EXPECT_TRUE(fMonitor->IsIdle());
}

TEST_F(MonitorRegistryTest, IdleWithFullQueueUntilLoaded) {
  ASSERT_TRUE(QueueAvailable()) << "event records, translator or repository missing";
  const UID a = NewItem();
  Schedule(a, a, kEventModified);
  EXPECT_TRUE(fMonitor->IsIdle());
}

TEST_F(MonitorRegistryTest, PendingItemsRegisterAtOutermostTransactionEnd) {
  ASSERT_TRUE(Repository()) << "the document carries no repository";
  const UID fresh = fDB->NewUID(kItemBoss);
  const UID bare = fDB->NewUID(kBareBoss);
  const UID deleted = fDB->NewUID(kItemBoss);
  fDB->BeginTransaction();
  fMonitor->NotifyBeginTransaction();
  fDB->BeginTransaction();
  fMonitor->NotifyBeginTransaction();
  EXPECT_EQ(fMonitor->GetTransactionLevel(), 2);
  fMonitor->AddPendingPageItem(fresh);
  fMonitor->AddPendingPageItem(bare);
  fMonitor->AddPendingPageItem(deleted);
  ASSERT_EQ(fDB->DeleteUID(deleted), kSuccess);
  fMonitor->NotifyEndTransaction();
  fDB->EndTransaction();
  EXPECT_FALSE(fMonitor->IsItemRegistered(fresh));
  fMonitor->NotifyEndTransaction();
  fDB->EndTransaction();
  EXPECT_TRUE(fMonitor->IsItemRegistered(fresh));
  EXPECT_FALSE(fMonitor->IsItemRegistered(bare));
  EXPECT_FALSE(fMonitor->IsItemRegistered(deleted));
  EXPECT_EQ(fMonitor->GetTransactionLevel(), 0);
  fMonitor->NotifyEndTransaction();  // no counted begin: ignored
  EXPECT_EQ(fMonitor->GetTransactionLevel(), 0);
}

TEST_F(MonitorRegistryTest, PendingItemRegisteredByNextNotification) {
  ASSERT_TRUE(Repository()) << "the document carries no repository";
  const UID fresh = fDB->NewUID(kItemBoss);
  fMonitor->AddPendingPageItem(fresh);
  fMonitor->NotifyPageItemsEventFilterChanged(UIDList(fDB));
  EXPECT_TRUE(fMonitor->IsItemRegistered(fresh));
}

TEST_F(MonitorRegistryTest, BeginInsideNestedTransactionIsIgnoredUntilOutermost) {
  fDB->BeginTransaction();
  fDB->BeginTransaction();
  // The database is already two levels deep, so the monitor has missed the outermost begin and
  // does not start counting. The end that follows has no counted begin and leaves the level at 0.
  fMonitor->NotifyBeginTransaction();
  EXPECT_EQ(fMonitor->GetTransactionLevel(), 0);
  fMonitor->NotifyEndTransaction();
  EXPECT_EQ(fMonitor->GetTransactionLevel(), 0);
  fDB->EndTransaction();
  fDB->EndTransaction();
  fDB->BeginTransaction();
  // Now the depth is 1, so counting starts here.
  fMonitor->NotifyBeginTransaction();
  EXPECT_TRUE(fMonitor->GetInsideCommand());
  // Once tracking, every begin counts whatever the depth.
  fDB->BeginTransaction();
  fMonitor->NotifyBeginTransaction();
  EXPECT_EQ(fMonitor->GetTransactionLevel(), 2);
  fMonitor->NotifyEndTransaction();
  fDB->EndTransaction();
  fMonitor->NotifyEndTransaction();
  fDB->EndTransaction();
  EXPECT_EQ(fMonitor->GetTransactionLevel(), 0);
}

TEST_F(MonitorRegistryTest, FilterListsFollowTheFilter) {
  ASSERT_TRUE(Repository()) << "the document carries no repository";
  const UID a = NewItem("fileChanged");
  EXPECT_TRUE(fMonitor->GetFileCheckers().Contains(a));
  EXPECT_FALSE(fMonitor->GetIdleProcessors().Contains(a));
  Record(a)->SetEventFilter(W("idle"));
  fMonitor->ItemEventFilterChanged(a, kItemChanged);
  fMonitor->ItemEventFilterChanged(a, kItemChanged);
  EXPECT_EQ(fMonitor->GetIdleProcessors().size(), 1);
  EXPECT_FALSE(fMonitor->GetFileCheckers().Contains(a));
  const int32 parsed = Handler(a)->fParsed;
  fMonitor->ItemEventFilterChanged(a, kItemDeleted);
  EXPECT_EQ(Handler(a)->fParsed, parsed);
  EXPECT_TRUE(fMonitor->GetIdleProcessors().IsEmpty());
  EXPECT_TRUE(fMonitor->GetFileCheckers().IsEmpty());
  fMonitor->RebuildTables();
  EXPECT_TRUE(fMonitor->GetIdleProcessors().Contains(a));
  (void)kEventIdle;
}

TEST_F(MonitorRegistryTest, ComponentAccessRule) {
  ASSERT_TRUE(Repository()) << "the document carries no repository";
  const UID open = NewItem();
  const UID guarded = NewItem();
  Record(guarded)->SetComponentID(W("comp"));
  const UID unregistered = fDB->NewUID(kItemBoss);
  const WideString same = W("comp"), other = W("other"), none;
  EXPECT_TRUE(fMonitor->AccessAllowed(open));
  EXPECT_FALSE(fMonitor->AccessAllowed(guarded));
  EXPECT_FALSE(fMonitor->AccessAllowed(unregistered));
  EXPECT_FALSE(fMonitor->AccessAllowed(kInvalidUID));
  fMonitor->PushComponentID(&same);
  EXPECT_TRUE(fMonitor->AccessAllowed(guarded));
  fMonitor->PushComponentID(&none);  // a nested script of an item without a component
  EXPECT_FALSE(fMonitor->AccessAllowed(guarded));
  EXPECT_TRUE(fMonitor->AccessAllowed(open));
  fMonitor->PopComponentID(&other);  // the argument is not compared
  EXPECT_TRUE(fMonitor->AccessAllowed(guarded));
  fMonitor->PushComponentID(&other);
  EXPECT_FALSE(fMonitor->AccessAllowed(guarded));
  fMonitor->PopComponentID(nil);
  fMonitor->PopComponentID(nil);
  fMonitor->PopComponentID(nil);  // empty stays empty
  EXPECT_FALSE(fMonitor->AccessAllowed(guarded));
}

TEST_F(MonitorRegistryTest, RunStackRecordsAndTellsTheSession) {
  const UID a = fDB->NewUID(kItemBoss);
  const UID b = fDB->NewUID(kItemBoss);
  fMonitor->RegisterScriptEventHandler(a, W("modified-text"), UIDList(fDB, b), ScriptData(int32(5)));
  ASSERT_EQ(fMonitor->GetActiveScriptEventHandlers().size(), 1);
  // Refers to the record on the stack itself, so it is read before the unregister calls below take
  // that record away.
  const ScriptEventHandlerRecord& r = fMonitor->GetActiveScriptEventHandlers()[0];
  EXPECT_EQ(r.targetUID, a);
  EXPECT_EQ(r.eventCode.GetUTF8String(), "modified-text");
  EXPECT_EQ(r.sourceUIDList, UIDList(fDB, b));
  EXPECT_FALSE(fMonitor->IsIdle() && fMonitor->ScriptedPluginsLoaded());
  // Neither the target nor the event code matches what was registered: the top record is removed
  // whatever the arguments say. The second call finds the stack empty, but the session is still
  // told, which makes two ends for one start.
  fMonitor->UnregisterScriptEventHandler(b, W("x"), UIDList(), ScriptData());
  fMonitor->UnregisterScriptEventHandler(b, W("x"), UIDList(), ScriptData());
  EXPECT_EQ(fMonitor->GetActiveScriptEventHandlers().size(), 0);
  EXPECT_EQ(gStartScripts, 1);
  EXPECT_EQ(gEndScripts, 2);
}

TEST_F(MonitorRegistryTest, BroadcastsAndCloseOnce) {
  ASSERT_TRUE(QueueAvailable()) << "event records, translator or repository missing";
  const UID a = NewItem(), b = NewItem();
  fMonitor->BroadcastCloseEvent();
  fMonitor->BroadcastCloseEvent();
  EXPECT_EQ(QueueLength(), 2);
  EXPECT_EQ(Entry(0)->GetScheduledCount(), 1);
  EXPECT_TRUE(fMonitor->IsEventScheduled(b, b, kEventDocClose, W("")));
  fMonitor->BroadcastSavedEvent(0);
  fMonitor->BroadcastSavedEvent(1);
  EXPECT_TRUE(fMonitor->IsEventScheduled(a, a, kEventDocSaved, W("")));
}

TEST_F(MonitorRegistryTest, AddedItemsGetCreatedAndTagEvents) {
  ASSERT_TRUE(QueueAvailable()) << "event records, translator or repository missing";
  const UID a = NewItem();
  const UID unregistered = fDB->NewUID(kItemBoss);
  UIDList items(fDB);
  items.Append(a);
  items.Append(unregistered);
  fMonitor->NotifyPageItemsAdded(items);
  ASSERT_EQ(QueueLength(), 2);
  EXPECT_EQ(Entry(0)->GetEventID(), kEventCreated);
  EXPECT_EQ(Entry(1)->GetEventID(), kEventScriptTagChanged);
  fMonitor->DeleteScheduledEvents();
  fMonitor->NotifyPageItemsScriptTagChanged(UIDList(fDB, a), 0);
  EXPECT_TRUE(fMonitor->NoScheduledEvents());
  fMonitor->NotifyPageItemsScriptTagChanged(UIDList(fDB, a), 1);
  EXPECT_TRUE(fMonitor->IsEventScheduled(a, a, kEventScriptTagChanged, W("")));
}

TEST_F(MonitorRegistryTest, WillDeleteRunsEachDeleteBeforeTheNextIsQueued) {
  ASSERT_TRUE(QueueAvailable()) << "event records, translator or repository missing";
  fMonitor->LoadScriptedPlugins();
  fMonitor->DeleteScheduledEvents();
  const UID a = NewItem(), b = NewItem();
  std::vector<bool> secondQueuedDuringFirst;
  gHook = [&](const ScriptRun& r) {
    if (r.target == a) secondQueuedDuringFirst.push_back(fMonitor->IsEventScheduled(b, b, kEventDelete, W("")));
  };
  UIDList items(fDB);
  items.Append(a);
  items.Append(b);
  fMonitor->NotifyPageItemsWillDelete(items);
  ASSERT_EQ(gRuns.size(), 2u);
  EXPECT_EQ(gRuns[0].target, a);
  EXPECT_EQ(gRuns[0].eventID, kEventDelete);
  EXPECT_EQ(secondQueuedDuringFirst, std::vector<bool>{false});
}

// Same fixture, but set up without the session monitor, which a pass needs in order to run
// scripts.
class MonitorWithoutSessionMonitorTest : public MonitorFixture {
 protected:
  bool WithSessionMonitor() const override { return false; }
};

TEST_F(MonitorWithoutSessionMonitorTest, PassDoesNothingAndStacksStillWork) {
  fMonitor->LoadScriptedPlugins();
  InterfacePtr<IZendrelSessionMonitor> own(GetExecutionContextSession(), IID_IZENDRELSESSIONMONITOR);
  ASSERT_FALSE(own);
  if (QueueAvailable()) {
    const UID a = NewItem();
    Schedule(a, a, kEventModified);
    fMonitor->ProcessScheduledEvents(1);
    EXPECT_TRUE(gRuns.empty());
    EXPECT_EQ(QueueLength(), 1);
  }
  const UID a = fDB->NewUID(kItemBoss);
  fMonitor->RegisterScriptEventHandler(a, W("run"), UIDList(fDB, a), ScriptData());
  EXPECT_EQ(fMonitor->GetActiveScriptEventHandlers().size(), 1);
  fMonitor->UnregisterScriptEventHandler(a, W("run"), UIDList(fDB, a), ScriptData());
  EXPECT_EQ(fMonitor->GetActiveScriptEventHandlers().size(), 0);
}

}  // namespace
}  // namespace montest
