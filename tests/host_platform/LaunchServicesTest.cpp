// Launching applications and documents: programs run directly, arguments
// arrive untouched, failures are reported at once, and launched processes read
// as gone after they end.
#include <gtest/gtest.h>

#include <cstdlib>

#include "OSServices.h"
#include "PlatformTestSupport.h"

using namespace platform_test;

namespace {

// Restores ZZ_DEFAULT_OPENER as it was when the test ended.
class DefaultOpenerGuard {
 public:
  DefaultOpenerGuard() {
    // The value is copied below, because the pointer from getenv may no longer hold after the
    // test's own setenv or unsetenv.
    const char* value = std::getenv("ZZ_DEFAULT_OPENER");
    fHad = value != nullptr;
    if (fHad) fValue = value;
  }
  ~DefaultOpenerGuard() {
    if (fHad) {
      setenv("ZZ_DEFAULT_OPENER", fValue.c_str(), 1);
    } else {
      unsetenv("ZZ_DEFAULT_OPENER");
    }
  }

 private:
  // Tells a variable that was unset from one set to an empty string, which fValue alone could not
  // do.
  bool fHad = false;
  std::string fValue;
};

// Provides a fresh folder for scripts and their output, and a short form of the launch request.
class LaunchServicesTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_FALSE(fFolder.Path().empty()); }

  // A shell script that records its argument count and arguments, one a line.
  std::string RecordingScript(const std::string& output) {
    const std::string script = fFolder / "record.sh";
    // printf reuses its format for each argument, giving the count and then one line per argument:
    // "1" and the path for one, just "0" for none. The output path sits in single quotes and so
    // must not contain one. There is no "#!" line; the tests hand the script to /bin/sh as a
    // document.
    EXPECT_TRUE(WriteFile(script, "printf '%s\\n' \"$#\" \"$@\" > '" + output + "'\n"));
    return script;
  }

  // Fills the request from borrowed pointers, which have to stay valid only for the duration of
  // the call. Process number and launched application are optional results.
  OSStatus Launch(const FSRef* app, const std::vector<FSRef>& docs, LSLaunchFlags flags,
                  ProcessSerialNumber* psn = nullptr, FSRef* launched = nullptr) {
    LSLaunchFSRefSpec spec;
    spec.appRef = app;
    spec.numDocs = ItemCount(docs.size());
    spec.itemRefs = docs.empty() ? nullptr : docs.data();
    spec.launchFlags = flags;
    spec.launchedProcess = psn;
    return LSOpenFromRefSpec(&spec, launched);
  }

  TempFolder fFolder;
};

TEST_F(LaunchServicesTest, SynchronousLaunchOfTrueSucceedsAndEnds) {
  const FSRef app = RefOf("/bin/true");
  ProcessSerialNumber psn;
  FSRef launched;
  ASSERT_EQ(Launch(&app, {}, kLSLaunchStandard | kLSLaunchDontSwitch, &psn, &launched), noErr);
  EXPECT_EQ(psn.highLongOfPSN, 0u);
  EXPECT_GT(psn.lowLongOfPSN, 0u);
  EXPECT_EQ(FSCompareFSRefs(&launched, &app), noErr);
  // A successful launch says that the program was started, not that it has finished, so its end is
  // waited for.
  EXPECT_TRUE(WaitUntil([&] { return ProcessHasEnded(psn); }));
}

