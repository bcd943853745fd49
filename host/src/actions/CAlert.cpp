/*
 * Writes an alert to standard output as a line such as "Error: text", translating a copy so the
 * caller's message stays unchanged, and flushes it at once.
 */
#include "CAlert.h"

#include <cstdio>
#include <string>

namespace {

void Show(const char* kind, const PMString& message) {
  PMString text(message);
  text.Translate();
  std::string line = std::string(kind) + ": " + text.GetUTF8String() + "\n";
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fflush(stdout);
}

}  // namespace

void CAlert::ErrorAlert(const PMString& message) { Show("Error", message); }

void CAlert::InformationAlert(const PMString& message) { Show("Alert", message); }
