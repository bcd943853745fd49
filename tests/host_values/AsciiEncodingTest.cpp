/*
 * Checks the hex and base-85 text encodings by round trips, by known results and by damaged input.
 * Mode 1 is hex, closed by '>', and mode 2 is base 85. The tests decode through one helper, which
 * turns the returned buffer and count into a vector and a success flag.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "AsciiEncoding.h"

namespace {

std::vector<uchar> Decode(int32 mode, const char* text, bool* ok) {
  // Starts at -1 so that the zero expected after a failure must have been written by Decode
  // itself.
  int32 n = -1;
  std::unique_ptr<uchar[]> buf(AsciiEncoding::Decode(mode, PMString(text), n));
  *ok = buf != nullptr;
  if (!buf) {
    EXPECT_EQ(n, 0);
    return {};
  }
  return std::vector<uchar>(buf.get(), buf.get() + n);
}

class RoundTripTest : public testing::TestWithParam<int32> {};

TEST_P(RoundTripTest, EachModeDecodesItsOwnOutput) {
  const int32 mode = GetParam();
  for (int32 len = 0; len <= 17; ++len) {
    std::vector<uchar> bytes;
    // The sum wraps to a byte: length 3 gives 255, 35, 71. Lengths 0 to 17 cover full groups of
    // four as well as each possible remainder.
    for (int32 i = 0; i < len; ++i) bytes.push_back(uchar(i * 37 + (len == 8 ? 0 : 255 - i)));
    if (len == 12) bytes.assign(12, 0);  // whole zero groups
    const PMString text = AsciiEncoding::Encode(mode, bytes.data(), len);
    const std::string& s = text.GetPlatformString();
    EXPECT_EQ(s.find_first_of("\r\n"), std::string::npos);
    if (mode == AsciiEncoding::kHexMode) {
      ASSERT_FALSE(s.empty());
      EXPECT_EQ(s.back(), '>');
    } else {
      EXPECT_EQ(s.find_first_of("vwxy{|}~"), std::string::npos);
    }
    bool ok = false;
    EXPECT_EQ(Decode(mode, s.c_str(), &ok), bytes) << "length " << len;
    EXPECT_TRUE(ok);
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, RoundTripTest, testing::Values(AsciiEncoding::kHexMode, AsciiEncoding::kBase85Mode));

TEST(AsciiEncodingTest, KnownEncodings) {
  const uchar bytes[] = {0x00, 0xAB, 0xFF};
  EXPECT_EQ(AsciiEncoding::Encode(1, bytes, 3).GetPlatformString(), "00ABFF>");
  const uchar man[] = {'M', 'a', 'n', ' '};
  // The bytes form 0x4D616E20, whose base-85 digits 24, 73, 80, 78, 61 are written as characters
  // counted from '!'.
  EXPECT_EQ(AsciiEncoding::Encode(2, man, 4).GetPlatformString(), "9jqo^");
  const uchar zeros[4] = {};
  EXPECT_EQ(AsciiEncoding::Encode(2, zeros, 4).GetPlatformString(), "z");
}

TEST(AsciiEncodingTest, Base85DecoderSkipsSpaces) {
  bool ok = false;
  EXPECT_EQ(Decode(2, " 9j qo\r\n^ ", &ok), (std::vector<uchar>{'M', 'a', 'n', ' '}));
  EXPECT_TRUE(ok);
}

struct DamagedCase {
  int32 mode;
  const char* text;
};

class DamagedTest : public testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedTest, GivesNilAndZeroCount) {
  // Starts true, so a false can only come from the call.
  bool ok = true;
  Decode(GetParam().mode, GetParam().text, &ok);
  EXPECT_FALSE(ok) << GetParam().text;
}

// Five 'u' digits are 84 each and make 85^5 - 1 = 4437053124, more than 32 bits hold. A lone digit
// has too few values to describe a byte.
INSTANTIATE_TEST_SUITE_P(Inputs, DamagedTest,
                         testing::Values(DamagedCase{1, "00AB"},    // no end marker
                                         DamagedCase{1, "0AB>"},    // half a byte
                                         DamagedCase{1, "0G>"},     // not a digit
                                         DamagedCase{1, "00>11"},   // data after the end
                                         DamagedCase{2, "9jqo^v"},  // outside the alphabet
                                         DamagedCase{2, "9"},       // a lone last digit
                                         DamagedCase{2, "9jzqo"},   // z inside a group
                                         DamagedCase{2, "uuuuu"},   // beyond 32 bits
                                         DamagedCase{3, "00>"}));   // unknown mode

TEST(AsciiEncodingTest, EmptyInputs) {
  bool ok = false;
  EXPECT_TRUE(Decode(1, ">", &ok).empty());
  EXPECT_TRUE(ok);
  EXPECT_TRUE(Decode(2, "", &ok).empty());
  EXPECT_TRUE(ok);
  // A negative length gives a wholly empty text, without even the '>' that empty hex input
  // produces.
  EXPECT_TRUE(AsciiEncoding::Encode(1, nullptr, -1).IsEmpty());
}

}  // namespace
