#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "PMString.h"
#include "WideString.h"

namespace {

struct ItemCase {
  const char* text;
  // Counts from 1; index 0 gives no item.
  int32 index;
  std::optional<const char*> expected;  // nullopt: no such item
};

class GetItemTest : public testing::TestWithParam<ItemCase> {};

TEST_P(GetItemTest, AnswersItemOrNil) {
  const ItemCase& c = GetParam();
  // GetItem returns a new object owned by the caller, or nil, so an empty item and a missing one
  // differ.
  std::unique_ptr<WideString> item(WideString(c.text).GetItem(u',', c.index));
  if (!c.expected) {
    EXPECT_EQ(item, nullptr);
  } else {
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetUTF8String(), *c.expected);
  }
}

INSTANTIATE_TEST_SUITE_P(Items, GetItemTest,
                         testing::Values(ItemCase{"a,,b", 1, "a"}, ItemCase{"a,,b", 2, ""}, ItemCase{"a,,b", 3, "b"},
                                         ItemCase{"a,,b", 4, std::nullopt}, ItemCase{"a,,b", 0, std::nullopt},
                                         ItemCase{"", 1, std::nullopt}, ItemCase{"abc", 1, "abc"},
                                         ItemCase{"abc", 2, std::nullopt}, ItemCase{",x", 1, ""}, ItemCase{"x,", 2, ""},
                                         ItemCase{"x,", 3, std::nullopt}));

TEST(WideStringTest, GetItemWithLongerDelimiter) {
  WideString text("one::two");
  std::unique_ptr<WideString> second(text.GetItem(WideString("::"), 2));
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->GetUTF8String(), "two");
  EXPECT_EQ(std::unique_ptr<WideString>(text.GetItem(WideString("::"), 3)), nullptr);
}

TEST(WideStringTest, Utf8AndUtf16RoundTripWithSurrogatePair) {
  const std::string utf8 = "A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80";  // A é € U+1F600
  WideString w(utf8);
  ASSERT_EQ(w.Length(), 5);  // 1 + 1 + 1 + 2 units
  EXPECT_EQ(w.CharCount(), 4);
  EXPECT_EQ(w[0], u'A');
  EXPECT_EQ(w[1], char16_t(0xE9));
  // U+1F600 less 0x10000 is 0xF600; its upper ten bits, 0x3D, are added to 0xD800 and its lower
  // ten, 0x200, to 0xDC00.
  EXPECT_EQ(w[3], char16_t(0xD83D));
  EXPECT_EQ(w[4], char16_t(0xDE00));
  EXPECT_EQ(w.CharAt(3), U'\U0001F600');
  EXPECT_EQ(w.GetUTF8String(), utf8);

  WideString fromUnits(w.GrabUTF16Buffer(), w.Length());
  EXPECT_EQ(fromUnits, w);
  EXPECT_EQ(WideString(PMString(w)), w);
  EXPECT_EQ(PMString(w).GetPlatformString(), utf8);
}

TEST(WideStringTest, MalformedInputBecomesReplacementCharacter) {
  EXPECT_EQ(WideString("a\xFF"
                       "b")
                .GetUTF8String(),
            "a\xEF\xBF\xBD"
            "b");
  const char16_t lone[] = {u'x', char16_t(0xD800)};
  EXPECT_EQ(WideString(lone, 2).GetUTF8String(), "x\xEF\xBF\xBD");
  EXPECT_EQ(WideString(static_cast<const char*>(nullptr)).Length(), 0);
}

TEST(WideStringTest, AppendUtf32CharAsSurrogates) {
  WideString w;
  w.Append(U'\U00010348');
  w.Append(u'!');
  ASSERT_EQ(w.Length(), 3);
  EXPECT_EQ(w[0], char16_t(0xD800));
  EXPECT_EQ(w[1], char16_t(0xDF48));
  EXPECT_EQ(w.GetUTF32String(), std::u32string(U"\U00010348!"));
}

TEST(WideStringTest, OrderingIsCodeUnitOrder) {
  EXPECT_LT(WideString("B"), WideString("a"));  // upper case sorts first
  EXPECT_LT(WideString("ab"), WideString("abc"));
  EXPECT_LT(WideString(""), WideString("a"));
  // A surrogate (0xD83D) sorts below U+FFFD in code-unit order.
  EXPECT_LT(WideString("\xF0\x9F\x98\x80"), WideString("\xEF\xBF\xBD"));
  // Equal strings must not be less than each other, or sorted lookups would miss them.
  EXPECT_FALSE(WideString("x") < WideString("x"));
}

