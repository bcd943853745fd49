// The database observer: UIDs that come and go and the transactions around
// them, told to the monitor on the database's root object.
#include "IntakeTestHost.h"
#include "ZendrelDataBaseObserver.h"

namespace intaketest {
namespace {

// These tests drive the database observer in three ways and compare what the recording monitor
// wrote to gLog with the expected lines. Handlers are called directly on the observer, the
// observer is added by hand to a bare database that has no monitor, and a document is wired by the
// plug-in's responder so that real database operations reach it. The recording monitor counts
// transactions at any time but logs them only while gLogTransactions is set, so each test sets
// that flag before the operations it checks.
class DataBaseObserverTest : public IntakeFixture {
 protected:
  // The returned pointer is borrowed from fHolder, which keeps the interface referenced. A second
  // call replaces the holder, so a pointer from an earlier call must not be used after that. The
  // result is nil when the root object has no such interface.
  IDatabaseObserver* Observer(const UIDRef& doc) {
    fHolder = InterfacePtr<IPMUnknown>(doc, IID_IZENDRELDATABASEOBSERVER);
    return fHolder ? ZendrelDataBaseObserver::AsDatabaseObserver(fHolder.get()) : nil;
  }
  InterfacePtr<IPMUnknown> fHolder;
};

TEST_F(DataBaseObserverTest, EachOperationReachesTheMonitor) {
  IDatabaseObserver* observer = Observer(fDocRef);
  ASSERT_TRUE(observer);
  EXPECT_EQ(observer->GetEventClassesToObserve(), 14);
  const UID registered = fDB->NewUID(kRectangleBoss);
  const UID unregistered = fDB->NewUID(kRectangleBoss);
  Monitor()->ItemAdded(registered);
  gLogTransactions = true;
  struct Case {
    const char* name;
    std::function<void()> call;
    std::vector<std::string> expected;
  };
  const std::string r = std::to_string(registered.Get());
  const std::string u = std::to_string(unregistered.Get());
  const Case cases[] = {
      {"new UID, whatever its class",
       [&] { observer->NewUID(fDB, unregistered, kSpreadBoss); },
       {"AddPendingPageItem " + u}},
      {"undeleted UID", [&] { observer->UndeleteUID(fDB, registered, kRectangleBoss); }, {"AddPendingPageItem " + r}},
      {"deleted, not registered", [&] { observer->DeleteUID(fDB, unregistered, kRectangleBoss); }, {}},
      {"deleted, registered", [&] { observer->DeleteUID(fDB, registered, kRectangleBoss); }, {"ItemDeleted " + r}},
      {"begin", [&] { observer->BeginTransaction(fDB); }, {"BeginTransaction"}},
      {"end", [&] { observer->EndTransaction(fDB); }, {"EndTransaction"}},
      {"the rest",
       [&] {
         observer->SetDirty(fDB, registered, kInvalidImpl);
         observer->DestroyDeletedUID(fDB, registered, kRectangleBoss);
         observer->SetModified(fDB, kTrue);
         observer->AttachedTo(fDB);
       },
       {}},
      {"no database",
       [&] {
         observer->NewUID(nil, registered, kRectangleBoss);
         observer->DeleteUID(nil, registered, kRectangleBoss);
         observer->BeginTransaction(nil);
         observer->EndTransaction(nil);
       },
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gLog.clear();
    c.call();
    EXPECT_EQ(gLog, c.expected);
  }
}

TEST_F(DataBaseObserverTest, ADatabaseWithoutMonitorIsIgnored) {
  std::string error;
  fBare = DataBase::CreateNew(kNoMonitorBoss, &error);
  ASSERT_TRUE(fBare) << error;
  IDatabaseObserver* observer = Observer(UIDRef(fBare.get(), fBare->GetRootUID()));
  ASSERT_TRUE(observer);
  gLogTransactions = true;
  // Here the database itself calls the observer, so creating and deleting the UID take the same
  // route as in a wired document, except that the root offers no monitor to tell.
  fBare->AddObserver(observer);
  const UID uid = fBare->NewUID(kRectangleBoss);
  fBare->DeleteUID(uid);
  fBare->RemoveObserver(observer);
  EXPECT_TRUE(gLog.empty());
}

TEST_F(DataBaseObserverTest, WiredDocumentSeesItsTransactions) {
  Signal(kZendrelHostAfterNewDocSignal);
  // The signal attaches the observers and makes the recorder log its own steps, so the log is
  // emptied after wiring and before the first measured operation.
  gLogTransactions = true;
  gLog.clear();
  // Outside any transaction a new UID opens one of its own.
  const UID a = fDB->NewUID(kRectangleBoss);
  const std::string id = std::to_string(a.Get());
  EXPECT_EQ(gLog, (std::vector<std::string>{"BeginTransaction", "AddPendingPageItem " + id, "EndTransaction"}));
  // Nested transactions are each told, so the monitor can count the level.
  gLog.clear();
  fDB->BeginTransaction();
  fDB->BeginTransaction();
  // This adds no line between the second begin and the first end: the UID was reported as pending
  // but never registered through ItemAdded.
  fDB->DeleteUID(a);
  fDB->EndTransaction();
  fDB->UndeleteUID(a);
  fDB->EndTransaction();
  EXPECT_EQ(gLog, (std::vector<std::string>{"BeginTransaction", "BeginTransaction", "EndTransaction",
                                            "AddPendingPageItem " + id, "EndTransaction"}));
  EXPECT_EQ(gBegins, gEnds);
  // Once unwired the database no longer reaches the monitor.
  Signal(kZendrelHostBeforeCloseSignal);
  gLog.clear();
  // With the observer still attached, this single call would log a begin, a pending item and an
  // end, as it did above.
  fDB->NewUID(kRectangleBoss);
  EXPECT_TRUE(gLog.empty());
}

}  // namespace
}  // namespace intaketest
