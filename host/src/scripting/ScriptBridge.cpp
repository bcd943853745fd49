/*
 * Presents host objects to scripts in the Duktape engine as proxies and converts values in both
 * directions. Install fills the heap stash and the globals; PushObject then wraps each host object
 * in a bare target, with one handler shared by the proxies. A property read or write enters
 * TrapGet or TrapSet, which turns the target back into a host object, looks the name up in
 * ScriptDeclarationRegistry and calls the dispatcher; ToScriptData converts what goes in,
 * PushScriptData what comes out. The native callbacks reach the bridge through gBridge, so a
 * bridge must exist while scripts run.
 */
#include "scripting/ScriptBridge.h"

#include <unistd.h>

#include <sys/stat.h>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "IDataBase.h"
#include "IScript.h"
#include "ScriptingIDs.h"
#include "scripting/Cesu8.h"
#include "scripting/JavaScriptEngine.h"
#include "scripting/ScriptSpecifier.h"
#include "scripting/duktape/duktape.h"

namespace {

constexpr const char* kKeyProp = DUK_HIDDEN_SYMBOL("zzKey");        // "app", "d<n>:<uid>" or "" (held)
constexpr const char* kHolderProp = DUK_HIDDEN_SYMBOL("zzHolder");  // Holder* for held objects
constexpr const char* kMethodProp = DUK_HIDDEN_SYMBOL("zzMethod");  // a method function's name
// Names the stash object that maps identity keys to their proxies.
constexpr const char* kObjectsStash = DUK_HIDDEN_SYMBOL("zzObjects");
constexpr const char* kHandlerStash = DUK_HIDDEN_SYMBOL("zzHandler");
constexpr const char* kFileStash = DUK_HIDDEN_SYMBOL("zzFile");
// Nesting limit for both conversions. The outermost value has depth 0, so depths 0 to 32 are
// converted and anything deeper becomes empty or undefined.
constexpr int kMaxDepth = 32;
constexpr double kTicksPerMs = 10000.0;
// The farthest date from 1970, in ms, whose ticks fit the host's signed 64 bits.
constexpr double kMaxDateMs = 922337203685477.0;

// Duktape calls plain functions without an instance pointer; this is how they find the bridge. The
// constructor sets it, and the destructor clears it.
ScriptBridge* gBridge = nil;

// A host object outside any database, kept alive by its wrapper.
struct Holder {
  InterfacePtr<IScript> object;
};

// The engine keeps strings in CESU-8 (a character outside the Basic
// Multilingual Plane is a surrogate pair there), the host in UTF-8: every
// string crossing the bridge is converted, in both directions.
[[noreturn]] void Throw(duk_context* ctx, duk_errcode_t code, const std::string& message) {
  // The message is passed as an argument of "%s", so a percent sign in it is not read as a format
  // directive.
  duk_push_error_object_raw(ctx, code, nullptr, 0, "%s", Cesu8::FromUtf8(message).c_str());
  (void)duk_throw(ctx);
  // duk_throw does not return; the abort keeps the [[noreturn]] promise in the code itself.
  std::abort();
}

constexpr const char* kOutOfTimeText = "script time limit exceeded";

[[noreturn]] void ThrowTooLarge(duk_context* ctx) {
  Throw(ctx, DUK_ERR_RANGE_ERROR,
        "The value is too large to pass to the host (more than " + std::to_string(ScriptBridge::kMaxConvertedValues) +
            " values)");
}

std::string GetString(duk_context* ctx, duk_idx_t idx) {
  duk_size_t len = 0;
  const char* s = duk_get_lstring(ctx, idx, &len);
  return s ? Cesu8::ToUtf8(std::string_view(s, len)) : std::string();
}

void PushString(duk_context* ctx, const std::string& utf8) {
  const std::string cesu = Cesu8::FromUtf8(utf8);
  duk_push_lstring(ctx, cesu.data(), cesu.size());
}

// The cache key of an object that has a lasting identity; "" for others.
std::string IdentityKey(IScript* object) {
  std::string spec = ScriptSpecifier::Make(object);
  if (spec == "application") return "app";
  IDataBase* db = object->GetDataBase();
  if (!db || spec.empty()) return std::string();
  // An object with UID 257 in database number 3 gets "d3:257". ObjectOf parses this same form with
  // sscanf, so the two must change together.
  return "d" + std::to_string(ScriptSpecifier::DataBaseNumber(db)) + ":" + std::to_string(object->GetUID().Get());
}

// The host object behind a wrapper's target (or the wrapper: hidden keys
// bypass the proxy); nil when the object is gone or `idx` is no wrapper.
InterfacePtr<IScript> ObjectOf(duk_context* ctx, duk_idx_t idx) {
  InterfacePtr<IScript> out;
  if (!duk_is_object(ctx, idx)) return out;
  // The lookup pushes a value even when the property is missing (undefined then), so the failure
  // path has to pop as well.
  if (!duk_get_prop_string(ctx, idx, kKeyProp) || !duk_is_string(ctx, -1)) {
    duk_pop(ctx);
    return out;
  }
  const std::string key = GetString(ctx, -1);
  duk_pop(ctx);
  // An empty key marks a held object, whose interface pointer sits in the Holder. After
  // HolderFinalizer has run the pointer is null and the result stays nil.
  if (key.empty()) {
    duk_get_prop_string(ctx, idx, kHolderProp);
    auto* h = static_cast<Holder*>(duk_get_pointer(ctx, -1));
    duk_pop(ctx);
    if (h) out = h->object;
    return out;
  }
  if (key == "app") {
    out.reset(ScriptSpecifier::Resolve("application"));
    return out;
  }
  uint32 number = 0, uid = 0;
  if (std::sscanf(key.c_str(), "d%u:%u", &number, &uid) != 2) return out;
  IDataBase* db = ScriptSpecifier::FindDataBase(number);
  // The UID is checked at each access, because the object may have been deleted since the wrapper
  // was made; the caller then gets nil.
  if (db && db->IsValidUID(UID(uid))) out.reset(static_cast<IScript*>(db->Instantiate(UID(uid), IID_ISCRIPT)));
  return out;
}

bool IsWrapper(duk_context* ctx, duk_idx_t idx) {
  if (!duk_is_object(ctx, idx)) return false;
  const bool has = duk_get_prop_string(ctx, idx, kKeyProp) && duk_is_string(ctx, -1);
  duk_pop(ctx);
  return has;
}

InterfacePtr<IScript> RequireObject(duk_context* ctx, duk_idx_t idx) {
  InterfacePtr<IScript> obj = ObjectOf(ctx, idx);
  if (!obj) Throw(ctx, DUK_ERR_ERROR, ScriptDispatcher::ErrorText(kScriptObjectInvalidError, "", ""));
  return obj;
}

// Accepts the canonical decimal form of 0 to 4294967294: "0" and "42" pass, while "", "042", "-1"
// and "4294967295" fail. The limit of ten characters also keeps the sum far below the range of 64
// bits.
bool IsArrayIndex(const std::string& s, uint32& index) {
  if (s.empty() || s.size() > 10 || (s.size() > 1 && s[0] == '0')) return false;
  uint64 v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + uint64(c - '0');
  }
  if (v >= 0xFFFFFFFFull) return false;
  index = uint32(v);
  return true;
}

