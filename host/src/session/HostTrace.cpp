/*
 * Writes trace lines to stderr while a process-wide switch is on, flushing after each one.
 */
#include "HostTrace.h"

#include <cstdio>

namespace {
bool gTraceOn = false;
}  // namespace

bool HostTrace::IsOn() { return gTraceOn; }

void HostTrace::SetOn(bool on) { gTraceOn = on; }

void HostTrace::Line(const std::string& line) {
  if (!gTraceOn) return;
  std::fprintf(stderr, "trace: %s\n", line.c_str());
  std::fflush(stderr);
}
