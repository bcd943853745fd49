// GlobalTime: a point in time as 64-bit ticks of 100 ns since 1970-01-01 00:00
// UTC, compared as unsigned numbers. 1 ms is 10 000 ticks.
//
// CurrentTime() reads the session clock (SessionClock), which is virtual by
// default: every read moves it on by at least one tick, so two reads never give
// the same time. SetTime turns a file-system date (32-bit seconds since the same
// epoch, as FileUtils::GetModificationDate gives it) into a GlobalTime.
#pragma once

#include "ZZTypes.h"

class GlobalTime {
 public:
  static constexpr uint64 kTicksPerMillisecond = 10000;
  static constexpr uint64 kTicksPerSecond = 10000000;

  constexpr GlobalTime() = default;
  constexpr explicit GlobalTime(uint64 ticks) : fTicks(ticks) {}

  // The session clock's time now.
  [[nodiscard]] static GlobalTime CurrentTime();

  // Sets this time from a file-system date in seconds since 1970-01-01 UTC.
  void SetTime(uint32 fileDate) { fTicks = uint64(fileDate) * kTicksPerSecond; }
  void SetTicks(uint64 ticks) { fTicks = ticks; }
  constexpr uint64 GetTicks() const { return fTicks; }
  constexpr uint64 Get() const { return fTicks; }
  // Seconds since the epoch, cut to 32 bits (the inverse of SetTime).
  constexpr uint32 GetFileDate() const { return uint32(fTicks / kTicksPerSecond); }
  constexpr bool IsZero() const { return fTicks == 0; }

  // Adds / subtracts ticks (wrapping, as unsigned 64-bit arithmetic does).
  constexpr GlobalTime operator+(uint64 ticks) const { return GlobalTime(fTicks + ticks); }
  constexpr GlobalTime operator-(uint64 ticks) const { return GlobalTime(fTicks - ticks); }
  GlobalTime& operator+=(uint64 ticks) {
    fTicks += ticks;
    return *this;
  }
  GlobalTime& operator-=(uint64 ticks) {
    fTicks -= ticks;
    return *this;
  }
  static constexpr uint64 MillisecondsToTicks(uint64 ms) { return ms * kTicksPerMillisecond; }

  friend constexpr bool operator==(GlobalTime a, GlobalTime b) { return a.fTicks == b.fTicks; }
  friend constexpr bool operator!=(GlobalTime a, GlobalTime b) { return a.fTicks != b.fTicks; }
  friend constexpr bool operator<(GlobalTime a, GlobalTime b) { return a.fTicks < b.fTicks; }
  friend constexpr bool operator>(GlobalTime a, GlobalTime b) { return a.fTicks > b.fTicks; }
  friend constexpr bool operator<=(GlobalTime a, GlobalTime b) { return a.fTicks <= b.fTicks; }
  friend constexpr bool operator>=(GlobalTime a, GlobalTime b) { return a.fTicks >= b.fTicks; }

 private:
  uint64 fTicks = 0;
};