// ---- method functions and built-ins

duk_ret_t CallMethod(duk_context* ctx) {
  // Read before anything is pushed, since each push below raises the top and would count as an
  // argument.
  const duk_idx_t nargs = duk_get_top(ctx);
  duk_push_current_function(ctx);
  duk_get_prop_string(ctx, -1, kMethodProp);
  const std::string name = GetString(ctx, -1);
  duk_pop_2(ctx);
  duk_push_this(ctx);
  const duk_idx_t self = duk_get_top_index(ctx);
  // The function may have been detached from its object, as in `var f = obj.method; f()`, so
  // `this` is checked before it is used as a wrapper.
  if (!IsWrapper(ctx, self)) Throw(ctx, DUK_ERR_TYPE_ERROR, "method '" + name + "' called without its object");
  InterfacePtr<IScript> obj = RequireObject(ctx, self);
  ScriptDeclarationRegistry& reg = ScriptDeclarationRegistry::Get();
  // Looked up again at the call, by the type of the current `this`. A function read from one
  // object can therefore be applied to another one whose type declares a method of the same name.
  const ScriptDeclarationRegistry::Method* m = reg.FindMethod(obj->GetObjectType(), name);
  if (!m) Throw(ctx, DUK_ERR_TYPE_ERROR, "The object does not support the method '" + name + "'");
  ScriptEventData data(ScriptEventData::Kind::kCall);
  // Arguments match parameters by position, and surplus arguments are ignored.
  const size_t n = std::min(m->parameters.size(), size_t(nargs));
  for (size_t i = 0; i < n; ++i) {
    // An undefined argument leaves its parameter out of the event data: a call with (1, undefined,
    // 3) adds the first and third parameters, each under its own ID.
    if (duk_is_undefined(ctx, duk_idx_t(i))) continue;
    data.AddValue(m->parameters[i].id, gBridge->ToScriptData(ctx, int(i)));
  }
  ScriptData result;
  std::string error;
  if (gBridge->GetDispatcher().Call(obj, *m, data, result, error) != kSuccess) Throw(ctx, DUK_ERR_ERROR, error);
  gBridge->PushScriptData(ctx, result);
  return 1;
}

// Uses ObjectOf and not RequireObject, so a wrapper whose object is gone prints as "[object
// invalid]" where a throw would get in the way of error output.
duk_ret_t ObjectToString(duk_context* ctx) {
  duk_push_this(ctx);
  InterfacePtr<IScript> obj = ObjectOf(ctx, -1);
  const std::string type = obj ? ScriptDeclarationRegistry::Get().TypeName(obj->GetObjectType()) : "invalid";
  duk_push_string(ctx, ("[object " + type + "]").c_str());
  return 1;
}

