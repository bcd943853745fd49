// Command line of the zizizodo app: what to do and how to start the host.
#pragma once

#include <string>

struct ZizizodoOptions {
  std::string command;        // "run", "inspect", "info"
  std::string target;         // the script of run, the document of inspect
  std::string hostVersion;    // "cs2" / "cs3" (checked against the build)
  std::string plugInPath;     // the plug-in module; default beside the app
  std::string plugInsFolder;  // default: the plug-in module's folder
  std::string workspaceFile;  // default: in the user's data folder
  std::string workDir;        // run in this folder
  bool trace = false;
  int debuggerPort = 0;  // 0: no debugger

  // Parses argv; false with `error` set for a bad command line.
  bool Parse(int argc, char** argv, std::string* error);
  static const char* Usage();
};
