#include "PMString.h"

#include <vector>

#include "IPMStream.h"
#include "StringTables.h"
#include "WideString.h"
#include "values/UnicodeConversion.h"

using UC = UnicodeConversion;

PMString::PMString(const char* utf8, TranslationState state) : fState(state) {
  if (utf8) fText = UC::SanitizeUtf8(utf8);
}

PMString::PMString(const char* bytes, int32 byteCount, TranslationState state) : fState(state) {
  if (bytes && byteCount > 0) fText = UC::SanitizeUtf8(std::string_view(bytes, size_t(byteCount)));
}

PMString::PMString(const std::string& utf8, TranslationState state) : fText(UC::SanitizeUtf8(utf8)), fState(state) {}

PMString::PMString(const WideString& text, TranslationState state)
    : fText(UC::Utf16ToUtf8(text.GetUnits())), fState(state) {}

// Turning this on changes only a kDontTranslate string; a translated one stays translated. Turning
// it off keeps the current text, translated or not.
void PMString::SetTranslatable(bool16 translatable) {
  if (!translatable)
    fState = kDontTranslate;
  else if (fState == kDontTranslate)
    fState = kNotTranslated;
}

bool16 PMString::Translate() {
  if (fState == kTranslated) return kTrue;
  if (fState == kDontTranslate) return kFalse;
  std::string text;
  // A failed lookup leaves text and state alone, so a later call tries again.
  if (!StringTables::Translate(fText, text)) return kFalse;
  fKey = fText;
  fText = UC::SanitizeUtf8(text);
  fState = kTranslated;
  return kTrue;
}

void PMString::SetKey(const char* key) {
  fText = key ? UC::SanitizeUtf8(key) : std::string();
  fKey.clear();
  fState = kNotTranslated;
}

// Replaces the text alone: unlike SetKey, the SetString forms leave fState and fKey as they were.
void PMString::SetString(const char* utf8) { fText = utf8 ? UC::SanitizeUtf8(utf8) : std::string(); }
void PMString::SetString(const std::string& utf8) { fText = UC::SanitizeUtf8(utf8); }
void PMString::SetString(const WideString& text) { fText = UC::Utf16ToUtf8(text.GetUnits()); }

int32 PMString::CharCount() const {
  int32 n = 0;
  // DecodeUtf8 moves p past one character, so a two-byte "é" counts once.
  for (size_t p = 0; p < fText.size(); ++n) UC::DecodeUtf8(fText, p);
  return n;
}

UTF32TextChar PMString::GetChar(int32 index) const {
  if (index < 0) return 0;
  size_t p = UC::Utf8Offset(fText, index);
  if (p >= fText.size()) return 0;
  return UC::DecodeUtf8(fText, p);
}

int32 PMString::IndexOfCharacter(UTF32TextChar c, int32 from) const {
  if (from < 0) from = 0;
  size_t p = UC::Utf8Offset(fText, from);
  // The index i and the byte offset p advance together, so the answer is a character index.
  for (int32 i = from; p < fText.size(); ++i)
    if (UC::DecodeUtf8(fText, p) == c) return i;
  return -1;
}

int32 PMString::LastIndexOfCharacter(UTF32TextChar c) const {
  int32 found = -1;
  size_t p = 0;
  for (int32 i = 0; p < fText.size(); ++i)
    if (UC::DecodeUtf8(fText, p) == c) found = i;
  return found;
}

int32 PMString::IndexOfString(const PMString& s, int32 from) const {
  if (from < 0) from = 0;
  const size_t start = UC::Utf8Offset(fText, from);
  // A start at the end or beyond finds nothing, except that an empty s is found exactly at the
  // end. From 0 the search itself decides.
  if (from > 0 && start >= fText.size() && !(s.fText.empty() && start == fText.size())) return -1;
  const size_t p = fText.find(s.fText, start);
  if (p == std::string::npos) return -1;
  // The match is a byte offset, so the characters before it are counted: in "éa" the "a" is at
  // byte 2 but index 1.
  return PMString(fText.substr(0, p)).CharCount();
}

// n is how many characters to drop from the end, not how many to keep: 2 on "abcde" leaves "abc".
void PMString::Truncate(int32 n) {
  if (n <= 0) return;
  const int32 count = CharCount();
  if (n >= count) {
    fText.clear();
    return;
  }
  fText.resize(UC::Utf8Offset(fText, count - n));
}

void PMString::Remove(int32 pos, int32 count) {
  if (pos < 0 || count <= 0) return;
  const size_t a = UC::Utf8Offset(fText, pos);
  if (a >= fText.size()) return;
  // This offset is measured in the tail that starts at a, hence the addition.
  const size_t b = a + UC::Utf8Offset(std::string_view(fText).substr(a), count);
  fText.erase(a, b - a);
}