duk_ret_t ObjectValueOf(duk_context* ctx) {
  duk_push_this(ctx);
  return 1;
}

duk_ret_t ObjectToSpecifier(duk_context* ctx) {
  duk_push_this(ctx);
  InterfacePtr<IScript> obj = ObjectOf(ctx, -1);
  // Gives an empty string, not an error, when the object is gone.
  const std::string spec = obj ? ScriptSpecifier::Make(obj.get()) : std::string();
  PushString(ctx, spec);
  return 1;
}

// Stores the name on the function under a hidden key, from which CallMethod reads it back; so one
// native function can serve all declared methods. The function object is new at each read, so two
// reads of the same method do not compare equal.
void PushNamedFunction(duk_context* ctx, duk_c_function fn, duk_idx_t nargs, const std::string& name) {
  duk_push_c_function(ctx, fn, nargs);
  duk_push_lstring(ctx, name.data(), name.size());
  duk_put_prop_string(ctx, -2, kMethodProp);
}

// ---- proxy traps: [target key (value) receiver]

duk_ret_t TrapGet(duk_context* ctx) {
  // Index keys (p[0]) reach the traps as numbers; they name the same
  // property as their string form.
  if (duk_is_number(ctx, 1)) duk_to_string(ctx, 1);
  // Symbols are not declared names; asking for one gives undefined without touching the host
  // object.
  if (duk_is_symbol(ctx, 1) || !duk_is_string(ctx, 1)) {
    duk_push_undefined(ctx);
    return 1;
  }
  const std::string name = GetString(ctx, 1);
  // The built-in names come before RequireObject, so they still work on a wrapper whose object has
  // been deleted. They also hide declared members of the same names from reads.
  if (name == "toString" || name == "toSource") {
    PushNamedFunction(ctx, ObjectToString, 0, name);
    return 1;
  }
  if (name == "valueOf") {
    PushNamedFunction(ctx, ObjectValueOf, 0, name);
    return 1;
  }
  if (name == "toSpecifier") {
    PushNamedFunction(ctx, ObjectToSpecifier, 0, name);
    return 1;
  }
  if (name == "isValid") {
    InterfacePtr<IScript> obj = ObjectOf(ctx, 0);
    duk_push_boolean(ctx, obj ? 1 : 0);
    return 1;
  }
  InterfacePtr<IScript> obj = RequireObject(ctx, 0);
  ScriptDeclarationRegistry& reg = ScriptDeclarationRegistry::Get();
  const ScriptID type = obj->GetObjectType();
  // A property wins over a method of the same name, and both win over an index.
  if (const ScriptDeclarationRegistry::Property* p = reg.FindProperty(type, name)) {
    ScriptData value;
    std::string error;
    if (gBridge->GetDispatcher().Get(obj, *p, value, error) != kSuccess) Throw(ctx, DUK_ERR_ERROR, error);
    gBridge->PushScriptData(ctx, value);
    return 1;
  }
  if (reg.FindMethod(type, name)) {
    PushNamedFunction(ctx, CallMethod, DUK_VARARGS, name);
    return 1;
  }
  uint32 index = 0;
  // Index access works for types that declare the element-at method: reading `[2]` becomes a call
  // of that method with 2 as its index parameter.
  if (IsArrayIndex(name, index)) {
    if (const ScriptDeclarationRegistry::Method* m = reg.FindMethodByID(type, kElementAtMethodScriptID)) {
      ScriptEventData data(ScriptEventData::Kind::kCall);
      data.AddValue(kIndexParameterScriptID, ScriptData(int32(index)));
      ScriptData result;
      std::string error;
      const ErrorCode e = gBridge->GetDispatcher().Call(obj, *m, data, result, error);
      if (e != kSuccess) Throw(ctx, DUK_ERR_ERROR, error);
      gBridge->PushScriptData(ctx, result);
      return 1;
    }
  }
  // Reading an unknown name gives undefined, as with ordinary objects, whereas TrapSet throws for
  // one.
  duk_push_undefined(ctx);
  return 1;
}

