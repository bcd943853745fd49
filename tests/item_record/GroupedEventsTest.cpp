// GetGroupedEvents and its cache: the answer follows every change of
// "$GROUP_EVENTS$" through either setter, for both record kinds; a value that
// is not a boolean counts as false.
#include "CZendrelData.h"
#include "RecordTestHost.h"

namespace recordtest {
namespace {

// Each test runs on a freshly started host, once with the persistent record and once with the
// plain one. The tests ask for the answer both before and after a change, so an answer wrongly
// kept from the first question shows up in the second. SetGroup writes the one key that matters;
// whole-store changes go through SetDataStore directly.
class GroupedEventsTest : public RecordFixture, public ::testing::WithParamInterface<ClassID> {
 protected:
  void SetUp() override {
    RecordFixture::SetUp();
    fRec = NewRecord(GetParam());
    ASSERT_TRUE(fRec);
  }
  // The record has to be released while the host still runs, as the base TearDown shuts the host
  // down.
  void TearDown() override {
    fRec.reset();
    RecordFixture::TearDown();
  }
  void SetGroup(const ScriptData& value) { fRec->SetDataStoreRecord(value, W(CZendrelData::kGroupEventsKey)); }

  InterfacePtr<IZendrelData> fRec;
};

TEST_P(GroupedEventsTest, AbsentKeyIsFalseUntilTheKeyArrives) {
  EXPECT_EQ(fRec->GetGroupedEvents(), kFalse);
  // Asked twice so that the second answer may come from the cache; a false kept for a missing key
  // must still give way once the key arrives.
  EXPECT_EQ(fRec->GetGroupedEvents(), kFalse);
  SetGroup(ScriptData(true));
  EXPECT_EQ(fRec->GetGroupedEvents(), kTrue);
}

TEST_P(GroupedEventsTest, AnswerFollowsRecordChanges) {
  SetGroup(ScriptData(true));
  EXPECT_EQ(fRec->GetGroupedEvents(), kTrue);
  SetGroup(ScriptData(false));
  EXPECT_EQ(fRec->GetGroupedEvents(), kFalse);
  SetGroup(ScriptData(int16(1), kTrue));
  EXPECT_EQ(fRec->GetGroupedEvents(), kTrue);
  // Another key changing leaves the answer as it is.
  fRec->SetDataStoreRecord(ScriptData("x"), W("other"));
  EXPECT_EQ(fRec->GetGroupedEvents(), kTrue);
}

TEST_P(GroupedEventsTest, AnswerFollowsWholeStoreChanges) {
  SetGroup(ScriptData(true));
  EXPECT_EQ(fRec->GetGroupedEvents(), kTrue);
  DataStore store;
  store.push_back(KeyValuePair<WideString, ScriptData>(W(CZendrelData::kGroupEventsKey), ScriptData(false)));
  fRec->SetDataStore(store);
  EXPECT_EQ(fRec->GetGroupedEvents(), kFalse);
  // An empty store takes the key away, while the local `store` keeps its record for the next step.
  fRec->SetDataStore(DataStore());
  EXPECT_EQ(fRec->GetGroupedEvents(), kFalse);
  store[0].SetValue(ScriptData(true));
  fRec->SetDataStore(store);
  EXPECT_EQ(fRec->GetGroupedEvents(), kTrue);
}

TEST_P(GroupedEventsTest, NonBooleanCountsAsFalseUntilTheStoreChanges) {
  SetGroup(ScriptData("true"));
  EXPECT_EQ(fRec->GetGroupedEvents(), kFalse);
  SetGroup(ScriptData("true"));  // equal value: no change
  EXPECT_EQ(fRec->GetGroupedEvents(), kFalse);
  SetGroup(ScriptData(true));
  EXPECT_EQ(fRec->GetGroupedEvents(), kTrue);
}

INSTANTIATE_TEST_SUITE_P(BothRecords, GroupedEventsTest, ::testing::Values(kScriptedItemBoss, kPlainRecordBoss),
                         [](const ::testing::TestParamInfo<ClassID>& info) {
                           // Test names must be unique within the suite, and a third boss would
                           // also be called Persistent here.
                           return info.param == kPlainRecordBoss ? std::string("Plain") : std::string("Persistent");
                         });

}  // namespace
}  // namespace recordtest
