// ModelText: the text forms in which the host's listings show the document
// model (the app's document inspection, the print output): an item's kind,
// a quoted string kept on one line, a number in its shortest form. Plain
// functions; they keep no state.
#pragma once

#include <string>

#include "ZZTypes.h"

class ModelText {
 public:
  // "Rectangle", "Oval", "TextFrame", "Group", or "PageItem" for another class.
  static const char* KindName(ClassID cls);
  // In double quotes, with line breaks, tabs, quotes and backslashes escaped
  // so that the field stays on one line.
  static std::string Quoted(const std::string& text);
  static std::string Number(PMReal value);
};
