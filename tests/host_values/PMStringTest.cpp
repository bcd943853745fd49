/*
 * Exercises translated strings and plain text editing. The translation tests register one plug-in
 * definition with the static string tables, then look keys up through the string object or query
 * the tables directly; the tables are cleared around each test so no registration leaks into the
 * next. The remaining tests need no tables and cover parameter replacement, comparison, character
 * positions and conversion to and from UTF-8 bytes and UTF-16.
 */
#include <gtest/gtest.h>

#include <memory>

#include "PMString.h"
#include "PlugInDefinition.h"
#include "StringTables.h"
#include "StringUtils.h"
#include "WideString.h"

namespace {

class PMStringTranslationTest : public testing::Test {
 protected:
  void SetUp() override {
    StringTables::Clear();
    def.pluginID = PluginID(0x90B50);
    def.name = "test";
    def.version = "1";
    // The second key is missing from the German table on purpose, which is what the fallback test
    // relies on.
    def.stringTables = {StringTable{"enUS", {{"kGreetingKey", "Hello ^1, meet ^2"}, {"kOnlyEnglish", "English"}}},
                        StringTable{"deDE", {{"kGreetingKey", "Hallo ^1"}}}};
    def.errorStringTables = {ErrorStringTable{650, "enUS", {{0x90B50, "Zendrel failed"}}}};
    StringTables::RegisterPlugIn(def);
  }
  void TearDown() override { StringTables::Clear(); }
  PlugInDefinition def{};
};

TEST_F(PMStringTranslationTest, TranslatesThroughRegisteredTable) {
  PMString s("kGreetingKey");
  EXPECT_EQ(s.GetTranslationState(), PMString::kNotTranslated);
  EXPECT_TRUE(s.Translate());
  EXPECT_EQ(s.GetPlatformString(), "Hello ^1, meet ^2");
  EXPECT_EQ(s.GetKey(), "kGreetingKey");
  EXPECT_EQ(s.GetTranslationState(), PMString::kTranslated);
  EXPECT_TRUE(s.Translate());  // already translated: unchanged
  EXPECT_EQ(s.GetPlatformString(), "Hello ^1, meet ^2");

  // With one argument given, ^2 has no value and is replaced by nothing, leaving the trailing
  // space.
  StringUtils::ReplaceStringParameters(s, PMString("Zendrel Runtime", PMString::kDontTranslate));
  EXPECT_EQ(s.GetPlatformString(), "Hello Zendrel Runtime, meet ");
}

TEST_F(PMStringTranslationTest, LocaleFallsBackToEnglish) {
  StringTables::SetLocale("deDE");
  PMString a("kGreetingKey");
  a.Translate();
  EXPECT_EQ(a.GetPlatformString(), "Hallo ^1");
  PMString b("kOnlyEnglish");
  b.Translate();
  EXPECT_EQ(b.GetPlatformString(), "English");
}

TEST_F(PMStringTranslationTest, NonTranslatableAndUnknownKeysStay) {
  PMString data("kGreetingKey", PMString::kDontTranslate);
  EXPECT_FALSE(data.Translate());
  EXPECT_EQ(data.GetPlatformString(), "kGreetingKey");
  PMString marked("kGreetingKey");
  // Marking an existing string has the same effect as constructing it with kDontTranslate.
  marked.SetTranslatable(kFalse);
  EXPECT_FALSE(marked.Translate());
  PMString unknown("kNoSuchKey");
  EXPECT_FALSE(unknown.Translate());
  EXPECT_EQ(unknown.GetPlatformString(), "kNoSuchKey");
  EXPECT_EQ(unknown.GetTranslationState(), PMString::kNotTranslated);
}

TEST_F(PMStringTranslationTest, ErrorStringsAndUnregister) {
  std::string text;
  EXPECT_TRUE(StringTables::GetErrorString(PluginID(0x90B50), 650, 0x90B50, text));
  EXPECT_EQ(text, "Zendrel failed");
  // This lookup needs neither the plug-in nor the number 650, just the error code.
  EXPECT_TRUE(StringTables::FindErrorString(0x90B50, text));
  EXPECT_FALSE(StringTables::GetErrorString(PluginID(0x90B50), 651, 0x90B50, text));
  // Unregistering drops the error texts and the ordinary translations together.
  StringTables::UnregisterPlugIn(PluginID(0x90B50));
  EXPECT_FALSE(StringTables::FindErrorString(0x90B50, text));
  EXPECT_FALSE(StringTables::HasTranslation("kGreetingKey"));
}

TEST(PMStringTest, ReplaceStringParametersIsOnePass) {
  PMString s("^1|^2|^8|^^1|^");
  // Inserted text is not scanned again, so the ^2 that replaces ^1 stays. ^8 has no argument and
  // is kept, ^^1 keeps its first caret, and a lone caret at the end is plain text.
  StringUtils::ReplaceStringParameters(&s, PMString("^2"), PMString("two"));
  EXPECT_EQ(s.GetPlatformString(), "^2|two|^8|^^2|^");
}

struct PrefixCase {
  const char* text;
  const char* word;
  bool expected;
};

class PrefixTest : public testing::TestWithParam<PrefixCase> {};

TEST_P(PrefixTest, IsEqualOneOneIsPrefixTest) {
  const PrefixCase& c = GetParam();
  // The first flag asks for case to matter, the second for a prefix match: "externalData" matches
  // "external", while "extern" is too short and "Menu" differs in case.
  EXPECT_EQ(bool(PMString(c.text).IsEqual(PMString(c.word), 1, 1)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Words, PrefixTest,
                         testing::Values(PrefixCase{"externalData", "external", true},
                                         PrefixCase{"external", "external", true},
                                         PrefixCase{"extern", "external", false}, PrefixCase{"", "menu", false},
                                         PrefixCase{"Menu", "menu", false}, PrefixCase{"subjectX", "subject", true},
                                         PrefixCase{"anything", "", true}));

TEST(PMStringTest, IsEqualFlags) {
  EXPECT_TRUE(PMString("abc").IsEqual(PMString("abc")));
  EXPECT_FALSE(PMString("abcd").IsEqual(PMString("abc")));
  EXPECT_TRUE(PMString("ABC").IsEqual(PMString("abc"), kFalse));
  EXPECT_TRUE(PMString("ABCdef").IsEqual(PMString("abc"), kFalse, kTrue));
  // Compare takes the case flag first and answers the sign of the difference; here c sorts before
  // d once case is ignored.
  EXPECT_EQ(PMString("ABC").Compare(kFalse, PMString("abd")), -1);
  EXPECT_EQ(PMString("b").Compare(kTrue, PMString("a")), 1);
}

TEST(PMStringTest, CharacterOperationsCountCharacters) {
  PMString s("a\xC3\xA9\"b\"");  // a é " b "
  // Positions and lengths count characters, not bytes: é is one character but two bytes, so the
  // quotes sit at 2 and 4.
  EXPECT_EQ(s.CharCount(), 5);
  EXPECT_EQ(s.ByteCount(), 6);
  EXPECT_EQ(s.GetChar(1), U'\u00E9');
  EXPECT_EQ(s.GetChar(9), 0U);
  EXPECT_EQ(s.IndexOfCharacter(U'"'), 2);
  EXPECT_EQ(s.IndexOfCharacter(U'"', 3), 4);
  EXPECT_EQ(s.LastIndexOfCharacter(U'"'), 4);
  EXPECT_EQ(s.LastIndexOfCharacter(U'z'), -1);

  // Escaping quotes by inserting a backslash before each.
  for (int32 i = s.IndexOfCharacter(U'"'); i >= 0; i = s.IndexOfCharacter(U'"', i + 2)) s.Insert(U'\\', i);
  // Inserting at 2 pushes that quote to 3, so the search resumes at 4 and finds the next quote at
  // 5. Resuming at i + 1 would find the same quote again without end.
  EXPECT_EQ(s.GetPlatformString(), "a\xC3\xA9\\\"b\\\"");

  // Substring hands over a new object that the caller must delete, hence the smart pointers.
  std::unique_ptr<PMString> sub(s.Substring(1, 2));
  ASSERT_NE(sub, nullptr);
  EXPECT_EQ(sub->GetPlatformString(), "\xC3\xA9\\");
  EXPECT_EQ(std::unique_ptr<PMString>(s.Substring(99)), nullptr);
  // A start equal to the length is still valid and gives an empty string, whereas 99 gives nil.
  std::unique_ptr<PMString> tail(s.Substring(s.CharCount()));
  ASSERT_NE(tail, nullptr);
  EXPECT_TRUE(tail->IsEmpty());

  // The argument is how many characters to drop from the end, not how many to keep: seven become
  // five. Dropping more than there are empties the string.
  s.Truncate(2);
  EXPECT_EQ(s.GetPlatformString(), "a\xC3\xA9\\\"b");
  s.Remove(1, 3);
  EXPECT_EQ(s.GetPlatformString(), "ab");
  s.Truncate(10);
  EXPECT_TRUE(s.IsEmpty());
}

TEST(PMStringTest, PlatformBytesAndWideConversion) {
  const char bytes[] = {'o', 'k', char(0xC3)};  // a cut-off character
  PMString s(bytes, 3);
  // The lead byte 0xC3 lacks its second byte, so U+FFFD takes its place, written as three bytes.
  EXPECT_EQ(s.GetPlatformString(), "ok\xEF\xBF\xBD");
  PMString t;
  t = WideString("\xF0\x9F\x98\x80");
  EXPECT_EQ(t.CharCount(), 1);
  // U+1F600 is one character here but needs a surrogate pair in UTF-16.
  EXPECT_EQ(t.GetWideString().Length(), 2);
  t.Append('!');
  t.Append(U'\u00E9');
  t += "z";
  EXPECT_EQ(t.GetPlatformString(), "\xF0\x9F\x98\x80!\xC3\xA9z");
  EXPECT_STREQ(t.GrabCString(), "\xF0\x9F\x98\x80!\xC3\xA9z");
}

}  // namespace
