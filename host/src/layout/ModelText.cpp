/*
 * Turns model values into text: class names, escaped strings and numbers.
 */
#include "ModelText.h"

#include <cstdio>

#include "LayoutIDs.h"

const char* ModelText::KindName(ClassID cls) {
  switch (cls.Get()) {
    case kRectangleBoss.Get():
      return "Rectangle";
    case kOvalBoss.Get():
      return "Oval";
    case kTextFrameBoss.Get():
      return "TextFrame";
    case kGroupBoss.Get():
      return "Group";
    default:
      return "PageItem";
  }
}

// A tab between a and b comes out as a\tb inside quotes. Backslashes are doubled, so an escape
// differs from the same characters typed literally.
std::string ModelText::Quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    switch (c) {
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      default:
        out += c;
    }
  }
  return out + "\"";
}

std::string ModelText::Number(PMReal value) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%g", double(value));
  return buf;
}
