/*
 * Passes strings and opaque script values through memory streams and checks what the readers do
 * with good, damaged and random bytes. Each test produces bytes with a write stream, or supplies
 * them directly, and then opens a read stream on them. Readers should restore the value or leave
 * it empty with a matching stream state.
 */
#include <gtest/gtest.h>

#include <vector>

#include "InterfacePtr.h"
#include "PMString.h"
#include "ScriptData.h"
#include "StreamUtil.h"

namespace {

// Takes a copy because ReadWrite serves both directions and needs an object it may change.
std::vector<uchar> Written(PMString s) {
  InterfacePtr<IPMStream> w(StreamUtil::CreateMemoryStreamWrite());
  s.ReadWrite(w);
  return StreamUtil::GetMemoryStreamBytes(w);
}

TEST(PMStringStreamTest, RoundTripKeepsTextAndState) {
  for (PMString s : {PMString("", PMString::kDontTranslate), PMString("kSomeKey"),
                     PMString("caf\xC3\xA9 \xF0\x9F\x98\x80", PMString::kDontTranslate)}) {
    InterfacePtr<IPMStream> r(StreamUtil::CreateMemoryStreamRead(Written(s)));
    // Starts with other text so that a reader that left the old content would be noticed.
    PMString back("junk");
    back.ReadWrite(r);
    EXPECT_EQ(back, s);
    EXPECT_EQ(back.GetTranslationState(), s.GetTranslationState());
    EXPECT_EQ(r->GetStreamState(), IPMStream::kStreamStateGood);
  }
}

// A count of `count` followed by a few bytes, in the stream's own order.
std::vector<uchar> CountThenBytes(int32 count) {
  InterfacePtr<IPMStream> w(StreamUtil::CreateMemoryStreamWrite());
  w->XferInt32(count);
  uchar b[3] = {'a', 'b', 0};
  w->XferByte(b, 3);
  return StreamUtil::GetMemoryStreamBytes(w);
}

TEST(PMStringStreamTest, RefusesImpossibleLengths) {
  // A negative count, the largest int32, one above the limit, and 100, which is within the limit
  // but has just three bytes behind it. Each must end in failure, not EOF.
  for (int32 count : {-1, int32(0x7FFFFFFF), PMString::kMaxStreamBytes + 1, 100}) {
    InterfacePtr<IPMStream> r(StreamUtil::CreateMemoryStreamRead(CountThenBytes(count)));
    PMString s("old");
    s.ReadWrite(r);
    EXPECT_TRUE(s.IsEmpty()) << count;
    EXPECT_EQ(r->GetStreamState(), IPMStream::kStreamStateFailure) << count;
  }
}

// An empty stream is not damage: the old text is cleared, but the state is EOF, not failure.
TEST(PMStringStreamTest, AtEndReadsEmptyAndStaysAtEnd) {
  InterfacePtr<IPMStream> r(StreamUtil::CreateMemoryStreamRead(std::vector<uchar>{}));
  PMString s("old");
  s.ReadWrite(r);
  EXPECT_TRUE(s.IsEmpty());
  EXPECT_EQ(r->GetStreamState(), IPMStream::kStreamStateEOF);
}

TEST(ScriptDataStreamTest, OpaqueKindTransfersItself) {
  const ScriptData value = ScriptData::MakeCustom(23, {9, 8, 7});
  InterfacePtr<IPMStream> w(StreamUtil::CreateMemoryStreamWrite());
  // ReadWrite is called on a temporary copy because `value` is const.
  ScriptData(value).ReadWrite(w);
  InterfacePtr<IPMStream> r(StreamUtil::CreateMemoryStreamRead(StreamUtil::GetMemoryStreamBytes(w)));
  ScriptData back;
  back.ReadWrite(r);
  EXPECT_EQ(back, value);
  EXPECT_EQ(back.GetType(), 23);

  // A damaged transfer: a type of a built-in kind.
  InterfacePtr<IPMStream> w2(StreamUtil::CreateMemoryStreamWrite());
  int32 type = 4, n = 0;
  w2->XferInt32(type);
  w2->XferInt32(n);
  InterfacePtr<IPMStream> r2(StreamUtil::CreateMemoryStreamRead(StreamUtil::GetMemoryStreamBytes(w2)));
  // Starts with a value, so the empty check proves that the refused transfer cleared it.
  ScriptData bad(int32(5));
  bad.ReadWrite(r2);
  EXPECT_TRUE(bad.IsEmpty());
  EXPECT_EQ(r2->GetStreamState(), IPMStream::kStreamStateFailure);
}

}  // namespace

namespace {

// Damaged input of every shape: readers stop cleanly and never allocate from a
// count they were not able to check.
TEST(PMStringStreamTest, RandomBytesNeverCrashReaders) {
  // A fixed seed makes every run use the same bytes, so a failure can be repeated.
  uint32 seed = 12345;
  auto next = [&seed] { return seed = seed * 1103515245u + 12345u; };
  for (int round = 0; round < 2000; ++round) {
    // Lengths run from 0 to 23.
    std::vector<uchar> bytes(next() % 24);
    // Uses higher bits because the low bits of such a generator repeat after a short period.
    for (uchar& b : bytes) b = uchar(next() >> 16);
    InterfacePtr<IPMStream> r(StreamUtil::CreateMemoryStreamRead(bytes));
    PMString s;
    s.ReadWrite(r);
    ScriptData d;
    // Reads on from wherever the string reader stopped, whatever state it left.
    d.ReadWrite(r);
    // Each stored byte yields at most one U+FFFD (3 bytes).
    EXPECT_LE(s.ByteCount(), 3 * int32(bytes.size()));
    EXPECT_GE(r->GetStreamState(), IPMStream::kStreamStateGood);
    EXPECT_LE(r->GetStreamState(), IPMStream::kStreamStateFailure);
  }
}

}  // namespace
