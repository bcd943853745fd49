#include "scripting/JavaScriptEngine.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <list>
#include <unordered_map>
#include <utility>

#include "scripting/Cesu8.h"
#include "scripting/duktape/duktape.h"

namespace {

using Clock = std::chrono::steady_clock;

// The heap's user data: what the interrupt-time check needs to decide whether
// the running script is out of time. Once it has said "expired" it keeps
// saying so until the outermost run has ended, as the engine requires.
struct Deadline {
  bool armed = false;
  bool expired = false;
  bool suspended = false;  // a debugger is attached
  Clock::time_point at;
};

// Hidden symbols cannot be spelled as ordinary property names in script code, so scripts do not
// reach the raw pointers or the compiled functions kept under these keys.
constexpr const char* kNativeKey = DUK_HIDDEN_SYMBOL("zzNative");
constexpr const char* kCacheKey = DUK_HIDDEN_SYMBOL("zzCompiled");

void WriteLine(std::FILE* f, const std::string& line) {
  std::fwrite(line.data(), 1, line.size(), f);
  std::fputc('\n', f);
  std::fflush(f);
}

[[noreturn]] void FatalHandler(void*, const char* msg) {
  std::fprintf(stderr, "JavaScript engine fatal error: %s\n", msg ? msg : "(no message)");
  std::fflush(stderr);
  std::abort();
}

// String(value) of the value at `idx`, without letting a throwing toString
// escape.
std::string SafeString(duk_context* ctx, duk_idx_t idx) {
  idx = duk_normalize_index(ctx, idx);
  // The conversion replaces the stack slot with a string, so it works on a copy; the caller's
  // number or error object keeps its type.
  duk_dup(ctx, idx);
  duk_size_t len = 0;
  const char* s = duk_safe_to_lstring(ctx, -1, &len);
  std::string out = Cesu8::ToUtf8(std::string_view(s ? s : "", s ? len : 0));
  duk_pop(ctx);
  return out;
}

// Leaves the stack as it was. A number's text comes from Duktape's own conversion rather than
// Value::Number, so it matches what the script would print.
JavaScriptEngine::Value ToValue(duk_context* ctx, duk_idx_t idx) {
  using Value = JavaScriptEngine::Value;
  switch (duk_get_type(ctx, idx)) {
    case DUK_TYPE_NONE:
    case DUK_TYPE_UNDEFINED:
      return Value::Undefined();
    case DUK_TYPE_NULL:
      return Value::Null();
    case DUK_TYPE_BOOLEAN:
      return Value::Boolean(duk_get_boolean(ctx, idx) != 0);
    case DUK_TYPE_NUMBER: {
      Value v;
      v.kind = Value::Kind::kNumber;
      v.number = duk_get_number(ctx, idx);
      v.text = SafeString(ctx, idx);
      return v;
    }
    case DUK_TYPE_STRING: {
      duk_size_t len = 0;
      const char* s = duk_get_lstring(ctx, idx, &len);
      return Value::String(Cesu8::ToUtf8(std::string_view(s, len)));
    }
    default: {
      Value v;
      v.kind = Value::Kind::kObject;
      v.text = SafeString(ctx, idx);
      return v;
    }
  }
}

// Pushes exactly one value. An object goes back as its text, so an array [1,2] that passed through
// native code returns to the script as the string "1,2".
void PushValue(duk_context* ctx, const JavaScriptEngine::Value& v) {
  using Kind = JavaScriptEngine::Value::Kind;
  switch (v.kind) {
    case Kind::kUndefined:
      duk_push_undefined(ctx);
      break;
    case Kind::kNull:
      duk_push_null(ctx);
      break;
    case Kind::kBoolean:
      duk_push_boolean(ctx, v.boolean);
      break;
    case Kind::kNumber:
      duk_push_number(ctx, v.number);
      break;
    case Kind::kString:
    case Kind::kObject: {
      const std::string cesu = Cesu8::FromUtf8(v.text);
      duk_push_lstring(ctx, cesu.data(), cesu.size());
      break;
    }
  }
}

duk_errcode_t DukErrorCode(JavaScriptEngine::ScriptError::Type type) {
  using Type = JavaScriptEngine::ScriptError::Type;
  switch (type) {
    case Type::kTypeError:
      return DUK_ERR_TYPE_ERROR;
    case Type::kRangeError:
      return DUK_ERR_RANGE_ERROR;
    case Type::kReferenceError:
      return DUK_ERR_REFERENCE_ERROR;
    case Type::kSyntaxError:
      return DUK_ERR_SYNTAX_ERROR;
    case Type::kError:
      break;
  }
  return DUK_ERR_ERROR;
}

// Raises a script error whose fileName/lineNumber are the running script's
// (the plain duk_error macros would record this C++ file and line instead).
[[noreturn]] void ThrowScriptError(duk_context* ctx, duk_errcode_t code, const std::string& message) {
  duk_push_error_object_raw(ctx, code, nullptr, 0, "%s", Cesu8::FromUtf8(message).c_str());
  (void)duk_throw(ctx);
  std::abort();  // duk_throw does not return
}

}  // namespace

