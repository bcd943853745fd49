/*
 * Converts bytes to hexadecimal or base-85 text and back, with the mode choosing the helper. A
 * decoding helper that answers false may already have put bytes into its output, so Decode throws
 * the whole result away. White space is skipped while decoding. Hex text must end with '>', while
 * the "~>" of base-85 text is optional.
 */
#include "AsciiEncoding.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\r' || c == '\n' || c == '\t' || c == '\f' || c == '\v'; }

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::string EncodeHex(const uchar* bytes, int32 count) {
  static const char kDigits[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(size_t(count) * 2 + 1);
  for (int32 i = 0; i < count; ++i) {
    out.push_back(kDigits[bytes[i] >> 4]);
    out.push_back(kDigits[bytes[i] & 0xF]);
  }
  out.push_back('>');
  return out;
}

bool DecodeHex(const std::string& in, std::vector<uchar>& out) {
  // The high digit of a half-read byte, or -1 between bytes. "4A>" stores 4, then pushes 4 * 16 +
  // 10 = 74.
  int pending = -1;
  size_t i = 0;
  for (; i < in.size(); ++i) {
    const char c = in[i];
    if (IsSpace(c)) continue;
    if (c == '>') break;
    const int d = HexDigit(c);
    if (d < 0) return false;
    if (pending < 0) {
      pending = d;
    } else {
      out.push_back(uchar(pending * 16 + d));
      pending = -1;
    }
  }
  if (i == in.size() || pending >= 0) return false;  // no end marker, or half a byte
  for (++i; i < in.size(); ++i)
    if (!IsSpace(in[i])) return false;
  return true;
}

std::string EncodeBase85(const uchar* bytes, int32 count) {
  std::string out;
  out.reserve(size_t(count) / 4 * 5 + 5);
  for (int32 i = 0; i < count; i += 4) {
    const int32 n = count - i < 4 ? count - i : 4;
    uint32 v = 0;
    // A short last group is padded with zero bytes and written as n + 1 digits. The single byte 1
    // gives v = 16777216, whose first two base-85 digits are 0 and 27, so the text is "!<".
    for (int32 k = 0; k < 4; ++k) v = (v << 8) | (k < n ? bytes[i + k] : 0);
    // Only a full group may shrink to 'z', because a short one shows its length by its number of
    // digits.
    if (n == 4 && v == 0) {
      out.push_back('z');
      continue;
    }
    char group[5];
    // The remainder gives the lowest digit first, so the group is filled from its end.
    for (int k = 4; k >= 0; --k) {
      group[k] = char('!' + v % 85);
      v /= 85;
    }
    out.append(group, size_t(n) + 1);
  }
  return out;
}

bool DecodeBase85(const std::string& in, std::vector<uchar>& out) {
  uint64 v = 0;
  int n = 0;  // digits in the current group
  size_t i = 0;
  for (; i < in.size(); ++i) {
    const char c = in[i];
    if (IsSpace(c)) continue;
    if (c == '~') break;  // an optional "~>" end marker
    if (c == 'z') {
      // 'z' stands for four whole bytes and cannot occur inside a group.
      if (n != 0) return false;
      out.insert(out.end(), 4, 0);
      continue;
    }
    if (c < '!' || c > 'u') return false;
    v = v * 85 + uint64(c - '!');
    if (++n == 5) {
      // Five digits can reach 85^5 - 1 = 4437053124, more than 32 bits hold; the 64-bit v keeps
      // that visible.
      if (v > 0xFFFFFFFFull) return false;
      for (int k = 3; k >= 0; --k) out.push_back(uchar(v >> (8 * k)));
      v = 0;
      n = 0;
    }
  }
  if (i < in.size()) {
    if (i + 1 >= in.size() || in[i + 1] != '>') return false;
    for (i += 2; i < in.size(); ++i)
      if (!IsSpace(in[i])) return false;
  }
  // One digit is too little to carry a byte, and the encoder writes at least two.
  if (n == 1) return false;
  if (n > 1) {
    // A short group of n digits stands for n - 1 bytes: pad with the highest digit.
    for (int k = n; k < 5; ++k) v = v * 85 + 84;
    if (v > 0xFFFFFFFFull) return false;
    // For "!<" the padding takes v from 27 to 17195499, and its top byte, 1, is the one kept.
    for (int k = 0; k < n - 1; ++k) out.push_back(uchar(v >> (8 * (3 - k))));
  }
  return true;
}

}  // namespace

// Bad arguments and unknown modes give an empty string. Zero bytes give ">" in hex mode but empty
// text in base-85 mode.
PMString AsciiEncoding::Encode(int32 mode, const uchar* bytes, int32 count) {
  if (count < 0 || (count > 0 && !bytes)) return PMString();
  std::string text;
  if (mode == kHexMode)
    text = EncodeHex(bytes, count);
  else if (mode == kBase85Mode)
    text = EncodeBase85(bytes, count);
  else
    return PMString();
  return PMString(text, PMString::kDontTranslate);
}

// The caller owns the array and frees it with delete[]. Nil means failure: valid text without
// bytes still gives a one-byte array, with byteCount 0.
uchar* AsciiEncoding::Decode(int32 mode, const PMString& text, int32& byteCount) {
  byteCount = 0;
  std::vector<uchar> bytes;
  bool ok = false;
  if (mode == kHexMode)
    ok = DecodeHex(text.GetPlatformString(), bytes);
  else if (mode == kBase85Mode)
    ok = DecodeBase85(text.GetPlatformString(), bytes);
  if (!ok || bytes.size() > size_t(0x7FFFFFFF)) return nil;
  auto* out = new uchar[bytes.empty() ? 1 : bytes.size()];
  if (!bytes.empty()) std::memcpy(out, bytes.data(), bytes.size());
  byteCount = int32(bytes.size());
  return out;
}
