/*
 * Converts between the three encodings one character at a time: a decoder takes a character off
 * the input and moves the position, and an appender writes it to the output. The decoders read at
 * the position without a bounds check, so callers must keep it below the input's size. Each call
 * consumes at least one unit, which is what ends the conversion loops.
 */
#include "values/UnicodeConversion.h"

namespace {
// Surrogates are excluded because they are halves of UTF-16 pairs, not characters.
bool IsValidScalar(char32_t c) { return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF); }
}  // namespace

void UnicodeConversion::AppendUtf8(std::string& out, char32_t c) {
  if (!IsValidScalar(c)) c = kReplacement;
  if (c < 0x80) {
    out.push_back(char(c));
  } else if (c < 0x800) {
    out.push_back(char(0xC0 | (c >> 6)));
    out.push_back(char(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    // For example U+20AC becomes E2 82 AC: the top 4 bits, then two groups of 6.
    out.push_back(char(0xE0 | (c >> 12)));
    out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(char(0x80 | (c & 0x3F)));
  } else {
    out.push_back(char(0xF0 | (c >> 18)));
    out.push_back(char(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(char(0x80 | (c & 0x3F)));
  }
}

void UnicodeConversion::AppendUtf16(std::u16string& out, char32_t c) {
  if (!IsValidScalar(c)) c = kReplacement;
  if (c < 0x10000) {
    out.push_back(char16_t(c));
  } else {
    // The remaining 20 bits are split in two halves of 10: U+1F600 leaves 0xF600, which gives D83D
    // DE00.
    c -= 0x10000;
    out.push_back(char16_t(0xD800 + (c >> 10)));
    out.push_back(char16_t(0xDC00 + (c & 0x3FF)));
  }
}

char32_t UnicodeConversion::DecodeUtf8(std::string_view s, size_t& pos) {
  const uchar b0 = uchar(s[pos]);
  if (b0 < 0x80) {
    ++pos;
    return b0;
  }
  int extra;
  char32_t c;
  char32_t min;
  // C0 and C1 could only start overlong forms, and leads above F4 only values past U+10FFFF.
  // Those, and stray continuation bytes, are replaced one byte at a time.
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    extra = 1, c = b0 & 0x1F, min = 0x80;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    extra = 2, c = b0 & 0x0F, min = 0x800;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    extra = 3, c = b0 & 0x07, min = 0x10000;
  } else {
    ++pos;
    return kReplacement;
  }
  size_t p = pos + 1;
  for (int i = 0; i < extra; ++i, ++p) {
    // The byte that breaks the sequence is not consumed, so E2 82 41 gives U+FFFD and then 'A'.
    if (p >= s.size() || (uchar(s[p]) & 0xC0) != 0x80) {
      pos = p;  // consume the lead and the good continuation bytes
      return kReplacement;
    }
    c = (c << 6) | (uchar(s[p]) & 0x3F);
  }
  pos = p;
  // The minimum rejects overlong forms: E0 80 80 decodes to 0, below 0x800, and yields one U+FFFD
  // for all three bytes.
  if (c < min || !IsValidScalar(c)) return kReplacement;
  return c;
}

// An unpaired high surrogate consumes only itself, so the unit after it is decoded on its own.
char32_t UnicodeConversion::DecodeUtf16(std::u16string_view s, size_t& pos) {
  const char16_t u = s[pos++];
  if (u >= 0xD800 && u <= 0xDBFF) {
    if (pos < s.size() && s[pos] >= 0xDC00 && s[pos] <= 0xDFFF) {
      const char16_t lo = s[pos++];
      return 0x10000 + ((char32_t(u) - 0xD800) << 10) + (char32_t(lo) - 0xDC00);
    }
    return kReplacement;
  }
  if (u >= 0xDC00 && u <= 0xDFFF) return kReplacement;
  return u;
}

std::u32string UnicodeConversion::Utf8ToUtf32(std::string_view utf8) {
  std::u32string out;
  out.reserve(utf8.size());
  for (size_t p = 0; p < utf8.size();) out.push_back(DecodeUtf8(utf8, p));
  return out;
}

std::string UnicodeConversion::Utf32ToUtf8(std::u32string_view chars) {
  std::string out;
  out.reserve(chars.size());
  for (char32_t c : chars) AppendUtf8(out, c);
  return out;
}

std::u16string UnicodeConversion::Utf8ToUtf16(std::string_view utf8) {
  std::u16string out;
  // The byte count is enough room, since a character never takes more UTF-16 units than UTF-8
  // bytes.
  out.reserve(utf8.size());
  for (size_t p = 0; p < utf8.size();) AppendUtf16(out, DecodeUtf8(utf8, p));
  return out;
}

std::string UnicodeConversion::Utf16ToUtf8(std::u16string_view units) {
  std::string out;
  out.reserve(units.size());
  for (size_t p = 0; p < units.size();) AppendUtf8(out, DecodeUtf16(units, p));
  return out;
}

std::u32string UnicodeConversion::Utf16ToUtf32(std::u16string_view units) {
  std::u32string out;
  out.reserve(units.size());
  for (size_t p = 0; p < units.size();) out.push_back(DecodeUtf16(units, p));
  return out;
}

std::u16string UnicodeConversion::Utf32ToUtf16(std::u32string_view chars) {
  std::u16string out;
  out.reserve(chars.size());
  for (char32_t c : chars) AppendUtf16(out, c);
  return out;
}

// The output can be longer than the input, as one bad byte becomes the three bytes of U+FFFD.
std::string UnicodeConversion::SanitizeUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (size_t p = 0; p < bytes.size();) AppendUtf8(out, DecodeUtf8(bytes, p));
  return out;
}

// A malformed sequence counts as one character, as in DecodeUtf8. A negative index gives 0.
size_t UnicodeConversion::Utf8Offset(std::string_view s, int32 index) {
  size_t p = 0;
  for (int32 i = 0; i < index && p < s.size(); ++i) DecodeUtf8(s, p);
  return p;
}