extern "C" int zz_duk_exec_timeout_check(void* udata) {
  auto* d = static_cast<Deadline*>(udata);
  if (d == nullptr) return 0;
  // Expiry is tested before armed and suspended, so a debugger that attaches later does not revive
  // a run that is already out of time.
  if (d->expired) return 1;
  if (!d->armed || d->suspended) return 0;
  if (Clock::now() >= d->at) d->expired = true;
  return d->expired ? 1 : 0;
}

// ---------------------------------------------------------------------------

JavaScriptEngine::Value JavaScriptEngine::Value::Null() {
  Value v;
  v.kind = Kind::kNull;
  v.text = "null";
  return v;
}

JavaScriptEngine::Value JavaScriptEngine::Value::Boolean(bool b) {
  Value v;
  v.kind = Kind::kBoolean;
  v.boolean = b;
  v.text = b ? "true" : "false";
  return v;
}

JavaScriptEngine::Value JavaScriptEngine::Value::Number(double n) {
  Value v;
  v.kind = Kind::kNumber;
  v.number = n;
  if (std::isnan(n)) {
    v.text = "NaN";
  } else if (std::isinf(n)) {
    v.text = n > 0 ? "Infinity" : "-Infinity";
  } else if (n == std::floor(n) && std::fabs(n) < 1e21) {
    char buf[32];
    // Integral values below 1e21 print without an exponent, as in JavaScript: 1e20 becomes
    // 100000000000000000000. Negative zero is replaced first, since printf would give "-0".
    std::snprintf(buf, sizeof buf, "%.0f", n == 0 ? 0.0 : n);
    v.text = buf;
  } else {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.17g", n);
    // Prefer the shortest form that reads back the same, as scripts print it.
    for (int prec = 1; prec <= 17; ++prec) {
      char tryBuf[32];
      std::snprintf(tryBuf, sizeof tryBuf, "%.*g", prec, n);
      // For 0.1 the 17-digit form is 0.10000000000000001, but a single digit, "0.1", already reads
      // back equal, so the loop stops there. Seventeen digits are enough for a finite double to
      // survive the round trip.
      if (std::strtod(tryBuf, nullptr) == n) {
        std::memcpy(buf, tryBuf, sizeof buf);
        break;
      }
    }
    v.text = buf;
  }
  return v;
}

JavaScriptEngine::Value JavaScriptEngine::Value::String(std::string s) {
  Value v;
  v.kind = Kind::kString;
  v.text = std::move(s);
  return v;
}

bool JavaScriptEngine::Value::IsInt32() const {
  return kind == Kind::kNumber && std::isfinite(number) && number == std::floor(number) && number >= -2147483648.0 &&
         number <= 2147483647.0;
}

// Compares by kind first, so the number 1 differs from the string "1". NaN equals NaN here, unlike
// in scripts, and two objects are equal when their texts are, even if they were distinct in the
// script.
bool JavaScriptEngine::Value::operator==(const Value& other) const {
  if (kind != other.kind) return false;
  switch (kind) {
    case Kind::kUndefined:
    case Kind::kNull:
      return true;
    case Kind::kBoolean:
      return boolean == other.boolean;
    case Kind::kNumber:
      return number == other.number || (std::isnan(number) && std::isnan(other.number));
    case Kind::kString:
    case Kind::kObject:
      return text == other.text;
  }
  return false;
}

