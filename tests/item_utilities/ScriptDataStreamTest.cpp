#include <algorithm>
#include <string>
#include <vector>

#include "HostIDs.h"
#include "IScriptManager.h"
#include "IScriptUtils.h"
#include "UtilitiesTestHost.h"
#include "ZendrelHelper.h"
#include "ZendrelScriptDataStream.h"

using namespace utiltest;

namespace {

using Bytes = std::vector<uchar>;

class ScriptDataStreamTest : public HostFixture {
 protected:
  Bytes Write(const ScriptData& value, int16 version, IPMUnknown* owner) {
    InterfacePtr<IPMStream> s(NewWriter());
    ScriptData copy(value);
    ZendrelScriptDataStream::ReadWrite(owner, s, copy, version);
    EXPECT_EQ(s->GetStreamState(), IPMStream::kStreamStateGood);
    return StreamUtil::GetMemoryStreamBytes(s);
  }
  // Reads one value into `value`; answers the stream state afterwards.
  int32 Read(const Bytes& bytes, int16 version, IPMUnknown* owner, ScriptData& value, int64* position = nullptr) {
    InterfacePtr<IPMStream> s(NewReader(bytes));
    ZendrelScriptDataStream::ReadWrite(owner, s, value, version);
    if (position) *position = s->GetPosition();
    return s->GetStreamState();
  }
  ScriptData RoundTrip(const ScriptData& value, int16 version, IPMUnknown* owner) {
    ScriptData back;
    Read(Write(value, version, owner), version, owner, back);
    return back;
  }

