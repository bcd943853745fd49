// PMString: the host's user-interface and platform string, held as UTF-8
// (the platform encoding on this host).
//
// Indices and counts are in characters (code points), not bytes. The stored text
// is always well-formed UTF-8: bytes that are not are taken as U+FFFD.
//
// Translation: a PMString is translatable unless marked otherwise. Translate()
// looks its current text up as a key in the registered string tables
// (StringTables, current locale first, then "enUS"); when found, the text is
// replaced by the translation, the key is remembered (GetKey) and the state
// becomes kTranslated. Strings that are data, not UI keys, should be marked
// SetTranslatable(kFalse) so that they are never looked up.
//
// Substring answers a new PMString the caller deletes, as the host does.
#pragma once

#include <string>

#include "ZZTypes.h"

class WideString;
class IPMStream;

class PMString {
 public:
  enum TranslationState : int32 {
    kNotTranslated = 0,  // translatable, not translated yet
    kTranslated = 1,     // the text is a translation (or was marked as one)
    kDontTranslate = 2,  // data: never translated
  };

  // Upper bound for the byte count ReadWrite accepts from a stream.
  static constexpr int32 kMaxStreamBytes = 64 * 1024 * 1024;

  PMString() = default;
  PMString(const char* utf8, TranslationState state = kNotTranslated);  // NOLINT: implicit like the host's
  PMString(const char* bytes, int32 byteCount, TranslationState state = kNotTranslated);
  explicit PMString(const std::string& utf8, TranslationState state = kNotTranslated);
  explicit PMString(const WideString& text, TranslationState state = kNotTranslated);

  // Translation state.
  TranslationState GetTranslationState() const { return fState; }
  bool16 GetTranslatable() const { return fState == kNotTranslated; }
  // kTrue: translatable (unless already translated); kFalse: kDontTranslate.
  void SetTranslatable(bool16 translatable);
  void SetTranslated() { fState = kTranslated; }
  void SetTranslationState(TranslationState s) { fState = s; }
  // Replaces the text by its translation when translatable and a translation
  // exists; answers whether the text is now translated.
  bool16 Translate();
  // The key the current text was translated from ("" when never translated).
  const std::string& GetKey() const { return fKey; }
  // Sets the text to `key`, translatable, not yet translated.
  void SetKey(const char* key);

  // Content. Setting the text keeps the translation state.
  void SetString(const char* utf8);
  void SetString(const std::string& utf8);
  void SetString(const WideString& text);
  void SetCString(const char* utf8) { SetString(utf8); }
  PMString& operator=(const char* utf8) {
    SetString(utf8);
    return *this;
  }
  PMString& operator=(const WideString& text) {
    SetString(text);
    return *this;
  }

  bool16 IsEmpty() const { return fText.empty(); }
  void clear() { fText.clear(); }
  void Clear() { fText.clear(); }
  int32 CharCount() const;
  int32 Length() const { return CharCount(); }
  int32 ByteCount() const { return int32(fText.size()); }

  // Character at `index`, 0 when out of range.
  UTF32TextChar GetChar(int32 index) const;
  UTF32TextChar operator[](int32 index) const { return GetChar(index); }
  // Index of the first occurrence at or after `from`, or -1.
  int32 IndexOfCharacter(UTF32TextChar c, int32 from = 0) const;
  // Index of the last occurrence, or -1.
  int32 LastIndexOfCharacter(UTF32TextChar c) const;
  int32 IndexOfString(const PMString& s, int32 from = 0) const;

  // Drops the last n characters (all of them when n >= CharCount; n <= 0: nothing).
  void Truncate(int32 n);
  // Removes up to count characters from pos; out-of-range parts are ignored.
  void Remove(int32 pos, int32 count = 1);
  // Characters [pos, pos + count) (count < 0: to the end) as a new PMString with
  // this string's translation state, which the caller deletes; nil when pos is
  // outside [0, CharCount()].
  PMString* Substring(int32 pos, int32 count = -1) const;
  // Inserts at character position pos (clamped).
  void Insert(const PMString& s, int32 pos);
  void Insert(UTF32TextChar c, int32 pos);
  void Append(const PMString& s) { fText += s.fText; }
  void Append(const char* utf8);
  void Append(const WideString& text);
  void Append(char c);           // an ASCII character
  void Append(UTF32TextChar c);  // any character
  PMString& operator+=(const PMString& s) {
    Append(s);
    return *this;
  }
  PMString& operator+=(const char* utf8) {
    Append(utf8);
    return *this;
  }

  // caseSensitive: compare letters exactly (kFalse folds ASCII letters).
  // prefixOnly: answer whether this string begins with `other` (an empty other
  // is a prefix of everything) instead of whether the two are equal. With (1, 1)
  // this is the case-sensitive prefix test.
  bool16 IsEqual(const PMString& other, bool8 caseSensitive = kTrue, bool8 prefixOnly = kFalse) const;
  // <0, 0, >0 in character (code point) order, optionally ignoring ASCII case.
  int32 Compare(bool16 caseSensitive, const PMString& other) const;

  // The text in the platform encoding (UTF-8).
  const std::string& GetPlatformString() const { return fText; }
  const std::string& GetUTF8String() const { return fText; }
  const char* GrabCString() const { return fText.c_str(); }
  WideString GetWideString() const;

  // Reads or writes the string, as the stream's direction says. Layout: int32
  // byte count, the UTF-8 bytes, one byte translation state. When reading, a
  // negative count, a count above kMaxStreamBytes or above what the stream can
  // still deliver, or a truncated string gives the empty string and puts the
  // stream into its error state; at the end of the stream the string becomes
  // empty and the stream stays at its end.
  void ReadWrite(IPMStream* stream);

  friend bool operator==(const PMString& a, const PMString& b) { return a.fText == b.fText; }
  friend bool operator!=(const PMString& a, const PMString& b) { return a.fText != b.fText; }
  // UTF-8 byte order equals code point order.
  friend bool operator<(const PMString& a, const PMString& b) { return a.fText < b.fText; }
  friend bool operator>(const PMString& a, const PMString& b) { return b.fText < a.fText; }
  friend bool operator<=(const PMString& a, const PMString& b) { return !(b.fText < a.fText); }
  friend bool operator>=(const PMString& a, const PMString& b) { return !(a.fText < b.fText); }

 private:
  std::string fText;
  std::string fKey;
  TranslationState fState = kNotTranslated;
};
