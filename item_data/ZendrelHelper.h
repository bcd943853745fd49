// ZendrelHelper: static functions shared by the plug-in's subsystems (no
// instances). This part holds the string helpers that list handling and
// scripting use, and the tagged stream encoding of scripting values that
// the script record and the temporary store are stored with.
//
// Everything here is re-entrant and keeps no state besides the static empty
// string, which is made when the plug-in loads and never changes.
#pragma once

#include "IPMStream.h"
#include "IPMUnknown.h"
#include "PMString.h"
#include "ScriptData.h"
#include "WideString.h"

class ZendrelHelper {
 public:
  ZendrelHelper() = delete;

  // Lists and records nested deeper than this are not streamed: the writer
  // writes an empty value in their place, and a reader that meets a deeper
  // non-empty value stops reading that stream (see ReadWriteScriptData).
  static constexpr int32 kMaxScriptDataNesting = 256;

  // A shared empty string, for getters that answer a reference.
  static const WideString& GetEmptyWideString();
  // out := the string the value holds ("" when it holds none); answers the
  // value's getter's error code.
  static ErrorCode GetScriptDataWideString(const ScriptData& value, WideString& out);
  // Stores the text as a string value that is never translated.
  static void SetScriptDataWideString(ScriptData& value, const WideString& text);
  // The text as a PMString marked non-translatable.
  static PMString WideToPMString(const WideString& text);
  // Item `index` (from 1) of the text split at the delimiter as a new
  // string the caller deletes, or nil when there is no such item.
  static WideString* WideString_PatchedGetItem(const WideString& text, const WideString& delimiter, int32 index);

  // Reads or writes one scripting value in the plug-in's tagged encoding, as
  // the stream's direction says: a one-byte tag, then a payload in the
  // stream's byte order. `owner` (may be nil) is the object whose value is
  // streamed: its database resolves object references, its scripting object
  // converts units. `version` is the enclosing format's version: from 7 on
  // strings are stored enciphered.
  //
  // Reading replaces `value` with what was read; an unknown tag, or a value
  // the stream ended in the middle of, leaves it unchanged (so readers pass
  // a fresh value). Counts are never trusted: a negative count reads as 0
  // and element loops stop at the end of the stream, keeping what was read.
  static void ReadWriteScriptData(IPMUnknown* owner, IPMStream* stream, ScriptData& value, int16 version);

 private:
  static void ReadWriteScriptData(IPMUnknown* owner, IPMStream* stream, ScriptData& value, int16 version,
                                  int32 level);
  static void WriteScriptData(IPMUnknown* owner, IPMStream* stream, const ScriptData& value, int16 version,
                              int32 level);
  static void ReadScriptData(IPMUnknown* owner, IPMStream* stream, ScriptData& value, int16 version, int32 level);

  static const WideString fEmptyString;
};