duk_ret_t TrapSet(duk_context* ctx) {
  // Index keys (p[0]) reach the traps as numbers; they name the same
  // property as their string form.
  if (duk_is_number(ctx, 1)) duk_to_string(ctx, 1);
  if (duk_is_symbol(ctx, 1) || !duk_is_string(ctx, 1)) {
    // By the language's rules a false result makes the assignment a TypeError in strict code and
    // lets it pass without effect elsewhere.
    duk_push_false(ctx);
    return 1;
  }
  const std::string name = GetString(ctx, 1);
  InterfacePtr<IScript> obj = RequireObject(ctx, 0);
  ScriptDeclarationRegistry& reg = ScriptDeclarationRegistry::Get();
  const ScriptDeclarationRegistry::Property* p = reg.FindProperty(obj->GetObjectType(), name);
  if (!p) {
    if (reg.FindMethod(obj->GetObjectType(), name))
      Throw(ctx, DUK_ERR_TYPE_ERROR, "The method '" + name + "' cannot be replaced");
    Throw(ctx, DUK_ERR_TYPE_ERROR, "The object has no property '" + name + "'");
  }
  // Index 2 is the assigned value. It is converted before the dispatcher is called, so a value
  // that cannot be converted throws without changing the host object.
  const ScriptData value = gBridge->ToScriptData(ctx, 2);
  std::string error;
  if (gBridge->GetDispatcher().Put(obj, *p, value, error) != kSuccess) Throw(ctx, DUK_ERR_ERROR, error);
  duk_push_true(ctx);
  return 1;
}

duk_ret_t TrapHas(duk_context* ctx) {
  // Index keys (p[0]) reach the traps as numbers; they name the same
  // property as their string form.
  if (duk_is_number(ctx, 1)) duk_to_string(ctx, 1);
  if (duk_is_symbol(ctx, 1) || !duk_is_string(ctx, 1)) {
    duk_push_false(ctx);
    return 1;
  }
  const std::string name = GetString(ctx, 1);
  if (name == "toString" || name == "valueOf" || name == "toSpecifier" || name == "isValid") {
    duk_push_true(ctx);
    return 1;
  }
  // A deleted object has no declared members left: `in` gives false here and does not throw.
  InterfacePtr<IScript> obj = ObjectOf(ctx, 0);
  ScriptDeclarationRegistry& reg = ScriptDeclarationRegistry::Get();
  const bool has = obj && (reg.FindProperty(obj->GetObjectType(), name) || reg.FindMethod(obj->GetObjectType(), name));
  duk_push_boolean(ctx, has ? 1 : 0);
  return 1;
}

// Set on the target of held objects, so it runs once the proxy no longer keeps that target
// reachable. Duktape can finalize an object more than once; the pointer is therefore nulled after
// the delete, and a second run deletes null, which does nothing.
duk_ret_t HolderFinalizer(duk_context* ctx) {
  if (duk_get_prop_string(ctx, 0, kHolderProp)) {
    delete static_cast<Holder*>(duk_get_pointer(ctx, -1));
    duk_pop(ctx);
    duk_push_pointer(ctx, nullptr);
    duk_put_prop_string(ctx, 0, kHolderProp);
  } else {
    duk_pop(ctx);
  }
  return 0;
}

// ---- globals

duk_ret_t Resolve(duk_context* ctx) {
  // An argument that is no string gives null, the same result as a specifier for which Resolve
  // returns nil.
  if (!duk_is_string(ctx, 0)) {
    duk_push_null(ctx);
    return 1;
  }
  InterfacePtr<IScript> obj(ScriptSpecifier::Resolve(GetString(ctx, 0)));
  gBridge->PushObject(ctx, obj.get());
  return 1;
}

std::string JoinArgs(duk_context* ctx) {
  std::string text;
  const duk_idx_t n = duk_get_top(ctx);
  for (duk_idx_t i = 0; i < n; ++i) {
    // Converts a copy, because the conversion replaces the value in its stack slot. The pieces are
    // joined without a separator: (1, "a") gives "1a".
    duk_dup(ctx, i);
    duk_size_t len = 0;
    // The safe form does not throw: if an argument's toString fails, the text of that error is
    // written in its place.
    const char* s = duk_safe_to_lstring(ctx, -1, &len);
    if (s) text += Cesu8::ToUtf8(std::string_view(s, len));
    duk_pop(ctx);
  }
  return text;
}

duk_ret_t DollarWrite(duk_context* ctx) {
  gBridge->Write(JoinArgs(ctx));
  return 0;
}

duk_ret_t WriteLine(duk_context* ctx) {
  gBridge->Write(JoinArgs(ctx) + "\n");
  return 0;
}

duk_ret_t Alert(duk_context* ctx) {
  // Leaves exactly one argument, so alert() without any writes "undefined" and a newline.
  duk_set_top(ctx, 1);
  gBridge->Write(JoinArgs(ctx) + "\n");
  return 0;
}

duk_ret_t FileExists(duk_context* ctx) {
  struct stat st;
  const std::string path = GetString(ctx, 0);
  // Folders count as existing too, as any successful stat does. An empty path is refused before
  // the call.
  duk_push_boolean(ctx, !path.empty() && ::stat(path.c_str(), &st) == 0);
  return 1;
}

