/*
 * Checks how a DataBase hands out, deletes, restores and destroys objects, how long those objects
 * live, and what it tells its observers. A fixture starts the host and makes a new database for
 * each test, and resets the global life counters that show when object instances are made and
 * gone. The later tests register a RecordingObserver, which turns notifications into short
 * strings, so that both the choice of events and their exact order can be compared. The root takes
 * UID 1, so the first object a test creates is 2 and its entries read "new2" or "dirty2".
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "../host_objects/HostTestClasses.h"
#include "IDatabaseObserver.h"
#include "InterfacePtr.h"
#include "ZZHost.h"
#include "database/DataBase.h"
#include "objects/Boss.h"

using namespace hosttest;

namespace {

class DataBaseTest : public ::testing::Test {
 protected:
  // The host has to be running before CreateNew, since kTestBoss comes from the linked plug-in.
  // The life counters are global and would otherwise carry over from the previous test.
  void SetUp() override {
    ResetLifetimes();
    fDef = MakeTestPlugIn();
    ZZHostOptions options;
    options.linkedPlugIns = {&fDef};
    std::string error;
    ASSERT_TRUE(ZZHost::Start(options, &error)) << error;
    fDB = DataBase::CreateNew(kTestBoss, &error);
    ASSERT_TRUE(fDB) << error;
  }
  // The database goes first, while the plug-in's classes are still there for its objects to be
  // destroyed.
  void TearDown() override {
    fDB.reset();
    ZZHost::Shutdown();
  }

  // The host is given the address of this definition, so it is a member that stays alive until
  // after Shutdown.
  PlugInDefinition fDef;
  std::unique_ptr<DataBase> fDB;
};

TEST_F(DataBaseTest, NewDeleteUndeleteDestroy) {
  EXPECT_EQ(fDB->GetRootUID(), UID(1));
  UID a = fDB->NewUID(kTestBoss);
  UID b = fDB->NewUID(kTestChildBoss);
  EXPECT_EQ(a, UID(2));
  EXPECT_EQ(b, UID(3));
  EXPECT_EQ(fDB->GetClass(b), kTestChildBoss);
  EXPECT_EQ(fDB->GetAllUIDs(), (K2Vector<UID>{UID(1), a, b}));

  InterfacePtr<ICounter> counter(fDB.get(), a, IID_ICOUNTER);
  ASSERT_TRUE(counter);
  counter->Set(7);
  EXPECT_EQ(GetDataBase(counter), fDB.get());
  EXPECT_EQ(GetUID(counter), a);
  EXPECT_EQ(GetUIDRef(counter), UIDRef(fDB.get(), a));
  EXPECT_TRUE(UIDRef(fDB.get(), a).ExistsInDB());
  counter.reset();  // the database keeps the object
  EXPECT_EQ(gCounterLife.gone, 0);

  // Deletion only hides the object: the UID becomes invalid and drops out of the list, but the
  // instance survives until DestroyDeletedUID, which is what makes undeleting possible.
  ASSERT_EQ(fDB->DeleteUID(a), kSuccess);
  EXPECT_FALSE(fDB->IsValidUID(a));
  EXPECT_EQ(InterfacePtr<ICounter>(fDB.get(), a, IID_ICOUNTER).get(), nullptr);
  EXPECT_EQ(fDB->GetAllUIDs(), (K2Vector<UID>{UID(1), b}));
  EXPECT_NE(fDB->DeleteUID(a), kSuccess);  // already deleted

  ASSERT_EQ(fDB->UndeleteUID(a), kSuccess);
  InterfacePtr<ICounter> back(fDB.get(), a, IID_ICOUNTER);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->Get(), 7);  // the same object, state and all
  back.reset();

  ASSERT_EQ(fDB->DeleteUID(a), kSuccess);
  fDB->DestroyDeletedUID(a);
  EXPECT_EQ(gCounterLife.gone, 1);
  EXPECT_NE(fDB->UndeleteUID(a), kSuccess);
  // The root took 1, a took 2 and b took 3, so the next is 4 even though 2 has been destroyed.
  EXPECT_EQ(fDB->NewUID(kTestBoss), UID(4));  // UIDs are never reused
}

TEST_F(DataBaseTest, InvalidUIDsAndClassesGiveNil) {
  // Three ways to be invalid: the reserved value, a number not handed out yet, and the largest
  // 32-bit value.
  for (UID uid : {kInvalidUID, UID(99), UID(0xFFFFFFFF)}) {
    EXPECT_FALSE(fDB->IsValidUID(uid));
    EXPECT_EQ(fDB->Instantiate(uid, IID_ICOUNTER), nullptr);
    EXPECT_EQ(InstantiateInterface(fDB.get(), uid, IID_ICOUNTER), nullptr);
  }
  EXPECT_EQ(InstantiateInterface(nullptr, UID(1), IID_ICOUNTER), nullptr);
  EXPECT_EQ(fDB->Instantiate(fDB->GetRootUID(), IID_IMISSING), nullptr);
  EXPECT_EQ(fDB->NewUID(ClassID(0x7FFFFF)), kInvalidUID);
  EXPECT_NE(fDB->DeleteUID(fDB->GetRootUID()), kSuccess);  // the root stays
  EXPECT_NE(fDB->DeleteUID(UID(99)), kSuccess);
  fDB->DestroyDeletedUID(fDB->GetRootUID());  // not deleted: nothing happens
  EXPECT_TRUE(fDB->IsValidUID(fDB->GetRootUID()));
  EXPECT_EQ(GetDataBase(nullptr), nullptr);
  EXPECT_EQ(GetUID(nullptr), kInvalidUID);
}

TEST_F(DataBaseTest, ObjectsLiveWithTheDatabase) {
  UID a = fDB->NewUID(kTestBoss);
  { InterfacePtr<ICounter> c(fDB.get(), a, IID_ICOUNTER); }
  { InterfacePtr<ILabel> l(fDB.get(), a, IID_ILABEL); }
  EXPECT_EQ(gCounterLife.gone, 0);
  fDB.reset();
  // The braces above released their pointers without destroying anything; only the end of the
  // database does that.
  EXPECT_EQ(gCounterLife.gone, gCounterLife.made);
  EXPECT_EQ(gLabelLife.gone, 1);
}

// Objects whose values refer to each other or to themselves (a data store
// naming its own item, two items naming each other) go with the database
// all the same (a file refused while it is read goes the same way). An
// object that code outside still holds outlives the database, and a value
// kept outside then finds its object gone.
TEST_F(DataBaseTest, ValuesReferringToObjectsDoNotKeepThemAlive) {
  const UID a = fDB->NewUID(kTestBoss), b = fDB->NewUID(kTestBoss), c = fDB->NewUID(kTestBoss);
  const UID kept = fDB->NewUID(kTestBoss);
  // Stores the counter of `held` as a value in the label of `holder`. Both interface pointers are
  // released on return, so the stored value is the only link left between the two objects.
  auto hold = [&](UID holder, UID held) {
    InterfacePtr<ILabel> l(fDB.get(), holder, IID_ILABEL);
    InterfacePtr<ICounter> object(fDB.get(), held, IID_ICOUNTER);
    l->held = ScriptData(object.get());
  };
  // One self-reference, one cycle between b and c, and one reference from an object that will
  // outlive the others.
  hold(a, a);
  hold(b, c);
  hold(c, b);
  hold(kept, a);
  InterfacePtr<ICounter> outside(fDB.get(), kept, IID_ICOUNTER);
  outside->Set(7);
  ScriptData keptOutside(outside.get());
  fDB.reset();
  // `outside` points at the counter of `kept`, yet the label survives too: a reference to one
  // interface keeps the whole object.
  EXPECT_EQ(gLabelLife.gone, gLabelLife.made - 1);  // the label of `kept`
  EXPECT_EQ(gCounterLife.gone, gCounterLife.made - 1);
  EXPECT_EQ(outside->Get(), 7);
  // The value gives null even while `outside` still holds the object, because the database it
  // belonged to has gone.
  EXPECT_EQ(InterfacePtr<IPMUnknown>(keptOutside.QueryObject()), nullptr);
  outside.reset();
  EXPECT_EQ(gLabelLife.gone, gLabelLife.made);
  EXPECT_EQ(gCounterLife.gone, gCounterLife.made);
}

// Records every call it gets as text; observes what `mask` selects.
class RecordingObserver : public IDatabaseObserver {
 public:
  explicit RecordingObserver(int32 mask) : fMask(mask) {}
  void SetDirty(IDataBase*, UID uid, ImplementationID) override { Log("dirty", uid); }
  void NewUID(IDataBase*, UID uid, ClassID) override { Log("new", uid); }
  void DeleteUID(IDataBase*, UID uid, ClassID) override { Log("delete", uid); }
  void UndeleteUID(IDataBase*, UID uid, ClassID) override { Log("undelete", uid); }
  void DestroyDeletedUID(IDataBase*, UID uid, ClassID) override { Log("destroy", uid); }
  // The level is read during the call. The outermost begin logs "begin1", so the level has already
  // been raised, and its end logs "end1", so it has not been lowered yet.
  void BeginTransaction(IDataBase* db) override { log.push_back("begin" + std::to_string(db->GetTransactionLevel())); }
  void EndTransaction(IDataBase* db) override {
    log.push_back("end" + std::to_string(db->GetTransactionLevel()));
    // Changes the observer list while the database is in the middle of notifying it.
    if (removeOnEnd) db->RemoveObserver(removeOnEnd);
  }
  void SetModified(IDataBase*, bool16 m) override { log.push_back(m ? "modified" : "clean"); }
  void AttachedTo(IDataBase*) override { log.push_back("attached"); }
  int32 GetEventClassesToObserve() const override { return fMask; }

  std::vector<std::string> log;
  IDatabaseObserver* removeOnEnd = nullptr;

 private:
  void Log(const char* what, UID uid) { log.push_back(what + std::to_string(uid.Get())); }
  int32 fMask;
};

TEST_F(DataBaseTest, ChangesOutsideTransactionsWrapThemselves) {
  RecordingObserver all(0xF);
  // Starting unmodified makes the first change log "modified" inside its transaction. The delete
  // and undelete find the flag already set and add no second entry.
  fDB->SetModified(kFalse);
  fDB->AddObserver(&all);
  UID a = fDB->NewUID(kTestBoss);
  fDB->DeleteUID(a);
  fDB->UndeleteUID(a);
  EXPECT_EQ(all.log, (std::vector<std::string>{"attached", "begin1", "modified", "new2", "end1", "begin1", "delete2",
                                               "end1", "begin1", "undelete2", "end1"}));
  fDB->RemoveObserver(&all);
}

TEST_F(DataBaseTest, TransactionsNestAndObserversSeeTheirLevel) {
  RecordingObserver uids(IDatabaseObserver::kUIDEvents);
  RecordingObserver transactions(IDatabaseObserver::kTransactionEvents);
  // 14 is binary 1110, so the lowest bit is off. The expected log has transaction, modified and
  // UID entries but no "dirty2", although the counter is set below.
  RecordingObserver plugInMask(14);  // what the plug-in's database observer asks for
  fDB->AddObserver(&uids);
  fDB->AddObserver(&transactions);
  fDB->AddObserver(&plugInMask);
  EXPECT_EQ(fDB->GetTransactionLevel(), 0);
  fDB->BeginTransaction();
  fDB->BeginTransaction();
  EXPECT_EQ(fDB->GetTransactionLevel(), 2);
  UID a = fDB->NewUID(kTestBoss);  // inside: no transaction of its own
  InterfacePtr<ICounter>(fDB.get(), a, IID_ICOUNTER)->Set(3);
  fDB->EndTransaction();
  fDB->EndTransaction();
  fDB->EndTransaction();  // unbalanced: ignored
  EXPECT_EQ(fDB->GetTransactionLevel(), 0);
  EXPECT_EQ(uids.log, (std::vector<std::string>{"attached", "new2"}));
  EXPECT_EQ(transactions.log, (std::vector<std::string>{"attached", "begin1", "begin2", "end2", "end1"}));
  EXPECT_EQ(plugInMask.log,
            (std::vector<std::string>{"attached", "begin1", "begin2", "modified", "new2", "end2", "end1"}));
}

TEST_F(DataBaseTest, ObserverRemovedDuringANotificationIsNotCalledAgain) {
  RecordingObserver first(IDatabaseObserver::kTransactionEvents);
  RecordingObserver second(IDatabaseObserver::kTransactionEvents);
  first.removeOnEnd = &second;
  fDB->AddObserver(&first);
  fDB->AddObserver(&second);
  fDB->AddObserver(&second);  // twice: still one registration
  // Both observers log "begin1". At the first end, `first` is called before `second` and removes
  // it, so `second` misses even the end under way. `first` goes on to log attached, begin1, end1,
  // begin1 and end1, five entries, and its second removal of `second` does nothing.
  fDB->BeginTransaction();
  fDB->EndTransaction();
  fDB->BeginTransaction();
  fDB->EndTransaction();
  EXPECT_EQ(second.log, (std::vector<std::string>{"attached", "begin1"}));
  EXPECT_EQ(first.log.size(), 5u);
}

TEST_F(DataBaseTest, DirtyMarksTheDatabaseModifiedAndTellsObservers) {
  RecordingObserver dirty(IDatabaseObserver::kSetDirtyEvents | IDatabaseObserver::kModifiedEvents);
  UID a = fDB->NewUID(kTestBoss);
  // NewUID has already marked the database modified, so the flag is cleared to make the next
  // change visible.
  fDB->SetModified(kFalse);
  fDB->AddObserver(&dirty);
  InterfacePtr<ICounter>(fDB.get(), a, IID_ICOUNTER)->Set(1);
  EXPECT_TRUE(fDB->IsModified());
  // A single Set sends two dirty notices, with the modified notice between them.
  EXPECT_EQ(dirty.log, (std::vector<std::string>{"attached", "dirty2", "modified", "dirty2"}));
}

}  // namespace
