#include "platform/ApplicationLauncher.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

#include "platform/FileCatalog.h"
#include "platform/ProcessTable.h"

extern char** environ;

namespace {

// posix_spawn attributes and file actions, released on every path out.
class SpawnSetup {
 public:
  SpawnSetup() {
    fAttrOK = posix_spawnattr_init(&fAttr) == 0;
    fActionsOK = posix_spawn_file_actions_init(&fActions) == 0;
  }
  ~SpawnSetup() {
    if (fAttrOK) posix_spawnattr_destroy(&fAttr);
    if (fActionsOK) posix_spawn_file_actions_destroy(&fActions);
  }
  SpawnSetup(const SpawnSetup&) = delete;
  SpawnSetup& operator=(const SpawnSetup&) = delete;

  // The child starts with a clean signal state (the host may block or ignore
  // signals) and reads nothing from the host's terminal.
  bool Prepare() {
    if (!fAttrOK || !fActionsOK) return false;
    sigset_t none;
    sigset_t all;
    sigemptyset(&none);
    sigfillset(&all);
    return posix_spawnattr_setsigmask(&fAttr, &none) == 0 && posix_spawnattr_setsigdefault(&fAttr, &all) == 0 &&
           posix_spawnattr_setflags(&fAttr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF) == 0 &&
           posix_spawn_file_actions_addopen(&fActions, STDIN_FILENO, "/dev/null", O_RDONLY, 0) == 0;
  }

  const posix_spawnattr_t* Attr() const { return &fAttr; }
  const posix_spawn_file_actions_t* Actions() const { return &fActions; }

 private:
  posix_spawnattr_t fAttr{};
  posix_spawn_file_actions_t fActions{};
  bool fAttrOK = false;
  bool fActionsOK = false;
};

bool IsExecutableFile(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(path.c_str(), X_OK) == 0;
}

}  // namespace

ApplicationLauncher& ApplicationLauncher::Instance() {
  static ApplicationLauncher gLauncher(ProcessTable::Instance());
  return gLauncher;
}

ApplicationLauncher::ApplicationLauncher(ProcessTable& processes) : fProcesses(processes) {}

OSStatus ApplicationLauncher::ExecutableOf(const FSRef& application, std::string* executable) {
  if (!application.IsValid()) return paramErr;
  struct stat st {};
  if (stat(application.path.c_str(), &st) != 0) return fnfErr;
  if (uint64(st.st_dev) != application.device || uint64(st.st_ino) != application.inode) return fnfErr;
  if (S_ISDIR(st.st_mode)) {
    // An application bundle: a folder whose program is its AppRun.
    const std::string inner = FileCatalog::JoinPath(application.path, "AppRun");
    if (!IsExecutableFile(inner)) return kLSNoExecutableErr;
    *executable = inner;
    return noErr;
  }
  if (!IsExecutableFile(application.path)) return kLSNoExecutableErr;
  *executable = application.path;
  return noErr;
}

OSStatus ApplicationLauncher::Launch(const LSLaunchFSRefSpec& spec, FSRef* application, pid_t* pid) {
  if (spec.passThruParams != nil || (spec.numDocs > 0 && spec.itemRefs == nil)) return paramErr;
  if (spec.appRef == nil && spec.numDocs == 0) return paramErr;
  for (ItemCount i = 0; i < spec.numDocs; ++i) {
    if (!spec.itemRefs[i].IsValid() || spec.itemRefs[i].path[0] != '/') return paramErr;
  }

  FSRef app;
  if (spec.appRef != nil) {
    app = *spec.appRef;
  } else {
    const char* opener = std::getenv(kDefaultOpenerVariable);
    if (opener == nil || *opener == '\0') return kLSApplicationNotFoundErr;
    if (FileCatalog::MakeRef(opener, &app, nil) != noErr) return kLSApplicationNotFoundErr;
  }
  std::string executable;
  const OSStatus found = ExecutableOf(app, &executable);
  if (found != noErr) return found;

  std::vector<std::string> args;
  args.push_back(executable);
  for (ItemCount i = 0; i < spec.numDocs; ++i) args.push_back(spec.itemRefs[i].path);
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nil);

  SpawnSetup setup;
  if (!setup.Prepare()) return kLSLaunchFailedErr;
  // posix_spawn returns only after the child has executed the program, and
  // answers the error when it could not (glibc reports exec failures this
  // way). That is the wait of a synchronous launch; an asynchronous one asks
  // for nothing beyond it, since the program's own start-up is never awaited.
  pid_t child = 0;
  const int rc = posix_spawn(&child, executable.c_str(), setup.Actions(), setup.Attr(), argv.data(), environ);
  if (rc != 0) {
    switch (rc) {
      case ENOENT:
      case ENOTDIR:
        return fnfErr;
      case EACCES:
      case ENOEXEC:
      case EPERM:
        return kLSNoExecutableErr;
      default:
        return kLSLaunchFailedErr;
    }
  }
  fProcesses.RecordLaunched(child, app);
  if (application != nil) *application = app;
  if (pid != nil) *pid = child;
  return noErr;
}
