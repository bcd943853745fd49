// The event pipe frame: the session's manager launches an application
// bundle and makes a pipe targeted at it, refuses a plain file or a missing
// path without launching anything, sends only to the pipes of the named
// application, and lets its pipes go when the session ends (neither side
// keeps the other alive: the leak check of the sanitizer build sees it).
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include "ISession.h"
#include "IZendrelEventPipe.h"
#include "IZendrelEventPipeManager.h"
#include "InterfacePtr.h"
#include "LinkedPlugInHost.h"
#include "ZendrelEventPipe.h"
#include "ZendrelEventPipeManager.h"
#include "ZendrelID.h"

namespace {

bool Exists(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0;
}

bool WaitForFile(const std::string& path) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!Exists(path)) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

class EventPipeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(zztest::LinkedPlugInHost::Start(nullptr, &error)) << error;
    fManager = InterfacePtr<IZendrelEventPipeManager>(GetExecutionContextSession(), IID_IZENDRELEVENTPIPEMANAGER);
    ASSERT_TRUE(fManager);
    char dir[] = "/tmp/zzpipeXXXXXX";
    ASSERT_TRUE(mkdtemp(dir));
    fDir = dir;
    fRecord = fDir + "/record.txt";
    fHold = fDir + "/hold";
    std::ofstream(fHold) << "x";
    setenv("ZZ_RECORD_ARGS_FILE", fRecord.c_str(), 1);
    setenv("ZZ_RECORD_ARGS_HOLD", fHold.c_str(), 1);
  }
  void TearDown() override {
    std::remove(fHold.c_str());
    unsetenv("ZZ_RECORD_ARGS_FILE");
    unsetenv("ZZ_RECORD_ARGS_HOLD");
    fManager.reset();
    ZZHost::Shutdown();
    const std::string cmd = "rm -rf '" + fDir + "'";
    EXPECT_EQ(std::system(cmd.c_str()), 0);
  }

  // An application bundle: a folder whose program (AppRun) is the recorder.
  std::string MakeBundle(const char* name) {
    const std::string bundle = fDir + "/" + name;
    EXPECT_EQ(mkdir(bundle.c_str(), 0755), 0);
    EXPECT_EQ(symlink(ZZ_RECORD_ARGS_PATH, (bundle + "/AppRun").c_str()), 0);
    return bundle;
  }

  InterfacePtr<IZendrelEventPipeManager> fManager;
  std::string fDir;
  std::string fRecord;
  std::string fHold;
};

TEST_F(EventPipeTest, APlainFileOrAMissingPathGivesNoPipeAndLaunchesNothing) {
  const std::string plain = fDir + "/plain";
  { std::ofstream(plain) << "x"; }
  ASSERT_EQ(chmod(plain.c_str(), 0755), 0);
  for (const std::string& path : {plain, fDir + "/missing.app", std::string()}) {
    SCOPED_TRACE(path);
    InterfacePtr<IZendrelEventPipe> pipe(fManager->CreateEventPipe(IDFile(path)));
    EXPECT_FALSE(pipe);
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(Exists(fRecord));
  EXPECT_EQ(static_cast<ZendrelEventPipeManager*>(fManager.get())->CountPipes(), 0);
}

TEST_F(EventPipeTest, ABundleIsLaunchedAndItsPipeKnowsItsApplicationAndProcess) {
  const std::string bundle = MakeBundle("Companion.app");
  InterfacePtr<IZendrelEventPipe> pipe(fManager->CreateEventPipe(IDFile(bundle)));
  ASSERT_TRUE(pipe);
  EXPECT_TRUE(WaitForFile(fRecord));
  EXPECT_EQ(static_cast<ZendrelEventPipeManager*>(fManager.get())->CountPipes(), 1);
  EXPECT_TRUE(pipe->IsTargetedTo(IDFile(bundle)));
  EXPECT_TRUE(pipe->IsTargetedTo(IDFile(fDir + "/./Companion.app")));
  EXPECT_FALSE(pipe->IsTargetedTo(IDFile(fDir)));
  auto* impl = static_cast<ZendrelEventPipe*>(pipe.get());
  EXPECT_EQ(impl->GetManager(), fManager.get());
  FSRef location;
  const ProcessSerialNumber psn = impl->GetTargetProcess();
  ASSERT_EQ(GetProcessBundleLocation(&psn, &location), noErr);
  EXPECT_EQ(location.path, bundle);
  // Sending to either application changes nothing the pipe shows.
  fManager->SendEvent(IDFile(bundle), WideString("hello"), WideString("data"));
  fManager->SendEvent(IDFile(fDir), WideString("hello"), WideString("data"));
  fManager->ProcessReceivedEvents();
  EXPECT_TRUE(pipe->IsTargetedTo(IDFile(bundle)));
}

TEST_F(EventPipeTest, PipesOutliveTheCallersReferenceAndGoWithTheManager) {
  const std::string first = MakeBundle("First.app");
  const std::string second = MakeBundle("Second.app");
  {
    InterfacePtr<IZendrelEventPipe> a(fManager->CreateEventPipe(IDFile(first)));
    ASSERT_TRUE(a);
    ASSERT_TRUE(WaitForFile(fRecord));
    std::remove(fRecord.c_str());
    InterfacePtr<IZendrelEventPipe> b(fManager->CreateEventPipe(IDFile(second)));
    ASSERT_TRUE(b);
  }
  EXPECT_EQ(static_cast<ZendrelEventPipeManager*>(fManager.get())->CountPipes(), 2);
  fManager->SendEvent(IDFile(first), WideString("hello"), WideString());
}

}  // namespace
