// Wildcard, tag-list and event-filter matching.
#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <string>

#include "ZendrelUtilities.h"

namespace {

WideString W(const char* utf8) { return WideString(utf8); }
WideString U16(std::u16string units) { return WideString(units); }

// Matching is pure string work: a utilities object made without a boss and
// without a running host serves it.
class WildcardTest : public ::testing::Test {
 protected:
  bool Match(const char* pattern, const char* text) { return fUtils->WildCardMatch(W(pattern), W(text)) != 0; }

  ZendrelUtilities fUtilities{nil};
  ZendrelUtilities* fUtils = &fUtilities;
};

// The straightforward backtracking reading of the pattern language, used
// only to cross-check the matcher on small inputs.
bool ReferenceRaw(const std::u16string& p, size_t i, const std::u16string& t, size_t j) {
  if (i == p.size()) return j == t.size();
  if (p[i] == u'*') {
    if (i + 1 == p.size()) return true;
    // The bound includes t.size() so that a star can take everything that is left. "a**" on "a"
    // needs this: its first star starts at j = 1, which is already t.size().
    for (size_t k = j; k <= t.size(); ++k)
      if (ReferenceRaw(p, i + 1, t, k)) return true;
    return false;
  }
  // This check comes after the star, which may match nothing at the end of the text, and before
  // t[j] is read.
  if (j == t.size()) return false;
  if (p[i] != u'?' && p[i] != t[j]) return false;
  return ReferenceRaw(p, i + 1, t, j + 1);
}
bool Reference(const std::u16string& p, const std::u16string& t) {
  // Only leading marks negate, one per call: "!!a" on "b" goes false, true, false. A later one is
  // an ordinary character, as in "a!b".
  if (!p.empty() && p[0] == u'!') return !Reference(p.substr(1), t);
  return ReferenceRaw(p, 0, t, 0);
}

struct MatchCase {
  const char* pattern;
  const char* text;
  bool expected;
};

TEST_F(WildcardTest, PatternTable) {
  const MatchCase cases[] = {
      {"a*", "a", true},
      {"a**", "a", true},
      {"*", "", true},
      {"", "", true},
      {"", "a", false},
      {"a?", "a", false},
      {"a?", "ab", true},
      {"?", "", false},
      {"!a*", "abc", false},
      {"!a*", "bcd", true},
      {"a!b", "a!b", true},
      {"a!b", "axb", false},
      {"A", "a", false},
      {"modified*", "modified-x", true},
      {"modified*", "modifie", false},
      {"*ed", "modified", true},
      {"m*d", "modified", true},
      {"m*x", "modified", false},
      {"*a*b*", "xxaxxbxx", true},
      {"*a*b*", "xxbxxaxx", false},
      {"a*b*c", "abbbc", true},
      {"a*b*c", "abbb", false},
      {"??", "ab", true},
      {"??", "abc", false},
      {"!!a", "a", true},
      {"!!a", "b", false},
      {"!", "", false},  // "not the empty pattern"
      {"!", "x", true},
      {"!*", "", false},
  };
  for (const MatchCase& c : cases)
    EXPECT_EQ(Match(c.pattern, c.text), c.expected) << "'" << c.pattern << "' vs '" << c.text << "'";
}

TEST_F(WildcardTest, AgreesWithBacktrackingOnRandomInputs) {
  std::mt19937 rng(12345);
  const char16_t alphabet[] = {u'a', u'b', u'*', u'?', u'!'};
  for (int round = 0; round < 20000; ++round) {
    std::u16string p, t;
    const int pl = int(rng() % 8), tl = int(rng() % 9);
    for (int i = 0; i < pl; ++i) p.push_back(alphabet[rng() % 5]);
    // The text gets a "!" about once in six and otherwise a or b, so literal matches are frequent.
    // It never holds a star or a question mark.
    for (int i = 0; i < tl; ++i) t.push_back(alphabet[rng() % 6 == 0 ? 4 : rng() % 2]);
    ASSERT_EQ(fUtils->WildCardMatch(U16(p), U16(t)) != 0, Reference(p, t))
        << WideString(p).GetUTF8String() << " vs " << WideString(t).GetUTF8String();
  }
}

// The matcher's time grows with pattern times text, never exponentially,
// and a long run of "!" is counted, not recursed through.
TEST_F(WildcardTest, HostilePatternsStayFastAndNotRunsCountByParity) {
  WideString text(std::string(10000, 'a'));
  auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(fUtils->WildCardMatch(W("*a*a*a*a*a*a*a*a*b"), text));
  EXPECT_TRUE(fUtils->WildCardMatch(W("*a*a*a*a*a*a*a*a*a"), text));
  auto elapsed = std::chrono::steady_clock::now() - start;
  EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count(), 2000);

  // An even run cancels out and leaves "a*", which matches abc; an odd run leaves one negation,
  // which turns both results round.
  for (int run : {1, 2, 3, 100000, 100001}) {
    WideString pattern(std::string(size_t(run), '!') + "a*");
    EXPECT_EQ(fUtils->WildCardMatch(pattern, W("abc")) != 0, run % 2 == 0) << run;
    EXPECT_EQ(fUtils->WildCardMatch(pattern, W("xyz")) != 0, run % 2 == 1) << run;
  }
}