// ---------------------------------------------------------------------------

struct JavaScriptEngine::Impl {
  struct Native {
    JavaScriptEngine::NativeFunction fn;
  };
  struct CacheEntry {
    std::string key;
    duk_uarridx_t slot;
  };

  // Its address is the heap's user data, so Impl must not move while the heap exists.
  Deadline deadline;
  duk_context* ctx = nullptr;
  int32 depth = 0;
  std::chrono::milliseconds timeLimit = kDefaultTimeLimit;

  // Kept for the heap's lifetime: script functions point at them.
  std::list<Native> natives;

  std::list<CacheEntry> lru;  // most recently used first
  std::unordered_map<std::string, std::list<CacheEntry>::iterator> cacheIndex;
  std::size_t cacheCapacity = kDefaultCacheCapacity;
  // Grows with each successful compile and is not reused after eviction, so a slot refers to one
  // function.
  duk_uarridx_t nextSlot = 0;
  std::size_t compileCount = 0;

  LineSink out;
  LineSink err;

  int listenFd = -1;
  int clientFd = -1;
  uint16 listenPort = 0;
  bool attached = false;
  bool notedNoDebugger = false;

  // Sets up the two things later code relies on: an object in the heap stash, which keeps compiled
  // functions reachable for the garbage collector, and the global print, which finds this Impl
  // through a hidden pointer.
  Impl() {
    ctx = duk_create_heap(nullptr, nullptr, nullptr, &deadline, FatalHandler);
    if (ctx == nullptr) FatalHandler(nullptr, "cannot create the JavaScript heap");
    duk_push_heap_stash(ctx);
    duk_push_bare_object(ctx);
    duk_put_prop_string(ctx, -2, kCacheKey);
    duk_pop(ctx);
    duk_push_c_function(ctx, Print, DUK_VARARGS);
    duk_push_pointer(ctx, this);
    duk_put_prop_string(ctx, -2, kNativeKey);
    duk_put_global_string(ctx, "print");
  }

  // The heap is destroyed in this body, while the deadline, sinks and natives it can still reach
  // are alive; members go afterwards. Detaching already closes the client through DebugDetached,
  // and the later CloseClient then does nothing.
  ~Impl() {
    if (attached) duk_debugger_detach(ctx);
    duk_destroy_heap(ctx);
    CloseClient();
    if (listenFd >= 0) ::close(listenFd);
  }

  void Out(const std::string& line) {
    if (out) {
      out(line);
    } else {
      WriteLine(stdout, line);
    }
  }

  void Err(const std::string& line) {
    if (err) {
      err(line);
    } else {
      WriteLine(stderr, line);
    }
  }

  // ---- native functions

  static duk_ret_t Print(duk_context* ctx) {
    const duk_idx_t n = duk_get_top(ctx);
    std::string line;
    for (duk_idx_t i = 0; i < n; ++i) {
      if (i > 0) line += ' ';
      line += SafeString(ctx, i);
    }
    duk_push_current_function(ctx);
    duk_get_prop_string(ctx, -1, kNativeKey);
    auto* self = static_cast<Impl*>(duk_get_pointer(ctx, -1));
    duk_pop_2(ctx);
    self->Out(line);
    return 0;
  }

  // Shared entry point of the functions made by RegisterFunction; the hidden pointer on the
  // function object tells which callback to run. Returning 1 hands the value on the stack top back
  // to the script.
  static duk_ret_t CallNative(duk_context* ctx) {
    duk_push_current_function(ctx);
    duk_get_prop_string(ctx, -1, kNativeKey);
    auto* native = static_cast<Native*>(duk_get_pointer(ctx, -1));
    // Both helper values must be gone before duk_get_top, or they would be counted as arguments.
    duk_pop_2(ctx);
    std::string failure;
    duk_errcode_t code = DUK_ERR_ERROR;
    {
      std::vector<Value> args;
      const duk_idx_t n = duk_get_top(ctx);
      args.reserve(static_cast<std::size_t>(n));
      for (duk_idx_t i = 0; i < n; ++i) args.push_back(ToValue(ctx, i));
      // Only the callback's own C++ exceptions are caught: script errors
      // unwinding through it are Duktape's and must reach Duktape.
      try {
        Value result = native->fn(args);
        PushValue(ctx, result);
        return 1;
      } catch (const ScriptError& e) {
        failure = e.what();
        code = DukErrorCode(e.GetType());
      } catch (const std::exception& e) {
        failure = e.what();
      }
    }
    ThrowScriptError(ctx, code, failure);
  }