  static ScriptData Str(const char* utf8) {
    ScriptData v;
    ZendrelHelper::SetScriptDataWideString(v, W(utf8));
    return v;
  }
  static ScriptData Nest(int32 depth, const ScriptData& inner) {
    ScriptData v = inner;
    for (int32 i = 0; i < depth; ++i) v = ScriptData(ScriptListData{v});
    return v;
  }
};

// The older host converts units with the owner's scripting object alone;
// the newer one also needs the JavaScript manager's request context.
bool UnitsConvert() {
#if ZZ_HOST_CS3
  InterfacePtr<IScriptUtils> utils(static_cast<IScriptUtils*>(UtilsBoss::QueryUtils(IID_ISCRIPTUTILS)));
  InterfacePtr<IScriptManager> manager(utils ? utils->QueryScriptManager(kJavaScriptManagerBoss) : nullptr);
  return manager != nullptr;
#else
  return true;
#endif
}

Bytes Cat(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// Streams are big-endian in these tests on both host versions.
TEST_F(ScriptDataStreamTest, WrittenBytesMatchFixtures) {
  InterfacePtr<IScript> item = NewItem();
  const UID uid = GetUID(item);
  ScriptRecordData record{{ZZ_FOURCC("abcd"), ScriptData(int16(7), kFalse)}};
  const std::pair<ScriptData, Bytes> cases[] = {
      {ScriptData(), {0}},
      {ScriptData(int16(1), kTrue), {2}},
      {ScriptData(int16(0), kTrue), {3}},
      {ScriptData(int16(-2), kFalse), {5, 0xFF, 0xFE}},
      {ScriptData(int32(0x01020304)), {6, 1, 2, 3, 4}},
      {ScriptData(int64(0x80000000LL)), {7, 0, 0, 0, 0, 0x80, 0, 0, 0}},
      {ScriptData(int64(-1)), {7, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
      {ScriptData(PMReal(1.5)), {8, 0x3F, 0xF8, 0, 0, 0, 0, 0, 0}},
      {Str("hi"), {4, 0, 0, 0, 2, 'h', 'i', 2}},
      {ScriptData(ScriptListData{ScriptData(int32(1)), ScriptData(int16(1), kTrue)}),
       {11, 0, 0, 0, 2, 6, 0, 0, 0, 1, 2}},
      {ScriptData(record), {17, 0, 0, 0, 1, 'a', 'b', 'c', 'd', 5, 0, 7}},
      {ScriptData::MakeDate(0x0102030405060708ULL), {12, 1, 2, 3, 4, 5, 6, 7, 8}},
      {ScriptData::MakeEnumeration(ZZ_FOURCC("enum")), {15, 'e', 'n', 'u', 'm'}},
      {ScriptData::MakeNoPayload(), {18}},
      {ScriptData(IDFile("/tmp/a")), {14, 0, 0, 0, 6, '/', 't', 'm', 'p', '/', 'a', 2}},
      {ScriptData(item.get()), {9, 0, 0, 0, uchar(uid.Get())}},
      {ScriptData::MakeCustom(20, {9, 8}), {1, 0, 0, 0, 20, 0, 0, 0, 2, 9, 8}},
  };
  for (const auto& [value, bytes] : cases) EXPECT_EQ(Write(value, 6, Root()), bytes) << "type " << value.GetType();
}

TEST_F(ScriptDataStreamTest, EveryKindRoundTripsAtEachVersion) {
  InterfacePtr<IScript> a = NewItem();
  InterfacePtr<IScript> b = NewItem();
  ScriptObjectList objects{InterfacePtr<IPMUnknown>(a, IID_ISCRIPT), InterfacePtr<IPMUnknown>(b, IID_ISCRIPT)};
  ScriptRecordData record{{ZZ_FOURCC("ZDa1"), Str("in a record")}, {ZZ_FOURCC("ZDa2"), ScriptData(int32(-5))}};
  const std::vector<ScriptData> values = {
      ScriptData(),
      ScriptData(int16(1), kTrue),
      ScriptData(int16(0), kTrue),
      Str(""),
      Str("h\u00E9llo \U0001F600 \"q\""),
      ScriptData(int16(-32768), kFalse),
      ScriptData(int32(-2147483647 - 1)),
      ScriptData(int64(0x80000000LL)),
      ScriptData(int64(-0x123456789ALL)),
      ScriptData(PMReal(-0.1)),
      ScriptData(a.get()),
      ScriptData(objects),
      ScriptData(ScriptListData{Str("x"), ScriptData(ScriptListData{ScriptData(int32(1))}), ScriptData()}),
      ScriptData::MakeDate(0xFFFFFFFF00000001ULL),
      ScriptData::MakeEnumeration(ZZ_FOURCC("enum")),
      ScriptData(record),
      ScriptData::MakeCustom(16, {1, 2, 3}),
  };
  for (int16 version : {int16(6), int16(7), int16(8), int16(0x7FFF)})
    for (const ScriptData& value : values)
      EXPECT_EQ(RoundTrip(value, version, Root()), value) << "type " << value.GetType() << " version " << version;

  // Kinds that come back as another kind.
  EXPECT_EQ(RoundTrip(ScriptData(IDFile("/some/file")), 7, Root()), Str("/some/file"));
  EXPECT_EQ(RoundTrip(ScriptData::MakeNoPayload(), 7, Root()), ScriptData());
  ScriptData inList =
      RoundTrip(ScriptData(ScriptListData{ScriptData::MakeNoPayload(), ScriptData(int32(1))}), 7, Root());
  EXPECT_EQ(inList, ScriptData(ScriptListData{ScriptData(), ScriptData(int32(1))}));
}

TEST_F(ScriptDataStreamTest, StringsAreEncipheredFromVersion7) {
  const Bytes plain = Write(Str("hi"), 6, Root());
  EXPECT_EQ(plain, (Bytes{4, 0, 0, 0, 2, 'h', 'i', 2}));
  for (int16 version : {int16(7), int16(8), int16(0x7FFF)}) {
    const Bytes ciphered = Write(Str("hi"), version, Root());
    ASSERT_EQ(ciphered.size(), 1u + 4u + 8u);  // tag, word count 2, one block
    EXPECT_EQ(Bytes(ciphered.begin(), ciphered.begin() + 5), (Bytes{4, 0, 0, 0, 2}));
    EXPECT_EQ(std::search(ciphered.begin(), ciphered.end(), plain.begin() + 5, plain.begin() + 7), ciphered.end());
    // The same bytes read at version 6 do not give the string.
    ScriptData wrong;
    Read(ciphered, 6, Root(), wrong);
    EXPECT_NE(wrong, Str("hi"));
  }
}

TEST_F(ScriptDataStreamTest, ObjectsResolveThroughTheOwnersDatabase) {
  InterfacePtr<IScript> a = NewItem();
  InterfacePtr<IScript> b = NewItem();
  const UID uidA = GetUID(a), uidB = GetUID(b);
  ScriptObjectList objects{InterfacePtr<IPMUnknown>(a, IID_ISCRIPT), InterfacePtr<IPMUnknown>(b, IID_ISCRIPT)};
  const Bytes bytes = Write(ScriptData(objects), 7, Root());
  a.reset();
  ASSERT_EQ(fDB->DeleteUID(uidA), kSuccess);

  // A deleted object leaves an empty element in its place.
  ScriptData back;
  Read(bytes, 7, Root(), back);
  ScriptObjectList list;
  ASSERT_EQ(back.GetObjectList(list), kSuccess);
  ASSERT_EQ(list.size(), 2);
  EXPECT_EQ(list[0].get(), nullptr);
  EXPECT_EQ(InterfacePtr<IPMUnknown>(b, IID_ISCRIPT).get(), list[1].get());

  // An invalid UID appends nothing.
  const Bytes withInvalid = {10, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, uchar(uidB.Get())};
  ScriptData shorter;
  Read(withInvalid, 7, Root(), shorter);
  ASSERT_EQ(shorter.GetObjectList(list), kSuccess);
  EXPECT_EQ(list.size(), 1);

  // Without an owner objects read back empty and the stream stays in step.
  const Bytes two = Cat({Write(ScriptData(b.get()), 7, Root()), withInvalid, {6, 0, 0, 0, 9}});
  InterfacePtr<IPMStream> s(NewReader(two));
  ScriptData first, second, third;
  ZendrelScriptDataStream::ReadWrite(nullptr, s, first, 7);
  ZendrelScriptDataStream::ReadWrite(nullptr, s, second, 7);
  ZendrelScriptDataStream::ReadWrite(nullptr, s, third, 7);
  EXPECT_TRUE(first.IsEmpty());
  ASSERT_EQ(second.GetObjectList(list), kSuccess);
  EXPECT_EQ(list.size(), 0);
  EXPECT_EQ(third, ScriptData(int32(9)));

  // The deleted object's own reference reads back empty.
  ScriptData gone(int32(1));
  Read({9, 0, 0, 0, uchar(uidA.Get())}, 7, Root(), gone);
  EXPECT_TRUE(gone.IsEmpty());
}

// A unit needs the owner's scripting object (and, in the newer host, a
// scripting request); without them it is stored as an empty value.
TEST_F(ScriptDataStreamTest, UnitsWithoutConversionAreWrittenEmpty) {
  const ScriptData unit = ScriptData::MakeUnit(12.5);
  UID plain = fDB->NewUID(kTestPlainBoss);
  InterfacePtr<IPMUnknown> noScript(fDB.get(), plain, IPMUnknown::kDefaultIID);
  ASSERT_TRUE(noScript);
  EXPECT_EQ(Write(unit, 7, nullptr), (Bytes{0}));
  EXPECT_EQ(Write(unit, 7, noScript), (Bytes{0}));
  if (UnitsConvert()) {
    EXPECT_EQ(Write(unit, 7, Root()), (Bytes{16, 0x40, 0x29, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(RoundTrip(unit, 7, Root()), unit);
  } else {
    EXPECT_EQ(Write(unit, 7, Root()), (Bytes{0}));
  }
  // A stored unit read without a scripting object is empty, in step.
  ScriptData back(int32(3));
  int64 position = 0;
  Read({16, 0x40, 0x29, 0, 0, 0, 0, 0, 0}, 7, noScript, back, &position);
  EXPECT_TRUE(back.IsEmpty());
  EXPECT_EQ(position, 9);
}

TEST_F(ScriptDataStreamTest, ReadOnlyTags) {
  // Tag 13 carries a path and reads back as a file.
  ScriptData file;
  Read({13, 0, 0, 0, 2, '/', 'x', 2}, 7, Root(), file);
  EXPECT_EQ(file, ScriptData(IDFile("/x")));
  // Tag 18 and unknown tags read nothing and leave the value alone.
  for (uchar tag : {uchar(18), uchar(19), uchar(200)}) {
    ScriptData value(int32(5));
    int64 position = 0;
    Read({tag, 6, 0, 0, 0, 1}, 7, Root(), value, &position);
    EXPECT_EQ(value, ScriptData(int32(5))) << int(tag);
    EXPECT_EQ(position, 1);
  }
}

TEST_F(ScriptDataStreamTest, DamagedStreams) {
  // A value the stream ends in keeps the reader's default.
  const Bytes scalars[] = {{5, 0xFF, 0xFE},
                           {6, 1, 2, 3, 4},
                           {7, 0, 0, 0, 0, 0x80, 0, 0, 0},
                           {8, 0x3F, 0xF8, 0, 0, 0, 0, 0, 0},
                           {4, 0, 0, 0, 2, 'h', 'i', 2},
                           {12, 1, 2, 3, 4, 5, 6, 7, 8},
                           {15, 'e', 'n', 'u', 'm'}};
  for (const Bytes& whole : scalars) {
    for (size_t cut = 0; cut < whole.size(); ++cut) {
      ScriptData value(int32(77));
      const int32 state = Read(Bytes(whole.begin(), whole.begin() + long(cut)), 6, Root(), value);
      EXPECT_NE(state, IPMStream::kStreamStateGood);
      EXPECT_EQ(value, ScriptData(int32(77))) << "tag " << int(whole[0]) << " cut " << cut;
    }
  }
  // A list keeps the elements read before the end.
  ScriptData list;
  Read({11, 0, 0, 0, 3, 6, 0, 0, 0, 1, 6, 0, 0}, 7, Root(), list);
  EXPECT_EQ(list, ScriptData(ScriptListData{ScriptData(int32(1))}));
  ScriptData record;
  Read({17, 0, 0, 0, 2, 'a', 'b', 'c', 'd', 2, 'e', 'f'}, 7, Root(), record);
  EXPECT_EQ(record, ScriptData(ScriptRecordData{{ZZ_FOURCC("abcd"), ScriptData(int16(1), kTrue)}}));

  // Negative counts read as 0; the next value is still in step.
  for (uchar tag : {uchar(10), uchar(11), uchar(17)}) {
    InterfacePtr<IPMStream> s(NewReader({tag, 0xFF, 0xFF, 0xFF, 0xF0, 6, 0, 0, 0, 9}));
    ScriptData first, second;
    ZendrelScriptDataStream::ReadWrite(Root(), s, first, 7);
    ZendrelScriptDataStream::ReadWrite(Root(), s, second, 7);
    EXPECT_NE(first.GetType(), ScriptData::kEmpty) << int(tag);
    EXPECT_EQ(second, ScriptData(int32(9))) << int(tag);
  }
  // A huge count with little behind it ends at the stream's end.
  for (uchar tag : {uchar(10), uchar(11), uchar(17)}) {
    ScriptData value;
    EXPECT_NE(Read({tag, 0x7F, 0xFF, 0xFF, 0xFF, 2, 2, 2}, 7, Root(), value), IPMStream::kStreamStateGood);
  }
}

TEST_F(ScriptDataStreamTest, NestingLimit) {
  constexpr int32 kLimit = ZendrelScriptDataStream::kMaxNesting;
  static_assert(kLimit == 256);
  const ScriptData leaf(int32(1));
  // Up to the limit every level comes back.
  EXPECT_EQ(RoundTrip(Nest(kLimit, leaf), 7, Root()), Nest(kLimit, leaf));
  // Deeper values are written empty, so what was written still reads back.
  EXPECT_EQ(RoundTrip(Nest(kLimit + 1, leaf), 7, Root()), Nest(kLimit + 1, ScriptData()));
  EXPECT_EQ(RoundTrip(Nest(kLimit + 40, leaf), 7, Root()), Nest(kLimit + 1, ScriptData()));
  ScriptRecordData deepRecord{{1, Nest(kLimit + 5, leaf)}};
  ScriptData record = RoundTrip(ScriptData(deepRecord), 7, Root());
  EXPECT_EQ(record, ScriptData(ScriptRecordData{{1, Nest(kLimit, ScriptData())}}));

  // A hand-made stream that nests deeper ends the reading of that stream.
  Bytes deep;
  for (int32 i = 0; i <= kLimit + 1; ++i) deep.insert(deep.end(), {11, 0, 0, 0, 1});
  deep.insert(deep.end(), {6, 0, 0, 0, 1, 6, 0, 0, 0, 2});
  InterfacePtr<IPMStream> s(NewReader(deep));
  ScriptData value, next(int32(5));
  ZendrelScriptDataStream::ReadWrite(Root(), s, value, 7);
  EXPECT_EQ(s->GetStreamState(), IPMStream::kStreamStateFailure);
  EXPECT_EQ(value.GetType(), ScriptData::kList);
  ZendrelScriptDataStream::ReadWrite(Root(), s, next, 7);
  EXPECT_EQ(next, ScriptData(int32(5)));
}

}  // namespace
