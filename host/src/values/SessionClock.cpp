#include "SessionClock.h"

#include <chrono>
#include <mutex>

namespace {

struct ClockState {
  std::mutex mutex;
  bool isVirtual = true;
  uint64 last = SessionClock::kVirtualStart;  // the last time answered
  uint64 pending = 0;                         // ticks added by Advance since the last read
  // Real mode: the time answered equals base + steady time elapsed since anchor.
  uint64 base = 0;
  std::chrono::steady_clock::time_point anchor;
};

ClockState& State() {
  // Never destroyed: a host left running is torn down at exit, possibly after
  // the destructors of statics made later than its start.
  static ClockState& s = *new ClockState;
  return s;
}

uint64 SteadyTicksSince(std::chrono::steady_clock::time_point anchor) {
  const auto d = std::chrono::steady_clock::now() - anchor;
  return uint64(std::chrono::duration_cast<std::chrono::nanoseconds>(d).count() / 100);
}

// The time the clock shows now, before the read's own tick.
uint64 Now(ClockState& s) {
  uint64 t = s.last + s.pending;
  if (!s.isVirtual) {
    const uint64 real = s.base + SteadyTicksSince(s.anchor);
    if (real > t) t = real;
  }
  return t;
}

}  // namespace

uint64 SessionClock::Read() {
  ClockState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  const uint64 now = Now(s) + 1;
  s.last = now;
  s.pending = 0;
  return now;
}

uint64 SessionClock::Peek() {
  ClockState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  return Now(s) + 1;
}

void SessionClock::Advance(uint64 ms) { AdvanceTicks(ms * 10000); }

void SessionClock::AdvanceTicks(uint64 ticks) {
  ClockState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.pending += ticks;
  if (!s.isVirtual) s.base += ticks;  // the real clock shows the advance too
}

void SessionClock::SetVirtual(bool isVirtual) {
  ClockState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  if (s.isVirtual == isVirtual) return;
  const uint64 now = Now(s);
  s.last = now;
  s.pending = 0;
  s.isVirtual = isVirtual;
  if (!isVirtual) {
    s.base = now;
    s.anchor = std::chrono::steady_clock::now();
  }
}

bool SessionClock::IsVirtual() {
  ClockState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.isVirtual;
}

void SessionClock::Reset(uint64 start) {
  ClockState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.isVirtual = true;
  s.last = start;
  s.pending = 0;
}