duk_ret_t FileAbsolute(duk_context* ctx) {
  std::string path = GetString(ctx, 0);
  // With HOME set to "/home/me", "~/a.js" keeps its slash through substr(1) and becomes
  // "/home/me/a.js". A relative path is put behind the current directory, or stays as it is if
  // getcwd fails; an empty one stays empty. Parts such as ".." are not resolved.
  if (path.rfind("~/", 0) == 0) {
    const char* home = std::getenv("HOME");
    path = std::string(home ? home : "") + path.substr(1);
  } else if (!path.empty() && path[0] != '/') {
    char buf[4096];
    if (::getcwd(buf, sizeof buf)) path = std::string(buf) + "/" + path;
  }
  PushString(ctx, path);
  return 1;
}

// Evaluates to a function that takes the two native helpers and returns the constructor, so the
// helpers do not become globals. The path is made absolute at construction, and a later change of
// the current directory does not affect it.
constexpr const char* kFileSource =
    "(function (exists, absolute) {\n"
    "  function File(path) {\n"
    "    if (!(this instanceof File)) return new File(path);\n"
    "    this.fsName = absolute(path === undefined || path === null ? '' : String(path));\n"
    "  }\n"
    "  Object.defineProperty(File.prototype, 'exists', {get: function () { return exists(this.fsName); }});\n"
    "  Object.defineProperty(File.prototype, 'name', {get: function () {\n"
    "    var s = this.fsName, i = s.lastIndexOf('/'); return i < 0 ? s : s.substring(i + 1); }});\n"
    "  Object.defineProperty(File.prototype, 'fullName', {get: function () { return this.fsName; }});\n"
    "  File.prototype.toString = function () { return this.fsName; };\n"
    "  return File;\n"
    "})";

bool IsInstance(duk_context* ctx, duk_idx_t idx, const char* globalCtor, bool fromStash) {
  // A negative index counts from the top and would point elsewhere after the pushes below.
  idx = duk_normalize_index(ctx, idx);
  if (fromStash) {
    duk_push_heap_stash(ctx);
    duk_get_prop_string(ctx, -1, globalCtor);
    duk_remove(ctx, -2);
  } else {
    duk_get_global_string(ctx, globalCtor);
  }
  // duk_instanceof throws when its right side is not callable, so a missing or replaced
  // constructor has to be caught first and counts as "no instance".
  const bool is = duk_is_function(ctx, -1) && duk_instanceof(ctx, idx, -1);
  duk_pop(ctx);
  return is;
}

}  // namespace

ScriptBridge::ScriptBridge(JavaScriptEngine& engine, ScriptDispatcher& dispatcher)
    : fEngine(engine), fDispatcher(dispatcher), fCtx(engine.Context()) {
  gBridge = this;
  Install();
}

ScriptBridge::~ScriptBridge() {
  // Leaves the pointer alone if a later bridge has taken it over.
  if (gBridge == this) gBridge = nil;
}

void ScriptBridge::SetOutputSink(OutputSink sink) { fSink = std::move(sink); }

void ScriptBridge::Write(const std::string& text) {
  if (fSink) {
    fSink(text);
  } else {
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
  }
}

// The cache and the handler must be in the stash before PushObject runs for `app` at the end. The
// stash is out of reach of script code.
void ScriptBridge::Install() {
  duk_context* ctx = fCtx;
  duk_require_stack(ctx, 8);
  const duk_idx_t top = duk_get_top(ctx);
  duk_push_heap_stash(ctx);
  // A bare object has no prototype, so a cache lookup cannot hit an inherited property.
  duk_push_bare_object(ctx);
  duk_put_prop_string(ctx, -2, kObjectsStash);
  duk_push_object(ctx);  // the proxy handler, shared by every wrapper
  duk_push_c_function(ctx, TrapGet, 3);
  duk_put_prop_string(ctx, -2, "get");
  duk_push_c_function(ctx, TrapSet, 4);
  duk_put_prop_string(ctx, -2, "set");
  duk_push_c_function(ctx, TrapHas, 2);
  duk_put_prop_string(ctx, -2, "has");
  duk_put_prop_string(ctx, -2, kHandlerStash);
  // File: made by script code, with two native helpers.
  duk_push_string(ctx, kFileSource);
  duk_push_string(ctx, "File");
  // Evaluating the source leaves the outer function on the stack, and calling that with the two
  // helpers leaves the constructor. If a step fails, its error value stays on the stack until
  // duk_set_top removes it, and `File` is left undefined.
  if (duk_pcompile(ctx, DUK_COMPILE_EVAL) == 0 && duk_pcall(ctx, 0) == 0) {
    duk_push_c_function(ctx, FileExists, 1);
    duk_push_c_function(ctx, FileAbsolute, 1);
    if (duk_pcall(ctx, 2) == 0) {
      duk_dup(ctx, -1);
      duk_put_global_string(ctx, "File");
      // This second reference lets the bridge recognise and create files even after a script has
      // assigned something else to the global `File`.
      duk_put_prop_string(ctx, -2, kFileStash);
    }
  }
  duk_set_top(ctx, top);

  duk_push_c_function(ctx, Resolve, 1);
  duk_put_global_string(ctx, "resolve");
  duk_push_c_function(ctx, Alert, 1);
  duk_put_global_string(ctx, "alert");
  duk_push_object(ctx);
  duk_push_c_function(ctx, DollarWrite, DUK_VARARGS);
  duk_put_prop_string(ctx, -2, "write");
  duk_push_c_function(ctx, WriteLine, DUK_VARARGS);
  duk_put_prop_string(ctx, -2, "writeln");
  duk_put_global_string(ctx, "$");
  InterfacePtr<IScript> app(ScriptSpecifier::Resolve("application"));
  PushObject(ctx, app.get());
  duk_put_global_string(ctx, "app");
  duk_set_top(ctx, top);
}

