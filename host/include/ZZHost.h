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
//
// The rest is what the app asks of a running host: the loaded plug-ins, a
// script run in the session's JavaScript engine (optionally under the
// debugger), and a document opened as it stands for reading. Each answers
// empty, false or kFailure when no host runs. Called on the host's thread.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "ZZTypes.h"

class IDFile;
class IDocument;
class ScriptData;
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
  // Follow what runs on standard error (see HostTrace).
  bool trace = false;
};

// A plug-in the running host loaded (the host's own definition is not one).
struct ZZLoadedPlugIn {
  PluginID id;
  std::string name;
  std::string file;  // the module's path; empty for a linked definition
  // Valid while the plug-in is loaded.
  const PlugInDefinition* def;
};

class ZZHost {
 public:
  // False with `error` set when the host cannot start; nothing stays running.
  static bool Start(const ZZHostOptions& options, std::string* error);
  // Saves the workspace and stops. `error` (optional) tells a failed save.
  static bool Shutdown(std::string* error = nullptr);
  static bool IsRunning();
  static const ZZHostOptions& GetOptions();

  // The loaded plug-ins, in load order.
  static std::vector<ZZLoadedPlugIn> GetLoadedPlugIns();

  // Runs `text` under `name` in the session's JavaScript engine, as a script
  // run from the host's scripts panel: kSuccess with `result` (if given) set
  // to the completion value, or kScriptRunError after an uncaught error
  // (reported on the engine's error sink when `showErrors`, and given as
  // "<file>:<line>: <error>" in `errorText` if asked). kFailure when the host
  // has no JavaScript engine.
  static ErrorCode RunScript(const std::string& name, const std::string& text, bool showErrors, bool useDebugger,
                             ScriptData* result = nullptr, std::string* errorText = nullptr);
  // Listens on 127.0.0.1:`port` for a debug client of the session's engine;
  // false with `error` set when that fails.
  static bool ListenForDebugger(uint16 port, std::string* error);
  // Waits up to `wait` for the client and attaches it; false when none came.
  static bool WaitForDebugger(std::chrono::milliseconds wait);

  // Opens a document file without any command, signal or notification, for
  // reading only: nil with `error` set when it cannot be opened (missing,
  // damaged). Close it with CloseDocumentAsIs, which never saves.
  static IDocument* OpenDocumentAsIs(const IDFile& file, std::string* error);
  static void CloseDocumentAsIs(IDocument* doc);
};