  // ---- compile cache

  // Pushes the compiled function for (name, text), compiling on a miss. On a
  // compile error pushes the error instead and returns false.
  bool PushCompiled(const std::string& name, const std::string& text) {
    std::string key;
    key.reserve(name.size() + 1 + text.size());
    // The zero byte keeps name and text apart: ("ab", "c") and ("a", "bc") would otherwise share
    // the key "abc".
    key.append(name).push_back('\0');
    key.append(text);

    duk_push_heap_stash(ctx);
    duk_get_prop_string(ctx, -1, kCacheKey);
    duk_remove(ctx, -2);  // [cache]

    auto hit = cacheIndex.find(key);
    if (hit != cacheIndex.end()) {
      lru.splice(lru.begin(), lru, hit->second);
      duk_get_prop_index(ctx, -1, hit->second->slot);
      duk_remove(ctx, -2);
      if (duk_is_function(ctx, -1)) return true;
      // Not expected; fall back to compiling again.
      duk_pop(ctx);
      EraseEntry(hit->second);
      duk_push_heap_stash(ctx);
      duk_get_prop_string(ctx, -1, kCacheKey);
      duk_remove(ctx, -2);
    }

    ++compileCount;
    duk_push_lstring(ctx, name.data(), name.size());
    // Eval code, so that the completion value of the last statement is the
    // run's result; called with no `this` it runs in the global scope, and
    // top-level declarations land in the shared global object.
    if (duk_pcompile_lstring_filename(ctx, DUK_COMPILE_EVAL, text.data(), text.size()) != 0) {
      duk_remove(ctx, -2);  // [error]
      return false;
    }
    const duk_uarridx_t slot = nextSlot++;
    // The stack goes from [cache, fn] to [cache, fn, fn]; storing pops the copy, and removing the
    // cache object leaves fn for the caller.
    duk_dup(ctx, -1);
    duk_put_prop_index(ctx, -3, slot);
    duk_remove(ctx, -2);  // [fn]
    lru.push_front({std::move(key), slot});
    cacheIndex.emplace(lru.front().key, lru.begin());
    Trim();
    return true;
  }

  // Drops the entry from the heap, the map and the list, in that order: erasing the list node
  // first would destroy the key that the map erase reads. A function already on the value stack
  // survives this, because the stack still refers to it.
  void EraseEntry(std::list<CacheEntry>::iterator it) {
    duk_push_heap_stash(ctx);
    duk_get_prop_string(ctx, -1, kCacheKey);
    duk_del_prop_index(ctx, -1, it->slot);
    duk_pop_2(ctx);
    cacheIndex.erase(it->key);
    lru.erase(it);
  }

  // Evicts from the back. A capacity of at least 1 keeps the entry PushCompiled has just put in
  // front.
  void Trim() {
    while (lru.size() > cacheCapacity) EraseEntry(std::prev(lru.end()));
  }

  // ---- runs

  // Fills the error fields of `r` from the thrown value at the stack top.
  void DescribeError(const std::string& name, RunResult* r) {
    r->ok = false;
    r->file = name;
    r->line = 0;
    if (duk_is_error(ctx, -1)) {
      if (duk_get_prop_string(ctx, -1, "lineNumber") && duk_is_number(ctx, -1)) {
        r->line = static_cast<int32>(duk_get_int(ctx, -1));
      }
      duk_pop(ctx);
      if (duk_get_prop_string(ctx, -1, "fileName") && duk_is_string(ctx, -1)) {
        const char* f = duk_get_string(ctx, -1);
        if (f != nullptr && *f != '\0') r->file = f;
      }
      duk_pop(ctx);
    }
    if (deadline.expired) {
      r->timedOut = true;
      r->error = "Error: script time limit exceeded (" + std::to_string(timeLimit.count()) + " ms)";
    } else {
      r->error = SafeString(ctx, -1);
    }
  }

  void Report(const std::string& name, const RunResult& r) {
    if (r.line > 0) {
      Err(r.file + ":" + std::to_string(r.line) + ": " + r.error);
    } else {
      Err(name + ": " + r.error);
    }
  }