// Leaves exactly one value on the stack on each path. An object with an identity key is served
// from the cache when possible, so `===` works on it; a held object gets a new wrapper at each
// push.
void ScriptBridge::PushObject(duk_hthread* ctx, IScript* object) {
  duk_require_stack(ctx, 6);
  if (!object) {
    duk_push_null(ctx);
    return;
  }
  const std::string key = IdentityKey(object);
  if (!key.empty()) {
    duk_push_heap_stash(ctx);
    duk_get_prop_string(ctx, -1, kObjectsStash);
    duk_remove(ctx, -2);  // [objects]
    if (duk_get_prop_lstring(ctx, -1, key.data(), key.size())) {
      duk_remove(ctx, -2);
      return;
    }
    // Drops the undefined that the failed lookup pushed; the cache object stays below for the
    // store at the end.
    duk_pop(ctx);  // [objects]
  }
  duk_push_bare_object(ctx);  // the target
  duk_push_lstring(ctx, key.data(), key.size());
  duk_put_prop_string(ctx, -2, kKeyProp);
  if (key.empty()) {
    // Querying the interface gives the holder a reference of its own, which HolderFinalizer
    // releases by deleting it.
    auto* holder = new Holder{InterfacePtr<IScript>(object, IID_ISCRIPT)};
    duk_push_pointer(ctx, holder);
    duk_put_prop_string(ctx, -2, kHolderProp);
    duk_push_c_function(ctx, HolderFinalizer, 2);
    duk_set_finalizer(ctx, -2);
  }
  duk_push_heap_stash(ctx);
  duk_get_prop_string(ctx, -1, kHandlerStash);
  duk_remove(ctx, -2);
  // Takes the target and the handler off the stack and pushes the proxy. The key and finalizer
  // have to be on the target by now, as later writes would go through the traps.
  duk_push_proxy(ctx, 0);  // [objects?] proxy
  if (!key.empty()) {
    duk_dup(ctx, -1);
    // The stack is [objects proxy proxy] here, so -3 is the cache. The store takes the copy, and
    // the remove below leaves the proxy alone on top.
    duk_put_prop_lstring(ctx, -3, key.data(), key.size());
    duk_remove(ctx, -2);
  }
}

