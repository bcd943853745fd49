#include "ZizizodoOptions.h"

#include <cstdlib>
#include <vector>

const char* ZizizodoOptions::Usage() {
  return "usage: zizizodo COMMAND [options]\n"
         "  run SCRIPT        run an automation script in the host\n"
         "  inspect FILE      list a document's items and their script records\n"
         "  info              start the host and report the loaded plug-ins\n"
         "options:\n"
         "  --host cs2|cs3          host version (default cs3)\n"
         "  --plugin PATH           the plug-in module (default: beside the app)\n"
         "  --plugins-folder DIR    folder of scripted plug-ins (default: the module's folder)\n"
         "  --workspace FILE        workspace file (default: in the user's data folder)\n"
         "  --workdir DIR           run in this folder\n"
         "  --trace                 trace every item script run\n"
         "  --debugger PORT         accept a script debugger on 127.0.0.1:PORT\n";
}

bool ZizizodoOptions::Parse(int argc, char** argv, std::string* error) {
  std::vector<std::string> positional;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) {
        *error = "option " + a + " needs a value";
        return false;
      }
      out = argv[++i];
      return true;
    };
    if (a == "--host") {
      if (!value(hostVersion)) return false;
    } else if (a.rfind("--host=", 0) == 0) {
      hostVersion = a.substr(7);
    } else if (a == "--plugin") {
      if (!value(plugInPath)) return false;
    } else if (a == "--plugins-folder") {
      if (!value(plugInsFolder)) return false;
    } else if (a == "--workspace") {
      if (!value(workspaceFile)) return false;
    } else if (a == "--workdir") {
      if (!value(workDir)) return false;
    } else if (a == "--trace") {
      trace = true;
    } else if (a == "--debugger") {
      std::string port;
      if (!value(port)) return false;
      char* end = nullptr;
      long p = std::strtol(port.c_str(), &end, 10);
      if (end == port.c_str() || *end != '\0' || p < 1 || p > 65535) {
        *error = "bad debugger port '" + port + "'";
        return false;
      }
      debuggerPort = int(p);
    } else if (a == "--help" || a == "-h") {
      command = "help";
      return true;
    } else if (a.size() > 1 && a[0] == '-' && positional.size() < 2) {
      *error = "unknown option " + a;
      return false;
    } else {
      positional.push_back(a);
    }
  }
  if (positional.empty()) {
    *error = "no command given";
    return false;
  }
  command = positional[0];
  if (command == "run" || command == "inspect") {
    if (positional.size() < 2) {
      *error = command + " needs a file";
      return false;
    }
    target = positional[1];
  } else if (command == "info") {
    if (positional.size() > 1) {
      *error = "info takes no file";
      return false;
    }
  } else {
    *error = "unknown command '" + command + "'";
    return false;
  }
  return true;
}
