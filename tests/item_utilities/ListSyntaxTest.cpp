#include <memory>

#include "UtilitiesTestHost.h"
#include "ZendrelHelper.h"

using namespace utiltest;

namespace {

using ListSyntaxTest = HostFixture;

TEST_F(ListSyntaxTest, SyntaxCharacters) {
  EXPECT_EQ(fUtils->GetListDelimiter(), W(","));
  EXPECT_EQ(fUtils->GetSubListDelimiter(), W(";"));
  EXPECT_EQ(fUtils->GetVersionDelimiter(), W("."));
  EXPECT_EQ(fUtils->GetWildCardNot(), W("!"));
  EXPECT_EQ(fUtils->GetWildCardMatchAll(), W("*"));
  EXPECT_EQ(fUtils->GetWildCardMatchOne(), W("?"));
  EXPECT_EQ(fUtils->GetOpenParenthesis(), W("("));
  EXPECT_EQ(fUtils->GetCloseParenthesis(), W(")"));
  EXPECT_EQ(fUtils->GetEventDash(), W("-"));
}

TEST_F(ListSyntaxTest, Trim) {
  // Only spaces are trimmed; a tab stays and also stops the trimming, as in " a\t", which gives
  // "a\t".
  const std::pair<const char*, const char*> cases[] = {
      {"  a b  ", "a b"}, {"\ta ", "\ta"}, {"   ", ""}, {"", ""}, {"a", "a"}, {" a\t", "a\t"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(fUtils->Trim(W(in)), W(out)) << "'" << in << "'";
}

TEST_F(ListSyntaxTest, SplitAndJoin) {
  const std::pair<const char*, K2Vector<WideString>> cases[] = {
      {" a , b ", {W("a"), W("b")}}, {"a,,b", {W("a"), W("b")}}, {",a,", {W("a")}}, {"", {}}, {" , ", {}},
      {"one item", {W("one item")}},
  };
  for (const auto& [text, expected] : cases) {
    K2Vector<WideString> items{W("left over")};
    fUtils->DelimitedListToList(W(text), items);
    EXPECT_EQ(items, expected) << "'" << text << "'";
  }

  WideString joined(W("old"));
  fUtils->ListToDelimitedList({W("a"), W("b")}, joined);
  EXPECT_EQ(joined, W("a,b"));
  fUtils->ListToDelimitedList({W(" a"), W("")}, joined);  // items as they are
  EXPECT_EQ(joined, W(" a,"));
  fUtils->ListToDelimitedList({}, joined);
  EXPECT_EQ(joined, W(""));
}

TEST_F(ListSyntaxTest, IsStringEqualAsPrefixTest) {
  struct Case {
    const char* a;
    const char* b;
    int16 flag1, flag2;
    bool expected;
  };
  const Case cases[] = {
      {"externalData", "external", 1, 1, true},
      {"menu", "menu", 1, 1, true},
      {"men", "menu", 1, 1, false},
      {"Menu", "menu", 1, 1, false},
      {"subjectModified", "subject", 1, 1, true},
      {"menux", "menu", 1, 0, false},
      {"menu", "menu", 1, 0, true},
      // Flags are cut to 8 bits: 0x100 is 0 (letter case ignored, whole string).
      {"MENU", "menu", 0x100, 0x100, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(fUtils->IsStringEqual(W(c.a), W(c.b), c.flag1, c.flag2) != 0, c.expected) << c.a << " / " << c.b;
}

TEST_F(ListSyntaxTest, ReplaceChar) {
  WideString text(W("a\"b\"c"));
  fUtils->ReplaceChar(text, U'"', U'v');
  EXPECT_EQ(text, W("avbvc"));
  // Replacing a character by itself must come to an end and change nothing.
  fUtils->ReplaceChar(text, U'v', U'v');
  EXPECT_EQ(text, W("avbvc"));
  // The emoji is a surrogate pair, so replacing it shortens the text from four UTF-16 units to
  // three.
  WideString wide(W("x\U0001F600y"));
  fUtils->ReplaceChar(wide, U'\U0001F600', U'-');
  EXPECT_EQ(wide, W("x-y"));
}

TEST_F(ListSyntaxTest, HelperStringStatics) {
  EXPECT_TRUE(ZendrelHelper::GetEmptyWideString().IsEmpty());
  EXPECT_EQ(ZendrelHelper::GetEmptyWideString(), WideString());

  ScriptData value;
  ZendrelHelper::SetScriptDataWideString(value, W("h\u00E9llo"));
  EXPECT_EQ(value.GetType(), ScriptData::kString);
  PMString stored;
  ASSERT_EQ(value.GetPMString(stored), kSuccess);
  EXPECT_EQ(stored.GetTranslationState(), PMString::kDontTranslate);
  WideString out(W("stale"));
  EXPECT_EQ(ZendrelHelper::GetScriptDataWideString(value, out), kSuccess);
  EXPECT_EQ(out, W("h\u00E9llo"));
  EXPECT_NE(ZendrelHelper::GetScriptDataWideString(ScriptData(int32(3)), out), kSuccess);
  EXPECT_TRUE(out.IsEmpty());

  PMString pm = ZendrelHelper::WideToPMString(W("key"));
  EXPECT_EQ(pm.GetTranslationState(), PMString::kDontTranslate);
  EXPECT_EQ(pm, PMString("key"));
}

}  // namespace
