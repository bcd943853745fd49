// The Process Manager of this host: walks the running processes through /proc,
// tells whether a process still runs and which application it runs, and keeps
// the processes this host launched so that ended ones are reaped (waitpid
// without blocking) and then read as gone instead of lingering as zombies.
//
// One process-wide instance serves the free functions; all methods are
// thread-safe. Processes launched by others are only looked at, never waited for.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <map>
#include <mutex>
#include <vector>

#include "OSServices.h"

class ProcessTable {
 public:
  static ProcessTable& Instance();

  ProcessTable();
  ~ProcessTable();
  ProcessTable(const ProcessTable&) = delete;
  ProcessTable& operator=(const ProcessTable&) = delete;

  // The pid a serial number stands for (kCurrentProcess resolves to this
  // process); false for kNoProcess and for serial numbers this host never makes.
  static bool ResolvePid(const ProcessSerialNumber& psn, pid_t* pid);

  // Remembers a child this host started, with the application it was started as.
  void RecordLaunched(pid_t pid, const FSRef& application);

  // Collects every remembered child that has ended.
  void ReapEnded();

  // True while the process exists and has not ended (zombies count as ended).
  bool IsRunning(pid_t pid);

  // The smallest running pid above after; false when there is none. A walk
  // (after 0) takes a sorted list of the pids in /proc, and later steps use it
  // while it is fresh, so a whole walk reads /proc once instead of per step;
  // every pid handed out is checked to be running when it is handed out.
  bool NextRunning(pid_t after, pid_t* next);

  // See GetProcessBundleLocation.
  OSStatus BundleLocation(pid_t pid, FSRef* location);

  // Remembered children that have not been seen to end.
  size_t LaunchedCount();

 private:
  void ReapEndedLocked();
  bool IsRunningLocked(pid_t pid);
  void RefreshPidsLocked();

  std::mutex fMutex;
  std::map<pid_t, FSRef> fLaunched;
  std::vector<pid_t> fPids;  // sorted
  std::chrono::steady_clock::time_point fPidsTaken{};
};
