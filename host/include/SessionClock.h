// SessionClock: the clock behind GlobalTime::CurrentTime, in 100 ns ticks since
// 1970-01-01 UTC.
//
// Virtual by default (scripted runs and tests): it starts at a fixed instant
// (kVirtualStart) and moves only when read (by one tick per read) or advanced,
// so runs are reproducible. Real mode follows the steady clock from the moment
// it was switched on. In both modes every read answers a time strictly greater
// than the previous read. Thread-safe.
#pragma once

#include "ZZTypes.h"

class SessionClock {
 public:
  // 2007-01-01 00:00:00 UTC in ticks.
  static constexpr uint64 kVirtualStart = uint64(1167609600) * 10000000ull;

  // The time now; moves the clock on by at least one tick.
  static uint64 Read();
  // The time the next Read will be at least, without moving the clock.
  static uint64 Peek();
  // Moves the clock on by `ms` milliseconds (in real mode too).
  static void Advance(uint64 ms);
  static void AdvanceTicks(uint64 ticks);
  static void SetVirtual(bool isVirtual);
  static bool IsVirtual();
  // Back to a virtual clock at `start` (tests, a new session).
  static void Reset(uint64 start = kVirtualStart);
};