TEST_F(LaunchServicesTest, ProgramsThatCannotRunFailAtOnce) {
  const std::string plain = fFolder / "not-executable";
  const std::string noInterpreter = fFolder / "no-shebang";
  ASSERT_TRUE(WriteFile(plain, "echo hi\n", 0644));
  // Executable but without "#!": it must not be handed to a shell.
  ASSERT_TRUE(WriteFile(noInterpreter, "touch '" + (fFolder / "ran") + "'\n", 0755));
  ASSERT_EQ(mkdir((fFolder / "bundle-without-program").c_str(), 0755), 0);

  struct Case {
    const char* label;
    FSRef app;
    OSStatus expected;
  };
  const Case cases[] = {
      {"missing program", FSRef{"/nonexistent/zz-no-such-program", 1, 1}, fnfErr},
      {"no execute permission", RefOf(plain), kLSNoExecutableErr},
      {"not an executable format", RefOf(noInterpreter), kLSNoExecutableErr},
      {"folder without AppRun", RefOf(fFolder / "bundle-without-program"), kLSNoExecutableErr},
      {"empty reference", FSRef{}, paramErr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Both modes must give the same error from the call itself. An asynchronous launch may not
    // return success and fail later.
    for (const LSLaunchFlags flags : {kLSLaunchStandard, kLSLaunchStandard | kLSLaunchAsync}) {
      // A recognizable number that must survive the failed call, since no process exists that
      // could be reported.
      ProcessSerialNumber psn{0, 12345};
      EXPECT_EQ(Launch(&c.app, {}, flags, &psn), c.expected);
      EXPECT_EQ(psn.lowLongOfPSN, 12345u) << "no process may be reported";
    }
  }
  // The file without "#!" would create this when run by a shell, so its absence shows that no such
  // fallback took place.
  EXPECT_FALSE(Exists(fFolder / "ran"));
}

TEST_F(LaunchServicesTest, StaleApplicationReferenceIsRefused) {
  const std::string program = fFolder / "tool";
  ASSERT_TRUE(WriteFile(program, "#!/bin/sh\nexit 0\n", 0755));
  const FSRef stale = RefOf(program);
  // Replace the file (the old one moved aside keeps its inode, so the new one
  // cannot reuse it): the reference still names the old file.
  ASSERT_EQ(rename(program.c_str(), (fFolder / "tool.old").c_str()), 0);
  ASSERT_TRUE(WriteFile(program, "#!/bin/sh\ntouch '" + (fFolder / "ran") + "'\n", 0755));
  // The new file at the path is a valid program, so only the comparison with the file the
  // reference was made from can stop it.
  EXPECT_EQ(Launch(&stale, {}, kLSLaunchStandard | kLSLaunchDontSwitch), fnfErr);
  EXPECT_FALSE(Exists(fFolder / "ran"));
}

TEST_F(LaunchServicesTest, DocumentPathArrivesAsOneArgumentWithoutShellInterpretation) {
  const std::string output = fFolder / "args.txt";
  const std::string script = RecordingScript(output);
  // Each piece is special to a shell: separator, two kinds of command substitution, background
  // sign and both quotes. If any were interpreted, a file named INJECTED or similar could appear.
  const std::string docName = "my doc; touch INJECTED $(touch INJECTED2) `touch INJECTED3` & 'q' \"d\".txt";
  const std::string doc = fFolder / docName;
  ASSERT_TRUE(WriteFile(doc, "content"));

  const FSRef sh = RefOf("/bin/sh");
  // The shell takes the first document as its script and passes the second on as the script's
  // argument, which is why the recorded count is 1 and not 2.
  const std::vector<FSRef> docs = {RefOf(script), RefOf(doc)};
  ProcessSerialNumber psn;
  ASSERT_EQ(Launch(&sh, docs, kLSLaunchStandard | kLSLaunchDontSwitch, &psn), noErr);
  ASSERT_TRUE(WaitUntil([&] { return ProcessHasEnded(psn); }));

  // The shell gets the script and one further argument: the path, byte for byte.
  EXPECT_EQ(ReadFile(output), "1\n" + doc + "\n");
  for (const char* injected : {"INJECTED", "INJECTED2", "INJECTED3"}) EXPECT_FALSE(Exists(fFolder / injected));
  // The started process may work in this process's current directory, so that place is checked
  // too.
  EXPECT_FALSE(Exists("INJECTED"));
}

TEST_F(LaunchServicesTest, AsynchronousLaunchReturnsAndProcessLaterReadsAsGone) {
  const std::string script = fFolder / "sleeper.sh";
  // The pause keeps the process alive long enough for the walk below to meet it.
  ASSERT_TRUE(WriteFile(script, "sleep 0.3\n"));
  const FSRef sh = RefOf("/bin/sh");
  ProcessSerialNumber psn;
  ASSERT_EQ(Launch(&sh, {RefOf(script)}, kLSLaunchStandard | kLSLaunchDontSwitch | kLSLaunchAsync, &psn), noErr);

  // While it runs, a walk of the processes finds it by its application.
  bool found = false;
  // Starting from no process makes the first step return the first one in the list.
  ProcessSerialNumber walk{0, kNoProcess};
  while (!found && GetNextProcess(&walk) == noErr) {
    FSRef location;
    Boolean same = 0;
    // The application alone is not enough, as another process may also be running /bin/sh. The
    // process number settles which one was launched here.
    if (GetProcessBundleLocation(&walk, &location) == noErr && FSCompareFSRefs(&location, &sh) == noErr &&
        SameProcess(&walk, &psn, &same) == noErr && same) {
      found = true;
    }
  }
  EXPECT_TRUE(found);
  EXPECT_TRUE(WaitUntil([&] { return ProcessHasEnded(psn); }));
}

TEST_F(LaunchServicesTest, BundleFolderRunsItsAppRunAndIsTheProcessLocation) {
  const std::string bundle = fFolder / "Companion.app";
  ASSERT_EQ(mkdir(bundle.c_str(), 0755), 0);
  const std::string marker = fFolder / "started";
  // The marker proves that AppRun ran, and the pause keeps the process there while its location is
  // read.
  ASSERT_TRUE(WriteFile(bundle + "/AppRun", "#!/bin/sh\ntouch '" + marker + "'\nsleep 0.3\n", 0755));
  const FSRef app = RefOf(bundle);
  ProcessSerialNumber psn;
  FSRef launched;
  ASSERT_EQ(Launch(&app, {}, 0x20B00, &psn, &launched), noErr);
  EXPECT_EQ(FSCompareFSRefs(&launched, &app), noErr);
  FSRef location;
  ASSERT_EQ(GetProcessBundleLocation(&psn, &location), noErr);
  // The location is the bundle folder, not the AppRun file inside it, so a caller can compare it
  // with the reference it launched.
  EXPECT_EQ(FSCompareFSRefs(&location, &app), noErr);
  EXPECT_TRUE(WaitUntil([&] { return Exists(marker); }));
  EXPECT_TRUE(WaitUntil([&] { return ProcessHasEnded(psn); }));
}

TEST_F(LaunchServicesTest, DocumentWithoutApplicationGoesToTheDefaultOpener) {
  // Declared first, so the variable is put back on every way out, including a fatal check halfway.
  DefaultOpenerGuard guard;
  const std::string output = fFolder / "opened.txt";
  const FSRef doc = RefOf(RecordingScript(output));

  unsetenv("ZZ_DEFAULT_OPENER");
  EXPECT_EQ(Launch(nullptr, {doc}, kLSLaunchStandard | kLSLaunchDontSwitch), kLSApplicationNotFoundErr);
  setenv("ZZ_DEFAULT_OPENER", "", 1);
  // Unset, empty and naming a missing program all count as no application found, rather than as a
  // missing file.
  EXPECT_EQ(Launch(nullptr, {doc}, kLSLaunchStandard | kLSLaunchDontSwitch), kLSApplicationNotFoundErr);
  setenv("ZZ_DEFAULT_OPENER", "/nonexistent/zz-opener", 1);
  EXPECT_EQ(Launch(nullptr, {doc}, kLSLaunchStandard | kLSLaunchDontSwitch), kLSApplicationNotFoundErr);
  EXPECT_FALSE(Exists(output));

  // The shell as opener runs the document given to it.
  setenv("ZZ_DEFAULT_OPENER", "/bin/sh", 1);
  ProcessSerialNumber psn;
  FSRef launched;
  ASSERT_EQ(Launch(nullptr, {doc}, kLSLaunchStandard | kLSLaunchDontSwitch, &psn, &launched), noErr);
  const FSRef sh = RefOf("/bin/sh");
  // With no application in the request, the result names the opener that was chosen.
  EXPECT_EQ(FSCompareFSRefs(&launched, &sh), noErr);
  ASSERT_TRUE(WaitUntil([&] { return ProcessHasEnded(psn); }));
  // The script was the only argument the shell got, so the script itself sees none and records 0.
  EXPECT_EQ(ReadFile(output), "0\n");
}

TEST_F(LaunchServicesTest, MalformedRequestsAreRefused) {
  const FSRef app = RefOf("/bin/true");
  EXPECT_EQ(LSOpenFromRefSpec(nullptr, nullptr), paramErr);
  EXPECT_EQ(Launch(nullptr, {}, kLSLaunchStandard), paramErr);  // nothing to open

  LSLaunchFSRefSpec spec;
  spec.appRef = &app;
  spec.numDocs = 1;  // documents counted but not given
  EXPECT_EQ(LSOpenFromRefSpec(&spec, nullptr), paramErr);

  const int params = 0;
  // Makes the document part valid again, so that the parameters are the one thing left to refuse.
  spec.numDocs = 0;
  spec.passThruParams = &params;
  EXPECT_EQ(LSOpenFromRefSpec(&spec, nullptr), paramErr);

  // One document is counted and given, but its reference is empty.
  const std::vector<FSRef> emptyDoc = {FSRef{}};
  EXPECT_EQ(Launch(&app, emptyDoc, kLSLaunchStandard), paramErr);
}

TEST_F(LaunchServicesTest, LaunchBringsTheProcessToTheFrontUnlessAskedNotTo) {
  const std::string script = fFolder / "sleeper.sh";
  ASSERT_TRUE(WriteFile(script, "sleep 0.3\n"));
  const FSRef sh = RefOf("/bin/sh");
  ProcessSerialNumber self;
  ASSERT_EQ(GetCurrentProcess(&self), noErr);
  // Sets a known starting point, as an earlier launch may have left another process in front.
  ASSERT_EQ(SetFrontProcess(&self), noErr);

  ProcessSerialNumber background;
  // With the flag set, the new process runs behind and the front one stays as it was.
  ASSERT_EQ(Launch(&sh, {RefOf(script)}, kLSLaunchStandard | kLSLaunchDontSwitch, &background), noErr);
  ProcessSerialNumber front;
  Boolean same = 0;
  ASSERT_EQ(GetFrontProcess(&front), noErr);
  ASSERT_EQ(SameProcess(&front, &self, &same), noErr);
  EXPECT_TRUE(same);

  ProcessSerialNumber foreground;
  // The same launch without the flag puts the new process in front by the time the call returns.
  ASSERT_EQ(Launch(&sh, {RefOf(script)}, kLSLaunchStandard, &foreground), noErr);
  ASSERT_EQ(GetFrontProcess(&front), noErr);
  ASSERT_EQ(SameProcess(&front, &foreground, &same), noErr);
  EXPECT_TRUE(same);

  // Once the front process ends, this process is in front again.
  ASSERT_TRUE(WaitUntil([&] { return ProcessHasEnded(foreground) && ProcessHasEnded(background); }));
  ASSERT_EQ(GetFrontProcess(&front), noErr);
  ASSERT_EQ(SameProcess(&front, &self, &same), noErr);
  EXPECT_TRUE(same);
}

}  // namespace
