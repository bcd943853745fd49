// IAsciiEncoder: the utilities boss's service that turns bytes into printable
// ASCII text and back (UtilsBoss::QueryUtils with IID 0x16203). Mode 1 gives
// hexadecimal text that ends in ">" and has no line breaks; mode 2 gives
// base-85 text whose alphabet has neither 'v' nor 'w', and its decoder skips
// spaces and line ends, so callers may map characters onto those letters and
// turn line ends into spaces. Each mode decodes its own output. Stateless:
// any caller may use it at any time.
#pragma once

#include "HostIDs.h"
#include "IPMUnknown.h"
#include "PMString.h"

class IAsciiEncoder : public IPMUnknown {
 public:
  enum { kDefaultIID = 0x16203 };
  enum Mode : int32 { kHexMode = 1, kBase85Mode = 2 };

  // out := the encoding of `count` bytes; an unknown mode, nil bytes or a
  // negative count give the empty string.
  virtual void Encode(int32 mode, const uchar* bytes, int32 count, PMString& out) const = 0;
  // The decoded bytes in a new buffer that the caller frees with delete[],
  // and their number in byteCount; nil with byteCount 0 for damaged input or
  // an unknown mode.
  virtual uchar* Decode(int32 mode, const PMString& text, int32& byteCount) const = 0;
};
