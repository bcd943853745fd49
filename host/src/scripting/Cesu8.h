// Conversion between UTF-8, which the host's strings use, and the CESU-8 form
// in which the JavaScript engine keeps strings: characters outside the Basic
// Multilingual Plane are one 4-byte sequence in UTF-8 but a surrogate pair of
// two 3-byte sequences in CESU-8, which is what makes `length` and
// `charCodeAt` behave as scripts expect. Everything else is passed through
// unchanged, including bytes that are not valid in either form.
#pragma once

#include <string>
#include <string_view>

namespace Cesu8 {

// Joins encoded surrogate pairs into 4-byte sequences.
std::string ToUtf8(std::string_view cesu8);
// Splits 4-byte sequences into encoded surrogate pairs.
std::string FromUtf8(std::string_view utf8);

}  // namespace Cesu8
