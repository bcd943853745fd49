// AsciiEncoding: turns bytes into printable ASCII text and back, for storing
// binary data in strings (JavaScript literals, text fields).
//
// Mode 1 (kHexMode): two upper-case hexadecimal digits per byte, no line
// breaks, then ">". Its decoder accepts upper- and lower-case digits and
// whitespace between digits, needs the final ">" (nothing but whitespace may
// follow it) and an odd digit count is damaged input.
// Mode 2 (kBase85Mode): base-85 with the '!'..'u' alphabet, four bytes to five
// characters, "z" for four zero bytes, a short last group of n bytes as n + 1
// characters, no line breaks and no end marker; its decoder skips whitespace
// (spaces, CR, LF, tabs) anywhere.
// Pure functions: no state, thread-safe. Damaged input decodes to nil with
// byteCount 0.
#pragma once

#include "PMString.h"

namespace AsciiEncoding {

constexpr int32 kHexMode = 1;
constexpr int32 kBase85Mode = 2;

// Encodes `count` bytes; an unknown mode, nil bytes or a negative count give an
// empty string (count 0 gives the mode's encoding of nothing: ">" / "").
PMString Encode(int32 mode, const uchar* bytes, int32 count);
// Decodes `text`; answers a new buffer of byteCount bytes the caller frees with
// delete[] (a non-nil buffer even when byteCount is 0 for valid empty input),
// or nil with byteCount 0 for damaged input or an unknown mode.
uchar* Decode(int32 mode, const PMString& text, int32& byteCount);

}  // namespace AsciiEncoding
