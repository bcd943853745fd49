// The host's JavaScript engine: one Duktape heap with one global object for
// the whole session, in which every script runs (the host's "main" engine).
// Runs are synchronous and re-entrant: a native function called by a script
// may run another script, which shares the globals; nesting is limited to
// kMaxRunDepth. Each distinct (name, text) pair is compiled once and kept in a
// bounded least-recently-used cache. The outermost run gets a wall-clock time
// limit; a script that exceeds it is stopped with an error and the engine stays
// usable. A debugger speaking Duktape's debug protocol can attach over a
// loopback TCP port.
//
// Error reports: with RunOptions::showErrors an uncaught error is written to
// the error sink (stderr unless replaced) as one line,
//   "<file>:<line>: <error text>"   e.g. "main:3: ReferenceError: identifier 'x' undefined"
// where <file> is the script the line belongs to (the run's name unless the
// error was raised in code of another run) and <error text> is String(error).
// A thrown value without a line (`throw "x"`) is reported as "<name>: x".
// Without showErrors errors are silent; either way they are returned.
//
// Not thread-safe: used on the host's thread only. Native callbacks must not
// swallow exceptions they do not know (`catch (...)` without rethrowing): the
// engine unwinds script errors through native frames as C++ exceptions.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ZZTypes.h"

struct duk_hthread;

class JavaScriptEngine {
 public:
  // A value crossing between scripts and native code. `text` always holds the
  // script's String(value) form; objects cross as that form only.
  struct Value {
    enum class Kind { kUndefined, kNull, kBoolean, kNumber, kString, kObject };
    Kind kind = Kind::kUndefined;
    bool boolean = false;
    double number = 0;
    std::string text = "undefined";

    static Value Undefined() { return {}; }
    static Value Null();
    static Value Boolean(bool b);
    static Value Number(double n);
    static Value String(std::string s);

    // A number with an integral value that fits an int32.
    bool IsInt32() const;
    bool operator==(const Value& other) const;
  };

  // What a native callback throws to raise a script error of a given type.
  // Any other std::exception becomes an Error carrying its what() text.
  class ScriptError : public std::runtime_error {
   public:
    enum class Type { kError, kTypeError, kRangeError, kReferenceError, kSyntaxError };
    explicit ScriptError(const std::string& message, Type type = Type::kError)
        : std::runtime_error(message), fType(type) {}
    Type GetType() const { return fType; }

   private:
    Type fType;
  };

  struct RunOptions {
    bool showErrors = false;
    bool useDebugger = false;
  };

  struct RunResult {
    bool ok = false;
    Value value;        // the script's completion value when ok
    std::string error;  // String(error), e.g. "TypeError: not callable"
    std::string file;   // the script name the line refers to
    int32 line = 0;     // 0 when unknown
    bool timedOut = false;
  };

  // Arguments as passed by the script (missing ones are not filled in).
  using NativeFunction = std::function<Value(const std::vector<Value>& args)>;
  // Receives one line of output without its line break.
  using LineSink = std::function<void(const std::string& line)>;

  static constexpr int32 kMaxRunDepth = 64;
  static constexpr std::size_t kDefaultCacheCapacity = 256;
  static constexpr std::chrono::milliseconds kDefaultTimeLimit{60000};

  JavaScriptEngine();
  ~JavaScriptEngine();
  JavaScriptEngine(const JavaScriptEngine&) = delete;
  JavaScriptEngine& operator=(const JavaScriptEngine&) = delete;

  // Runs `utf8Text` as global code under `name` (used in errors and by the
  // debugger) and returns its completion value or its error.
  RunResult Run(const std::string& name, const std::string& utf8Text, const RunOptions& options);
  RunResult Run(const std::string& name, const std::string& utf8Text);

  // Defines (or replaces) the global function `name`. A C++ exception thrown
  // by `fn` becomes a script error at the calling script's line.
  void RegisterFunction(const std::string& name, NativeFunction fn);

  // Calls the global function `name`. Inside a run (from a native callback) a
  // script error propagates to the calling script as if the callback threw it,
  // unwinding the callback's frames. Outside any run the call is protected and
  // time-limited, and a script error is thrown as ScriptError.
  Value CallFunction(const std::string& name, const std::vector<Value>& args);

  // Where print(...) writes; stdout by default.
  void SetOutputSink(LineSink sink);
  // Where showErrors reports and debugger notes go; stderr by default.
  void SetErrorSink(LineSink sink);

  // The time limit for each outermost run; zero means none. Not enforced
  // while a debugger is attached (a paused script is not a runaway one).
  void SetTimeLimit(std::chrono::milliseconds limit);
  std::chrono::milliseconds TimeLimit() const;
  // True once the running script's time limit has passed (and from then on
  // until the outermost run ends). Native work called from a script that may
  // take long asks this now and then and stops with an error, so that the
  // limit holds there too.
  bool OutOfTime();

  // Compilations so far (each cache miss, failed ones included).
  std::size_t CompileCount() const;
  std::size_t CacheSize() const;
  // Shrinking drops the least recently used entries; at least 1.
  void SetCacheCapacity(std::size_t capacity);

  // How many runs are in progress (0 outside scripts).
  int32 RunDepth() const;

  // Listens on 127.0.0.1:`port` (0 picks a free port, see DebuggerPort) for
  // one debug client at a time. False with `error` set when that fails.
  bool ListenForDebugger(uint16 port, std::string* error);
  uint16 DebuggerPort() const;
  // Waits up to `wait` for a client and attaches it. Attaching sends the
  // protocol's version line and pauses at the next statement that runs, so the
  // client takes control. The client stays attached, for every run, until it
  // closes the connection or DetachDebugger is called.
  bool WaitForDebugger(std::chrono::milliseconds wait);
  bool DebuggerAttached() const;
  void DetachDebugger();

  // The engine's context, for the scripting object model's bindings. Keep the
  // value stack balanced.
  duk_hthread* Context() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> fImpl;
};
