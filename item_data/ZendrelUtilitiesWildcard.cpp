// ZendrelUtilities: wildcard, tag-list and event-filter matching.
#include <algorithm>

#include "ZendrelListSplitter.h"
#include "ZendrelUtilities.h"

namespace {

// The index of the first `unit` among units [from, end) of `text`, or -1.
int32 FindUnit(const UTF16TextChar* text, int32 from, int32 end, UTF16TextChar unit) {
  for (int32 i = from; i < end; ++i)
    if (text[i] == unit) return i;
  return -1;
}

}  // namespace

bool16 ZendrelUtilities::WildCardMatch(const WideString& pattern, const WideString& text) const {
  return MatchPattern(pattern.GrabUTF16Buffer(), pattern.Length(), text);
}

bool16 ZendrelUtilities::MatchPattern(const UTF16TextChar* pattern, int32 length, const WideString& text) const {
  // A leading run of "!" negates once per "!": an even run means the pattern
  // without it. Counting instead of recursing keeps long runs cheap.
  const UTF16TextChar notUnit = fWildCardNot[0];
  int32 nots = 0;
  while (nots < length && pattern[nots] == notUnit) ++nots;
  bool16 matched = WildCardMatch(pattern + nots, length - nots, text.GrabUTF16Buffer(), text.Length());
  return (nots % 2 == 1) ? !matched : matched;
}

bool16 ZendrelUtilities::WildCardMatch(const UTF16TextChar* pattern, int32 patternLength, const UTF16TextChar* text,
                                       int32 textLength) const {
  if (patternLength < 0 || textLength < 0) return kFalse;
  if (patternLength > 0 && !pattern) return kFalse;
  if (textLength > 0 && !text) return kFalse;
  const UTF16TextChar all = fWildCardMatchAll[0];
  const UTF16TextChar one = fWildCardMatchOne[0];
  // Greedy scan that remembers the last "*": on a mismatch the "*" takes one
  // more text unit and the rest of the pattern is tried again from there.
  // Earlier stars never need revisiting, because the last star can absorb
  // whatever they would have; that gives the answers of full backtracking in
  // O(pattern x text) steps.
  int32 p = 0, t = 0;
  int32 starP = -1, starT = 0;
  while (t < textLength) {
    if (p < patternLength && pattern[p] == all) {
      starP = p++;
      starT = t;
    } else if (p < patternLength && (pattern[p] == one || pattern[p] == text[t])) {
      ++p;
      ++t;
    } else if (starP >= 0) {
      p = starP + 1;
      t = ++starT;
    } else {
      return kFalse;
    }
  }
  while (p < patternLength && pattern[p] == all) ++p;
  return p == patternLength ? kTrue : kFalse;
}

bool16 ZendrelUtilities::WildCardListMatch(const WideString& patternList, const WideString& text) const {
  if (patternList == fWildCardMatchAll) return kTrue;
  if (patternList.IsEmpty()) return kFalse;
  const UTF16TextChar* units = patternList.GrabUTF16Buffer();
  bool16 matched = kFalse;
  ZendrelListSplitter splitter(patternList, fListDelimiter);
  for (int32 start = 0, length = 0; !matched && splitter.Next(start, length);) {
    TrimSpaces(units, start, length);
    if (length > 0) matched = MatchPattern(units + start, length, text);
  }
  return matched;
}

bool16 ZendrelUtilities::WildCardEventFilterMatch(const WideString& filter, const WideString& eventCode,
                                                  WideString* outArgument, int16 stripDash) const {
  if (outArgument) outArgument->clear();
  if (filter == fWildCardMatchAll) return kTrue;
  if (filter.IsEmpty()) return kFalse;
  const UTF16TextChar open = fOpenParenthesis[0];
  const UTF16TextChar close = fCloseParenthesis[0];
  const UTF16TextChar dash = fEventDash[0];
  const UTF16TextChar* units = filter.GrabUTF16Buffer();

  bool16 matched = kFalse;
  // The items gathered into one entry so far are units [gathered, end of the
  // last item) of the filter: each is joined on with the delimiter it was
  // split at, so they stand there in one piece. -1: nothing gathered.
  int32 gathered = -1;
  // The first "(" of the gathered units, or -1. Only the units an item adds
  // are searched, so gathering a long argument stays linear.
  int32 openAt = -1;
  ZendrelListSplitter splitter(filter, fListDelimiter);
  for (int32 start = 0, length = 0; !matched && splitter.Next(start, length);) {
    const int32 added = gathered < 0 ? start : start - fListDelimiter.Length();
    if (gathered < 0) gathered = start;
    const int32 end = start + length;
    // An argument may hold commas: gather items until its ")" has come.
    if (openAt < 0) openAt = FindUnit(units, added, end, open);
    if (openAt >= 0 && FindUnit(units, std::max(openAt + 1, added), end, close) < 0) continue;

    int32 entry = gathered, entryLength = end - gathered;
    gathered = -1;
    openAt = -1;
    TrimSpaces(units, entry, entryLength);
    if (entryLength == 0) continue;
    const int32 entryEnd = entry + entryLength;
    int32 pattern = entry, patternLength = entryLength;
    int32 argument = 0, argumentLength = -1;  // -1: no argument
    const int32 entryOpen = FindUnit(units, entry, entryEnd, open);
    if (entryOpen >= 0) {
      const int32 closeAt = FindUnit(units, entryOpen + 1, entryEnd, close);
      if (closeAt >= 0) {
        argument = entryOpen + 1;
        argumentLength = closeAt - argument;
        patternLength = entryOpen - entry;
        TrimSpaces(units, pattern, patternLength);
      }
    }
    if (stripDash != 0) {
      const int32 dashAt = FindUnit(units, pattern, pattern + patternLength, dash);
      if (dashAt >= 0) patternLength = dashAt - pattern;
    }
    matched = MatchPattern(units + pattern, patternLength, eventCode);
    if (matched && argumentLength >= 0 && outArgument) *outArgument = WideString(units + argument, argumentLength);
  }
  return matched;
}
