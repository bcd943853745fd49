// The record of one queued event: a new record's values, every field's
// setter, sources kept once in order, copying and the scheduling count.
#include <climits>

#include "CreateObject.h"
#include "IZendrelEventData.h"
#include "InterfacePtr.h"
#include "VocabularyTestHost.h"
#include "ZendrelID.h"

namespace {

// Builds event records through the object factory on a running host and checks them only through
// the IZendrelEventData interface. NewRecord supplies a record, the setters put it in a known
// state, and the getters are compared with the expected values. No record outlives its test. Two
// rules recur: AddSourceUID filters what it is given while SetSourceUIDList does not, and a copy
// carries the event itself but leaves the stale flag and the scheduling count at zero.
class EventDataTest : public vocabtest::HostFixture {
 protected:
  // The result can be null if the record cannot be created, so the tests assert it before the
  // first call.
  static InterfacePtr<IZendrelEventData> NewRecord() {
    return InterfacePtr<IZendrelEventData>(CreateObject2<IZendrelEventData>(kZendrelEventDataBoss));
  }
};

// Uses the non-fatal EXPECT form throughout, so one run reports every default that is off.
void ExpectNewRecord(const IZendrelEventData* e) {
  EXPECT_EQ(e->GetTargetUID(), kInvalidUID);
  EXPECT_TRUE(e->GetSourceUIDList().IsEmpty());
  // An empty list could still be tied to a database; a new record's list is not.
  EXPECT_EQ(e->GetSourceUIDList().GetDataBase(), nil);
  EXPECT_EQ(e->GetEventID(), kEventNoop);
  EXPECT_EQ(e->GetEventCodeSuffix().Length(), 0);
  EXPECT_EQ(e->GetPriority(), kDefaultEventPriority);
  EXPECT_EQ(e->GetScheduledOnOrAfter(), GlobalTime(0));
  EXPECT_EQ(e->GetStale(), 0);
  EXPECT_EQ(e->GetScheduledCount(), 0);
}

TEST_F(EventDataTest, NewRecordOnItsBossHasDefaults) {
  InterfacePtr<IZendrelEventData> e = NewRecord();
  ASSERT_TRUE(e);
  ExpectNewRecord(e.get());
}

TEST_F(EventDataTest, SettersAndGettersRoundTrip) {
  InterfacePtr<IZendrelEventData> e = NewRecord();
  ASSERT_TRUE(e);
  e->SetTargetUID(UID(42));
  e->SetEventID(kEventModified);
  e->SetEventCodeSuffix(WideString("-text"));
  // Below zero on purpose: the priority has to survive as a signed value.
  e->SetPriority(-7);
  // All 64 bits are set, so a field that kept fewer would fail the comparison below.
  e->SetScheduledOnOrAfter(GlobalTime(0xFFFFFFFFFFFFFFFFull));
  e->SetStale(1);
  e->SetScheduledCount(5);
  EXPECT_EQ(e->GetTargetUID(), UID(42));
  EXPECT_EQ(e->GetEventID(), kEventModified);
  EXPECT_EQ(e->GetEventCodeSuffix(), WideString("-text"));
  EXPECT_EQ(e->GetPriority(), -7);
  EXPECT_EQ(e->GetScheduledOnOrAfter(), GlobalTime(0xFFFFFFFFFFFFFFFFull));
  EXPECT_EQ(e->GetStale(), 1);
  EXPECT_EQ(e->GetScheduledCount(), 5);
  // Counts up from the value that was set, 5 to 6, not from the number of earlier increments.
  e->IncrementScheduledCount();
  EXPECT_EQ(e->GetScheduledCount(), 6);
}

// 7, 3, 7, invalid, 3, 9 goes in and 7, 3, 9 comes out: the first mention fixes a source's place
// and a repeat does not move it.
TEST_F(EventDataTest, AddSourceUIDKeepsEachValidSourceOnceInOrder) {
  InterfacePtr<IZendrelEventData> e = NewRecord();
  ASSERT_TRUE(e);
  e->AddSourceUID(UID(7));
  e->AddSourceUID(UID(3));
  e->AddSourceUID(UID(7));       // already listed
  e->AddSourceUID(kInvalidUID);  // never a source
  e->AddSourceUID(UID(3));
  e->AddSourceUID(UID(9));
  const UIDList& sources = e->GetSourceUIDList();
  // Fatal on a wrong length, because the lines below index the list.
  ASSERT_EQ(sources.Length(), 3);
  EXPECT_EQ(sources[0], UID(7));
  EXPECT_EQ(sources[1], UID(3));
  EXPECT_EQ(sources[2], UID(9));
}

TEST_F(EventDataTest, SetSourceUIDListCopiesUnfiltered) {
  InterfacePtr<IZendrelEventData> e = NewRecord();
  ASSERT_TRUE(e);
  // Must be gone after the set: the list then holds the three given entries, not four.
  e->AddSourceUID(UID(1));
  UIDList given;
  given.Append(UID(5));
  given.Append(UID(5));
  // AddSourceUID would drop this entry and the second 5; setting the whole list keeps both.
  given.Append(kInvalidUID);
  e->SetSourceUIDList(given);
  EXPECT_EQ(e->GetSourceUIDList(), given);
  given.Append(UID(6));  // a copy: later changes to the argument do not show
  EXPECT_EQ(e->GetSourceUIDList().Length(), 3);
  // Adding to a list that already holds duplicates still adds nothing listed.
  e->AddSourceUID(UID(5));
  EXPECT_EQ(e->GetSourceUIDList().Length(), 3);
}

TEST_F(EventDataTest, CopyEventDataTakesTheEventAndResetsBookkeeping) {
  InterfacePtr<IZendrelEventData> from = NewRecord();
  InterfacePtr<IZendrelEventData> to = NewRecord();
  ASSERT_TRUE(from && to);
  from->SetTargetUID(UID(11));
  from->AddSourceUID(UID(12));
  from->AddSourceUID(UID(13));
  from->SetEventID(kEventFileChanged);
  from->SetEventCodeSuffix(WideString("-text"));
  from->SetPriority(2000);
  from->SetScheduledOnOrAfter(GlobalTime(123456789));
  from->SetStale(1);
  from->SetScheduledCount(5);
  // Differs from the source's 1 and 5, so the zeros checked later can be neither values kept from
  // the target nor values copied from the source.
  to->SetStale(3);
  to->SetScheduledCount(9);
  // The copied list replaces this one. If the two were merged, 99 would remain and the list
  // comparison would fail.
  to->AddSourceUID(UID(99));

  to->CopyEventData(from);
  EXPECT_EQ(to->GetTargetUID(), UID(11));
  EXPECT_EQ(to->GetSourceUIDList(), from->GetSourceUIDList());
  EXPECT_EQ(to->GetEventID(), kEventFileChanged);
  EXPECT_EQ(to->GetEventCodeSuffix(), WideString("-text"));
  EXPECT_EQ(to->GetPriority(), 2000);
  EXPECT_EQ(to->GetScheduledOnOrAfter(), GlobalTime(123456789));
  EXPECT_EQ(to->GetStale(), 0);
  EXPECT_EQ(to->GetScheduledCount(), 0);
  // The source is left as it was.
  EXPECT_EQ(from->GetStale(), 1);
  EXPECT_EQ(from->GetScheduledCount(), 5);
}

TEST_F(EventDataTest, CopyEventDataFromNilOrItselfOnlyResetsBookkeeping) {
  InterfacePtr<IZendrelEventData> e = NewRecord();
  ASSERT_TRUE(e);
  e->SetTargetUID(UID(4));
  e->AddSourceUID(UID(5));
  e->SetEventID(kEventSelected);
  e->SetStale(1);
  e->SetScheduledCount(2);
  e->CopyEventData(nil);
  // Copying onto itself must not empty the record: clearing the source list before reading it
  // would lose UID 5.
  e->CopyEventData(e);
  EXPECT_EQ(e->GetTargetUID(), UID(4));
  ASSERT_EQ(e->GetSourceUIDList().Length(), 1);
  EXPECT_EQ(e->GetEventID(), kEventSelected);
  EXPECT_EQ(e->GetStale(), 0);
  EXPECT_EQ(e->GetScheduledCount(), 0);
}

// The count saturates. Adding one to INT_MAX would be signed overflow, which is undefined in C++
// and could turn the count negative.
TEST_F(EventDataTest, ScheduledCountStopsAtTheTop) {
  InterfacePtr<IZendrelEventData> e = NewRecord();
  ASSERT_TRUE(e);
  e->SetScheduledCount(INT_MAX);
  e->IncrementScheduledCount();
  EXPECT_EQ(e->GetScheduledCount(), INT_MAX);
}

}  // namespace