  // Marks the start of a run; arms the time limit for an outermost one.
  void Enter() {
    if (depth++ == 0) {
      deadline.expired = false;
      deadline.armed = timeLimit.count() > 0;
      if (deadline.armed) deadline.at = Clock::now() + timeLimit;
    }
  }

  // Clearing `expired` when the last run ends lets the next script start; clearing it in a nested
  // run would let the outer one escape its limit.
  void Leave() {
    if (--depth == 0) {
      deadline.armed = false;
      deadline.expired = false;
    }
  }

  // Leaves the run even when a script error unwinds through it.
  struct RunScope {
    Impl& impl;
    explicit RunScope(Impl& i) : impl(i) { impl.Enter(); }
    ~RunScope() { impl.Leave(); }
    RunScope(const RunScope&) = delete;
    RunScope& operator=(const RunScope&) = delete;
  };

  RunResult Run(const std::string& name, const std::string& text, const RunOptions& options) {
    RunResult r;
    r.file = name;
    // At depth 63 one more run is accepted and becomes the 64th; at depth 64 it is refused without
    // compiling anything. Refusals leave line at 0, so Report prefixes just the run's name.
    if (depth >= kMaxRunDepth) {
      r.error = "RangeError: too many nested script runs (limit " + std::to_string(kMaxRunDepth) + ")";
    } else if (depth > 0 && deadline.expired) {
      r.timedOut = true;
      r.error = "Error: script time limit exceeded (" + std::to_string(timeLimit.count()) + " ms)";
    }
    if (!r.error.empty()) {
      if (options.showErrors) Report(name, r);
      return r;
    }
    if (options.useDebugger) PrepareDebugger(name);

    {
      // Run may be called from a native function whose values are on this stack, so the height
      // saved here is restored after success and error.
      const duk_idx_t top = duk_get_top(ctx);
      duk_require_stack(ctx, 8);
      RunScope scope(*this);
      if (PushCompiled(name, text)) {
        if (duk_pcall(ctx, 0) == DUK_EXEC_SUCCESS) {
          r.ok = true;
          r.value = ToValue(ctx, -1);
        } else {
          DescribeError(name, &r);
        }
      } else {
        DescribeError(name, &r);
      }
      duk_set_top(ctx, top);
    }
    if (!r.ok && options.showErrors) Report(name, r);
    return r;
  }

  static duk_ret_t CallGlobalUnsafe(duk_context* ctx, void* udata) {
    auto* args = static_cast<const std::pair<std::string, const std::vector<Value>*>*>(udata);
    CallGlobal(ctx, args->first, *args->second);
    return 1;
  }

  // [ ] -> [result]; errors propagate as script errors.
  static void CallGlobal(duk_context* ctx, const std::string& name, const std::vector<Value>& args) {
    duk_require_stack(ctx, static_cast<duk_idx_t>(args.size()) + 2);
    duk_get_global_lstring(ctx, name.data(), name.size());
    if (!duk_is_callable(ctx, -1)) {
      ThrowScriptError(ctx, DUK_ERR_TYPE_ERROR, "'" + name + "' is not a function");
    }
    for (const Value& v : args) PushValue(ctx, v);
    duk_call(ctx, static_cast<duk_idx_t>(args.size()));
  }

  // Inside a run the call is unprotected, so a script error passes straight through to the calling
  // script. At depth 0 no script is there to receive it, so duk_safe_call catches it, under a
  // RunScope that supplies the time limit.
  Value CallFunction(const std::string& name, const std::vector<Value>& args) {
    const duk_idx_t top = duk_get_top(ctx);
    if (depth > 0) {
      CallGlobal(ctx, name, args);
      Value v = ToValue(ctx, -1);
      duk_set_top(ctx, top);
      return v;
    }
    RunResult r;
    {
      RunScope scope(*this);
      std::pair<std::string, const std::vector<Value>*> call{name, &args};
      if (duk_safe_call(ctx, CallGlobalUnsafe, &call, 0, 1) == DUK_EXEC_SUCCESS) {
        r.ok = true;
        r.value = ToValue(ctx, -1);
      } else {
        DescribeError(name, &r);
      }
      duk_set_top(ctx, top);
    }
    // Thrown after the stack and run depth are restored. The type is kError whatever the script
    // raised; the original class name survives in the text, as in "TypeError: 'f' is not a
    // function".
    if (!r.ok) throw ScriptError(r.error);
    return r.value;
  }

