#include "ZizizodoApp.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "DocumentInspector.h"
#include "IDFile.h"
#include "IDocument.h"
#include "IdleTime.h"
#include "PlugInDefinition.h"
#include "RegularFile.h"
#include "ScriptingIDs.h"
#include "ZZHost.h"

namespace {

// This spelling is compared with --host, printed by info and built into the default workspace file
// name, so changing it would also point users at a different workspace.
const char* BuildVersion() { return ZZ_HOST_CS3 ? "cs3" : "cs2"; }

std::string SelfDirectory() {
  char buf[4096];
  // readlink adds no terminating zero, so the path is built from the returned length. /opt/z/app
  // gives /opt/z, and a link that cannot be read gives the current folder.
  ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return ".";
  std::string path(buf, size_t(n));
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : path.substr(0, slash);
}

std::string DefaultWorkspaceFile() {
  std::string base;
  // A variable that is set but empty counts as unset, so the next choice is tried.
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
    // mkdir makes one level at a time, so every prefix that ends before a slash is tried, then the
    // whole path. With base /home/u/.local/share the steps are /home, /home/u, /home/u/.local and
    // so on; starting at 1 skips the leading slash.
    if (pos == dir.size() || dir[pos] == '/') {
      std::string part = dir.substr(0, pos);
      // Folders that exist keep their mode; new ones are open to their owner only. A level that
      // cannot be made gives the same empty result as having no home folder.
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
  host.trace = fOptions.trace;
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
  for (const ZZLoadedPlugIn& p : ZZHost::GetLoadedPlugIns()) {
    std::printf("plug-in %s 0x%X version %s\n", p.name.c_str(), p.id.Get(), p.def->version);
    std::printf("  file %s\n", p.file.c_str());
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
  std::string text;
  std::string why;
  if (!RegularFile::Read(fOptions.target, text, &why)) {
    std::fprintf(stderr, "zizizodo: cannot read script %s (%s)\n", fOptions.target.c_str(), why.c_str());
    return 2;
  }
  if (!StartHost()) return 2;
  int status = 0;
  if (fOptions.debuggerPort != 0 && !AttachDebugger()) status = 2;
  if (status == 0) {
    std::fflush(stdout);
    // The automation script shows its own errors: an uncaught one is reported
    // with its file and line and makes the run fail.
    ErrorCode rc = ZZHost::RunScript(fOptions.target, text, true, fOptions.debuggerPort != 0);
    std::fflush(stdout);
    if (rc == kFailure) {
      std::fprintf(stderr, "zizizodo: the host has no JavaScript engine\n");
      status = 2;
    } else if (rc != kSuccess) {
      status = 1;
    }
    if (rc != kFailure) RunIdleUntilQuiet();
  }
  std::string error;
  if (!ZZHost::Shutdown(&error)) {
    std::fprintf(stderr, "zizizodo: %s\n", error.c_str());
    if (status == 0) status = 1;
  }
  return status;
}

bool ZizizodoApp::AttachDebugger() {
  // The debugger listens on the loopback interface only; the app waits a
  // while for the client so that the script starts under it.
  std::string error;
  if (!ZZHost::ListenForDebugger(uint16(fOptions.debuggerPort), &error)) {
    std::fprintf(stderr, "zizizodo: cannot listen for a debugger: %s\n", error.c_str());
    return false;
  }
  std::fprintf(stderr, "zizizodo: waiting for a debugger on 127.0.0.1:%d\n", fOptions.debuggerPort);
  if (!ZZHost::WaitForDebugger(std::chrono::seconds(30)))
    std::fprintf(stderr, "zizizodo: no debugger connected; running without it\n");
  return true;
}

void ZizizodoApp::RunIdleUntilQuiet() {
  // The bound keeps a task that always asks again from holding the app for
  // ever.
  constexpr int64 kQuietBoundMs = 10000;
  IdleTime::RunUntilQuiet(kQuietBoundMs);
}

int ZizizodoApp::Inspect() {
  // The file is checked before the host starts so that a missing file is told
  // apart from a damaged one; the document is opened without any command or
  // signal and never saved, so inspecting leaves the file as it was.
  if (access(fOptions.target.c_str(), R_OK) != 0) {
    std::fprintf(stderr, "zizizodo: cannot read document %s\n", fOptions.target.c_str());
    return 1;
  }
  if (!StartHost()) return 2;
  int status = 0;
  std::string error;
  IDocument* doc = ZZHost::OpenDocumentAsIs(IDFile(fOptions.target), &error);
  if (!doc) {
    std::fprintf(stderr, "zizizodo: %s\n", error.empty() ? "the host cannot open documents" : error.c_str());
    status = 1;
  } else {
    DocumentInspector(std::cout).List(doc, fOptions.target);
    std::cout.flush();
    ZZHost::CloseDocumentAsIs(doc);
  }
  if (!ZZHost::Shutdown(&error)) {
    std::fprintf(stderr, "zizizodo: %s\n", error.c_str());
    if (status == 0) status = 1;
  }
  return status;
}
