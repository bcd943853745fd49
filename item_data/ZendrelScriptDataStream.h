// ZendrelScriptDataStream: the plug-in's tagged stream encoding of scripting
// values (no instances). The host's value type has no stream form the
// plug-in uses, so each value is written as a one-byte tag followed by a
// payload that depends on the tag, in the stream's byte order. The script
// record streams its data-store values and context-menu description with it,
// the temporary store its snapshot values.
//
// Re-entrant, called on the host's thread, keeps no state.
#pragma once

#include "IPMStream.h"
#include "IPMUnknown.h"
#include "ScriptData.h"

class ZendrelScriptDataStream {
 public:
  ZendrelScriptDataStream() = delete;

  // Lists and records nested deeper than this are not streamed: the writer
  // writes an empty value in their place, and a reader that meets a deeper
  // non-empty value stops reading that stream.
  static constexpr int32 kMaxNesting = 256;

  // Reads or writes one value, as the stream's direction says. `owner` (may
  // be nil) is the object whose value is streamed: its database resolves
  // object references, its scripting object converts units. `version` is the
  // enclosing format's version: from 7 on strings are stored enciphered.
  //
  // Reading replaces `value` with what was read; an unknown tag, or a value
  // the stream ended in the middle of, leaves it unchanged (so readers pass
  // a fresh value). Counts are never trusted: a negative count reads as 0
  // and element loops stop at the end of the stream, keeping what was read.
  static void ReadWrite(IPMUnknown* owner, IPMStream* stream, ScriptData& value, int16 version);
};
