/*
 * Works one code point at a time in both directions. ToFileName is strict and rejects the whole
 * name on a bad unit, whereas ToUniStr accepts whatever the disk holds and substitutes U+FFFD, so
 * a name with bad bytes does not convert back to the same file.
 */
#include "platform/FileNameCodec.h"

#include <climits>

namespace {

constexpr char32_t kReplacement = 0xFFFD;

void AppendUTF8(char32_t c, std::string* out) {
  if (c < 0x80) {
    out->push_back(char(c));
  } else if (c < 0x800) {
    out->push_back(char(0xC0 | (c >> 6)));
    out->push_back(char(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out->push_back(char(0xE0 | (c >> 12)));
    out->push_back(char(0x80 | ((c >> 6) & 0x3F)));
    out->push_back(char(0x80 | (c & 0x3F)));
  } else {
    out->push_back(char(0xF0 | (c >> 18)));
    out->push_back(char(0x80 | ((c >> 12) & 0x3F)));
    out->push_back(char(0x80 | ((c >> 6) & 0x3F)));
    out->push_back(char(0x80 | (c & 0x3F)));
  }
}

// Decodes one UTF-8 sequence at s[i]; advances i. Malformed, overlong and
// surrogate sequences decode as one replacement character per bad byte.
char32_t DecodeUTF8(const std::string& s, size_t* i) {
  const auto b0 = uchar(s[*i]);
  size_t need = 0;
  char32_t c = 0;
  char32_t min = 0;
  if (b0 < 0x80) {
    ++*i;
    return b0;
  } else if ((b0 & 0xE0) == 0xC0) {
    // min is the smallest value that needs this length. C0 AF decodes to 0x2F, below 0x80, so an
    // overlong slash is refused.
    need = 1, c = b0 & 0x1F, min = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    need = 2, c = b0 & 0x0F, min = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    need = 3, c = b0 & 0x07, min = 0x10000;
  } else {
    ++*i;
    return kReplacement;
  }
  // *i + need is the index of the last byte, so a sequence cut off by the end of the string stops
  // here before any read past it.
  if (*i + need >= s.size()) {
    ++*i;
    return kReplacement;
  }
  for (size_t k = 1; k <= need; ++k) {
    const auto b = uchar(s[*i + k]);
    if ((b & 0xC0) != 0x80) {
      ++*i;
      return kReplacement;
    }
    c = (c << 6) | (b & 0x3F);
  }
  if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
    ++*i;
    return kReplacement;
  }
  *i += need + 1;
  return c;
}

}  // namespace

bool FileNameCodec::ToFileName(const UniChar* name, UniCharCount length, std::string* out) {
  if (name == nil || length == 0 || out == nil) return false;
  std::string bytes;
  for (UniCharCount i = 0; i < length; ++i) {
    char32_t c = name[i];
    if (c == 0 || c == u'/') return false;
    if (c >= 0xD800 && c <= 0xDBFF) {
      if (i + 1 >= length) return false;
      const char32_t low = name[i + 1];
      if (low < 0xDC00 || low > 0xDFFF) return false;
      // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600, stored as F0 9F 98 80.
      c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
      ++i;
    } else if (c >= 0xDC00 && c <= 0xDFFF) {
      return false;
    }
    AppendUTF8(c, &bytes);
    // The limit counts UTF-8 bytes, not units: with a NAME_MAX of 255, 85 three-byte characters
    // fit and 86 do not.
    if (bytes.size() > NAME_MAX) return false;
  }
  if (bytes == "." || bytes == "..") return false;
  *out = std::move(bytes);
  return true;
}

void FileNameCodec::ToUniStr(const std::string& name, HFSUniStr255* out) {
  if (out == nil) return;
  constexpr uint16 kCapacity = sizeof(out->unicode) / sizeof(out->unicode[0]);
  uint16 n = 0;
  size_t i = 0;
  while (i < name.size()) {
    const char32_t c = DecodeUTF8(name, &i);
    if (c >= 0x10000) {
      // A surrogate pair needs two free units; with one left the name ends here, so no half pair
      // is written.
      if (n + 2 > kCapacity) break;
      out->unicode[n++] = UniChar(0xD800 + ((c - 0x10000) >> 10));
      out->unicode[n++] = UniChar(0xDC00 + ((c - 0x10000) & 0x3FF));
    } else {
      if (n + 1 > kCapacity) break;
      out->unicode[n++] = UniChar(c);
    }
  }
  out->length = n;
}
