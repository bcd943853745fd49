// HostTrace: the host's trace channel for a user who asked to follow what
// runs (zizizodo --trace). Lines go to standard error as "trace: LINE". The
// host turns it on at start from ZZHostOptions::trace and off at shutdown.
// Callers ask IsOn() before they build a line, so that a trace costs nothing
// while it is off. Main thread only.
#pragma once

#include <string>

class HostTrace {
 public:
  HostTrace() = delete;

  static bool IsOn();
  static void SetOn(bool on);
  // Writes one line (a trailing newline is added) when the trace is on.
  static void Line(const std::string& line);
};
