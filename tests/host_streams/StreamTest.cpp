/*
 * Checks the basic stream contract on memory streams: byte order, the transfer of each basic type,
 * reading past the end, block reads and use after closing. One set of Xfer calls serves both
 * directions, so a reader must repeat the writer's calls in the same order and with the same swap
 * setting.
 */
#include <gtest/gtest.h>

#include <vector>

#include "InterfacePtr.h"
#include "StreamUtil.h"

namespace {

// Returns the raw bytes of one number, which makes the byte order visible. A round trip alone
// would hide it.
std::vector<uchar> WriteInt32(int32 v, bool16 swap) {
  InterfacePtr<IPMStream> s(StreamUtil::CreateMemoryStreamWrite());
  s->SetSwapping(swap);
  s->XferInt32(v);
  return StreamUtil::GetMemoryStreamBytes(s);
}

const std::vector<uchar> kBig = {0x12, 0x34, 0x56, 0x78};
const std::vector<uchar> kLittle = {0x78, 0x56, 0x34, 0x12};

// Swapping is relative to the host's default order: little-endian in the CS3 build, big-endian
// otherwise. The same flag therefore gives opposite bytes in the two builds.
TEST(StreamTest, ByteOrderFollowsHostVersionAndSwapping) {
#if ZZ_HOST_CS3
  EXPECT_EQ(WriteInt32(0x12345678, kFalse), kLittle);
  EXPECT_EQ(WriteInt32(0x12345678, kTrue), kBig);
#else
  EXPECT_EQ(WriteInt32(0x12345678, kFalse), kBig);
  EXPECT_EQ(WriteInt32(0x12345678, kTrue), kLittle);
#endif
}

TEST(StreamTest, AllTransfersRoundTripInBothOrders) {
  for (bool16 swap : {kFalse, kTrue}) {
    InterfacePtr<IPMStream> w(StreamUtil::CreateMemoryStreamWrite());
    w->SetSwapping(swap);
    EXPECT_TRUE(w->IsWriting());
    uchar b = 0xFE;
    bool16 flag = kTrue;
    // Negative and high-bit values would reveal a lost sign or a wrong width.
    int16 i16 = -12345;
    int32 i32 = -123456789;
    int64 i64 = -0x123456789ABCDEFll;
    uint32 u32 = 0xF0000001u;
    PMReal real = -2.5e-300;
    UID ref(77), owned(88);
    ClassID cls(0x90B50);
    w->XferByte(b);
    w->XferBool(flag);
    w->XferInt16(i16);
    w->XferInt32(i32);
    w->XferInt64(i64);
    w->XferInt32(u32);
    w->XferReal(real);
    w->XferReference(ref);
    w->XferObject(owned);
    w->XferID(cls);
    const std::vector<uchar> bytes = StreamUtil::GetMemoryStreamBytes(w);
    // 40 bytes in total. The boolean takes two, and the references, owned objects and IDs take
    // four each.
    EXPECT_EQ(bytes.size(), 1u + 1 + 2 + 4 + 8 + 4 + 8 + 4 + 4 + 4);

    InterfacePtr<IPMStream> r(StreamUtil::CreateMemoryStreamRead(bytes));
    // The bytes carry no mark of their order, so the reader has to be told.
    r->SetSwapping(swap);
    EXPECT_TRUE(r->IsReading());
    uchar b2 = 0;
    bool16 flag2 = kFalse;
    int16 j16 = 0;
    int32 j32 = 0;
    int64 j64 = 0;
    uint32 v32 = 0;
    PMReal real2 = 0;
    UID ref2, owned2;
    ClassID cls2;
    r->XferByte(b2);
    r->XferBool(flag2);
    r->XferInt16(j16);
    r->XferInt32(j32);
    r->XferInt64(j64);
    r->XferInt32(v32);
    r->XferReal(real2);
    r->XferReference(ref2);
    r->XferObject(owned2);
    r->XferID(cls2);
    EXPECT_EQ(b2, b);
    EXPECT_EQ(flag2, kTrue);
    EXPECT_EQ(j16, i16);
    EXPECT_EQ(j32, i32);
    EXPECT_EQ(j64, i64);
    EXPECT_EQ(v32, u32);
    EXPECT_EQ(real2, real);
    EXPECT_EQ(ref2, ref);
    EXPECT_EQ(owned2, owned);
    EXPECT_EQ(cls2, cls);
    EXPECT_EQ(r->GetStreamState(), IPMStream::kStreamStateGood);
    EXPECT_EQ(r->BytesRemaining(), 0);
  }
}

TEST(StreamTest, ReadAtEndGivesZeroAndKeepsStateOne) {
  const std::vector<uchar> bytes = {1, 2};
  InterfacePtr<IPMStream> r(StreamUtil::CreateMemoryStreamRead(bytes));
  int32 v = 99;
  // A short read yields zero, not a half-filled number, and later reads give zero too, even for
  // sizes the two bytes could have filled.
  r->XferInt32(v);  // only two bytes there
  EXPECT_EQ(r->GetStreamState(), IPMStream::kStreamStateEOF);
  EXPECT_EQ(v, 0);
  int16 s = 5;
  r->XferInt16(s);
  EXPECT_EQ(s, 0);
  uchar c = 9;
  r->XferByte(c);
  EXPECT_EQ(c, 0);
  EXPECT_EQ(r->GetStreamState(), IPMStream::kStreamStateEOF);
}

TEST(StreamTest, BufferTransferAnswersCount) {
  std::vector<uchar> bytes(2500);
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = uchar(i);
  InterfacePtr<IPMStream> r(StreamUtil::CreateMemoryStreamRead(bytes));
  std::vector<uchar> got;
  uchar chunk[1024];
  std::vector<int32> counts;
  // The last block is short, as 2500 = 1024 + 1024 + 452, and the next call returns 0, which ends
  // the loop and leaves the state at EOF.
  for (int32 n; (n = r->XferByte(chunk, 1024)) > 0;) {
    counts.push_back(n);
    got.insert(got.end(), chunk, chunk + n);
  }
  EXPECT_EQ(counts, (std::vector<int32>{1024, 1024, 452}));
  EXPECT_EQ(got, bytes);
  EXPECT_EQ(r->GetStreamState(), IPMStream::kStreamStateEOF);
  EXPECT_EQ(r->XferByte(chunk, 0), 0);
  // A null buffer transfers nothing and answers 0.
  EXPECT_EQ(r->XferByte(nullptr, 5), 0);
}

TEST(StreamTest, StreamsAreReferenceCountedInterfaces) {
  InterfacePtr<IPMStream> w(StreamUtil::CreateMemoryStreamWrite());
  // Asking a stream for its own interface gives the same pointer, while an unknown ID gives null.
  InterfacePtr<IPMStream> again(w, IID_IPMSTREAM);
  ASSERT_NE(again.get(), nullptr);
  EXPECT_EQ(again.get(), w.get());
  EXPECT_EQ(w->QueryInterface(PMIID(0x1234)), nullptr);
  w->Close();
  int32 v = 1;
  // A write after Close is ignored, and the bytes can still be requested.
  w->XferInt32(v);  // closed: nothing written
  EXPECT_TRUE(StreamUtil::GetMemoryStreamBytes(w).empty());
}

}  // namespace
