// ScriptBridge: the scripting object model as JavaScript sees it, in the
// session's engine. Host objects appear as Proxy objects whose properties and
// methods dispatch by their declared names (ScriptDispatcher); the globals
// `app`, `resolve(specifier)`, `$.write`/`$.writeln`, `alert` and `File` are
// defined once when the bridge is installed.
//
// Identity: an object of a database and the application always give the same
// JavaScript object (cached by specifier); such wrappers hold no pointer, only
// the database number and UID, and find the object again at each access, so a
// script that keeps an object past its deletion gets an error, never a dangling
// pointer. Objects outside any database are held (AddRef'ed) by their wrapper
// until the garbage collector frees it.
//
// Values: ScriptData <-> JavaScript as documented at ToScriptData and
// PushScriptData. A non-zero status of a provider becomes a thrown Error with
// the dispatcher's text. One bridge per engine; used on the host's thread.
#pragma once

#include <functional>
#include <string>

#include "ScriptData.h"
#include "scripting/ScriptDispatcher.h"

struct duk_hthread;
class JavaScriptEngine;
class IScript;

class ScriptBridge {
 public:
  // Receives output text exactly as written ($.writeln and alert add "\n").
  using OutputSink = std::function<void(const std::string& text)>;

  ScriptBridge(JavaScriptEngine& engine, ScriptDispatcher& dispatcher);
  ~ScriptBridge();
  ScriptBridge(const ScriptBridge&) = delete;
  ScriptBridge& operator=(const ScriptBridge&) = delete;

  // Where $.write, $.writeln and alert go (stdout when unset).
  void SetOutputSink(OutputSink sink);
  void Write(const std::string& text);

  // Pushes the JavaScript form of `value`:
  //   empty -> undefined; boolean; string; int16/int32/int64/real/enumeration/
  //   unit -> number; object -> host object (undefined without IScript);
  //   object list and list -> Array; date -> Date; file -> File; record ->
  //   Object keyed by declared property names (undeclared IDs by their four
  //   characters); no payload -> null; opaque kinds -> undefined.
  void PushScriptData(duk_hthread* ctx, const ScriptData& value, int depth = 0);
  // The ScriptData form of the value at `idx`:
  //   undefined/null -> empty; boolean; number -> int32 when integral and in
  //   int32 range, else real; string; host object -> object; File -> file;
  //   Date -> date; Array -> list; other objects -> record keyed by declared
  //   property names (or four-character keys); functions -> empty.
  // One conversion makes at most kMaxConvertedValues values (a sparse array
  // or a shared object graph could otherwise stand for billions of them):
  // beyond that, and once the script's time limit has passed, it throws.
  ScriptData ToScriptData(duk_hthread* ctx, int idx, int depth = 0);
  static constexpr int64 kMaxConvertedValues = 250000;
  // Pushes the JavaScript object of a host object (null for nil).
  void PushObject(duk_hthread* ctx, IScript* object);

  ScriptDispatcher& GetDispatcher() { return fDispatcher; }
  duk_hthread* Context() const { return fCtx; }

 private:
  void Install();
  // ToScriptData, counting down `budget`, the values the conversion may
  // still make.
  ScriptData Convert(duk_hthread* ctx, int idx, int depth, int64& budget);

  JavaScriptEngine& fEngine;
  ScriptDispatcher& fDispatcher;
  duk_hthread* fCtx;
  OutputSink fSink;
};
