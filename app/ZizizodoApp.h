// The zizizodo application: starts the host with the plug-in, does what the
// command line asks (run a script, inspect a document, report the plug-ins)
// and shuts the host down again. Exit codes: 0 success, 1 the work failed
// (a script error, a file refused), 2 a bad command line or a host that could
// not start.
#pragma once

#include "ZizizodoOptions.h"

class ZizizodoApp {
 public:
  explicit ZizizodoApp(ZizizodoOptions options) : fOptions(std::move(options)) {}
  int Main();

 private:
  bool StartHost();
  int Info();
  int Run();
  int Inspect();
  void RunIdleUntilQuiet();
  bool AttachDebugger();

  ZizizodoOptions fOptions;
};
