#include "WideString.h"

#include "PMString.h"
#include "values/UnicodeConversion.h"

WideString::WideString(const UTF16TextChar* units, int32 length) {
  if (units && length > 0) fUnits.assign(units, size_t(length));
}

WideString::WideString(const char* utf8) {
  if (utf8) fUnits = UnicodeConversion::Utf8ToUtf16(utf8);
}

WideString::WideString(const std::string& utf8) : fUnits(UnicodeConversion::Utf8ToUtf16(utf8)) {}

WideString::WideString(const PMString& text) : fUnits(UnicodeConversion::Utf8ToUtf16(text.GetPlatformString())) {}

// A surrogate pair counts once, and so does an unpaired surrogate. The whole string is decoded on
// each call.
int32 WideString::CharCount() const {
  int32 n = 0;
  for (size_t p = 0; p < fUnits.size(); ++n) UnicodeConversion::DecodeUtf16(fUnits, p);
  return n;
}

UTF16TextChar WideString::operator[](int32 index) const {
  if (index < 0 || size_t(index) >= fUnits.size()) return 0;
  return fUnits[size_t(index)];
}

// The index is a unit index, unlike the count from CharCount. On the second half of a pair the
// result is U+FFFD.
UTF32TextChar WideString::CharAt(int32 index) const {
  if (index < 0 || size_t(index) >= fUnits.size()) return 0;
  size_t p = size_t(index);
  return UnicodeConversion::DecodeUtf16(fUnits, p);
}

void WideString::Append(UTF32TextChar c) { UnicodeConversion::AppendUtf16(fUnits, c); }

void WideString::Append(const UTF16TextChar* units, int32 length) {
  if (units && length > 0) fUnits.append(units, size_t(length));
}

void WideString::Append(const char* utf8) {
  if (utf8) fUnits += UnicodeConversion::Utf8ToUtf16(utf8);
}

namespace {
// Keeps positions within 0..size, because the standard string's insert and substr throw beyond the
// end.
size_t Clamp(int32 pos, size_t size) {
  if (pos < 0) return 0;
  return size_t(pos) > size ? size : size_t(pos);
}
}  // namespace

void WideString::Insert(const WideString& text, int32 pos) { fUnits.insert(Clamp(pos, fUnits.size()), text.fUnits); }

void WideString::Insert(UTF16TextChar unit, int32 pos) { fUnits.insert(Clamp(pos, fUnits.size()), 1, unit); }

// A negative position removes nothing here, whereas Insert takes it as 0. A count past the end is
// cut to what is left.
void WideString::Remove(int32 pos, int32 count) {
  if (pos < 0 || count <= 0 || size_t(pos) >= fUnits.size()) return;
  fUnits.erase(size_t(pos), size_t(count));
}

WideString WideString::Substring(int32 pos, int32 count) const {
  const size_t start = Clamp(pos, fUnits.size());
  // A negative count means the rest of the string.
  const size_t n = count < 0 ? std::u16string::npos : size_t(count);
  return WideString(fUnits.substr(start, n));
}

int32 WideString::IndexOf(UTF16TextChar unit, int32 from) const {
  if (from < 0) from = 0;
  const size_t p = fUnits.find(unit, size_t(from));
  return p == std::u16string::npos ? -1 : int32(p);
}

int32 WideString::LastIndexOf(UTF16TextChar unit) const {
  const size_t p = fUnits.rfind(unit);
  return p == std::u16string::npos ? -1 : int32(p);
}

// An empty text is found at the start position itself, even at the very end.
int32 WideString::IndexOf(const WideString& text, int32 from) const {
  if (from < 0) from = 0;
  if (size_t(from) > fUnits.size()) return -1;
  const size_t p = fUnits.find(text.fUnits, size_t(from));
  return p == std::u16string::npos ? -1 : int32(p);
}

