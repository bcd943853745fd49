// Launch Services of this host: starts an application, or hands documents to
// an application or to the default opener, as a child process run directly
// (posix_spawn, never a shell) with each document path as one argument. The
// children it starts are handed to the ProcessTable, which reaps them once they
// end. Stateless apart from that table; safe from any thread.
#pragma once

#include <sys/types.h>

#include <string>

#include "OSServices.h"

class ProcessTable;

class ApplicationLauncher {
 public:
  // The environment variable naming the default opener: a program path, run
  // directly with the document paths as its arguments.
  static constexpr const char* kDefaultOpenerVariable = "ZZ_DEFAULT_OPENER";

  static ApplicationLauncher& Instance();

  explicit ApplicationLauncher(ProcessTable& processes);

  // Starts what spec asks for. On success answers noErr with the application
  // that was run (for a bundle, the bundle folder) and the new pid.
  OSStatus Launch(const LSLaunchFSRefSpec& spec, FSRef* application, pid_t* pid);

 private:
  // The executable to run for an application reference; checks that the
  // reference still names the same file.
  static OSStatus ExecutableOf(const FSRef& application, std::string* executable);

  ProcessTable& fProcesses;
};