TEST_F(WildcardTest, RawMatcherTakesLengthsInUnits) {
  ZendrelUtilities* utils = fUtils;
  const char16_t text[] = u"abcdef";
  EXPECT_TRUE(utils->WildCardMatch(u"a*c", 3, text, 3));
  EXPECT_FALSE(utils->WildCardMatch(u"a*c", 3, text, 4));
  EXPECT_TRUE(utils->WildCardMatch(u"", 0, text, 0));
  EXPECT_FALSE(utils->WildCardMatch(u"a", 1, nullptr, 1));
  EXPECT_FALSE(utils->WildCardMatch(u"a", -1, text, 1));
}

TEST_F(WildcardTest, ListMatch) {
  const MatchCase cases[] = {
      {"*", "", true},         {"", "a", false},    {"x, a", "a", true},       {"  x ,  a  ", "a", true},
      {"x,y", "a", false},     {"x,,a", "a", true}, {"!a", "b", true},         {"!a, !b", "a", true},
      {"b*, c*", "cat", true}, {" , ", "", false},  {"x,*", "anything", true},
  };
  for (const MatchCase& c : cases)
    EXPECT_EQ(fUtils->WildCardListMatch(W(c.pattern), W(c.text)) != 0, c.expected)
        << "'" << c.pattern << "' vs '" << c.text << "'";
}

struct FilterCase {
  const char* filter;
  const char* code;
  // When this is 1, the dash and what follows it in the filter's name are ignored: "run-a(arg)"
  // matches run and still yields arg.
  int16 stripDash;
  bool expected;
  const char* argument;
};

TEST_F(WildcardTest, EventFilterMatch) {
  // Commas inside parentheses belong to the argument, and an entry whose parenthesis is never
  // closed does not match. Blanks before the parenthesis are dropped, but those inside it are
  // kept.
  const FilterCase cases[] = {
      {"*", "anything", 0, true, ""},
      {"", "modified", 0, false, ""},
      {"menu(open), modified", "modified", 0, true, ""},
      {"menu(open), modified", "menu", 0, true, "open"},
      {"menu(a,b,c), idle", "menu", 0, true, "a,b,c"},
      {"menu(a,b,c), idle", "idle", 0, true, ""},
      {"menu(open", "menu", 0, false, ""},
      {"idle, menu(open", "menu", 0, false, ""},
      {"modified*", "modified-x", 0, true, ""},
      {"modified-x", "modified", 0, false, ""},
      {"modified-x", "modified", 1, true, ""},
      {"run-a(arg)", "run", 1, true, "arg"},
      {" selected , deselected ", "deselected", 0, true, ""},
      {"!idle", "modified", 0, true, ""},
      {"menu ( x ) ", "menu", 0, true, " x "},
  };
  for (const FilterCase& c : cases) {
    // The stale start value shows that the call clears the argument when it has none to return,
    // also when nothing matches.
    WideString argument(W("stale"));
    EXPECT_EQ(fUtils->WildCardEventFilterMatch(W(c.filter), W(c.code), &argument, c.stripDash) != 0, c.expected)
        << "'" << c.filter << "' vs '" << c.code << "'";
    EXPECT_EQ(argument, W(c.argument)) << "'" << c.filter << "' vs '" << c.code << "'";
  }
  EXPECT_TRUE(fUtils->WildCardEventFilterMatch(W("menu(open)"), W("menu"), nullptr, 0));
}

// Lists of tens of thousands of items are walked once: time linear in the
// list's length, also while an unclosed "(" gathers the rest of the filter.
TEST_F(WildcardTest, LongListsAreWalkedInLinearTime) {
  constexpr int kEntries = 30000;
  std::string list;
  for (int i = 0; i < kEntries; ++i) list += "other" + std::to_string(i) + ", ";
  const WideString plain(list + "modified");
  const WideString unclosed("menu(" + list + "modified");

  const auto start = std::chrono::steady_clock::now();
  WideString argument;
  EXPECT_TRUE(fUtils->WildCardEventFilterMatch(plain, W("modified"), &argument, 0));
  EXPECT_FALSE(fUtils->WildCardEventFilterMatch(plain, W("idle"), &argument, 1));
  EXPECT_FALSE(fUtils->WildCardEventFilterMatch(unclosed, W("menu"), &argument, 0));
  EXPECT_FALSE(fUtils->WildCardEventFilterMatch(unclosed, W("modified"), &argument, 0));
  EXPECT_TRUE(fUtils->WildCardListMatch(plain, W("modified")));
  EXPECT_FALSE(fUtils->WildCardListMatch(plain, W("idle")));
  K2Vector<WideString> items;
  fUtils->DelimitedListToList(plain, items);
  EXPECT_EQ(items.size(), kEntries + 1);
  const auto elapsed = std::chrono::steady_clock::now() - start;
  // Generous enough for the sanitizer build; the item-by-item walks took
  // tens of seconds.
  EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count(), 1000);
}

}  // namespace