int32 WideString::ReplaceChar(UTF32TextChar from, UTF32TextChar to) {
  if (from == to) return 0;
  // Rebuilt in a second string because the two characters may differ in length, one unit against
  // two.
  std::u16string out;
  out.reserve(fUnits.size());
  int32 n = 0;
  for (size_t p = 0; p < fUnits.size();) {
    const size_t start = p;
    const char32_t c = UnicodeConversion::DecodeUtf16(fUnits, p);
    // An unpaired surrogate also decodes to U+FFFD, so the stored unit is checked: a search for
    // U+FFFD matches only a real one.
    if (c == from && !(c == UnicodeConversion::kReplacement && fUnits[start] != 0xFFFD)) {
      UnicodeConversion::AppendUtf16(out, to);
      ++n;
    } else {
      out.append(fUnits, start, p - start);  // keeps unpaired surrogates as they were
    }
  }
  if (n) fUnits.swap(out);
  return n;
}

WideString* WideString::GetItem(UTF16TextChar delimiter, int32 index) const {
  return GetItem(WideString(&delimiter, 1), index);
}

// Items are numbered from 1 and returned as a new object that the caller must delete. With "a,,b"
// and a comma, item 2 is empty, item 3 is "b" and item 4 is nil. An empty string has no items.
WideString* WideString::GetItem(const WideString& delimiter, int32 index) const {
  if (index < 1 || fUnits.empty()) return nil;
  const std::u16string& d = delimiter.fUnits;
  if (d.empty()) return index == 1 ? new WideString(*this) : nil;
  size_t start = 0;
  for (int32 i = 1;; ++i) {
    const size_t end = fUnits.find(d, start);
    // Tested before the end check, so the last item, which has no delimiter after it, is still
    // returned.
    if (i == index) return new WideString(fUnits.substr(start, end == std::u16string::npos ? end : end - start));
    if (end == std::u16string::npos) return nil;
    start = end + d.size();
  }
}

// Unpaired surrogates come out as U+FFFD, so such a string does not survive a round trip.
std::string WideString::GetUTF8String() const { return UnicodeConversion::Utf16ToUtf8(fUnits); }

std::u32string WideString::GetUTF32String() const { return UnicodeConversion::Utf16ToUtf32(fUnits); }

WideString WideString::FromUTF32(const std::u32string& chars) {
  return WideString(UnicodeConversion::Utf32ToUtf16(chars));
}

UTF32TextChar WideString::CharIterator::operator*() const {
  if (!fS || fPos >= fS->size()) return 0;
  // Decoding moves the position it is given, so a copy keeps the iterator in place.
  size_t p = fPos;
  return UnicodeConversion::DecodeUtf16(*fS, p);
}

// Steps over one unit or a whole pair, and stays put at the end.
WideString::CharIterator& WideString::CharIterator::operator++() {
  if (fS && fPos < fS->size()) UnicodeConversion::DecodeUtf16(*fS, fPos);
  return *this;
}

namespace {

UTF16TextChar LowerUnit(UTF16TextChar u) {
  if (u >= 'A' && u <= 'Z') return UTF16TextChar(u + 0x20);
  if (u < 0xC0) return u;
  if (u <= 0xDE) return u == 0xD7 ? u : UTF16TextChar(u + 0x20);  // Latin-1, not the multiplication sign
  if (u >= 0x100 && u <= 0x137) return UTF16TextChar(u | 1);      // Latin Extended-A pairs
  if (u >= 0x139 && u <= 0x148) return (u & 1) ? UTF16TextChar(u + 1) : u;
  if (u >= 0x14A && u <= 0x177) return UTF16TextChar(u | 1);
  if (u == 0x178) return 0xFF;
  if (u >= 0x179 && u <= 0x17E) return (u & 1) ? UTF16TextChar(u + 1) : u;
  if (u >= 0x391 && u <= 0x3AB && u != 0x3A2) return UTF16TextChar(u + 0x20);  // Greek
  if (u >= 0x400 && u <= 0x40F) return UTF16TextChar(u + 0x50);                // Cyrillic
  if (u >= 0x410 && u <= 0x42F) return UTF16TextChar(u + 0x20);
  return u;
}

}  // namespace

WideString WideString::ToLower() const {
  std::u16string units(fUnits);
  for (char16_t& u : units) u = LowerUnit(u);
  return WideString(units);
}
