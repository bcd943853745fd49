// Starting and stopping the host framework, for the app and for tests.
//
// Start registers the host's own classes, then the plug-in definitions linked
// into the process, then loads each plug-in module (dlopen, GetPlugIn,
// registration, InitConnection), makes the session, the application and the
// workspace (from its file when that exists) and the utilities boss, and
// last runs the plug-ins' start-up services (IStartupShutdownService).
// Shutdown first runs their shut-down services, then saves the workspace,
// closes every document, lets every object go, calls each module's
// TerminateConnection, unloads it and forgets every class. One host runs at
// a time; Start while running fails.
#pragma once

#include <string>
#include <vector>

struct PlugInDefinition;

struct ZZHostOptions {
  // "CS2" or "CS3"; empty: the build's own version. A name that is not the
  // build's version is refused (one build carries one host version).
  std::string hostVersionName;
  // Plug-in modules to load, in order.
  std::vector<std::string> plugInPaths;
  // Definitions linked into the process, registered as plug-ins (tests).
  std::vector<const PlugInDefinition*> linkedPlugIns;
  // The workspace file: loaded at start when it exists, saved at shutdown.
  // Empty: the workspace lives in memory only.
  std::string workspaceFile;
  // The plug-ins folder. When given, the plug-in list reports each plug-in's
  // file as lying in it (the module's file name, or the plug-in's name for a
  // linked definition).
  std::string plugInsFolder;
};

class ZZHost {
 public:
  // False with `error` set when the host cannot start; nothing stays running.
  static bool Start(const ZZHostOptions& options, std::string* error);
  // Saves the workspace and stops. `error` (optional) tells a failed save.
  static bool Shutdown(std::string* error = nullptr);
  static bool IsRunning();
  static const ZZHostOptions& GetOptions();
};
