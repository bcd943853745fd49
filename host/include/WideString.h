// WideString: the host's Unicode string, held as UTF-16 code units.
//
// Lengths and indices count UTF-16 units (a character outside the BMP takes two).
// Conversions to and from UTF-8 are lossless for well-formed text; an unpaired
// surrogate converts to U+FFFD and malformed UTF-8 bytes each become U+FFFD, so
// a conversion never fails. Ordering (operator<) is plain code-unit order, the
// order the host's sorted tables rely on. A WideString is a value: copies are
// independent and it is not shared between threads by the host.
#pragma once

#include <string>

#include "ZZTypes.h"

class PMString;

class WideString {
 public:
  WideString() = default;
  WideString(const UTF16TextChar* units, int32 length);  // a nil buffer or length <= 0 gives ""
  explicit WideString(const char* utf8);                 // nil gives ""
  explicit WideString(const std::string& utf8);
  explicit WideString(const std::u16string& units) : fUnits(units) {}
  explicit WideString(const PMString& text);

  // Length in UTF-16 units.
  int32 Length() const { return int32(fUnits.size()); }
  // Number of characters (UTF-32 code points; a surrogate pair counts once).
  int32 CharCount() const;
  bool empty() const { return fUnits.empty(); }
  bool IsEmpty() const { return fUnits.empty(); }
  void clear() { fUnits.clear(); }
  void Clear() { fUnits.clear(); }
  void reserve(int32 n) { fUnits.reserve(size_t(n < 0 ? 0 : n)); }

  // Unit access; an index outside [0, Length()) answers 0 and never reads out of range.
  UTF16TextChar operator[](int32 index) const;
  // Character starting at unit `index` (joins a surrogate pair); 0 out of range.
  UTF32TextChar CharAt(int32 index) const;

  void Append(UTF16TextChar unit) { fUnits.push_back(unit); }
  // A character outside the BMP is appended as a surrogate pair; invalid code
  // points (> 0x10FFFF) append U+FFFD.
  void Append(UTF32TextChar c);
  void Append(const WideString& other) { fUnits.append(other.fUnits); }
  void Append(const UTF16TextChar* units, int32 length);
  void Append(const char* utf8);
  WideString& operator+=(const WideString& other) {
    Append(other);
    return *this;
  }
  WideString& operator+=(UTF16TextChar unit) {
    Append(unit);
    return *this;
  }

  // Inserts at unit position pos (clamped to [0, Length()]).
  void Insert(const WideString& text, int32 pos);
  void Insert(UTF16TextChar unit, int32 pos);
  // Removes up to count units from pos; out-of-range parts are ignored.
  void Remove(int32 pos, int32 count = 1);
  // Units [pos, pos + count) (count < 0: to the end), clamped to the string.
  WideString Substring(int32 pos, int32 count = -1) const;

  // Index of the first/last unit equal to `unit` at or after `from`, or -1.
  int32 IndexOf(UTF16TextChar unit, int32 from = 0) const;
  int32 LastIndexOf(UTF16TextChar unit) const;
  // Index of the first occurrence of `text` at or after `from`, or -1 ("" is found at from).
  int32 IndexOf(const WideString& text, int32 from = 0) const;

  // Replaces every occurrence of the character `from` by `to` (whole characters,
  // surrogate pairs included); answers how many were replaced.
  int32 ReplaceChar(UTF32TextChar from, UTF32TextChar to);

  // A lower-cased copy: ASCII, Latin-1, Latin Extended-A, Greek and Cyrillic
  // capitals become their small letters; every other unit stays as it is.
  WideString ToLower() const;

  // Item number `index` (counted from 1) of the text split at `delimiter`, as a
  // new WideString that the caller deletes, or nil when there is no such item.
  // A non-empty text of d delimiters has d + 1 items; the item between two
  // adjacent delimiters (or before a leading / after a trailing delimiter) is an
  // empty string, not nil. The empty text has no items, and an index below 1 or
  // beyond the last item answers nil. So "a,,b" gives "a", "", "b", then nil.
  WideString* GetItem(UTF16TextChar delimiter, int32 index) const;
  // Same with a delimiter of several units; an empty delimiter makes the whole
  // (non-empty) text item 1.
  WideString* GetItem(const WideString& delimiter, int32 index) const;

  std::string GetUTF8String() const;
  std::u32string GetUTF32String() const;
  static WideString FromUTF32(const std::u32string& chars);
  const std::u16string& GetUnits() const { return fUnits; }
  const UTF16TextChar* GrabUTF16Buffer() const { return fUnits.c_str(); }

  friend bool operator==(const WideString& a, const WideString& b) { return a.fUnits == b.fUnits; }
  friend bool operator!=(const WideString& a, const WideString& b) { return a.fUnits != b.fUnits; }
  friend bool operator<(const WideString& a, const WideString& b) { return a.fUnits < b.fUnits; }
  friend bool operator>(const WideString& a, const WideString& b) { return b.fUnits < a.fUnits; }
  friend bool operator<=(const WideString& a, const WideString& b) { return !(b.fUnits < a.fUnits); }
  friend bool operator>=(const WideString& a, const WideString& b) { return !(a.fUnits < b.fUnits); }

  // Iteration over characters (UTF-32), joining surrogate pairs.
  class CharIterator {
   public:
    CharIterator(const std::u16string* s, size_t pos) : fS(s), fPos(pos) {}
    UTF32TextChar operator*() const;
    CharIterator& operator++();
    // Unit index of the current character.
    int32 UnitIndex() const { return int32(fPos); }
    friend bool operator==(const CharIterator& a, const CharIterator& b) { return a.fPos == b.fPos && a.fS == b.fS; }
    friend bool operator!=(const CharIterator& a, const CharIterator& b) { return !(a == b); }

   private:
    const std::u16string* fS;
    size_t fPos;
  };
  CharIterator CharsBegin() const { return CharIterator(&fUnits, 0); }
  CharIterator CharsEnd() const { return CharIterator(&fUnits, fUnits.size()); }

 private:
  std::u16string fUnits;
};
