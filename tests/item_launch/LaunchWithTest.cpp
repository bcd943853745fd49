// Launching through the utilities object: a document opens with a named
// program or the default opener, each path reaching the program as one
// argument exactly as given (spaces, quotes, "%", a leading "-"); POSIX
// paths and file URLs both work, other strings and missing files are left
// out; a modal launch keeps the host locked until the program ends. And the
// wait of the utilities object, through the host's wait service.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "IApplication.h"
#include "IEventHandlerStack.h"
#include "ISession.h"
#include "IZendrelSessionMonitor.h"
#include "IZendrelUtilities.h"
#include "InterfacePtr.h"
#include "LinkedPlugInHost.h"
#include "OSServices.h"
#include "SessionClock.h"
#include "UtilsBoss.h"
#include "ZendrelID.h"

namespace {

const std::string kRecorder = ZZ_RECORD_ARGS_PATH;

// Sets an environment variable for the test and puts it back afterwards.
class EnvGuard {
 public:
  EnvGuard(const char* name, const std::string& value) : fName(name) {
    const char* old = std::getenv(name);
    fHad = old != nullptr;
    if (fHad) fOld = old;
    setenv(name, value.c_str(), 1);
  }
  ~EnvGuard() {
    if (fHad) {
      setenv(fName, fOld.c_str(), 1);
    } else {
      unsetenv(fName);
    }
  }

 private:
  const char* fName;
  bool fHad = false;
  std::string fOld;
};

bool WaitFor(const std::function<bool()>& done, int ms = 10000) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

bool Exists(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0;
}

class LaunchWithTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(zztest::LinkedPlugInHost::Start(nullptr, &error)) << error;
    fUtilities =
        InterfacePtr<IZendrelUtilities>(static_cast<IZendrelUtilities*>(UtilsBoss::QueryUtils(IID_IZENDRELUTILITIES)));
    ASSERT_TRUE(fUtilities);
    fSession = InterfacePtr<IZendrelSessionMonitor>(GetExecutionContextSession(), IID_IZENDRELSESSIONMONITOR);
    ASSERT_TRUE(fSession);
    char dir[] = "/tmp/zz launch 'x' XXXXXX";
    ASSERT_TRUE(mkdtemp(dir));
    fDir = dir;
    fRecord = fDir + "/record.txt";
    fRecordEnv = std::make_unique<EnvGuard>("ZZ_RECORD_ARGS_FILE", fRecord);
  }
  void TearDown() override {
    fRecordEnv.reset();
    fSession.reset();
    fUtilities.reset();
    ZZHost::Shutdown();
    if (!fDir.empty()) {
      const std::string cmd = "rm -rf \"" + fDir + "\"";
      EXPECT_EQ(std::system(cmd.c_str()), 0);
    }
  }

  std::string MakeFile(const std::string& name) {
    const std::string path = fDir + "/" + name;
    std::ofstream(path) << "x";
    return path;
  }

  // The arguments the recorder was started with; empty when it did not run.
  std::vector<std::string> Recorded() {
    std::vector<std::string> args;
    if (!WaitFor([&] { return Exists(fRecord); }, 5000)) return {"(not run)"};
    std::ifstream in(fRecord);
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) args.push_back(line);
    std::remove(fRecord.c_str());
    return args;
  }

  int32 Launch(const std::string& doc, const std::string& app, int32 flags = 0) {
    return fUtilities->LaunchWith(WideString(doc), WideString(app), flags);
  }

  InterfacePtr<IZendrelUtilities> fUtilities;
  InterfacePtr<IZendrelSessionMonitor> fSession;
  std::string fDir;
  std::string fRecord;
  std::unique_ptr<EnvGuard> fRecordEnv;
};

TEST_F(LaunchWithTest, EveryPathReachesTheProgramAsOneArgumentUnchanged) {
  const std::string plain = MakeFile("plain.txt");
  const std::string awkward = MakeFile("-n a b \"q\" 'r' 100%25 $HOME;ls.txt");
  std::string url = "file://";
  for (char c : plain) url += c == ' ' ? std::string("%20") : c == '\'' ? std::string("%27") : std::string(1, c);
  struct Case {
    const char* what;
    std::string doc;
    std::vector<std::string> expected;
  } cases[] = {
      {"a POSIX path", plain, {plain}},
      {"a path with spaces, quotes, a percent sign and a leading dash", awkward, {awkward}},
      {"a file URL", url, {plain}},
      {"no document: the program alone", "", {}},
      {"a missing document is left out", fDir + "/missing.txt", {}},
      {"a path with two slashes in front is no file path", "/" + plain, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Launch(c.doc, kRecorder), 0);
    EXPECT_EQ(Recorded(), c.expected);
  }
}

TEST_F(LaunchWithTest, ADocumentAloneOpensWithTheDefaultOpener) {
  EnvGuard opener("ZZ_DEFAULT_OPENER", kRecorder);
  const std::string doc = MakeFile("letter one.txt");
  EXPECT_EQ(Launch(doc, ""), 0);
  EXPECT_EQ(Recorded(), std::vector<std::string>{doc});
}

