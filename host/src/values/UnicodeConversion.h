// UnicodeConversion: the UTF-8 / UTF-16 / UTF-32 conversions behind WideString
// and PMString. Never fail: malformed input becomes U+FFFD per bad sequence.
#pragma once

#include <string>
#include <string_view>

#include "ZZTypes.h"

class UnicodeConversion {
 public:
  static constexpr char32_t kReplacement = 0xFFFD;

  static std::u32string Utf8ToUtf32(std::string_view utf8);
  static std::string Utf32ToUtf8(std::u32string_view chars);
  static std::u16string Utf8ToUtf16(std::string_view utf8);
  static std::string Utf16ToUtf8(std::u16string_view units);
  static std::u32string Utf16ToUtf32(std::u16string_view units);
  static std::u16string Utf32ToUtf16(std::u32string_view chars);
  // Well-formed UTF-8 of the input (invalid sequences replaced).
  static std::string SanitizeUtf8(std::string_view bytes);

  static void AppendUtf8(std::string& out, char32_t c);
  static void AppendUtf16(std::u16string& out, char32_t c);
  // Decodes one character at `pos`, advancing it; bad sequences give U+FFFD.
  static char32_t DecodeUtf8(std::string_view s, size_t& pos);
  static char32_t DecodeUtf16(std::u16string_view s, size_t& pos);
  // Byte offset of character `index` (s.size() when index >= count).
  static size_t Utf8Offset(std::string_view s, int32 index);
};
