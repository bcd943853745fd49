/*
 * Runs short scripts through the JavaScript engine and checks what comes back: values, errors,
 * printed lines, time limits, cache counts and debugger state. Run takes a name and a text,
 * compiles the text or reuses a cached compilation, and evaluates it against the engine's global
 * object, which later and nested runs share. Registered native functions receive script values and
 * may call back into the engine through Run or CallFunction; a C++ exception they throw becomes a
 * script error. Each test builds its own engine, so globals, limits and cache entries do not carry
 * over from one test to another.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

#include "scripting/JavaScriptEngine.h"

namespace {

using Engine = JavaScriptEngine;
using Kind = Engine::Value::Kind;
using namespace std::chrono_literals;

// Error reporting is off by default, so tests that expect a reported line have to pass these
// options.
Engine::RunOptions ShowErrors() {
  Engine::RunOptions o;
  o.showErrors = true;
  return o;
}

// ---- results

struct ResultCase {
  const char* text;
  Kind kind;
  // The value as the script's own string conversion gives it, whatever its kind.
  const char* shown;
};

class ResultTest : public testing::TestWithParam<ResultCase> {};

TEST_P(ResultTest, CompletionValueComesBackWithItsKindAndText) {
  Engine engine;
  const ResultCase& c = GetParam();
  const Engine::RunResult r = engine.Run("main", c.text);
  ASSERT_TRUE(r.ok) << r.error;
  // Kind and text are both compared, since the text alone could not tell the boolean true from the
  // string 'true'.
  EXPECT_EQ(r.value.kind, c.kind);
  EXPECT_EQ(r.value.text, c.shown);
}

// The result is the value of the last expression statement, also from inside an if block; a lone
// var declaration or an empty text gives undefined. The last case passes five UTF-8 bytes, and the
// script sees three characters.
INSTANTIATE_TEST_SUITE_P(Values, ResultTest,
                         testing::Values(ResultCase{"1 + 1", Kind::kNumber, "2"},
                                         ResultCase{"0.1 + 0.2", Kind::kNumber, "0.30000000000000004"},
                                         ResultCase{"'a' + 'b'", Kind::kString, "ab"},
                                         ResultCase{"null", Kind::kNull, "null"},
                                         ResultCase{"var x = 1;", Kind::kUndefined, "undefined"},
                                         ResultCase{"", Kind::kUndefined, "undefined"},
                                         ResultCase{"3 > 2", Kind::kBoolean, "true"},
                                         ResultCase{"[1, 'two']", Kind::kObject, "1,two"},
                                         ResultCase{"var o = {a: 1}; o.a; o", Kind::kObject, "[object Object]"},
                                         ResultCase{"if (true) { 'then' } else { 'else' }", Kind::kString, "then"},
                                         ResultCase{"'\xC3\xA9t\xC3\xA9'.length", Kind::kNumber, "3"}));

TEST(JavaScriptEngineTest, AllRunsShareOneGlobalObject) {
  Engine engine;
  ASSERT_TRUE(engine.Run("first", "var counter = 41; function bump() { return ++counter; }").ok);
  // A top-level var becomes a property of the global object, so the second run reaches counter
  // both through bump and through this: 41 becomes 42.
  const Engine::RunResult r = engine.Run("second", "bump(); this.counter");
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.value.number, 42);
}

TEST(JavaScriptEngineTest, OldStyleLanguageFeaturesWork) {
  Engine engine;
  // Four old features make up the text: substr gives "bc", escape gives "%20", the octal literal
  // 010 is 8, and getYear counts from 1900 and gives 100. Joined, they read "bc%208100".
  const Engine::RunResult r =
      engine.Run("main", "const k = 010; 'abcdef'.substr(1, 2) + escape(' ') + k + new Date(2000, 0, 1).getYear()");
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.value.text, "bc%208100");
}

// ---- errors

struct ErrorCase {
  const char* text;
  // Counted from 1; 0 means that the error carries no line.
  int32 line;
  const char* error;  // prefix of String(error)
};

class ErrorTest : public testing::TestWithParam<ErrorCase> {};

TEST_P(ErrorTest, ErrorGivesNameLineAndText) {
  Engine engine;
  const ErrorCase& c = GetParam();
  const Engine::RunResult r = engine.Run("item.js", c.text);
  EXPECT_FALSE(r.ok);
  EXPECT_FALSE(r.timedOut);
  EXPECT_EQ(r.file, "item.js");
  EXPECT_EQ(r.line, c.line);
  // Just the start is compared, so a case can leave out the engine's own wording after the error's
  // name.
  EXPECT_EQ(r.error.rfind(c.error, 0), 0u) << r.error;
}

INSTANTIATE_TEST_SUITE_P(Errors, ErrorTest,
                         testing::Values(ErrorCase{"var a = 1;\nvar b = 2;\nvar c = (;\n", 3, "SyntaxError: "},
                                         ErrorCase{"var a = 1;\nnoSuchThing.foo = a;\n", 2, "ReferenceError: "},
                                         ErrorCase{"var t = {};\n\nt.missing.foo = 1;", 3, "TypeError: "},
                                         ErrorCase{"\n\n\nthrow new Error('boom: ' + 'x');", 4, "Error: boom: x"},
                                         ErrorCase{"throw 'plain text';", 0, "plain text"},
                                         ErrorCase{"function f() {\n  throw new RangeError('deep');\n}\nf();", 2,
                                                   "RangeError: deep"}));

TEST(JavaScriptEngineTest, ShowErrorsReportsOneLineOnStderr) {
  Engine engine;
  testing::internal::CaptureStderr();
  // The report has the form name, line, error text.
  const Engine::RunResult r = engine.Run("main", "var a;\nthrow new TypeError('bad ' + 'value');", ShowErrors());
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(err, "main:2: TypeError: bad value\n");

  testing::internal::CaptureStderr();
  // A thrown string has no line, and the report then leaves the number out instead of printing 0.
  engine.Run("main", "throw 'no line';", ShowErrors());
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "main: no line\n");
}

TEST(JavaScriptEngineTest, ErrorsAreSilentWithoutShowErrors) {
  Engine engine;
  testing::internal::CaptureStderr();
  const Engine::RunResult a = engine.Run("main", "throw new Error('quiet');");
  const Engine::RunResult b = engine.Run("main", "syntax error here");
  // Nothing is printed, but the failure is still in the result, so a caller without showErrors has
  // to look at ok and error itself.
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_FALSE(a.ok);
  EXPECT_FALSE(b.ok);
  EXPECT_EQ(a.error, "Error: quiet");
}

TEST(JavaScriptEngineTest, ErrorSinkReplacesStderr) {
  Engine engine;
  std::vector<std::string> lines;
  // With a sink set, the report goes to the callback instead of stderr. The callback refers to the
  // local vector, which has to stay alive while scripts run.
  engine.SetErrorSink([&](const std::string& line) { lines.push_back(line); });
  engine.Run("main", "x(", ShowErrors());
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].rfind("main:1: SyntaxError: ", 0), 0u) << lines[0];
}

TEST(JavaScriptEngineTest, EngineStaysUsableAfterErrors) {
  Engine engine;
  // Alternates a failure at run time with a failure to compile, many times over, so that anything
  // a failed run leaves behind in the engine could build up and disturb the last run.
  for (int i = 0; i < 50; ++i) {
    engine.Run("main", "throw new Error('again');");
    engine.Run("main", "(((");
  }
  const Engine::RunResult r = engine.Run("main", "6 * 7");
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.value.number, 42);
}

// ---- output

TEST(JavaScriptEngineTest, PrintWritesOneLineToTheOutputSink) {
  Engine engine;
  std::vector<std::string> lines;
  engine.SetOutputSink([&](const std::string& line) { lines.push_back(line); });
  // Arguments are converted to strings and joined with spaces. The last object's toString throws
  // 1; print shows the thrown value in its place and does not fail the run. A call without
  // arguments still writes an empty line.
  ASSERT_TRUE(engine.Run("main", "print('a', 1.5, null, [1,2], {toString: function() { throw 1; }}); print();").ok);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "a 1.5 null 1,2 1");
  EXPECT_EQ(lines[1], "");
}

// ---- native functions

TEST(JavaScriptEngineTest, NativeFunctionReceivesArgumentsAndReturnsAValue) {
  Engine engine;
  std::vector<Engine::Value> seen;
  engine.RegisterFunction("collect", [&](const std::vector<Engine::Value>& args) {
    // The arguments are copied out so that they can be examined after the run has ended.
    seen = args;
    return Engine::Value::String("got " + std::to_string(args.size()));
  });
  const Engine::RunResult r = engine.Run("main", "collect(7, -0.5, 'é', true, null, undefined, [3])");
  ASSERT_TRUE(r.ok) << r.error;
  // null and undefined count as arguments like the others, which makes seven.
  EXPECT_EQ(r.value.text, "got 7");
  ASSERT_EQ(seen.size(), 7u);
  EXPECT_EQ(seen[0], Engine::Value::Number(7));
  // IsInt32 separates whole numbers from fractions: it holds for 7 and not for -0.5, though both
  // are of the number kind.
  EXPECT_TRUE(seen[0].IsInt32());
  EXPECT_EQ(seen[1], Engine::Value::Number(-0.5));
  EXPECT_FALSE(seen[1].IsInt32());
  EXPECT_EQ(seen[2], Engine::Value::String("é"));
  EXPECT_EQ(seen[3], Engine::Value::Boolean(true));
  EXPECT_EQ(seen[4], Engine::Value::Null());
  EXPECT_EQ(seen[5], Engine::Value::Undefined());
  // An object does not cross as a live reference the function could read properties from; what is
  // checked here is its kind and its string form, "3" for the array [3].
  EXPECT_EQ(seen[6].kind, Kind::kObject);
  EXPECT_EQ(seen[6].text, "3");
}

TEST(JavaScriptEngineTest, NativeValuesArriveInScriptsWithTheirTypes) {
  Engine engine;
  engine.RegisterFunction("give", [](const std::vector<Engine::Value>& args) {
    // The script picks the kind of value to return by number, and a call without an argument
    // counts as 0.
    const int32 which = args.empty() ? 0 : int32(args[0].number);
    switch (which) {
      case 0:
        return Engine::Value::Number(2.5);
      case 1:
        return Engine::Value::String("s");
      case 2:
        return Engine::Value::Boolean(false);
      case 3:
        return Engine::Value::Null();
      default:
        return Engine::Value::Undefined();
    }
  });
  const Engine::RunResult r =
      engine.Run("main", "[typeof give(0), typeof give(1), typeof give(2), give(3) === null, typeof give(4)].join()");
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.value.text, "number,string,boolean,true,undefined");
}

TEST(JavaScriptEngineTest, CharactersBeyondTheBasicPlaneCrossAsUtf8) {
  Engine engine;
  const std::string grin = "\xF0\x9F\x98\x80";  // U+1F600
  // at() throws when the argument is missing, and the engine turns that exception into a script
  // error; plain indexing would be undefined behaviour.
  engine.RegisterFunction("echo", [](const std::vector<Engine::Value>& args) { return args.at(0); });
  const Engine::RunResult r =
      engine.Run("main", "var s = echo('" + grin + "'); s.length + ':' + s.charCodeAt(1) + ':' + s");
  ASSERT_TRUE(r.ok) << r.error;
  // Inside the script the character is a surrogate pair: length 2, with 56832 (0xDE00) as the
  // second unit. On the way out the pair is joined into the same four UTF-8 bytes.
  EXPECT_EQ(r.value.text, "2:56832:" + grin);
}

// An ordinary C++ exception reaches the script as an Error with the text of what(); a ScriptError
// can also choose the JavaScript type, here TypeError.
TEST(JavaScriptEngineTest, CppExceptionInANativeFunctionIsACatchableScriptError) {
  Engine engine;
  engine.RegisterFunction(
      "fails", [](const std::vector<Engine::Value>&) -> Engine::Value { throw std::runtime_error("disk on fire"); });
  engine.RegisterFunction("badType", [](const std::vector<Engine::Value>&) -> Engine::Value {
    throw Engine::ScriptError("wrong kind of thing", Engine::ScriptError::Type::kTypeError);
  });
  // Each catch pushes the result of instanceof and the message, so the joined text shows both the
  // type and the wording of each error.
  Engine::RunResult r = engine.Run("main",
                                   "var out = [];\n"
                                   "try { fails(); } catch (e) { out.push(e instanceof Error, e.message); }\n"
                                   "try { badType(); } catch (e) { out.push(e instanceof TypeError, e.message); }\n"
                                   "out.join('|')");
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.value.text, "true|disk on fire|true|wrong kind of thing");

  // Uncaught, the error points at the script line that called the function.
  r = engine.Run("main", "var a = 1;\n\nfails();");
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.line, 3);
  EXPECT_EQ(r.error, "Error: disk on fire");
}

// Counts its destructions in an int owned by the test, which must outlive the guard.
struct Guard {
  int* destroyed;
  ~Guard() { ++*destroyed; }
};

// CallFunction has to report a script error to C++ as an exception. A jump straight back to the
// script's catch would pass over this native frame, and neither the guard nor the buffer would be
// destroyed.
TEST(JavaScriptEngineTest, ScriptErrorCrossingANativeFrameRunsItsDestructors) {
  Engine engine;
  int destroyed = 0;
  engine.RegisterFunction("guarded", [&](const std::vector<Engine::Value>& args) {
    Guard guard{&destroyed};
    std::string buffer(1000, 'x');  // heap memory that must not leak
    // The script passes the function by name, and CallFunction looks that name up among the
    // engine's globals.
    return engine.CallFunction(args.at(0).text, {Engine::Value::String(buffer)});
  });
  const Engine::RunResult r = engine.Run("main",
                                         "function thrower(s) { throw new Error('deep ' + s.length); }\n"
                                         "function fine(s) { return s.length; }\n"
                                         "var m;\n"
                                         "try { guarded('thrower'); } catch (e) { m = e.message; }\n"
                                         "m + ' ' + guarded('fine')");
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.value.text, "deep 1000 1000");
  // One guard is destroyed while the exception from thrower unwinds the frame, the other on the
  // normal return after fine.
  EXPECT_EQ(destroyed, 2);
}

TEST(JavaScriptEngineTest, CallFunctionOutsideARunIsProtected) {
  Engine engine;
  ASSERT_TRUE(engine.Run("lib", "function twice(x) { return 2 * x; }\nfunction bad() { throw new Error('no'); }").ok);
  EXPECT_EQ(engine.CallFunction("twice", {Engine::Value::Number(21)}), Engine::Value::Number(42));
  // With no script running there is no catch to receive the error, so it comes out as a C++
  // ScriptError; a function that does not exist is reported the same way.
  EXPECT_THROW(engine.CallFunction("bad", {}), Engine::ScriptError);
  EXPECT_THROW(engine.CallFunction("missing", {}), Engine::ScriptError);
  EXPECT_EQ(engine.RunDepth(), 0);
}

// ---- re-entrance

TEST(JavaScriptEngineTest, NestedRunsShareGlobals) {
  Engine engine;
  engine.RegisterFunction("nest", [&](const std::vector<Engine::Value>& args) {
    // The native function is called by the outer run, the single one active at this point; the
    // inner run has not started yet.
    EXPECT_EQ(engine.RunDepth(), 1);
    const Engine::RunResult inner = engine.Run("inner", args.at(0).text);
    // A failed inner run does not abort the outer script. Its error comes back in the result, and
    // this function decides what to make of it, here a plain string.
    return inner.ok ? inner.value : Engine::Value::String("failed: " + inner.error);
  });
  const Engine::RunResult r =
      engine.Run("main",
                 "var shared = 1;\n"
                 "var got = nest('shared = shared + 1; var fromInner = \"yes\"; shared * 10');\n"
                 "var bad = nest('throw new Error(\"inner\")');\n"
                 "[shared, got, fromInner, bad].join()");
  ASSERT_TRUE(r.ok) << r.error;
  // The inner run raises shared from 1 to 2 and returns 2 * 10 = 20. Its variable fromInner is
  // visible to the outer script afterwards, because both work on the same globals.
  EXPECT_EQ(r.value.text, "2,20,yes,failed: Error: inner");
  EXPECT_EQ(engine.RunDepth(), 0);
}

TEST(JavaScriptEngineTest, NestingIsLimited) {
  Engine engine;
  int32 deepest = 0;
  // Each level starts another run that calls this function again, until the engine refuses a run.
  // That refusal is an ordinary failed result whose text each level hands up as its value, so the
  // outermost run succeeds and returns the message.
  engine.RegisterFunction("again", [&](const std::vector<Engine::Value>&) {
    deepest = std::max(deepest, engine.RunDepth());
    const Engine::RunResult inner = engine.Run("again", "again()");
    return inner.ok ? inner.value : Engine::Value::String(inner.error);
  });
  const Engine::RunResult r = engine.Run("main", "again()");
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(deepest, Engine::kMaxRunDepth);
  EXPECT_NE(r.value.text.find("too many nested script runs"), std::string::npos) << r.value.text;
  // The refused run and the unwound levels must leave the depth at zero, or this run would be
  // refused as well.
  EXPECT_EQ(engine.Run("main", "'still fine'").value.text, "still fine");
}

// ---- time limit

TEST(JavaScriptEngineTest, DefaultTimeLimitIsSixtySeconds) {
  Engine engine;
  EXPECT_EQ(engine.TimeLimit(), 60000ms);
}

class TimeLimitTest : public testing::TestWithParam<const char*> {};

TEST_P(TimeLimitTest, RunawayScriptIsStoppedAndTheEngineStaysUsable) {
  Engine engine;
  engine.SetTimeLimit(100ms);
  // The inner result is dropped on purpose: the outer run has to notice the expired limit by
  // itself and cannot rely on the native function to pass it on.
  engine.RegisterFunction("nest", [&](const std::vector<Engine::Value>& args) {
    engine.Run("inner", args.at(0).text);
    return Engine::Value::Undefined();
  });
  const auto start = std::chrono::steady_clock::now();
  const Engine::RunResult r = engine.Run("main", GetParam());
  const auto elapsed = std::chrono::steady_clock::now() - start;
  EXPECT_FALSE(r.ok);
  EXPECT_TRUE(r.timedOut);
  EXPECT_EQ(r.error, "Error: script time limit exceeded (100 ms)");
  // The lower bound allows for a stop slightly ahead of the 100 ms; the upper one is generous for
  // slow machines and catches a limit that takes hold far too late.
  EXPECT_GE(elapsed, 90ms);
  EXPECT_LT(elapsed, 5s);
  // The next run gets a fresh allowance, and the sum 0 + 1 + ... + 999 = 499500 shows that it ran
  // to its end.
  const Engine::RunResult after = engine.Run("main", "var n = 0; for (var i = 0; i < 1000; ++i) n += i; n");
  ASSERT_TRUE(after.ok) << after.error;
  EXPECT_EQ(after.value.number, 499500);
}

// The second script tries to swallow the time-out with catch and finally, which must not keep it
// alive. The last two use nested runs: if each inner run restarted the outer run's clock, a loop
// of short nested scripts would never be stopped.
INSTANTIATE_TEST_SUITE_P(Loops, TimeLimitTest,
                         testing::Values("while (true) {}",
                                         "while (true) { try { while (true) {} } catch (e) {} finally {} }",
                                         "function f() { for (;;) {} }\nf();",
                                         "nest('while (true) {}'); while (true) {}", "while (true) { nest('1'); }"));

TEST(JavaScriptEngineTest, ZeroTimeLimitMeansNone) {
  Engine engine;
  engine.SetTimeLimit(20ms);
  const char* slow = "(function () { var n = 0; for (var i = 0; i < 3000000; ++i) n += 1; return n; })()";
  // The check with no limit proves something just when the same script exceeds 20 ms under a
  // limit, so a machine that finishes in time skips the test.
  if (!engine.Run("main", slow).timedOut) GTEST_SKIP() << "machine too fast for this check";
  engine.SetTimeLimit(0ms);
  const Engine::RunResult r = engine.Run("main", slow);
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.value.number, 3000000);
}

TEST(JavaScriptEngineTest, TimeLimitErrorIsShownWithShowErrors) {
  Engine engine;
  engine.SetTimeLimit(50ms);
  testing::internal::CaptureStderr();
  engine.Run("main", "\nwhile (true) {}", ShowErrors());
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "main:2: Error: script time limit exceeded (50 ms)\n");
}

// ---- compile cache

TEST(JavaScriptEngineTest, EachDistinctTextIsCompiledOnce) {
  Engine engine;
  // The script counts its own executions: this.runs is undefined the first time, which makes 0 +
  // 1. A second result of 2 with a single compilation shows that the code is cached and not its
  // result.
  ASSERT_TRUE(engine.Run("main", "var runs = (this.runs || 0) + 1; runs").ok);
  const Engine::RunResult again = engine.Run("main", "var runs = (this.runs || 0) + 1; runs");
  EXPECT_EQ(again.value.number, 2);  // run again, not just remembered
  EXPECT_EQ(engine.CompileCount(), 1u);
  EXPECT_EQ(engine.CacheSize(), 1u);
  engine.Run("main", "runs");
  engine.Run("other", "runs");  // the name is part of the key (it is the error's file)
  // Two new pairs of name and text add two compilations to the first; the repeated pair below adds
  // none.
  EXPECT_EQ(engine.CompileCount(), 3u);
  engine.Run("main", "runs");
  EXPECT_EQ(engine.CompileCount(), 3u);
}

TEST(JavaScriptEngineTest, CacheIsBoundedAndDropsTheLeastRecentlyUsed) {
  Engine engine;
  engine.SetCacheCapacity(2);
  engine.Run("main", "1");
  engine.Run("main", "2");
  // Using an entry makes it the most recent one, so the order of use and not of insertion decides
  // what is dropped.
  engine.Run("main", "1");  // hit: "2" is now the oldest
  engine.Run("main", "3");  // evicts "2"
  EXPECT_EQ(engine.CompileCount(), 3u);
  EXPECT_EQ(engine.CacheSize(), 2u);
  engine.Run("main", "1");
  // "1" is still cached and the count stays at 3, whereas "2" has to be compiled again below and
  // raises it to 4.
  EXPECT_EQ(engine.CompileCount(), 3u);
  EXPECT_EQ(engine.Run("main", "2").value.number, 2);
  EXPECT_EQ(engine.CompileCount(), 4u);
  engine.SetCacheCapacity(0);
  // A capacity of zero does not empty the cache; one entry stays.
  EXPECT_EQ(engine.CacheSize(), 1u);
}

TEST(JavaScriptEngineTest, SyntaxErrorsAreNotCached) {
  Engine engine;
  engine.Run("main", "((");
  engine.Run("main", "((");
  // A failed attempt counts as a compilation but leaves no entry, so the same broken text is
  // parsed again each time.
  EXPECT_EQ(engine.CompileCount(), 2u);
  EXPECT_EQ(engine.CacheSize(), 0u);
}

// ---- debugger

TEST(JavaScriptEngineTest, UseDebuggerWithoutOneSaysSoOnceAndRuns) {
  Engine engine;
  Engine::RunOptions o;
  o.useDebugger = true;
  testing::internal::CaptureStderr();
  const Engine::RunResult a = engine.Run("main", "1", o);
  const Engine::RunResult b = engine.Run("main", "2", o);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(a.ok);
  EXPECT_TRUE(b.ok);
  // The notice appears although showErrors is off, and once per engine: the second run adds no
  // line. A missing debugger does not make a run fail.
  EXPECT_EQ(err, "main: no debugger attached; running the script without it\n");
}

// Returns a connected socket that the caller has to close, or -1. If no socket could be created,
// connect fails on the bad descriptor and the result is -1 too.
int ConnectLoopback(uint16 port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(port);
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// Reads one byte at a time so that nothing after the line break is taken from the socket. It ends
// at the break, which is not returned, at 200 characters, or when the connection closes or fails;
// until then it blocks.
std::string ReadLine(int fd) {
  std::string line;
  char c = 0;
  while (line.size() < 200 && ::recv(fd, &c, 1, 0) == 1 && c != '\n') line += c;
  return line;
}

TEST(JavaScriptEngineTest, DebuggerAttachesOverLoopbackAndDetachesWhenTheClientCloses) {
  Engine engine;
  std::string error;
  // Port 0 lets the system choose a free port, so tests do not collide; DebuggerPort then tells
  // which one it was.
  ASSERT_TRUE(engine.ListenForDebugger(0, &error)) << error;
  ASSERT_NE(engine.DebuggerPort(), 0);
  // With a wait of zero this returns at once, and no client has connected yet.
  EXPECT_FALSE(engine.WaitForDebugger(0ms));

  // The system completes a connection to a listening socket before the program accepts it, so one
  // thread can connect first and let the engine accept in the following wait.
  const int client = ConnectLoopback(engine.DebuggerPort());
  ASSERT_GE(client, 0);
  ASSERT_TRUE(engine.WaitForDebugger(2000ms));
  EXPECT_TRUE(engine.DebuggerAttached());
  const std::string hello = ReadLine(client);
  EXPECT_EQ(hello.rfind("2 20700 ", 0), 0u) << hello;
  ::close(client);

  // Paused on attach, the engine reads the closed connection, detaches and
  // runs the script as usual.
  Engine::RunOptions o;
  o.useDebugger = true;
  const Engine::RunResult r = engine.Run("main", "var a = 20;\na + 22", o);
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.value.number, 42);
  EXPECT_FALSE(engine.DebuggerAttached());

  // A second client can attach later.
  const int second = ConnectLoopback(engine.DebuggerPort());
  ASSERT_GE(second, 0);
  ASSERT_TRUE(engine.WaitForDebugger(2000ms));
  EXPECT_EQ(ReadLine(second).rfind("2 ", 0), 0u);
  // This time the engine ends the session while the client's socket is still open, the opposite of
  // the first half of the test.
  engine.DetachDebugger();
  EXPECT_FALSE(engine.DebuggerAttached());
  ::close(second);
}

TEST(JavaScriptEngineTest, DebuggerPortInUseIsAClearError) {
  Engine a;
  Engine b;
  std::string error;
  ASSERT_TRUE(a.ListenForDebugger(0, &error)) << error;
  // Engine a still holds the port, so b cannot listen on it and has to explain the failure through
  // the error text instead of throwing.
  EXPECT_FALSE(b.ListenForDebugger(a.DebuggerPort(), &error));
  EXPECT_NE(error.find("debugger port"), std::string::npos) << error;
}

}  // namespace
