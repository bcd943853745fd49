/*
 * Checks that successive time readings rise strictly, on the virtual clock, on the real one and
 * across switches between them. The clock is shared static state, so the fixture resets it before
 * and after each test.
 */
#include <gtest/gtest.h>

#include "GlobalTime.h"
#include "SessionClock.h"

namespace {

class GlobalTimeTest : public testing::Test {
 protected:
  void SetUp() override { SessionClock::Reset(); }
  void TearDown() override { SessionClock::Reset(); }
};

TEST_F(GlobalTimeTest, VirtualClockStrictlyIncreases) {
  GlobalTime prev = GlobalTime::CurrentTime();
  for (int i = 0; i < 1000; ++i) {
    const GlobalTime now = GlobalTime::CurrentTime();
    EXPECT_GT(now, prev);
    prev = now;
  }
}

TEST_F(GlobalTimeTest, AdvanceMovesByMilliseconds) {
  const GlobalTime a = GlobalTime::CurrentTime();
  SessionClock::Advance(3000);
  const GlobalTime b = GlobalTime::CurrentTime();
  EXPECT_GE(b.Get() - a.Get(), 3000 * GlobalTime::kTicksPerMillisecond);
  // Reading may itself move the clock, so up to 9 ticks beyond the 3000 milliseconds are accepted.
  EXPECT_LT(b.Get() - a.Get(), 3000 * GlobalTime::kTicksPerMillisecond + 10);
  EXPECT_GE(b, a + GlobalTime::MillisecondsToTicks(3000));
}

TEST_F(GlobalTimeTest, RealModeStaysStrictlyIncreasingAcrossSwitches) {
  const GlobalTime a = GlobalTime::CurrentTime();
  SessionClock::SetVirtual(false);
  EXPECT_FALSE(SessionClock::IsVirtual());
  const GlobalTime b = GlobalTime::CurrentTime();
  const GlobalTime c = GlobalTime::CurrentTime();
  SessionClock::SetVirtual(true);
  // The virtual clock must resume above the last real reading.
  const GlobalTime d = GlobalTime::CurrentTime();
  EXPECT_LT(a, b);
  EXPECT_LT(b, c);
  EXPECT_LT(c, d);
}

TEST_F(GlobalTimeTest, ComparedUnsignedAndFileDates) {
  // As a signed number the right side would be negative and sort first.
  EXPECT_LT(GlobalTime(1), GlobalTime(0x8000000000000000ull));
  GlobalTime t;
  t.SetTime(0xFFFFFFFFu);
  // Widened before multiplying, since the product exceeds 32 bits.
  EXPECT_EQ(t.Get(), uint64(0xFFFFFFFFu) * 10000000ull);
  EXPECT_EQ(t.GetFileDate(), 0xFFFFFFFFu);
  GlobalTime u;
  u.SetTime(1);
  EXPECT_LT(u, t);
}

}  // namespace
