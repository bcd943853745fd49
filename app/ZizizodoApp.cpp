#include "ZizizodoApp.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "IPlugInList.h"
#include "ISession.h"
#include "InterfacePtr.h"
#include "ZZHost.h"
#include "objects/PlugInManager.h"

namespace {

const char* BuildVersion() { return ZZ_HOST_CS3 ? "cs3" : "cs2"; }

std::string SelfDirectory() {
  char buf[4096];
  ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return ".";
  std::string path(buf, size_t(n));
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : path.substr(0, slash);
}

std::string DefaultWorkspaceFile() {
  std::string base;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
    base = xdg;
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    base = std::string(home) + "/.local/share";
  } else {
    return std::string();  // nowhere to keep it: the workspace lives in memory
  }
  std::string dir = base + "/zizizodo";
  // Create the folder chain without a shell.
  for (size_t pos = 1; pos <= dir.size(); ++pos) {
    if (pos == dir.size() || dir[pos] == '/') {
      std::string part = dir.substr(0, pos);
      if (access(part.c_str(), F_OK) != 0 && mkdir(part.c_str(), 0700) != 0) return std::string();
    }
  }
  return dir + "/workspace-" + BuildVersion() + ".zzws";
}

std::string FolderOf(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : path.substr(0, slash);
}

}  // namespace

int ZizizodoApp::Main() {
  if (!fOptions.hostVersion.empty() && fOptions.hostVersion != BuildVersion()) {
    std::fprintf(stderr, "zizizodo: this executable carries the %s host, not %s\n", BuildVersion(),
                 fOptions.hostVersion.c_str());
    return 2;
  }
  if (!fOptions.workDir.empty() && chdir(fOptions.workDir.c_str()) != 0) {
    std::fprintf(stderr, "zizizodo: cannot change to folder %s\n", fOptions.workDir.c_str());
    return 2;
  }
  if (fOptions.command == "info") return Info();
  if (fOptions.command == "run") return Run();
  if (fOptions.command == "inspect") return Inspect();
  std::fputs(ZizizodoOptions::Usage(), stderr);
  return 2;
}

bool ZizizodoApp::StartHost() {
  ZZHostOptions host;
  host.hostVersionName = ZZ_HOST_CS3 ? "CS3" : "CS2";
  std::string plugIn = fOptions.plugInPath;
  if (plugIn.empty()) plugIn = SelfDirectory() + "/ZendrelRuntime" + (ZZ_HOST_CS3 ? "CS3" : "CS2") + ".so";
  host.plugInPaths.push_back(plugIn);
  host.plugInsFolder = fOptions.plugInsFolder.empty() ? FolderOf(plugIn) : fOptions.plugInsFolder;
  host.workspaceFile = fOptions.workspaceFile.empty() ? DefaultWorkspaceFile() : fOptions.workspaceFile;
  std::string error;
  if (!ZZHost::Start(host, &error)) {
    std::fprintf(stderr, "zizizodo: the host did not start: %s\n", error.c_str());
    return false;
  }
  return true;
}

int ZizizodoApp::Info() {
  if (!StartHost()) return 2;
  std::printf("host %s\n", BuildVersion());
  for (const PlugInManager::Loaded& p : PlugInManager::Get().GetLoaded()) {
    std::printf("plug-in %s 0x%X version %s\n", p.name.c_str(), p.id.Get(), p.def->version);
    std::printf("  file %s\n", p.file.GetPath().c_str());
    std::printf("  %zu factories, %zu classes, %zu add-ins, %zu string tables\n", p.def->factories.size(),
                p.def->bosses.size(), p.def->addIns.size(), p.def->stringTables.size());
  }
  std::string error;
  if (!ZZHost::Shutdown(&error)) {
    std::fprintf(stderr, "zizizodo: %s\n", error.c_str());
    return 1;
  }
  return 0;
}

int ZizizodoApp::Run() {
  std::fprintf(stderr, "zizizodo: running scripts is not available in this build\n");
  return 2;
}

int ZizizodoApp::Inspect() {
  std::fprintf(stderr, "zizizodo: inspecting documents is not available in this build\n");
  return 2;
}