void ScriptBridge::PushScriptData(duk_hthread* ctx, const ScriptData& value, int depth) {
  // Nested lists and records recurse with their containers still on the value stack, so each level
  // reserves its own slots.
  duk_require_stack(ctx, 6);
  if (depth > kMaxDepth) {
    duk_push_undefined(ctx);
    return;
  }
  switch (value.GetType()) {
    case ScriptData::kBoolean: {
      bool16 b = kFalse;
      value.GetBoolean(b);
      duk_push_boolean(ctx, b != 0);
      return;
    }
    case ScriptData::kString: {
      PMString s;
      value.GetPMString(s);
      PushString(ctx, s.GetUTF8String());
      return;
    }
    case ScriptData::kInt16:
    case ScriptData::kInt32:
    case ScriptData::kInt64: {
      int64 v = 0;
      value.GetInt64(v);
      // A JavaScript number is exact up to 2^53, so larger 64-bit values are rounded:
      // 9007199254740993 arrives as 9007199254740992.
      duk_push_number(ctx, double(v));
      return;
    }
    case ScriptData::kReal: {
      PMReal r = 0;
      value.GetReal(r);
      duk_push_number(ctx, r);
      return;
    }
    case ScriptData::kEnumeration: {
      ScriptID e = 0;
      value.GetEnumeration(e);
      // The script sees the ID as a plain number: the characters 'abcd' give 0x61626364, or
      // 1633837924. Passed back through ToScriptData, that number becomes an int32 and not an
      // enumeration.
      duk_push_number(ctx, double(e));
      return;
    }
    case ScriptData::kUnit: {
      ErrorCode err = kSuccess;
#if ZZ_HOST_CS3
      // Units are converted to points, so the script gets a bare number and the original unit is
      // lost.
      const PMReal r = value.GetUnit(ScriptData::kPointsUnit, nil, nil, &err);
#else
      const PMReal r = value.GetUnit(ScriptData::kPointsUnit, nil, &err);
#endif
      duk_push_number(ctx, r);
      return;
    }
    case ScriptData::kObject: {
      InterfacePtr<IPMUnknown> o(value.QueryObject());
      InterfacePtr<IScript> script(o.get(), IID_ISCRIPT);
      if (script) {
        PushObject(ctx, script.get());
      } else {
        duk_push_undefined(ctx);
      }
      return;
    }
    case ScriptData::kObjectList: {
      ScriptObjectList list;
      value.GetObjectList(list);
      duk_push_array(ctx);
      for (int32 i = 0; i < list.size(); ++i) {
        // The clock is looked at for i = 4095, 8191 and so on, so shorter lists skip the check.
        if ((i & 0xFFF) == 0xFFF && fEngine.OutOfTime()) Throw(ctx, DUK_ERR_RANGE_ERROR, kOutOfTimeText);
        InterfacePtr<IScript> script(list[i].get(), IID_ISCRIPT);
        // An element without IScript becomes null, which keeps the other elements at their
        // indexes.
        PushObject(ctx, script.get());
        duk_put_prop_index(ctx, -2, duk_uarridx_t(i));
      }
      return;
    }
    case ScriptData::kList: {
      const ScriptListData& list = value.PeekList();
      duk_push_array(ctx);
      for (int32 i = 0; i < list.size(); ++i) {
        if ((i & 0xFFF) == 0xFFF && fEngine.OutOfTime()) Throw(ctx, DUK_ERR_RANGE_ERROR, kOutOfTimeText);
        PushScriptData(ctx, list[i], depth + 1);
        duk_put_prop_index(ctx, -2, duk_uarridx_t(i));
      }
      return;
    }
    case ScriptData::kRecord: {
      const ScriptRecordData& rec = value.PeekRecord();
      duk_push_object(ctx);
      for (int32 i = 0; i < rec.size(); ++i) {
        // A record does not say which object type its keys belong to, so the name is searched
        // across all types.
        const ScriptDeclarationRegistry::Property* p =
            ScriptDeclarationRegistry::Get().FindAnyPropertyByID(rec[i].Key());
        const std::string name = p ? p->name : ScriptIDToString(rec[i].Key());
        PushScriptData(ctx, rec[i].Value(), depth + 1);
        duk_put_prop_lstring(ctx, -2, name.data(), name.size());
      }
      return;
    }
    case ScriptData::kDate: {
      uint64 ticks = 0;
      value.GetDate(ticks);
      duk_get_global_string(ctx, "Date");
      // 20,000 ticks give 2 ms after the start of 1970.
      duk_push_number(ctx, double(int64(ticks)) / kTicksPerMs);  // signed: before 1970 too
      duk_new(ctx, 1);
      return;
    }
    case ScriptData::kFile: {
      IDFile file;
#if ZZ_HOST_CS3
      value.GetFile(file, nil);
#else
      value.GetFile(file);
#endif
      duk_push_heap_stash(ctx);
      duk_get_prop_string(ctx, -1, kFileStash);
      duk_remove(ctx, -2);
      // Without the File constructor, which Install may have failed to build, the script gets the
      // path as a string.
      if (!duk_is_function(ctx, -1)) {
        duk_pop(ctx);
        PushString(ctx, file.GetPath());
        return;
      }
      PushString(ctx, file.GetPath());
      duk_new(ctx, 1);
      return;
    }
    case ScriptData::kNoPayload:
      duk_push_null(ctx);
      return;
    default:
      duk_push_undefined(ctx);
      return;
  }
}

ScriptData ScriptBridge::ToScriptData(duk_hthread* ctx, int idx, int depth) {
  // Each top-level conversion starts with a full budget, so the arguments of one call do not share
  // it.
  int64 budget = kMaxConvertedValues;
  return Convert(ctx, idx, depth, budget);
}

