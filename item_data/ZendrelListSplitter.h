// ZendrelListSplitter: walks the items of a text split at a delimiter, front
// to back, in one pass over the text. Every list walk of the plug-in (event
// filters, tag lists, subject expressions) goes through it, so a list of n
// items costs time linear in its length, where asking for item i afresh for
// each i would rescan from the start every time.
//
// The items are those of the host's WideString::GetItem for indices 1, 2,
// ...: a non-empty text of d delimiters has d + 1 items, the item between
// two adjacent delimiters (or before a leading, after a trailing delimiter)
// is empty, the empty text has none, and an empty delimiter makes the whole
// text one item. Items come out as unit ranges of the text, untrimmed, so a
// walk copies nothing it does not keep.
//
// The splitter refers to the text and the delimiter it was made with: both
// must outlive it and stay unchanged while it walks.
#pragma once

#include <string>

#include "WideString.h"

class ZendrelListSplitter {
 public:
  ZendrelListSplitter(const WideString& text, const WideString& delimiter);

  // The next item as units [start, start + length) of the text; false (the
  // arguments untouched) when the items are used up.
  bool Next(int32& start, int32& length);

 private:
  const std::u16string& fText;
  const std::u16string& fDelimiter;
  size_t fPos = 0;
  bool fDone;
};
