#include <unistd.h>
#include <cstdio>
#include <filesystem>

#include "IDocument.h"
#include "IQuotePreferences.h"
#include "UtilitiesTestHost.h"
#include "session/DocumentManager.h"

using namespace utiltest;

namespace {

using CleanUpTest = HostFixture;

TEST_F(CleanUpTest, ControlCharacters) {
  const std::pair<std::u16string, std::u16string> cases[] = {
      {u"a\r\n\r\nb", u"a\r\rb"},
      {u"a\r", u"a\r"},
      {u"a\n", u"a\r"},
      {u"a\r\n", u"a\r"},
      {u"a\n\rb", u"a\r\rb"},
      {u"a\r\rb", u"a\r\rb"},
      {u"a\n\n\nb", u"a\r\r\rb"},
      {std::u16string(u"a\0b", 3), u"ab"},
      {u"a\x1B"
       u"b",
       u"ab"},
      {u"a\tb", u"a b"},
      {u"\r\n", u"\r"},
      {u"", u""},
      {u"plain \u00E9 text", u"plain \u00E9 text"},
  };
  for (const auto& [in, out] : cases) {
    WideString text(in);
    fUtils->CleanUpControlChars(text);
    EXPECT_EQ(text.GetUnits(), out) << WideString(in).GetUTF8String();
  }
}

class QuoteTest : public HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    std::string error;
    fDoc = DocumentManager::Get()->NewDocument(&error);
    // A fatal failure in SetUp keeps the test body from running, so the bodies can use fDoc
    // unchecked.
    ASSERT_TRUE(fDoc) << error;
  }
  IDocument* fDoc = nullptr;
};

TEST_F(QuoteTest, EnglishCurlyQuotesBecomeStraightDoubleQuotes) {
  WideString text(std::u16string(u"\u201Cq\u201D \u2018s\u2019 \"x\" 'y' \u00AB"));
  fUtils->CleanUpQuotes(fDoc, text);
  // Curly single quotes become double ones too, while the straight 'y' and the guillemet, not
  // among the document's quotes, stay.
  EXPECT_EQ(text.GetUnits(), u"\"q\" \"s\" \"x\" 'y' \u00AB");
}

TEST_F(QuoteTest, DocumentQuotesDecideAndTravelWithTheDocument) {
  InterfacePtr<IQuotePreferences> prefs(fDoc, IID_IQUOTEPREFERENCES);
  ASSERT_TRUE(prefs);
  // German quotes, with one outside the BMP to check the UTF-16 forms.
  prefs->SetQuotes(U'\u201E', U'\u201C', U'\U0001F600', U'\u2018');
  // U+201C closes here, and U+201D, no longer one of the four, must stay. The emoji's two UTF-16
  // units become a single quote mark.
  WideString text(std::u16string(u"\u201Ea\u201C \U0001F600b\u2018 \u201Dc"));
  fUtils->CleanUpQuotes(fDoc, text);
  EXPECT_EQ(text.GetUnits(), u"\"a\" \"b\" \u201Dc");
  prefs.reset();  // the document's objects go with it when it closes

  // The process id keeps test processes running at the same time from sharing a file.
  const std::string path =
      (std::filesystem::temp_directory_path() / ("zz_quotes_" + std::to_string(getpid()) + ".zzdoc")).string();
  std::string error;
  ASSERT_TRUE(DocumentManager::Get()->SaveDocumentAs(fDoc, IDFile(path), &error)) << error;
  DocumentManager::Get()->CloseDocument(fDoc);
  fDoc = DocumentManager::Get()->OpenDocument(IDFile(path), &error);
  ASSERT_TRUE(fDoc) << error;
  InterfacePtr<IQuotePreferences> reopened(fDoc, IID_IQUOTEPREFERENCES);
  ASSERT_TRUE(reopened);
  EXPECT_EQ(reopened->GetQuote(IQuotePreferences::kDoubleOpen), U'\u201E');
  EXPECT_EQ(reopened->GetQuote(IQuotePreferences::kSingleOpen), U'\U0001F600');
  // An index that names none of the four quotes answers U+0000.
  EXPECT_EQ(reopened->GetQuote(7), U'\0');
  std::remove(path.c_str());
}

TEST_F(QuoteTest, WithoutDocumentTheTextStays) {
  WideString text(std::u16string(u"\u201Cq\u201D"));
  fUtils->CleanUpQuotes(nullptr, text);
  EXPECT_EQ(text.GetUnits(), u"\u201Cq\u201D");
}

}  // namespace