// The caller owns the result. A pos equal to the length gives an empty string, one beyond it nil,
// and a negative count takes the rest. The state is copied, but fKey is not.
PMString* PMString::Substring(int32 pos, int32 count) const {
  if (pos < 0 || pos > CharCount()) return nil;
  const size_t a = UC::Utf8Offset(fText, pos);
  size_t b = fText.size();
  if (count >= 0) b = a + UC::Utf8Offset(std::string_view(fText).substr(a), count);
  auto* out = new PMString();
  out->fText = fText.substr(a, b - a);
  out->fState = fState;
  return out;
}

void PMString::Insert(const PMString& s, int32 pos) { fText.insert(UC::Utf8Offset(fText, pos < 0 ? 0 : pos), s.fText); }

void PMString::Insert(UTF32TextChar c, int32 pos) {
  std::string one;
  UC::AppendUtf8(one, c);
  fText.insert(UC::Utf8Offset(fText, pos < 0 ? 0 : pos), one);
}

void PMString::Append(const char* utf8) {
  if (utf8) fText += UC::SanitizeUtf8(utf8);
}

void PMString::Append(const WideString& text) { fText += UC::Utf16ToUtf8(text.GetUnits()); }

// A single byte of 0x80 or more is not a whole UTF-8 character, so the replacement character is
// stored instead.
void PMString::Append(char c) { UC::AppendUtf8(fText, uchar(c) < 0x80 ? char32_t(uchar(c)) : UC::kReplacement); }

void PMString::Append(UTF32TextChar c) { UC::AppendUtf8(fText, c); }

namespace {
// Folds the letters A to Z only, so "É" and "é" stay different even when case is ignored.
char32_t FoldAscii(char32_t c) { return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c; }
}  // namespace

// With prefixOnly the question is whether this string starts with other: "Hello" matches "he" when
// case is ignored, but not the other way round.
bool16 PMString::IsEqual(const PMString& other, bool8 caseSensitive, bool8 prefixOnly) const {
  if (caseSensitive) {
    if (prefixOnly) return fText.compare(0, other.fText.size(), other.fText) == 0 ? kTrue : kFalse;
    return fText == other.fText ? kTrue : kFalse;
  }
  const std::u32string a = UC::Utf8ToUtf32(fText);
  const std::u32string b = UC::Utf8ToUtf32(other.fText);
  // Also keeps a[i] in range below, since the loop runs over the length of b.
  if (prefixOnly ? a.size() < b.size() : a.size() != b.size()) return kFalse;
  for (size_t i = 0; i < b.size(); ++i)
    if (FoldAscii(a[i]) != FoldAscii(b[i])) return kFalse;
  return kTrue;
}

int32 PMString::Compare(bool16 caseSensitive, const PMString& other) const {
  if (caseSensitive) {
    // Byte order in UTF-8 is the same as code point order, so both branches rank characters alike
    // apart from case.
    const int c = fText.compare(other.fText);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
  }
  const std::u32string a = UC::Utf8ToUtf32(fText);
  const std::u32string b = UC::Utf8ToUtf32(other.fText);
  for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
    const char32_t x = FoldAscii(a[i]);
    const char32_t y = FoldAscii(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  // With one text the beginning of the other, the shorter sorts first.
  return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

WideString PMString::GetWideString() const { return WideString(UC::Utf8ToUtf16(fText)); }

// The layout is a four-byte length in bytes, the text, then one state byte, and both directions
// must keep to it. A read that fails leaves the text and key empty and fState unchanged.
void PMString::ReadWrite(IPMStream* stream) {
  if (!stream) return;
  if (!stream->IsReading()) {
    int32 n = int32(fText.size());
    stream->XferInt32(n);
    stream->XferByte(reinterpret_cast<uchar*>(fText.data()), n);
    uchar state = uchar(fState);
    stream->XferByte(state);
    return;
  }
  fText.clear();
  fKey.clear();
  if (stream->GetStreamState() != IPMStream::kStreamStateGood) return;
  int32 n = 0;
  stream->XferInt32(n);
  if (stream->GetStreamState() != IPMStream::kStreamStateGood) return;
  // A negative answer means the size is unknown and skips that check. The + 1 below is for the
  // state byte: n = 10 needs at least 11 bytes left.
  const int64 remaining = stream->BytesRemaining();
  // The count comes from the stream: refuse it before allocating anything.
  if (n < 0 || n > kMaxStreamBytes || (remaining >= 0 && int64(n) + 1 > remaining)) {
    stream->SetStreamState(IPMStream::kStreamStateFailure);
    return;
  }
  std::string bytes(size_t(n), '\0');
  const int32 got = stream->XferByte(reinterpret_cast<uchar*>(bytes.data()), n);
  uchar state = 0;
  stream->XferByte(state);
  // A missing state byte shows only in the stream state, not in got. Running out of bytes here is
  // turned into a failure.
  if (got != n || stream->GetStreamState() != IPMStream::kStreamStateGood) {
    stream->SetStreamState(IPMStream::kStreamStateFailure);
    return;
  }
  fText = UC::SanitizeUtf8(bytes);
  // A number above kDontTranslate is taken as kDontTranslate.
  fState = state <= kDontTranslate ? TranslationState(state) : kDontTranslate;
}
