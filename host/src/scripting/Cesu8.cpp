/*
 * Converts between UTF-8 and CESU-8, which writes a character above U+FFFF as two 3-byte
 * surrogates instead of one 4-byte sequence. Bytes that do not form such a sequence are copied as
 * they are, so malformed input passes through and is not reported.
 */
#include "scripting/Cesu8.h"

#include <cstdint>

namespace {

// A 3-byte sequence encoding a surrogate in [lo, hi], or 0.
uint32_t Surrogate(std::string_view s, size_t i, uint32_t lo, uint32_t hi) {
  if (i + 3 > s.size()) return 0;
  const auto b0 = static_cast<unsigned char>(s[i]);
  const auto b1 = static_cast<unsigned char>(s[i + 1]);
  const auto b2 = static_cast<unsigned char>(s[i + 2]);
  if (b0 != 0xED || (b1 & 0xC0) != 0x80 || (b2 & 0xC0) != 0x80) return 0;
  // ED A0 BD gives 0xD000, 0x800 and 0x3D, together 0xD83D.
  const uint32_t u = 0xD000u | ((b1 & 0x3Fu) << 6) | (b2 & 0x3Fu);
  return u >= lo && u <= hi ? u : 0;
}

void Append3(std::string& out, uint32_t u) {
  out += static_cast<char>(0xE0 | (u >> 12));
  out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
  out += static_cast<char>(0x80 | (u & 0x3F));
}

}  // namespace

namespace Cesu8 {

std::string ToUtf8(std::string_view s) {
  // 0xED also begins ordinary characters from U+D000, so finding one only means that a closer look
  // is needed.
  if (s.find('\xED') == std::string_view::npos) return std::string(s);
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    const uint32_t hi = Surrogate(s, i, 0xD800, 0xDBFF);
    const uint32_t lo = hi ? Surrogate(s, i + 3, 0xDC00, 0xDFFF) : 0;
    if (hi && lo) {
      // Each surrogate carries 10 bits: 0xD83D and 0xDE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
      const uint32_t c = 0x10000u + ((hi - 0xD800u) << 10) + (lo - 0xDC00u);
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
      i += 6;
    } else {
      // A surrogate without its partner also ends up here and keeps its bytes.
      out += s[i++];
    }
  }
  return out;
}

std::string FromUtf8(std::string_view s) {
  bool any = false;
  for (char ch : s) {
    if (static_cast<unsigned char>(ch) >= 0xF0) {
      any = true;
      break;
    }
  }
  if (!any) return std::string(s);
  std::string out;
  // Four bytes become six, so half as much again is the most that can be needed.
  out.reserve(s.size() + s.size() / 2);
  for (size_t i = 0; i < s.size();) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 >= 0xF0 && b0 <= 0xF4 && i + 4 <= s.size()) {
      const auto b1 = static_cast<unsigned char>(s[i + 1]);
      const auto b2 = static_cast<unsigned char>(s[i + 2]);
      const auto b3 = static_cast<unsigned char>(s[i + 3]);
      if ((b1 & 0xC0) == 0x80 && (b2 & 0xC0) == 0x80 && (b3 & 0xC0) == 0x80) {
        const uint32_t c = ((b0 & 0x07u) << 18) | ((b1 & 0x3Fu) << 12) | ((b2 & 0x3Fu) << 6) | (b3 & 0x3Fu);
        // Refuses overlong forms such as F0 80 80 80 and values past the last code point, such as
        // F4 90 80 80 (0x110000).
        if (c >= 0x10000 && c <= 0x10FFFF) {
          // For 0x1F600 the remainder 0xF600 splits into 0x3D and 0x200, giving 0xD83D and 0xDE00.
          Append3(out, 0xD800u + ((c - 0x10000u) >> 10));
          Append3(out, 0xDC00u + ((c - 0x10000u) & 0x3FFu));
          i += 4;
          continue;
        }
      }
    }
    out += s[i++];
  }
  return out;
}

}  // namespace Cesu8