  // ---- debugger transport

  void CloseClient() {
    if (clientFd >= 0) ::close(clientFd);
    clientFd = -1;
  }

  // Blocks until at least one byte arrives; a short count is fine, as Duktape asks again for the
  // rest. Zero tells it the connection is gone.
  static duk_size_t DebugRead(void* udata, char* buffer, duk_size_t length) {
    auto* self = static_cast<Impl*>(udata);
    if (self->clientFd < 0) return 0;
    for (;;) {
      const ssize_t n = ::recv(self->clientFd, buffer, length, 0);
      if (n > 0) return static_cast<duk_size_t>(n);
      if (n < 0 && errno == EINTR) continue;
      return 0;  // closed or failed: Duktape detaches
    }
  }

  static duk_size_t DebugWrite(void* udata, const char* buffer, duk_size_t length) {
    auto* self = static_cast<Impl*>(udata);
    if (self->clientFd < 0) return 0;
    for (;;) {
      // MSG_NOSIGNAL turns a write to a closed connection into an error return; without it SIGPIPE
      // would by default end the process.
      const ssize_t n = ::send(self->clientFd, buffer, length, MSG_NOSIGNAL);
      if (n > 0) return static_cast<duk_size_t>(n);
      if (n < 0 && errno == EINTR) continue;
      return 0;
    }
  }

  static duk_size_t DebugPeek(void* udata) {
    auto* self = static_cast<Impl*>(udata);
    if (self->clientFd < 0) return 0;
    pollfd p{self->clientFd, POLLIN, 0};
    if (::poll(&p, 1, 0) <= 0) return 0;
    int avail = 0;
    if (::ioctl(self->clientFd, FIONREAD, &avail) < 0 || avail <= 0) {
      // Readable with nothing to read: the peer has closed. Saying there is
      // a byte makes Duktape read, see the end of the stream and detach.
      return 1;
    }
    return static_cast<duk_size_t>(avail);
  }

  // Runs for a close by the client and for DetachDebugger alike. The deadline was not moved while
  // suspended, so a script whose 60 s passed during a pause expires at the next check.
  static void DebugDetached(duk_context*, void* udata) {
    auto* self = static_cast<Impl*>(udata);
    self->attached = false;
    self->deadline.suspended = false;
    self->CloseClient();
  }

  // Replaces an earlier listener, while an attached client stays connected. On failure no listener
  // remains and the port is 0.
  bool Listen(uint16 port, std::string* error) {
    auto fail = [&](const char* what) {
      // errno is read before close, which may overwrite it.
      if (error) *error = std::string(what) + ": " + std::strerror(errno);
      if (listenFd >= 0) ::close(listenFd);
      listenFd = -1;
      listenPort = 0;
      return false;
    };
    if (listenFd >= 0) ::close(listenFd);
    listenFd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listenFd < 0) return fail("cannot create the debugger socket");
    const int yes = 1;
    ::setsockopt(listenFd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(listenFd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) < 0) {
      return fail("cannot bind the debugger port");
    }
    if (::listen(listenFd, 1) < 0) return fail("cannot listen on the debugger port");
    socklen_t len = sizeof addr;
    if (::getsockname(listenFd, reinterpret_cast<sockaddr*>(&addr), &len) < 0) {
      return fail("cannot read the debugger port");
    }
    // With port 0 the system chose the port, so it is read back from the socket.
    listenPort = ntohs(addr.sin_port);
    return true;
  }

  bool Accept(std::chrono::milliseconds wait) {
    if (attached) return true;
    if (listenFd < 0) return false;
    pollfd p{listenFd, POLLIN, 0};
    int rc;
    do {
      rc = ::poll(&p, 1, static_cast<int>(wait.count()));
    } while (rc < 0 && errno == EINTR);
    if (rc <= 0) return false;
    const int fd = ::accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) return false;
    const int yes = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    clientFd = fd;
    attached = true;
    deadline.suspended = true;
    duk_debugger_attach(ctx, DebugRead, DebugWrite, DebugPeek, nullptr, nullptr, nullptr, DebugDetached, this);
    return attached;
  }

  // Takes a client already waiting to connect but does not wait for one. The note appears once per
  // engine, not once per run.
  void PrepareDebugger(const std::string& name) {
    if (attached || Accept(std::chrono::milliseconds(0))) return;
    if (!notedNoDebugger) {
      notedNoDebugger = true;
      Err(name + ": no debugger attached; running the script without it");
    }
  }
};