TEST(WideStringTest, EditingOperations) {
  WideString w("hello world");
  EXPECT_EQ(w.IndexOf(u'o'), 4);
  EXPECT_EQ(w.IndexOf(u'o', 5), 7);
  EXPECT_EQ(w.LastIndexOf(u'o'), 7);
  EXPECT_EQ(w.IndexOf(u'z'), -1);
  EXPECT_EQ(w.IndexOf(WideString("world")), 6);
  EXPECT_EQ(w.Substring(6).GetUTF8String(), "world");
  EXPECT_EQ(w.Substring(0, 5).GetUTF8String(), "hello");
  // A start beyond the end gives an empty string here, where PMString answers nil.
  EXPECT_EQ(w.Substring(50, 2).GetUTF8String(), "");
  w.Remove(5, 6);
  EXPECT_EQ(w.GetUTF8String(), "hello");
  w.Remove(10, 1);  // out of range: nothing
  // A position beyond the end appends, unlike the removal above, which is ignored.
  w.Insert(WideString(", you"), 99);
  w.Insert(u'>', 0);
  EXPECT_EQ(w.GetUTF8String(), ">hello, you");
  // Reading outside the string gives 0, on either side.
  EXPECT_EQ(w[-1], 0);
  EXPECT_EQ(w[100], 0);
  w.clear();
  EXPECT_TRUE(w.empty());
}

TEST(WideStringTest, ReplaceCharAndCharIteration) {
  WideString w("a\"b\xF0\x9F\x98\x80\"");
  EXPECT_EQ(w.ReplaceChar(U'"', U'v'), 2);
  EXPECT_EQ(w.GetUTF8String(), "avb\xF0\x9F\x98\x80v");
  // Two units shrink to one, so the text after the match has to move up.
  EXPECT_EQ(w.ReplaceChar(U'\U0001F600', U'x'), 1);
  EXPECT_EQ(w.GetUTF8String(), "avbxv");
  // Replacing a character with itself counts as no change, even though it occurs.
  EXPECT_EQ(w.ReplaceChar(U'a', U'a'), 0);

  std::u32string seen;
  WideString s("q\xF0\x9F\x98\x80r");
  // The iterator advances by whole characters, so the pair arrives as one value.
  for (auto it = s.CharsBegin(); it != s.CharsEnd(); ++it) seen.push_back(*it);
  EXPECT_EQ(seen, std::u32string(U"q\U0001F600r"));
}

TEST(WideStringTest, ToLowerCoversTheCommonAlphabetsAndLeavesTheRest) {
  // ASCII, Latin-1 (not the multiplication sign), Latin Extended-A, Greek,
  // Cyrillic; digits, punctuation, small letters and other scripts stay.
  const WideString w(
      "AZaz09@[ \xC3\x80\xC3\x9E\xC3\x97\xC3\x9F \xC4\x80\xC4\xB9\xC5\xB8\xC5\xBD "
      "\xCE\x91\xCE\xA9 \xD0\x81\xD0\x90\xD0\xAF \xE4\xB8\xAD");
  EXPECT_EQ(w.ToLower().GetUTF8String(),
            "azaz09@[ \xC3\xA0\xC3\xBE\xC3\x97\xC3\x9F \xC4\x81\xC4\xBA\xC3\xBF\xC5\xBE "
            "\xCE\xB1\xCF\x89 \xD1\x91\xD0\xB0\xD1\x8F \xE4\xB8\xAD");
  EXPECT_EQ(w.GetUTF8String().substr(0, 4), "AZaz");  // the original is unchanged
}

}  // namespace

// A failed expectation shows a WideString as quoted text with invisible and
// non-ASCII units escaped, also inside a container.
TEST(WideStringPrinter, ShowsUnitsAFailureCanTellApart) {
  struct Case {
    std::u16string units;
    const char* shown;
  };
  const Case cases[] = {
      {u"", "\"\""},
      {u"plain text", "\"plain text\""},
      {u"q\"b\\", "\"q\\\"b\\\\\""},
      {u"\r\n\t", "\"\\r\\n\\t\""},
      {u"\u00e9\uFFFD", "\"\\u00E9\\uFFFD\""},
      {u"\U0001F600", "\"\\uD83D\\uDE00\""},
      {std::u16string(1, u'\0') + u"\x1F\x7F", "\"\\u0000\\u001F\\u007F\""},
  };
  for (const Case& c : cases) EXPECT_EQ(testing::PrintToString(WideString(c.units)), c.shown);
  EXPECT_EQ(testing::PrintToString(std::vector<WideString>{WideString("a"), WideString("\r")}), "{ \"a\", \"\\r\" }");
}
