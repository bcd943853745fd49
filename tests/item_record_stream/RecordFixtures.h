// Hand-built record streams of every layout version, field by field in the
// order the record's stream form lays them out, with the state a record
// must have after reading each prefix that ends on a field boundary. The
// bytes are literal values put out by Bytes in the build's byte order; only
// the enciphered strings take their words from the cipher.
#pragma once

#include <utility>
#include <vector>

#include "StreamTestHost.h"

namespace streamtest {

// The stored script holds a line feed after its carriage return, a tab and
// a bell; the script that runs keeps one carriage return per line end,
// turns the tab into a space and drops the bell.
inline const char* const kStoredScript = "x = 1;\r\n\ty\a = 2;";
inline const char* const kCleanScript = "x = 1;\r y = 2;";

struct RecordFixture {
  int16 version = 8;  // the version field written
  Bytes bytes;
  // (end offset of a field, the record's state once that field is read)
  std::vector<std::pair<size_t, RecordState>> steps;
  RecordState full;

  void Step() { steps.emplace_back(bytes.Size(), full); }
  // The state after reading the first `n` bytes: the last field read whole.
  RecordState After(size_t n) const {
    RecordState s;
    for (const auto& [end, state] : steps)
      if (end <= n) s = state;
    return s;
  }
};

// `version` is the version field; `layout` the layout it is read with (the
// same for 1 to 8; 2 below 1 and 8 above 8).
inline RecordFixture BuildFixture(int16 version) {
  const int16 layout = version < 1 ? 2 : version > 8 ? 8 : version;
  RecordFixture f;
  f.version = version;
  Bytes& b = f.bytes;
  RecordState& s = f.full;
  // Tagged string values take the record's version, not its layout.
  const bool plainValues = version < 7;

  b.Int16(version);
  s.version = version;
  f.Step();
  b.Int16(1);
  s.display = 1;
  f.Step();
  b.Int16(1);
  s.debugger = 1;
  f.Step();
  b.Text(version, 7, "mouseUp,idle");
  s.filter = "mouseUp,idle";
  f.Step();
  b.Text(version, 4, kStoredScript);
  s.stored = kStoredScript;
  s.javaScript = kCleanScript;
  f.Step();

  if (layout == 1) {
    b.Int32(3);
    f.Step();
    for (const char* tag : {"a", "b", "c"}) {
      b.Str(tag);
      s.subject += std::string(s.subject.empty() ? "" : ",") + tag;
      f.Step();
    }
    return f;
  }

  b.Text(version, 7, "frame*,!box");
  s.subject = "frame*,!box";
  f.Step();

  if (layout == 3) {
    b.Byte(4);  // string
    b.Str("general");
    s.store = "='general';";
    f.Step();
    return f;
  }
  if (layout == 4) {
    b.Byte(6);  // int32
    b.Int32(42);
    s.store = "=42;";
    f.Step();
    return f;
  }
  if (layout == 2) return f;

  b.Int32(2);
  f.Step();
  b.Str("$GROUP_EVENTS$");
  b.Byte(2);  // true
  s.store = "$GROUP_EVENTS$=true;";
  f.Step();
  b.Str("note");
  b.Byte(4);  // string
  if (plainValues)
    b.Str("hello");
  else
    b.Enc("hello");
  s.store += "note='hello';";
  f.Step();
  if (layout == 5) return f;

  b.Enc("com.example.widget");
  s.component = "com.example.widget";
  f.Step();
  if (layout < 8) return f;

  b.Byte(11);  // list
  b.Int32(2);
  for (const char* item : {"Open", "Close"}) {
    b.Byte(4);
    if (plainValues)
      b.Str(item);
    else
      b.Enc(item);
  }
  s.menu = "['Open','Close']";
  f.Step();
  return f;
}

}  // namespace streamtest
