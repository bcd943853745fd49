// The one-pass list walk: the items of a text at a delimiter, in order, the
// same items the host's item lookup answers for indices 1, 2, and so on.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "WideString.h"
#include "ZendrelListSplitter.h"

namespace {

std::vector<std::string> Walk(const WideString& text, const WideString& delimiter) {
  std::vector<std::string> items;
  ZendrelListSplitter splitter(text, delimiter);
  for (int32 start = 0, length = 0; splitter.Next(start, length);)
    items.push_back(WideString(text.GrabUTF16Buffer() + start, length).GetUTF8String());
  // Used up stays used up.
  int32 start = -7, length = -7;
  EXPECT_FALSE(splitter.Next(start, length));
  EXPECT_EQ(start, -7);
  return items;
}

std::vector<std::string> Lookup(const WideString& text, const WideString& delimiter) {
  std::vector<std::string> items;
  for (int32 i = 1;; ++i) {
    std::unique_ptr<WideString> item(text.GetItem(delimiter, i));
    if (!item) return items;
    items.push_back(item->GetUTF8String());
  }
}

TEST(ListSplitter, ItemsInOrderAsTheHostSplitsThem) {
  struct Case {
    const char* text;
    const char* delimiter;
    std::vector<std::string> items;
  };
  const Case cases[] = {
      {"a,,b", ",", {"a", "", "b"}},
      {"", ",", {}},
      {",", ",", {"", ""}},
      {",a,", ",", {"", "a", ""}},
      {"one item", ",", {"one item"}},
      {" a , b ", ",", {" a ", " b "}},
      {"a::b::", "::", {"a", "b", ""}},
      {"a:b", "::", {"a:b"}},
      {"abc", "", {"abc"}},
      {"", "", {}},
      {"x\u00e9,\U0001F600", ",", {"x\u00e9", "\U0001F600"}},
  };
  for (const Case& c : cases) {
    const WideString text(c.text), delimiter(c.delimiter);
    EXPECT_EQ(Walk(text, delimiter), c.items) << "'" << c.text << "' at '" << c.delimiter << "'";
    EXPECT_EQ(Lookup(text, delimiter), c.items) << "'" << c.text << "' at '" << c.delimiter << "'";
  }
}

}  // namespace
