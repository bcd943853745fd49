#include "platform/ProcessTable.h"

#include <dirent.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string>

namespace {

// ParsePid and ResolvePid share this bound, so pids read from /proc and pids taken from serial
// numbers obey the same limit.
constexpr pid_t kMaxPid = 0x3FFFFFFF;

bool ParsePid(const char* text, pid_t* pid) {
  // A first digit of 1 to 9 turns away names such as "self" as well as "0" and "012".
  if (text == nil || *text < '1' || *text > '9') return false;
  long value = 0;
  for (const char* p = text; *p != '\0'; ++p) {
    if (*p < '0' || *p > '9') return false;
    value = value * 10 + (*p - '0');
    // Tested after every digit, so a long run of digits is given up early instead of growing on.
    if (value > kMaxPid) return false;
  }
  *pid = pid_t(value);
  return true;
}

// The state letter of /proc/<pid>/stat; '\0' when the process is not there.
// The command name in parentheses may itself hold ')' and spaces, so the state
// is found after the last ')'.
char ProcessState(pid_t pid) {
  char path[64];
  std::snprintf(path, sizeof path, "/proc/%d/stat", int(pid));
  FILE* f = std::fopen(path, "re");
  if (f == nil) return '\0';
  char buffer[512];
  const size_t n = std::fread(buffer, 1, sizeof buffer - 1, f);
  std::fclose(f);
  buffer[n] = '\0';
  const std::string text(buffer, n);
  const size_t close = text.rfind(')');
  // The letter stands two places after the parenthesis. In "42 (a) b) S" the last ')' is at index
  // 8 and the state at index 10.
  if (close == std::string::npos || close + 2 >= text.size()) return '\0';
  return text[close + 2];
}

}  // namespace

ProcessTable& ProcessTable::Instance() {
  static ProcessTable gTable;
  return gTable;
}

ProcessTable::ProcessTable() = default;
ProcessTable::~ProcessTable() = default;

bool ProcessTable::ResolvePid(const ProcessSerialNumber& psn, pid_t* pid) {
  if (psn.highLongOfPSN != 0) return false;
  if (psn.lowLongOfPSN == kCurrentProcess) {
    *pid = getpid();
    return true;
  }
  if (psn.lowLongOfPSN == kNoProcess || psn.lowLongOfPSN > uint32(kMaxPid)) return false;
  *pid = pid_t(psn.lowLongOfPSN);
  return true;
}

void ProcessTable::RecordLaunched(pid_t pid, const FSRef& application) {
  std::lock_guard<std::mutex> lock(fMutex);
  // Assignment replaces an older record when the system has given the same pid to a new child.
  fLaunched[pid] = application;
}

void ProcessTable::ReapEnded() {
  std::lock_guard<std::mutex> lock(fMutex);
  ReapEndedLocked();
}

void ProcessTable::ReapEndedLocked() {
  for (auto it = fLaunched.begin(); it != fLaunched.end();) {
    int status = 0;
    // WNOHANG keeps this from blocking while the mutex is held, and naming the pid leaves the exit
    // status of other children to whoever waits for them.
    const pid_t rc = waitpid(it->first, &status, WNOHANG);
    // rc 0: still running. ECHILD: someone else collected it (or children are
    // collected automatically); either way it has ended.
    if (rc == it->first || (rc < 0 && errno == ECHILD)) {
      it = fLaunched.erase(it);
    } else {
      ++it;
    }
  }
}

bool ProcessTable::IsRunningLocked(pid_t pid) {
  if (pid <= 0) return false;
  if (pid == getpid()) return true;
  const char state = ProcessState(pid);
  // A zombie still has its /proc entry, so finding the entry is not enough.
  return state != '\0' && state != 'Z' && state != 'X' && state != 'x';
}

bool ProcessTable::IsRunning(pid_t pid) {
  std::lock_guard<std::mutex> lock(fMutex);
  ReapEndedLocked();
  return IsRunningLocked(pid);
}

void ProcessTable::RefreshPidsLocked() {
  fPids.clear();
  // The time is set even if /proc cannot be opened; the list is then empty and a walk finds
  // nothing.
  fPidsTaken = std::chrono::steady_clock::now();
  DIR* proc = opendir("/proc");
  if (proc == nil) return;
  while (const dirent* entry = readdir(proc)) {
    pid_t pid = 0;
    if (ParsePid(entry->d_name, &pid)) fPids.push_back(pid);
  }
  closedir(proc);
  std::sort(fPids.begin(), fPids.end());
}

bool ProcessTable::NextRunning(pid_t after, pid_t* next) {
  // Long enough for one walk, short enough that a later walk sees new processes.
  constexpr auto kSnapshotLife = std::chrono::milliseconds(500);
  std::lock_guard<std::mutex> lock(fMutex);
  ReapEndedLocked();
  if (after <= 0 || std::chrono::steady_clock::now() - fPidsTaken > kSnapshotLife) RefreshPidsLocked();
  // The starting pid need not be in the list any more: with pids 1, 40 and 90, both 40 and 41 lead
  // on to 90.
  for (auto it = std::upper_bound(fPids.begin(), fPids.end(), after); it != fPids.end(); ++it) {
    if (IsRunningLocked(*it)) {
      *next = *it;
      return true;
    }
  }
  return false;
}

OSStatus ProcessTable::BundleLocation(pid_t pid, FSRef* location) {
  if (location == nil) return paramErr;
  std::lock_guard<std::mutex> lock(fMutex);
  ReapEndedLocked();
  if (!IsRunningLocked(pid)) return procNotFound;
  const auto launched = fLaunched.find(pid);
  // For a child of this host the recorded application is answered, not the executable that /proc
  // names.
  if (launched != fLaunched.end()) {
    *location = launched->second;
    return noErr;
  }
  char link[64];
  std::snprintf(link, sizeof link, "/proc/%d/exe", int(pid));
  std::string target(4096, '\0');
  const ssize_t n = readlink(link, target.data(), target.size());
  // Kept at once, because the stat call below may overwrite errno.
  const int readError = errno;
  struct stat st {};
  // The link itself gives the identity: it leads to the executable even when
  // that file has been renamed or deleted since the process started.
  if (n <= 0 || stat(link, &st) != 0) {
    // The process may have ended since the first check, so it is looked at again before the
    // failure is put down to permissions.
    if (!IsRunningLocked(pid)) return procNotFound;
    return (n <= 0 ? readError : errno) == ENOENT ? procNotFound : permErr;
  }
  // readlink writes no terminating zero, so its count sets the length.
  target.resize(size_t(n));
  *location = FSRef{target, uint64(st.st_dev), uint64(st.st_ino)};
  return noErr;
}

size_t ProcessTable::LaunchedCount() {
  std::lock_guard<std::mutex> lock(fMutex);
  ReapEndedLocked();
  return fLaunched.size();
}
