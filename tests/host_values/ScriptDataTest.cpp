/*
 * Exercises a value type that can hold one of many kinds of scripting data, from numbers and
 * strings to objects, lists and records. Values are built by constructors, setters or Make
 * functions and read back by getters that answer an error code and fill an out parameter. Copies
 * of lists and records are independent, while objects are shared by reference counting, which the
 * tests follow through a counting object.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "CountedObject.h"
#include "ScriptData.h"

namespace {

// Hides the extra parameter that the getter takes when ZZ_HOST_CS3 is set, so the tests can be
// written once.
ErrorCode GetFileOf(const ScriptData& d, IDFile& f) {
#if ZZ_HOST_CS3
  return d.GetFile(f, nullptr);
#else
  return d.GetFile(f);
#endif
}

PMReal GetUnitOf(const ScriptData& d, ErrorCode* e) {
#if ZZ_HOST_CS3
  return d.GetUnit(ScriptData::kPointsUnit, nullptr, nullptr, e);
#else
  return d.GetUnit(ScriptData::kPointsUnit, nullptr, e);
#endif
}

TEST(ScriptDataTest, EveryKindReportsItsTypeCode) {
  ScriptListData list{ScriptData(int32(1))};
  ScriptRecordData record{KeyValuePair<ScriptID, ScriptData>(ZZ_FOURCC("pnam"), ScriptData("x"))};
  ScriptObjectList objects;
  struct Case {
    ScriptData value;
    int32 type;
  } cases[] = {
      {ScriptData(), 0},
      {ScriptData(true), 1},
      {ScriptData(PMString("s")), 2},
      {ScriptData(int16(7), kFalse), 3},
      {ScriptData(int32(7)), 4},
      {ScriptData(int64(7)), 5},
      {ScriptData(7.5), 6},
      {ScriptData(objects), 8},
      {ScriptData(list), 9},
      {ScriptData::MakeDate(99), 10},
      {ScriptData(IDFile("/tmp/x")), 11},
      {ScriptData::MakeEnumeration(ZZ_FOURCC("enum")), 12},
      {ScriptData::MakeUnit(12.0), 13},
      {ScriptData(record), 14},
      {ScriptData::MakeNoPayload(), 15},
      {ScriptData::MakeCustom(42, {1, 2}), 42},
  };
  // A custom value reports the number it was made with, 42 here, instead of a fixed code.
  for (const Case& c : cases) EXPECT_EQ(c.value.GetType(), c.type);
}

TEST(ScriptDataTest, TwoArgumentFormMakesBooleanOrInt16) {
  bool16 b = kFalse;
  // The second argument selects the kind: kTrue makes a boolean, kFalse a 16-bit integer.
  EXPECT_EQ(ScriptData(1, kTrue).GetBoolean(b), kSuccess);
  EXPECT_EQ(b, kTrue);
  EXPECT_EQ(ScriptData(0, kTrue).GetBoolean(b), kSuccess);
  EXPECT_EQ(b, kFalse);
  int16 i = 0;
  ScriptData small(-5, kFalse);
  EXPECT_EQ(small.GetType(), ScriptData::kInt16);
  EXPECT_EQ(small.GetInt16(i), kSuccess);
  EXPECT_EQ(i, -5);
  EXPECT_NE(small.GetBoolean(b), kSuccess);
}

TEST(ScriptDataTest, GettersFailForOtherKindsAndLeaveOutValue) {
  ScriptData s(PMString("text"));
  // A recognizable start value shows whether a failing getter wrote to its out parameter.
  int32 i = 77;
  EXPECT_NE(s.GetInt32(i), kSuccess);
  EXPECT_EQ(i, 77);
  PMString str("keep");
  EXPECT_NE(ScriptData(int32(3)).GetPMString(str), kSuccess);
  EXPECT_EQ(str.GetPlatformString(), "keep");
  ScriptListData l;
  EXPECT_NE(s.GetList(l), kSuccess);
  ScriptRecordData r;
  EXPECT_NE(s.GetRecord(r), kSuccess);
  uint64 date = 0;
  EXPECT_NE(s.GetDate(date), kSuccess);
  IDFile f;
  EXPECT_NE(GetFileOf(s, f), kSuccess);
  EXPECT_EQ(s.QueryObject(), nullptr);
  // Starts as success, so the getter has to overwrite it to report the failure.
  ErrorCode e = kSuccess;
  GetUnitOf(s, &e);
  EXPECT_NE(e, kSuccess);
}

TEST(ScriptDataTest, NumericConversions) {
  PMReal r = 0;
  EXPECT_EQ(ScriptData(int32(3)).GetReal(r), kSuccess);
  EXPECT_EQ(r, 3.0);
  int32 i = 0;
  // Numbers convert between kinds when the target can hold them exactly: 4.0 becomes 4, but 4.5
  // has a fraction, 2^40 exceeds 32 bits and 70000 exceeds the 16-bit limit of 32767.
  EXPECT_EQ(ScriptData(4.0).GetInt32(i), kSuccess);
  EXPECT_EQ(i, 4);
  EXPECT_NE(ScriptData(4.5).GetInt32(i), kSuccess);
  EXPECT_NE(ScriptData(int64(1) << 40).GetInt32(i), kSuccess);
  int64 n64 = 0;
  EXPECT_NE(ScriptData(std::nan("")).GetInt64(n64), kSuccess);
  int16 s = 0;
  EXPECT_NE(ScriptData(int32(70000)).GetInt16(s), kSuccess);
  int64 big = 0;
  EXPECT_EQ(ScriptData(int16(-2), kFalse).GetInt64(big), kSuccess);
  EXPECT_EQ(big, -2);
}

TEST(ScriptDataTest, StringsFilesDatesUnits) {
  WideString w;
  ScriptData s(WideString("h\xC3\xA9"));
  ASSERT_EQ(s.GetWideString(w), kSuccess);
  EXPECT_EQ(w.GetUTF8String(), "h\xC3\xA9");
  PMString p;
  ASSERT_EQ(s.GetPMString(p), kSuccess);
  // Text taken from a script value is data, so it must not be replaced even if it happens to match
  // a translation key.
  EXPECT_EQ(p.GetTranslationState(), PMString::kDontTranslate);

  IDFile f;
  ASSERT_EQ(GetFileOf(ScriptData(IDFile("/a/b")), f), kSuccess);
  EXPECT_EQ(f.GetPath(), "/a/b");

  uint64 date = 0;
  // The top and bottom bits are both set: a detour through a double would lose the lowest one.
  ASSERT_EQ(ScriptData::MakeDate(0x8000000000000001ull).GetDate(date), kSuccess);
  EXPECT_EQ(date, 0x8000000000000001ull);

  ScriptData unit;
#if ZZ_HOST_CS3
  unit.SetUnit(36.0, ScriptData::kPointsUnit, nullptr, nullptr);
#else
  unit.SetUnit(36.0, ScriptData::kPointsUnit, nullptr);
#endif
  // Starts as failure so that success must be written by the getter.
  ErrorCode e = kFailure;
  EXPECT_EQ(GetUnitOf(unit, &e), 36.0);
  EXPECT_EQ(e, kSuccess);
}

TEST(ScriptDataTest, ObjectsAreHeldAddRefedAndComparedByIdentity) {
  bool destroyed = false;
  auto* obj = new CountedObject(&destroyed);  // count 1: ours
  {
    ScriptData d(static_cast<IPMUnknown*>(obj));
    EXPECT_EQ(obj->Count(), 2);
    ScriptData copy = d;
    EXPECT_EQ(obj->Count(), 3);
    EXPECT_EQ(copy, d);
    IPMUnknown* q = copy.QueryObject();
    EXPECT_EQ(q, obj);
    EXPECT_EQ(obj->Count(), 4);
    // QueryObject added a reference for the caller; giving it back returns the count to 3.
    q->Release();

    auto* other = new CountedObject();
    ScriptData d2;
    d2.SetObject(other);
    // From here d2 holds the last reference, so this object is deleted when d2 goes out of scope.
    other->Release();
    EXPECT_NE(d, d2);  // different objects

    // Nil entries are allowed and keep their position in the list.
    K2Vector<IPMUnknown*> raw{obj, nullptr};
    ScriptData list;
    list.SetObjectList(raw);
    EXPECT_EQ(obj->Count(), 4);
    ScriptObjectList got;
    ASSERT_EQ(list.GetObjectList(got), kSuccess);
    ASSERT_EQ(got.size(), 2);
    EXPECT_EQ(got[0].get(), obj);
    EXPECT_EQ(got[1].get(), nullptr);

    d.SetObject(obj);  // re-setting the same object keeps it alive
    // The five references are ours and those of d, copy, list and got; setting the same object
    // again adds none.
    EXPECT_EQ(obj->Count(), 5);
    d.SetEmpty();
    EXPECT_EQ(obj->Count(), 4);
  }
  // Leaving the block released the other holders, so just the reference from new remains.
  EXPECT_EQ(obj->Count(), 1);
  EXPECT_FALSE(destroyed);
  obj->Release();
  EXPECT_TRUE(destroyed);
}

TEST(ScriptDataTest, DeepEqualityAndCopy) {
  ScriptListData inner{ScriptData(int32(1)), ScriptData("two")};
  ScriptRecordData rec;
  // Key 2 goes in before key 1, and the sorted insert still puts key 1 at index 0.
  InsertKeyValueInSorted(rec, KeyValuePair<ScriptID, ScriptData>(2, ScriptData(inner)));
  InsertKeyValueInSorted(rec, KeyValuePair<ScriptID, ScriptData>(1, ScriptData(true)));
  ScriptData a(rec);
  ScriptData b = a;
  EXPECT_EQ(a, b);

  ScriptRecordData changed;
  ASSERT_EQ(b.GetRecord(changed), kSuccess);
  ASSERT_EQ(changed.size(), 2);
  EXPECT_EQ(changed[0].Key(), 1u);
  ScriptListData l;
  ASSERT_EQ(changed[1].Value().GetList(l), kSuccess);
  // The getters filled separate copies, so the edit reaches b only after the list is set back into
  // the record and the record into b.
  l[1] = ScriptData("three");
  changed[1].Value().SetList(l);
  b.SetRecord(changed);
  EXPECT_NE(a, b);
  EXPECT_EQ(a.PeekRecord()[1].Value().PeekList()[1], ScriptData("two"));  // the copy was deep

  // Equality compares the kind as well as the number, although the getters would convert one to
  // the other.
  EXPECT_NE(ScriptData(int32(1)), ScriptData(int64(1)));  // kinds differ
  EXPECT_NE(ScriptData::MakeUnit(1.0, 2), ScriptData::MakeUnit(1.0, 3));
  EXPECT_EQ(ScriptData::MakeNoPayload(), ScriptData::MakeNoPayload());
  EXPECT_NE(ScriptData::MakeCustom(20, {1}), ScriptData::MakeCustom(21, {1}));

  // A list set from one of its own elements.
  ScriptData self(inner);
  // The argument comes from the value being changed, so its contents must survive until the new
  // list is in place.
  self.SetList(self.PeekList());
  EXPECT_EQ(self, ScriptData(inner));
}

}  // namespace