TEST_F(LaunchWithTest, NothingToLaunchAnswersOneAndStartsNothing) {
  const std::string doc = MakeFile("doc.txt");
  struct Case {
    const char* what;
    std::string doc;
    std::string app;
  } cases[] = {{"both empty", "", ""},
               {"neither exists", fDir + "/no.txt", fDir + "/no-app"},
               {"one character is no path", "/", ""},
               {"a relative path is no path", "doc.txt", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Launch(c.doc, c.app), 1);
  }
  EXPECT_FALSE(Exists(fRecord));
  // A program that cannot run is the launch's own error.
  EXPECT_NE(Launch(doc, doc), 0);
  EXPECT_FALSE(Exists(fRecord));
}

TEST_F(LaunchWithTest, AModalLaunchLocksTheHostUntilTheProgramEnds) {
  const std::string hold = MakeFile("hold");
  EnvGuard holdEnv("ZZ_RECORD_ARGS_HOLD", hold);
  InterfacePtr<IApplication> app(GetExecutionContextSession()->QueryApplication());
  InterfacePtr<IEventHandlerStack> stack(app, IID_IEVENTHANDLERSTACK);
  ASSERT_TRUE(stack);
  const int32 handlersBefore = stack->GetCount();

  ASSERT_EQ(Launch("", kRecorder, IZendrelUtilities::kLaunchModal), 0);
  EXPECT_EQ(Recorded(), std::vector<std::string>{});
  EXPECT_EQ(fSession->IsApplicationModalLocked(), 1);
  EXPECT_EQ(stack->GetCount(), handlersBefore + 1);
  EXPECT_TRUE(IsAppModalState());
  // Still running: the status update keeps the lock.
  fSession->UpdateModalStatus();
  EXPECT_EQ(fSession->IsApplicationModalLocked(), 1);

  std::remove(hold.c_str());
  EXPECT_TRUE(WaitFor([&] {
    fSession->UpdateModalStatus();
    return fSession->IsApplicationModalLocked() == 0;
  }));
  EXPECT_EQ(stack->GetCount(), handlersBefore);
  EXPECT_FALSE(IsAppModalState());
}

TEST_F(LaunchWithTest, AModalLaunchWithoutANamedProgramLeavesTheHostUnlocked) {
  const std::string hold = MakeFile("hold");
  EnvGuard holdEnv("ZZ_RECORD_ARGS_HOLD", hold);
  EnvGuard opener("ZZ_DEFAULT_OPENER", kRecorder);
  const std::string doc = MakeFile("doc.txt");
  EXPECT_EQ(Launch(doc, fDir + "/no-such-app", IZendrelUtilities::kLaunchModal), 0);
  EXPECT_EQ(Recorded(), std::vector<std::string>{doc});
  EXPECT_EQ(fSession->IsApplicationModalLocked(), 0);
  std::remove(hold.c_str());
}

TEST_F(LaunchWithTest, FlagsChooseWhetherTheProgramComesToTheFront) {
  const std::string hold = MakeFile("hold");
  EnvGuard holdEnv("ZZ_RECORD_ARGS_HOLD", hold);
  ProcessSerialNumber self;
  ASSERT_EQ(GetCurrentProcess(&self), noErr);
  ASSERT_EQ(SetFrontProcess(&self), noErr);
  // 3: asynchronous, and the host stays in front.
  ASSERT_EQ(Launch("", kRecorder, IZendrelUtilities::kLaunchAsync | IZendrelUtilities::kLaunchDontBringToFront), 0);
  Recorded();
  ProcessSerialNumber front;
  Boolean same = 0;
  ASSERT_EQ(GetFrontProcess(&front), noErr);
  ASSERT_EQ(SameProcess(&front, &self, &same), noErr);
  EXPECT_TRUE(same);
  // 0: the program comes to the front.
  ASSERT_EQ(Launch("", kRecorder, 0), 0);
  Recorded();
  ASSERT_EQ(GetFrontProcess(&front), noErr);
  ASSERT_EQ(SameProcess(&front, &self, &same), noErr);
  EXPECT_FALSE(same);
  std::remove(hold.c_str());
  ASSERT_EQ(SetFrontProcess(&self), noErr);
}

TEST_F(LaunchWithTest, SleepLetsWholeMillisecondsOfSessionTimePass) {
  struct Case {
    double seconds;
    int16 flag;
    uint64 ms;
  } cases[] = {{1.5009, 0, 1500}, {0.25, 1, 250}, {0, 1, 0}, {-2, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    const uint64 before = SessionClock::Peek();
    fUtilities->Sleep(PMReal(c.seconds), c.flag);
    const uint64 passed = SessionClock::Peek() - before;
    constexpr uint64 kTicksPerMs = 10000;
    EXPECT_GE(passed, c.ms * kTicksPerMs);
    EXPECT_LT(passed, (c.ms + 1) * kTicksPerMs);
  }
}

}  // namespace