// The budget is passed by reference and counts containers as well: an array of three numbers uses
// four. Each path that returns leaves the value stack as it found it, which the loops below rely
// on.
ScriptData ScriptBridge::Convert(duk_hthread* ctx, int idxIn, int depth, int64& budget) {
  duk_require_stack(ctx, 6);
  const duk_idx_t idx = duk_normalize_index(ctx, duk_idx_t(idxIn));
  // Also ends cycles: an array that contains itself is converted 33 times over, and the innermost
  // list holds an empty value.
  if (depth > kMaxDepth) return ScriptData();
  if (--budget < 0) ThrowTooLarge(ctx);
  // Starting from 250000, the budget first reaches a multiple of 4096 (249856) at the 144th value;
  // after that the clock is checked once per 4096 values.
  if ((budget & 0xFFF) == 0 && fEngine.OutOfTime()) Throw(ctx, DUK_ERR_RANGE_ERROR, kOutOfTimeText);
  switch (duk_get_type(ctx, idx)) {
    case DUK_TYPE_BOOLEAN:
      return ScriptData(duk_get_boolean(ctx, idx) != 0);
    case DUK_TYPE_NUMBER: {
      const double v = duk_get_number(ctx, idx);
      // 3 and 3.0 become int32, while 2.5, 2147483648, NaN and the infinities go on as reals. So
      // does -0, because an integer would lose its sign.
      if (std::isfinite(v) && v == std::floor(v) && v >= -2147483648.0 && v <= 2147483647.0 &&
          !(v == 0 && std::signbit(v)))
        return ScriptData(int32(v));
      return ScriptData(PMReal(v));
    }
    case DUK_TYPE_STRING: {
      PMString s(GetString(ctx, idx));
      s.SetTranslatable(kFalse);
      return ScriptData(s);
    }
    case DUK_TYPE_OBJECT:
      break;
    default:
      return ScriptData();
  }
  // Wrappers are objects too, so they must be recognised before the record code at the end. One
  // whose object is gone converts to an empty value and does not throw.
  if (IsWrapper(ctx, idx)) {
    InterfacePtr<IScript> obj = ObjectOf(ctx, idx);
    return obj ? ScriptData(obj.get()) : ScriptData();
  }
  if (duk_is_function(ctx, idx)) return ScriptData();
  // The path is read from fsName at this point. That is an ordinary property, so a script's later
  // assignment to it counts.
  if (IsInstance(ctx, idx, kFileStash, true)) {
    duk_get_prop_string(ctx, idx, "fsName");
    IDFile file(GetString(ctx, -1));
    duk_pop(ctx);
    return ScriptData(file);
  }
  if (IsInstance(ctx, idx, "Date", false)) {
    duk_dup(ctx, idx);
    duk_push_string(ctx, "getTime");
    duk_call_prop(ctx, -2, 0);
    const double ms = duk_get_number(ctx, -1);
    duk_pop_2(ctx);
    // The host's date is a signed 64-bit count of ticks: about 29,000 years
    // either side of 1970. A date beyond that, or an invalid one, is refused
    // rather than stored as some other date.
    if (!std::isfinite(ms) || std::fabs(ms) > kMaxDateMs)
      Throw(ctx, DUK_ERR_RANGE_ERROR, "The date is invalid or outside the range the host can hold");
    // Multiplied as integers to stay exact: at the limit, 922337203685477 * 10000 =
    // 9223372036854770000, just below the signed maximum of 9223372036854775807. Fractions of a
    // millisecond are cut off first. A date before 1970 is stored as the wrapped unsigned value,
    // which PushScriptData casts back to signed.
    return ScriptData::MakeDate(uint64(int64(ms) * int64(kTicksPerMs)));
  }
  if (duk_is_array(ctx, idx)) {
    ScriptListData list;
    const duk_size_t n = duk_get_length(ctx, idx);
    // Refused before the loop, so a sparse array with a length in the billions costs nothing. The
    // budget cannot be negative here, which the unsigned cast needs.
    if (n > duk_size_t(budget)) ThrowTooLarge(ctx);
    for (duk_size_t i = 0; i < n; ++i) {
      // A hole reads as undefined and becomes an empty value, so later elements keep their
      // positions.
      duk_get_prop_index(ctx, idx, duk_uarridx_t(i));
      list.push_back(Convert(ctx, -1, depth + 1, budget));
      duk_pop(ctx);
    }
    return ScriptData(std::move(list));
  }
  ScriptRecordData record;
  duk_enum(ctx, idx, DUK_ENUM_OWN_PROPERTIES_ONLY);
  while (duk_next(ctx, -1, 1)) {  // [enum key value]
    const std::string key = GetString(ctx, -2);
    ScriptID id = 0;
    // Declared names come first: if some type declares a property called "name", its ID is used
    // and not the four characters of the word.
    if (const ScriptDeclarationRegistry::Property* p = ScriptDeclarationRegistry::Get().FindAnyPropertyByName(key)) {
      id = p->id;
    } else if (key.size() == 4) {
      // The first character goes into the highest byte, so "abcd" gives 0x61626364, the order
      // ScriptIDToString undoes. The uchar casts keep bytes above 0x7F from being sign-extended
      // over the others.
      id = (ScriptID(uchar(key[0])) << 24) | (ScriptID(uchar(key[1])) << 16) | (ScriptID(uchar(key[2])) << 8) |
           ScriptID(uchar(key[3]));
    }
    // A record carries script IDs only: a key that names none would be
    // dropped on the way in, so the script hears about it instead.
    if (id == 0)
      Throw(ctx, DUK_ERR_TYPE_ERROR,
            "The record key '" + key + "' is neither a property name nor a four-character code");
    record.push_back(KeyValuePair<ScriptID, ScriptData>(id, Convert(ctx, -1, depth + 1, budget)));
    duk_pop_2(ctx);
  }
  duk_pop(ctx);
  return ScriptData(std::move(record));
}
