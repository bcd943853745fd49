#include "ZendrelListSplitter.h"

ZendrelListSplitter::ZendrelListSplitter(const WideString& text, const WideString& delimiter)
    : fText(text.GetUnits()), fDelimiter(delimiter.GetUnits()), fDone(fText.empty()) {}

bool ZendrelListSplitter::Next(int32& start, int32& length) {
  if (fDone) return false;
  const size_t end = fDelimiter.empty() ? std::u16string::npos : fText.find(fDelimiter, fPos);
  start = int32(fPos);
  if (end == std::u16string::npos) {
    length = int32(fText.size() - fPos);
    fDone = true;
  } else {
    length = int32(end - fPos);
    fPos = end + fDelimiter.size();
  }
  return true;
}
