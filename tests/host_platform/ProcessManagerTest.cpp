// Finding, comparing and bringing forward processes, and telling that one has ended.
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>

#include <fstream>

#include "OSServices.h"
#include "PlatformTestSupport.h"
#include "platform/ProcessTable.h"

using namespace platform_test;

// Runs the Process Manager calls against live processes: the test program, its parent and
// short-lived /bin/true children. The low word of a serial number carries the pid, so results can
// be checked against getpid. StateOf reads /proc directly and so tells a zombie from a reaped
// process without the calls under test. One child is launched through LSOpenFromRefSpec and one
// with posix_spawn, to show which of them the services reap.
extern char** environ;

namespace {

// Gives the state letter from the process's stat file, or a NUL character when that cannot be
// read, as after reaping. The command name stands in parentheses and may itself hold spaces or
// ')', so the last ')' is the anchor: in "42 (true) Z 1" it is at index 8 and the state at 10.
char StateOf(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const size_t close = text.rfind(')');
  return close == std::string::npos || close + 2 >= text.size() ? '\0' : text[close + 2];
}

TEST(ProcessManagerTest, WalkFindsTheCurrentProcessInPidOrderAndEnds) {
  ProcessSerialNumber self;
  ASSERT_EQ(GetCurrentProcess(&self), noErr);
  EXPECT_EQ(self.highLongOfPSN, 0u);
  EXPECT_EQ(self.lowLongOfPSN, uint32(getpid()));

  ProcessSerialNumber psn{0, kNoProcess};
  uint32 previous = 0;
  bool foundSelf = false;
  OSErr err = noErr;
  int steps = 0;
  // The step limit stops a walk that never ends; err is then still noErr and the check for
  // procNotFound below fails.
  while ((err = GetNextProcess(&psn)) == noErr && steps++ < 1000000) {
    // Strictly rising pids prove the order and also that no process is visited twice.
    EXPECT_GT(psn.lowLongOfPSN, previous);
    previous = psn.lowLongOfPSN;
    Boolean same = 0;
    ASSERT_EQ(SameProcess(&psn, &self, &same), noErr);
    foundSelf = foundSelf || same;
  }
  EXPECT_TRUE(foundSelf);
  EXPECT_EQ(err, procNotFound);
  // At the end the serial number is back at kNoProcess, the value this walk started from.
  EXPECT_EQ(psn.lowLongOfPSN, uint32(kNoProcess));
}

TEST(ProcessManagerTest, WalkFromTheCurrentProcessGoesOnAfterIt) {
  ProcessSerialNumber psn{0, kCurrentProcess};
  const OSErr err = GetNextProcess(&psn);
  // Both outcomes are right, because this process may happen to have the highest pid.
  if (err == noErr) {
    EXPECT_GT(psn.lowLongOfPSN, uint32(getpid()));
  } else {
    EXPECT_EQ(err, procNotFound);
  }
}

TEST(ProcessManagerTest, BundleLocationOfTheCurrentProcessIsItsExecutable) {
  const ProcessSerialNumber current{0, kCurrentProcess};
  FSRef location;
  ASSERT_EQ(GetProcessBundleLocation(&current, &location), noErr);
  const FSRef exe = RefOf("/proc/self/exe");
  EXPECT_EQ(FSCompareFSRefs(&location, &exe), noErr);
  EXPECT_EQ(location.path[0], '/');
}

TEST(ProcessManagerTest, EndedProcessesReadAsGone) {
  const FSRef app = RefOf("/bin/true");
  LSLaunchFSRefSpec spec;
  spec.appRef = &app;
  spec.launchFlags = kLSLaunchStandard | kLSLaunchDontSwitch;
  ProcessSerialNumber psn;
  spec.launchedProcess = &psn;
  ASSERT_EQ(LSOpenFromRefSpec(&spec, nullptr), noErr);
  // The launch does not wait for the child to finish, so its end has to be polled for.
  ASSERT_TRUE(WaitUntil([&] { return ProcessHasEnded(psn); }));
  // Reaped, not left as a zombie of this process: the child may turn into a
  // zombie just after a lookup reaped, so the next lookup reaps it.
  EXPECT_TRUE(WaitUntil([&] {
    ProcessHasEnded(psn);
    return StateOf(pid_t(psn.lowLongOfPSN)) == '\0';
  }));
  EXPECT_EQ(SetFrontProcess(&psn), procNotFound);

  const ProcessSerialNumber never{0, 0x3FFFFFF0};  // above any pid this system hands out
  FSRef location;
  EXPECT_EQ(GetProcessBundleLocation(&never, &location), procNotFound);
}

TEST(ProcessManagerTest, ZombieOfAnotherLauncherCountsAsEnded) {
  // Started behind the Process Manager's back, so nobody reaps it until we do.
  pid_t pid = 0;
  char arg0[] = "/bin/true";
  char* argv[] = {arg0, nullptr};
  ASSERT_EQ(posix_spawn(&pid, "/bin/true", nullptr, nullptr, argv, environ), 0);
  // A zombie stays until its parent waits for it, so the pid cannot be reused while the checks
  // below run.
  ASSERT_TRUE(WaitUntil([&] { return StateOf(pid) == 'Z'; }));
  const ProcessSerialNumber psn = ProcessSerialNumberForPid(pid);
  FSRef location;
  EXPECT_EQ(GetProcessBundleLocation(&psn, &location), procNotFound);
  EXPECT_FALSE(ProcessTable::Instance().IsRunning(pid));
  EXPECT_EQ(StateOf(pid), 'Z') << "the Process Manager only reaps its own children";
  int status = 0;
  // Getting the pid back proves that the lookups left the child unreaped, and it clears the zombie
  // away.
  EXPECT_EQ(waitpid(pid, &status, 0), pid);
}

TEST(ProcessManagerTest, SameProcessComparesResolvedSerialNumbers) {
  const ProcessSerialNumber current{0, kCurrentProcess};
  const ProcessSerialNumber byPid = ProcessSerialNumberForPid(getpid());
  const ProcessSerialNumber parent = ProcessSerialNumberForPid(getppid());
  const ProcessSerialNumber none{0, kNoProcess};
  const ProcessSerialNumber foreign{1, 5};

  struct Case {
    const char* label;
    ProcessSerialNumber a, b;
    OSErr err;
    Boolean same;
  };
  const Case cases[] = {
      {"current and own pid", current, byPid, noErr, 1}, {"own pid twice", byPid, byPid, noErr, 1},
      {"own and parent", byPid, parent, noErr, 0},       {"no process", none, byPid, paramErr, 0},
      {"high word set", byPid, foreign, paramErr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Neither 0 nor 1, so the comparison below shows that the result is written in every case,
    // including the refused ones, which must give 0.
    Boolean same = 7;
    EXPECT_EQ(SameProcess(&c.a, &c.b, &same), c.err);
    EXPECT_EQ(same, c.same);
  }
  Boolean same = 0;
  EXPECT_EQ(SameProcess(nullptr, &byPid, &same), paramErr);
  EXPECT_EQ(SameProcess(&byPid, &byPid, nullptr), paramErr);
}

TEST(ProcessManagerTest, FrontProcessFollowsSetFrontProcess) {
  ProcessSerialNumber self;
  ASSERT_EQ(GetCurrentProcess(&self), noErr);
  const ProcessSerialNumber current{0, kCurrentProcess};
  ASSERT_EQ(SetFrontProcess(&current), noErr);
  ProcessSerialNumber front;
  ASSERT_EQ(GetFrontProcess(&front), noErr);
  // The front process was set through the kCurrentProcess constant but is reported by its real
  // pid.
  EXPECT_EQ(front.lowLongOfPSN, self.lowLongOfPSN);

  const ProcessSerialNumber none{0, kNoProcess};
  EXPECT_EQ(SetFrontProcess(&none), paramErr);
  EXPECT_EQ(SetFrontProcess(nullptr), paramErr);
  EXPECT_EQ(GetFrontProcess(nullptr), paramErr);
  EXPECT_EQ(GetCurrentProcess(nullptr), paramErr);
  EXPECT_EQ(GetNextProcess(nullptr), paramErr);
}

TEST(ProcessManagerTest, CompareRefsByIdentity) {
  TempFolder folder;
  const std::string file = folder / "file";
  const std::string link = folder / "hard-link";
  const std::string symlinkPath = folder / "sym-link";
  const std::string other = folder / "other";
  ASSERT_TRUE(WriteFile(file, "x"));
  ASSERT_TRUE(WriteFile(other, "x"));
  ASSERT_EQ(::link(file.c_str(), link.c_str()), 0);
  ASSERT_EQ(::symlink(file.c_str(), symlinkPath.c_str()), 0);

  const FSRef fileRef = RefOf(file);
  const FSRef linkRef = RefOf(link);
  // Making a reference from a path follows the symbolic link, so this one refers to the file
  // itself and compares equal to it.
  const FSRef symRef = RefOf(symlinkPath);
  const FSRef otherRef = RefOf(other);
  const FSRef empty;
  EXPECT_EQ(FSCompareFSRefs(&fileRef, &linkRef), noErr);
  EXPECT_EQ(FSCompareFSRefs(&fileRef, &symRef), noErr);
  // Both files hold the same "x"; identity decides, not content.
  EXPECT_EQ(FSCompareFSRefs(&fileRef, &otherRef), errFSRefsDifferent);
  EXPECT_EQ(FSCompareFSRefs(&fileRef, &empty), paramErr);
  EXPECT_EQ(FSCompareFSRefs(&fileRef, nullptr), paramErr);
}

}  // namespace
