// The data store of both record kinds: key order, unique keys, the static
// empty value for absent keys, reserved keys kept like any other.
#include <algorithm>
#include <random>

#include "CZendrelData.h"
#include "RecordTestHost.h"
#include "ZendrelFactoryList.h"
#include "ZendrelHelper.h"

namespace recordtest {
namespace {

// Each TEST_P below runs once per ClassID in the list at the end of the file, so an expectation
// added here has to hold for both record kinds. Behaviour peculiar to one kind needs a test of its
// own.
class DataStoreTest : public RecordFixture, public ::testing::WithParamInterface<ClassID> {};

// Collects the keys by index without sorting them, so comparing the result with a literal list
// checks the store's own order as well as its contents.
std::vector<std::string> Keys(const DataStore& store) {
  std::vector<std::string> keys;
  for (int32 i = 0; i < store.size(); ++i) keys.push_back(store[i].Key().GetUTF8String());
  return keys;
}

TEST_P(DataStoreTest, NewKeysSortIntoPlace) {
  InterfacePtr<IZendrelData> rec = NewRecord(GetParam());
  ASSERT_TRUE(rec);
  // The keys arrive in descending order, so plain appending would leave b, a, "" and fail. The
  // empty string counts as a real key and sorts first.
  rec->SetDataStoreRecord(ScriptData(int32(1)), W("b"));
  rec->SetDataStoreRecord(ScriptData(int32(2)), W("a"));
  rec->SetDataStoreRecord(ScriptData(int32(3)), W(""));
  EXPECT_EQ(Keys(rec->GetDataStore()), (std::vector<std::string>{"", "a", "b"}));
  EXPECT_EQ(rec->GetDataStoreRecord(W("b")), ScriptData(int32(1)));
  EXPECT_EQ(rec->GetDataStoreRecord(W("a")), ScriptData(int32(2)));
  EXPECT_EQ(rec->GetDataStoreRecord(W("")), ScriptData(int32(3)));
}

TEST_P(DataStoreTest, ManyKeysStayOrderedAndUnique) {
  InterfacePtr<IZendrelData> rec = NewRecord(GetParam());
  ASSERT_TRUE(rec);
  std::vector<int> order(200);
  // i % 150 maps 150 to 199 back onto 0 to 49. Both settings of a repeated key carry the same
  // value, so the final contents don't depend on the shuffle.
  for (int i = 0; i < 200; ++i) order[i] = i % 150;  // 50 keys set twice
  std::mt19937 rng(7);
  std::shuffle(order.begin(), order.end(), rng);
  // The numbers are not zero-padded, so text order need not follow numeric order. That is why the
  // check below compares neighbouring keys and does not expect key n at index n.
  for (int n : order) rec->SetDataStoreRecord(ScriptData(int32(n)), W(("k" + std::to_string(n)).c_str()));

  const DataStore& store = rec->GetDataStore();
  ASSERT_EQ(store.size(), 150);
  // Strict less-than between neighbours proves two things at once: the keys ascend, and none
  // occurs twice, since an equal pair would fail.
  for (int32 i = 1; i < store.size(); ++i) EXPECT_LT(store[i - 1].Key(), store[i].Key());
  for (int n = 0; n < 150; ++n)
    EXPECT_EQ(rec->GetDataStoreRecord(W(("k" + std::to_string(n)).c_str())), ScriptData(int32(n)));
}

TEST_P(DataStoreTest, ReplacingKeepsOneRecordPerKey) {
  InterfacePtr<IZendrelData> rec = NewRecord(GetParam());
  rec->SetDataStoreRecord(ScriptData("one"), W("x"));
  // The second value also changes type, from string to boolean, so the replacement must take over
  // the whole value.
  rec->SetDataStoreRecord(ScriptData(true), W("x"));
  ASSERT_EQ(rec->GetDataStore().size(), 1);
  EXPECT_EQ(rec->GetDataStoreRecord(W("x")), ScriptData(true));
}

TEST_P(DataStoreTest, AbsentKeyReadsAsTheStaticEmptyValue) {
  InterfacePtr<IZendrelData> rec = NewRecord(GetParam());
  rec->SetDataStoreRecord(ScriptData("v"), W("present"));
  const ScriptData& absent = rec->GetDataStoreRecord(W("absent"));
  // Compares addresses, not values: the lookup must return a reference to the shared static object
  // itself, and a separate empty value would fail.
  EXPECT_EQ(&absent, &CZendrelData::fEmptyScriptData);
  EXPECT_TRUE(absent.IsEmpty());
  // The version answer belongs to the item-data helper; the record itself
  // has nothing under that key.
  EXPECT_EQ(&rec->GetDataStoreRecord(W(CZendrelData::kVersionKey)), &CZendrelData::fEmptyScriptData);
  // Every absent key reads through this one object, so anything written into it would show up in
  // all such lookups.
  EXPECT_TRUE(CZendrelData::fEmptyScriptData.IsEmpty());
}

TEST_P(DataStoreTest, ReservedKeysAreStoredLikeAnyOther) {
  InterfacePtr<IZendrelData> rec = NewRecord(GetParam());
  const char* keys[] = {CZendrelData::kGeneralDataKey, CZendrelData::kVersionKey,      CZendrelData::kGroupEventsKey,
                        CZendrelData::kFilePathKey,    CZendrelData::kLastModifiedKey, "externalData"};
  int32 n = 0;
  for (const char* key : keys) rec->SetDataStoreRecord(ScriptData(int32(++n)), W(key));
  n = 0;
  for (const char* key : keys) EXPECT_EQ(rec->GetDataStoreRecord(W(key)), ScriptData(int32(++n))) << key;
  EXPECT_EQ(rec->GetDataStore().size(), 6);
}

TEST_P(DataStoreTest, WholeStoreIsTakenAsGiven) {
  InterfacePtr<IZendrelData> rec = NewRecord(GetParam());
  DataStore store;
  store.push_back(KeyValuePair<WideString, ScriptData>(W("a"), ScriptData(int32(1))));
  store.push_back(KeyValuePair<WideString, ScriptData>(W("c"), ScriptData(int32(3))));
  rec->SetDataStore(store);
  // The store handed over is already in key order, and the later single insert must find its place
  // between "a" and "c".
  rec->SetDataStoreRecord(ScriptData(int32(2)), W("b"));
  EXPECT_EQ(Keys(rec->GetDataStore()), (std::vector<std::string>{"a", "b", "c"}));
  rec->SetDataStore(DataStore());
  EXPECT_EQ(rec->GetDataStore().size(), 0);
  EXPECT_TRUE(rec->GetDataStoreRecord(W("a")).IsEmpty());
}

TEST_P(DataStoreTest, DefaultsOfANewRecord) {
  InterfacePtr<IZendrelData> rec = NewRecord(GetParam());
  // The last three getters are called through the CZendrelData class. The cast is unchecked, so it
  // relies on both record kinds deriving from it.
  auto* base = static_cast<CZendrelData*>(rec.get());
  EXPECT_TRUE(rec->GetComponentID().IsEmpty());
  EXPECT_TRUE(rec->GetContextMenu().IsEmpty());
  EXPECT_EQ(rec->GetDataStore().size(), 0);
  EXPECT_EQ(rec->GetDisplayErrorDialogs(), 0);
  EXPECT_TRUE(rec->GetEventFilter().IsEmpty());
  EXPECT_TRUE(rec->GetJavaScript().IsEmpty());
  EXPECT_TRUE(rec->GetSubjectScriptTagExpression().IsEmpty());
  EXPECT_EQ(rec->GetUseDebugger(), 0);
  EXPECT_TRUE(rec->GetScriptTag().IsEmpty());
  EXPECT_EQ(rec->GetGroupedEvents(), kFalse);
  EXPECT_EQ(base->GetRecordFormatVersion(), CZendrelData::kCurrentRecordFormatVersion);
  EXPECT_EQ(base->GetScriptChanged(), 0);
  EXPECT_TRUE(base->GetStoredScriptText().IsEmpty());
}

TEST_P(DataStoreTest, RestrictedComponentIDIsACopyOfTheField) {
  InterfacePtr<IZendrelData> rec = NewRecord(GetParam());
  rec->SetComponentID(W("com.example.part"));
  WideString copy = rec->GetRestrictedComponentID();
  EXPECT_EQ(copy, W("com.example.part"));
  rec->SetComponentID(W("other"));
  EXPECT_EQ(copy, W("com.example.part"));
}

TEST_P(DataStoreTest, StreamRoutineLeavesTheStreamAsItWas) {
  InterfacePtr<IZendrelData> rec = NewRecord(GetParam());
  rec->SetJavaScript(W("x = 1;"));
  // Drops marks recorded during setup, so the emptiness check at the end covers only the
  // ReadWriteStream call.
  fSink.fMarks.clear();
  rec->ReadWriteStream(nil, 1, 1, 1);
  EXPECT_EQ(rec->GetJavaScript(), W("x = 1;"));
  EXPECT_TRUE(fSink.fMarks.empty());
}

INSTANTIATE_TEST_SUITE_P(BothRecords, DataStoreTest, ::testing::Values(kScriptedItemBoss, kPlainRecordBoss),
                         [](const ::testing::TestParamInfo<ClassID>& info) {
                           // Test names within a suite must be unique. A third ClassID would also
                           // be called "Persistent" here and clash, so extend this choice together
                           // with the value list.
                           return info.param == kPlainRecordBoss ? std::string("Plain") : std::string("Persistent");
                         });

TEST(ReservedKeys, ExternalPrefixIsExactAndCaseSensitive) {
  struct Case {
    const char* key;
    bool external;
  } cases[] = {{"external", true}, {"externalData", true}, {"External", false},  {"extern", false},
               {"", false},        {" external", false},   {"x_external", false}};
  for (const Case& c : cases) EXPECT_EQ(ZendrelHelper::IsExternalKey(W(c.key)) != 0, c.external) << c.key;
}

TEST(Factories, BothRecordsAreRegisteredWithTheirKinds) {
  // Both flags start false, so a record that is absent from the list fails just like one
  // registered with the wrong kind.
  bool persistent = false;
  bool plain = false;
  for (const ImplementationFactory& f : ZendrelFactoryList::Get()) {
    if (f.id == kZendrelDataPersistImpl) persistent = f.kind == ImplementationFactory::kPersistent;
    if (f.id == kZendrelDataImpl) plain = f.kind == ImplementationFactory::kPlain;
  }
  EXPECT_TRUE(persistent);
  EXPECT_TRUE(plain);
}

}  // namespace
}  // namespace recordtest