// ---------------------------------------------------------------------------

JavaScriptEngine::JavaScriptEngine() : fImpl(std::make_unique<Impl>()) {}

JavaScriptEngine::~JavaScriptEngine() = default;

JavaScriptEngine::RunResult JavaScriptEngine::Run(const std::string& name, const std::string& utf8Text,
                                                  const RunOptions& options) {
  return fImpl->Run(name, utf8Text, options);
}

JavaScriptEngine::RunResult JavaScriptEngine::Run(const std::string& name, const std::string& utf8Text) {
  return fImpl->Run(name, utf8Text, RunOptions());
}

void JavaScriptEngine::RegisterFunction(const std::string& name, NativeFunction fn) {
  duk_context* ctx = fImpl->ctx;
  // A std::list never relocates its elements, so the pointer stored below stays valid. Replacing a
  // name leaves the old callback in place, as scripts may still hold the old function.
  fImpl->natives.push_back({std::move(fn)});
  duk_require_stack(ctx, 3);
  duk_push_c_function(ctx, Impl::CallNative, DUK_VARARGS);
  duk_push_pointer(ctx, &fImpl->natives.back());
  duk_put_prop_string(ctx, -2, kNativeKey);
  duk_push_string(ctx, "name");
  duk_push_lstring(ctx, name.data(), name.size());
  duk_def_prop(ctx, -3, DUK_DEFPROP_HAVE_VALUE | DUK_DEFPROP_FORCE);
  duk_put_global_lstring(ctx, name.data(), name.size());
}

JavaScriptEngine::Value JavaScriptEngine::CallFunction(const std::string& name, const std::vector<Value>& args) {
  return fImpl->CallFunction(name, args);
}

void JavaScriptEngine::SetOutputSink(LineSink sink) { fImpl->out = std::move(sink); }

void JavaScriptEngine::SetErrorSink(LineSink sink) { fImpl->err = std::move(sink); }

// Negative limits become 0, meaning none. A run in progress keeps the deadline it started with.
void JavaScriptEngine::SetTimeLimit(std::chrono::milliseconds limit) {
  fImpl->timeLimit = limit.count() < 0 ? std::chrono::milliseconds(0) : limit;
}

std::chrono::milliseconds JavaScriptEngine::TimeLimit() const { return fImpl->timeLimit; }

bool JavaScriptEngine::OutOfTime() { return zz_duk_exec_timeout_check(&fImpl->deadline) != 0; }

std::size_t JavaScriptEngine::CompileCount() const { return fImpl->compileCount; }

std::size_t JavaScriptEngine::CacheSize() const { return fImpl->lru.size(); }

// A smaller capacity evicts at once: going from 256 to 10 with 30 entries drops the 20 least
// recently used.
void JavaScriptEngine::SetCacheCapacity(std::size_t capacity) {
  fImpl->cacheCapacity = capacity == 0 ? 1 : capacity;
  fImpl->Trim();
}

int32 JavaScriptEngine::RunDepth() const { return fImpl->depth; }

bool JavaScriptEngine::ListenForDebugger(uint16 port, std::string* error) { return fImpl->Listen(port, error); }

uint16 JavaScriptEngine::DebuggerPort() const { return fImpl->listenPort; }

bool JavaScriptEngine::WaitForDebugger(std::chrono::milliseconds wait) { return fImpl->Accept(wait); }

bool JavaScriptEngine::DebuggerAttached() const { return fImpl->attached; }

// Duktape calls DebugDetached in turn, which closes the socket and puts the time limit back in
// force.
void JavaScriptEngine::DetachDebugger() {
  if (fImpl->attached) duk_debugger_detach(fImpl->ctx);
}

duk_hthread* JavaScriptEngine::Context() const { return fImpl->ctx; }
