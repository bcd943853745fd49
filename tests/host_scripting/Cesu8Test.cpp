/*
 * Checks the conversion between UTF-8 and CESU-8, which writes a character above U+FFFF as two
 * three-byte surrogates instead of one four-byte sequence. Pairs of texts are converted in both
 * directions, and damaged input must come back unchanged.
 */
#include <gtest/gtest.h>

#include <string>

#include "scripting/Cesu8.h"

namespace {

struct Cesu8Case {
  const char* utf8;
  const char* cesu8;
};

class Cesu8Test : public testing::TestWithParam<Cesu8Case> {};

TEST_P(Cesu8Test, ConvertsBothWays) {
  const Cesu8Case& c = GetParam();
  EXPECT_EQ(Cesu8::FromUtf8(c.utf8), c.cesu8);
  EXPECT_EQ(Cesu8::ToUtf8(c.cesu8), c.utf8);
}

// For U+1F600, subtracting 0x10000 leaves 0xF600; its upper bits give D83D (ED A0 BD) and its
// lower ten bits DE00 (ED B8 80).
INSTANTIATE_TEST_SUITE_P(Texts, Cesu8Test,
                         testing::Values(Cesu8Case{"", ""}, Cesu8Case{"plain ascii", "plain ascii"},
                                         Cesu8Case{"\xC3\xA9\xE2\x82\xAC", "\xC3\xA9\xE2\x82\xAC"},      // BMP only
                                         Cesu8Case{"a\xF0\x9F\x98\x80z", "a\xED\xA0\xBD\xED\xB8\x80z"},  // U+1F600
                                         Cesu8Case{"\xF4\x8F\xBF\xBF", "\xED\xAF\xBF\xED\xBF\xBF"},      // U+10FFFF
                                         Cesu8Case{
                                             "\xF0\x90\x80\x80\xF0\x90\x80\x80",
                                             "\xED\xA0\x80\xED\xB0\x80\xED\xA0\x80\xED\xB0\x80"}));  // U+10000 twice

TEST(Cesu8BadInputTest, DamagedSequencesPassThrough) {
  // A lone surrogate, a surrogate pair cut short, a truncated 4-byte sequence,
  // an out-of-range lead byte.
  for (const std::string& s :
       {std::string("\xED\xA0\xBD"), std::string("x\xED\xA0\xBD\xED\xB8"), std::string("\xF0\x9F\x98"),
        std::string("\xF5\x80\x80\x80"), std::string("\xED\xB8\x80\xED\xA0\xBD")}) {
    // The last input has both surrogates in the wrong order, low before high, so they form no
    // pair.
    EXPECT_EQ(Cesu8::ToUtf8(s), s);
    EXPECT_EQ(Cesu8::FromUtf8(s), s);
  }
}

}  // namespace
