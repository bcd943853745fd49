// How GoogleTest shows a WideString (and so a container of them) when an
// expectation fails: the text in double quotes, printable ASCII as it
// stands, every other UTF-16 unit as \uXXXX and CR, LF and tab by name, so
// that texts differing only in invisible or look-alike characters show
// their difference. Every test source gets this header first (see the test
// targets), so each test prints a WideString the same way.
#pragma once

#include <cstdio>
#include <ostream>

#include "WideString.h"

inline void PrintTo(const WideString& text, std::ostream* os) {
  *os << '"';
  for (UTF16TextChar unit : text.GetUnits()) {
    switch (unit) {
      case u'"':
        *os << "\\\"";
        break;
      case u'\\':
        *os << "\\\\";
        break;
      case u'\r':
        *os << "\\r";
        break;
      case u'\n':
        *os << "\\n";
        break;
      case u'\t':
        *os << "\\t";
        break;
      default:
        if (unit >= 0x20 && unit < 0x7F) {
          *os << char(unit);
        } else {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04X", unsigned(unit));
          *os << escaped;
        }
    }
  }
  *os << '"';
}
