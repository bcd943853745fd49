// The change-checked setters of the persistent record: an equal value does
// nothing at all; another value makes the version current and sends exactly
// one mark, after the change for the older host and before it for the newer
// one. The plain record only assigns and never marks.
#include <functional>

#include "CZendrelData.h"
#include "PMString.h"
#include "RecordTestHost.h"

namespace recordtest {
namespace {

using Setter = std::function<void(IZendrelData*, int which)>;
using Reader = std::function<std::string(const IZendrelData*)>;

// The type number goes before the text, so values with the same text but different types, such as
// the int32 1 and the string "1", read as different.
std::string Describe(const ScriptData& value) {
  WideString text;
  value.GetWideString(text);
  return std::to_string(value.GetType()) + ":" + text.GetUTF8String();
}

std::string DescribeStore(const DataStore& store) {
  std::string out;
  for (int32 i = 0; i < store.size(); ++i)
    out += store[i].Key().GetUTF8String() + "=" + Describe(store[i].Value()) + ";";
  return out;
}

// Both stores share their keys and the value under a; just the value under b differs, so a setter
// that compared sizes or keys alone would take them for equal.
DataStore StoreOf(int which) {
  DataStore store;
  store.push_back(KeyValuePair<WideString, ScriptData>(W("a"), ScriptData(int32(1))));
  store.push_back(KeyValuePair<WideString, ScriptData>(W("b"), ScriptData(which == 0 ? "first" : "second")));
  return store;
}

struct SetterCase {
  const char* name;
  Setter set;  // which: 0 or 1, two different values
  Reader read;
};

const char* Pick(int which, const char* a, const char* b) { return which == 0 ? a : b; }

std::vector<SetterCase> Cases() {
  return {
      {"ComponentID", [](IZendrelData* r, int w) { r->SetComponentID(W(Pick(w, "one", "two"))); },
       [](const IZendrelData* r) { return r->GetComponentID().GetUTF8String(); }},
      {"ContextMenu",
       [](IZendrelData* r, int w) {
         ScriptListData list;
         list.push_back(ScriptData(Pick(w, "Open", "Close")));
         r->SetContextMenu(ScriptData(list));
       },
       [](const IZendrelData* r) {
         return Describe(r->GetContextMenu().PeekList().size() ? r->GetContextMenu().PeekList()[0] : ScriptData());
       }},
      {"DisplayErrorDialogs", [](IZendrelData* r, int w) { r->SetDisplayErrorDialogs(int16(w == 0 ? 1 : 2)); },
       [](const IZendrelData* r) { return std::to_string(r->GetDisplayErrorDialogs()); }},
      {"EventFilter", [](IZendrelData* r, int w) { r->SetEventFilter(W(Pick(w, "selected", "modified,run"))); },
       [](const IZendrelData* r) { return r->GetEventFilter().GetUTF8String(); }},
      {"JavaScript", [](IZendrelData* r, int w) { r->SetJavaScript(W(Pick(w, "a = 1;", "a = 2;"))); },
       [](const IZendrelData* r) { return r->GetJavaScript().GetUTF8String(); }},
      {"SubjectScriptTagExpression",
       [](IZendrelData* r, int w) { r->SetSubjectScriptTagExpression(W(Pick(w, "box*", "!box*"))); },
       [](const IZendrelData* r) { return r->GetSubjectScriptTagExpression().GetUTF8String(); }},
      {"UseDebugger", [](IZendrelData* r, int w) { r->SetUseDebugger(int16(w == 0 ? 1 : -1)); },
       [](const IZendrelData* r) { return std::to_string(r->GetUseDebugger()); }},
      {"DataStore", [](IZendrelData* r, int w) { r->SetDataStore(StoreOf(w)); },
       [](const IZendrelData* r) { return DescribeStore(r->GetDataStore()); }},
      {"DataStoreRecordValue",
       [](IZendrelData* r, int w) { r->SetDataStoreRecord(ScriptData(Pick(w, "x", "y")), W("key")); },
       [](const IZendrelData* r) { return DescribeStore(r->GetDataStore()); }},
  };
}

class PersistentSetterTest : public RecordFixture, public ::testing::WithParamInterface<int> {
 protected:
  // The static_cast is unchecked, so `rec` must really be a CZendrelData. Going through that class
  // gives the ImplBase pointer that the mark's sender is compared with.
  static ImplBase* ImplOf(IZendrelData* rec) { return static_cast<CZendrelData*>(rec); }
};

TEST_P(PersistentSetterTest, EqualValueDoesNothingOtherValueMarksOnce) {
  const SetterCase c = Cases()[GetParam()];
  SCOPED_TRACE(c.name);
  InterfacePtr<IZendrelData> rec = NewRecord(kScriptedItemBoss);
  ASSERT_TRUE(rec);
  auto* base = static_cast<CZendrelData*>(rec.get());
  // The first value goes in before the marks are cleared, so the next set with 0 meets an equal
  // value.
  c.set(rec.get(), 0);
  const std::string first = c.read(rec.get());

  // As if read from an older stream: an equal value must keep that version.
  base->SetRecordFormatVersion(5);
  fSink.fMarks.clear();
  // The sink calls the probe while it receives a mark, so the probe reads the record as it stands
  // at that moment: still the first value if the mark precedes the assignment, already the second
  // if it follows.
  fSink.fProbe = [&] { return c.read(rec.get()); };
  c.set(rec.get(), 0);
  EXPECT_TRUE(fSink.fMarks.empty());
  EXPECT_EQ(base->GetRecordFormatVersion(), 5);
  EXPECT_EQ(c.read(rec.get()), first);

  c.set(rec.get(), 1);
  const std::string second = c.read(rec.get());
  EXPECT_NE(second, first);
  EXPECT_EQ(base->GetRecordFormatVersion(), CZendrelData::kCurrentRecordFormatVersion);
  ASSERT_EQ(fSink.fMarks.size(), 1u);
  const Mark& m = fSink.fMarks[0];
  EXPECT_EQ(m.impl, ImplOf(rec.get()));
#if ZZ_HOST_CS3
  EXPECT_TRUE(m.before) << "the newer host is told before the change";
  EXPECT_EQ(m.probe, first);
#else
  EXPECT_FALSE(m.before) << "the older host is told after the change";
  EXPECT_EQ(m.probe, second);
#endif
  // The probe refers to `c` and `rec` of this test body, while the sink lives on in the fixture,
  // so it is taken out before they go.
  fSink.fProbe = nullptr;
}

TEST_P(PersistentSetterTest, PlainRecordAssignsWithoutMarks) {
  const SetterCase c = Cases()[GetParam()];
  SCOPED_TRACE(c.name);
  InterfacePtr<IZendrelData> rec = NewRecord(kPlainRecordBoss);
  ASSERT_TRUE(rec);
  auto* base = static_cast<CZendrelData*>(rec.get());
  base->SetRecordFormatVersion(5);
  c.set(rec.get(), 0);
  const std::string first = c.read(rec.get());
  c.set(rec.get(), 0);
  c.set(rec.get(), 1);
  EXPECT_NE(c.read(rec.get()), first);
  EXPECT_TRUE(fSink.fMarks.empty());
  EXPECT_EQ(base->GetRecordFormatVersion(), 5);
}

INSTANTIATE_TEST_SUITE_P(AllSetters, PersistentSetterTest, ::testing::Range(0, int(Cases().size())),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return std::string(Cases()[info.param].name);
                         });

class PersistentRecordTest : public RecordFixture {};

// The key a arrives after m yet must stand first, so a new record is placed by its key and not
// appended. The probe reads the store's size: 1 before the insertion, 2 after it.
TEST_F(PersistentRecordTest, NewKeyMarksOnceAndKeepsOrder) {
  InterfacePtr<IZendrelData> rec = NewRecord(kScriptedItemBoss);
  auto* base = static_cast<CZendrelData*>(rec.get());
  rec->SetDataStoreRecord(ScriptData(int32(1)), W("m"));
  base->SetRecordFormatVersion(3);
  fSink.fMarks.clear();
  fSink.fProbe = [&] { return std::to_string(rec->GetDataStore().size()); };
  rec->SetDataStoreRecord(ScriptData(int32(2)), W("a"));
  ASSERT_EQ(fSink.fMarks.size(), 1u);
  EXPECT_EQ(fSink.fMarks[0].probe, ZZ_HOST_CS3 ? "1" : "2");
  EXPECT_EQ(fSink.fMarks[0].before, bool(ZZ_HOST_CS3));
  EXPECT_EQ(base->GetRecordFormatVersion(), CZendrelData::kCurrentRecordFormatVersion);
  EXPECT_EQ(rec->GetDataStore()[0].Key(), W("a"));
  fSink.fProbe = nullptr;
}

// Marks are cleared once, after the first store, so the later counts add up: 0 for the equal copy,
// 1 after the changed value, 2 after the erased record.
TEST_F(PersistentRecordTest, EqualStoreWithSameRecordsChangesNothing) {
  InterfacePtr<IZendrelData> rec = NewRecord(kScriptedItemBoss);
  rec->SetDataStore(StoreOf(0));
  fSink.fMarks.clear();
  DataStore copy = StoreOf(0);  // a separate store, equal position by position
  rec->SetDataStore(copy);
  EXPECT_TRUE(fSink.fMarks.empty());
  // Same keys, one value differs: a change.
  copy[1].SetValue(ScriptData(int32(9)));
  rec->SetDataStore(copy);
  EXPECT_EQ(fSink.fMarks.size(), 1u);
  // A store with one record fewer: a change too.
  copy.erase(1);
  rec->SetDataStore(copy);
  EXPECT_EQ(fSink.fMarks.size(), 2u);
}

// The flag goes up only when the text differs. Resetting it in the middle lets the second, equal
// call show that it leaves the flag alone.
TEST_F(PersistentRecordTest, ChangedScriptSetsTheScriptChangedFlag) {
  InterfacePtr<IZendrelData> rec = NewRecord(kScriptedItemBoss);
  auto* base = static_cast<CZendrelData*>(rec.get());
  rec->SetJavaScript(W("run();"));
  EXPECT_EQ(base->GetScriptChanged(), 1);
  base->SetScriptChanged(0);  // as the record stream does once it wrote the text
  rec->SetJavaScript(W("run();"));
  EXPECT_EQ(base->GetScriptChanged(), 0);
  rec->SetJavaScript(W(""));
  EXPECT_EQ(base->GetScriptChanged(), 1);
}

// The setter passes the tag on to the IScript of the same boss, so the record itself does not
// change: version 4 stays and no mark is sent.
TEST_F(PersistentRecordTest, ScriptTagLivesInTheScriptingObject) {
  InterfacePtr<IZendrelData> rec = NewRecord(kScriptedItemBoss);
  auto* base = static_cast<CZendrelData*>(rec.get());
  base->SetRecordFormatVersion(4);
  InterfacePtr<IScript> script(rec, IID_ISCRIPT);
  ASSERT_TRUE(script);

  rec->SetScriptTag(W("box\xC3\xA9 1"));
  EXPECT_EQ(WideString(script->GetTag()), W("box\xC3\xA9 1"));
  EXPECT_EQ(script->GetTag().GetTranslationState(), PMString::kDontTranslate);
  EXPECT_TRUE(fSink.fMarks.empty());
  EXPECT_EQ(base->GetRecordFormatVersion(), 4);

  // Setting the tag directly on the scripting object shows that the getter asks that object and
  // does not answer from a copy of its own.
  script->SetTag(PMString("changed elsewhere"));
  EXPECT_EQ(rec->GetScriptTag(), W("changed elsewhere"));
}

// This boss has no IScript to hold the tag, so the setter drops it without a mark and the getter
// answers with an empty string.
TEST_F(PersistentRecordTest, WithoutScriptingObjectTheTagIsEmptyAndIgnored) {
  InterfacePtr<IZendrelData> rec = NewRecord(kBareItemBoss);
  ASSERT_TRUE(rec);
  rec->SetScriptTag(W("tag"));
  EXPECT_TRUE(rec->GetScriptTag().IsEmpty());
  EXPECT_TRUE(fSink.fMarks.empty());
}

// This boss has no IScript either, but the plain record stores the tag itself, so the value can be
// read back and cleared.
TEST_F(PersistentRecordTest, PlainRecordKeepsItsOwnTag) {
  InterfacePtr<IZendrelData> rec = NewRecord(kPlainRecordBoss);
  rec->SetScriptTag(W("own"));
  EXPECT_EQ(rec->GetScriptTag(), W("own"));
  rec->SetScriptTag(W(""));
  EXPECT_TRUE(rec->GetScriptTag().IsEmpty());
}

}  // namespace
}  // namespace recordtest
