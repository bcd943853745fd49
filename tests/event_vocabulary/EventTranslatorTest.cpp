// The event vocabulary: every word and its ID both ways, the observer
// partners, codes that are not words, and finding the translator through
// the session's service registry.
#include <cctype>
#include <climits>
#include <string>

#include "CreateObject.h"
#include "IServiceProvider.h"
#include "IServiceRegistry.h"
#include "ISession.h"
#include "IZendrelEventIDCodeTranslator.h"
#include "InterfacePtr.h"
#include "PMString.h"
#include "VocabularyTestHost.h"
#include "ZendrelEventTranslatorService.h"
#include "ZendrelHelper.h"
#include "ZendrelID.h"

namespace {

using vocabtest::HostFixture;

// One table of words, IDs and partners drives the vocabulary tests, so each entry is checked in
// both directions and against its partner. The fixture starts the host and fetches the registered
// translator into fTranslator, which its tests share. One test also builds a separate service boss
// to compare with it, and the last runs with no host at all. Input outside the table has fixed
// answers: -1 for an unknown code and a shared empty string for an unknown ID.
struct Word {
  int32 id;
  const char* code;
  int32 partner;  // the "subject" partner's ID, -1 for none
};

// The vocabulary as scripts see it, with the partners observers receive.
constexpr Word kVocabulary[] = {
    {0, "noop", -1},
    {1, "run", -1},
    {2, "modified", 3},
    {3, "subjectModified", -1},
    {4, "mouse", -1},
    {5, "idle", -1},
    {6, "selected", 7},
    {7, "subjectSelected", -1},
    {8, "deselected", 9},
    {9, "subjectDeselected", -1},
    {10, "created", 11},
    {11, "subjectCreated", -1},
    {12, "delete", 13},
    {13, "subjectDelete", -1},
    {14, "docLoaded", -1},
    {15, "docSave", -1},
    {16, "scriptTagChanged", 17},
    {17, "subjectScriptTagChanged", -1},
    {18, "docClose", -1},
    {19, "fileChanged", 20},
    {20, "subjectFileChanged", -1},
    {21, "docSelected", -1},
    {22, "docDeselected", -1},
    {23, "docSaved", -1},
    {24, "docPrint", -1},
    {25, "docPrintConfigure", -1},
    {26, "docPrintConfigured", -1},
    {27, "docPrinted", -1},
    {28, "loadContextMenu", 29},
    {29, "subjectLoadContextMenu", -1},
};

class EventTranslatorTest : public HostFixture {
 protected:
  // The host has to be running first, because the translator is found through the session's
  // service registry. Without a session the query answers nil.
  void SetUp() override {
    HostFixture::SetUp();
    fTranslator.reset(ZendrelEventTranslatorService::QueryTranslator());
    ASSERT_TRUE(fTranslator) << "the translator service is not registered";
  }
  void TearDown() override {
    // Lets go of the translator while its host is still running, since the base TearDown shuts the
    // host down.
    fTranslator.reset();
    HostFixture::TearDown();
  }

  InterfacePtr<IZendrelEventIDCodeTranslator> fTranslator;
};

TEST_F(EventTranslatorTest, EveryWordAndIDTranslateBothWays) {
  // Pins the table at 30 words, IDs 0 to 29. The out-of-range test below uses 30 as the first bad
  // ID, so the two must change together.
  static_assert(sizeof(kVocabulary) / sizeof(kVocabulary[0]) == 30);
  for (const Word& w : kVocabulary) {
    SCOPED_TRACE(w.code);
    EXPECT_EQ(fTranslator->TranslateEventCodeToID(WideString(w.code)), w.id);
    EXPECT_EQ(fTranslator->TranslateEventIDToCode(w.id), WideString(w.code));
  }
}

TEST_F(EventTranslatorTest, PartnerIsSubjectWordAtNextID) {
  for (const Word& w : kVocabulary) {
    if (w.partner < 0) continue;
    SCOPED_TRACE(w.code);
    // Checks the table itself first: a partner is listed at the next ID, as "modified" at 2 has
    // its partner at 3.
    ASSERT_EQ(w.partner, w.id + 1);
    // Builds the partner's word from the plain one. For "modified" this joins "subject", "M" and
    // "odified" into "subjectModified"; w.code + 1 is the text after the first letter.
    std::string expected = std::string("subject") + char(std::toupper(w.code[0])) + (w.code + 1);
    EXPECT_EQ(fTranslator->TranslateEventIDToCode(w.id + 1), WideString(expected.c_str()));
  }
}

TEST_F(EventTranslatorTest, CodesOutsideTheVocabularyAreUnknown) {
  const char* unknown[] = {
      "",                 // empty
      "Modified",         // words are case-sensitive
      "MODIFIED",
      "modified-text",    // a suffixed code is not a word
      "docSaved-x",
      "enableMenus",      // the menu-state query's code is outside the vocabulary
      "subject",
      "modified ",        // no trimming
      " run",
      "docprint",
      "subjectmodified",
  };
  for (const char* code : unknown) {
    SCOPED_TRACE(code);
    EXPECT_EQ(fTranslator->TranslateEventCodeToID(WideString(code)), -1);
  }
  // A code cut short or carrying a NUL unit is not a word either.
  const UTF16TextChar withNul[] = {u'r', u'u', u'n', 0};
  // The explicit length of 4 makes the NUL part of the code, so it must not be taken for a
  // terminator and ignored. The length of 2 leaves just "ru".
  EXPECT_EQ(fTranslator->TranslateEventCodeToID(WideString(withNul, 4)), -1);
  EXPECT_EQ(fTranslator->TranslateEventCodeToID(WideString(withNul, 2)), -1);
}

TEST_F(EventTranslatorTest, IDsOutOfRangeGiveTheSharedEmptyString) {
  // -1 and 30 lie just outside the valid range of 0 to 29, and the two extremes catch index
  // arithmetic that wraps or a check of one bound only.
  for (int32 id : {-1, 30, 31, INT_MIN, INT_MAX}) {
    SCOPED_TRACE(id);
    const WideString& code = fTranslator->TranslateEventIDToCode(id);
    // Compares addresses, not text. The translator returns a reference, so for a bad ID it must
    // refer to the helper's lasting string and not to a temporary.
    EXPECT_EQ(&code, &ZendrelHelper::GetEmptyWideString());
    EXPECT_EQ(code.Length(), 0);
  }
}

TEST_F(EventTranslatorTest, ServiceIsFoundThroughTheSessionRegistry) {
  ISession* session = GetExecutionContextSession();
  ASSERT_TRUE(session);
  InterfacePtr<IServiceRegistry> registry(session);
  ASSERT_TRUE(registry);
  EXPECT_EQ(registry->GetServiceProviderCount(kZendrelEventTranslatorService), 1);

  InterfacePtr<IPMUnknown> provider(registry->QueryServiceProviderByServiceID(kZendrelEventTranslatorService));
  ASSERT_TRUE(provider);
  InterfacePtr<IServiceProvider> service(provider.get());
  ASSERT_TRUE(service);
  // Starts with other text, so the check shows that GetName replaces the string and neither
  // appends to it nor leaves it alone.
  PMString name("something else");
  service->GetName(&name);
  EXPECT_EQ(name, PMString("ZendrelEventTranslatorService"));
  service->GetName(nil);  // tolerated
  EXPECT_EQ(service->GetServiceID(), kZendrelEventTranslatorService);
  // Pins the number itself, since the comparison with the constant above would still pass if the
  // constant changed.
  EXPECT_EQ(service->GetServiceID(), ServiceID(0x90B50));
  EXPECT_FALSE(service->IsDefaultServiceProvider());
  EXPECT_EQ(service->GetInstantiationPolicy(), 0);
  EXPECT_FALSE(service->HasMultipleIDs());
  K2Vector<ServiceID> ids;
  service->GetServiceIDs(ids);
  ASSERT_EQ(ids.size(), 1);
  EXPECT_EQ(ids[0], kZendrelEventTranslatorService);

  // The translator sits on the provider's boss, and the registry keeps that
  // boss, so every caller shares one translator.
  InterfacePtr<IZendrelEventIDCodeTranslator> onProvider(provider.get());
  ASSERT_TRUE(onProvider);
  EXPECT_EQ(onProvider.get(), fTranslator.get());
  InterfacePtr<IZendrelEventIDCodeTranslator> again(ZendrelEventTranslatorService::QueryTranslator());
  EXPECT_EQ(again.get(), fTranslator.get());
  EXPECT_EQ(onProvider->TranslateEventCodeToID(WideString("docClose")), 18);
}

TEST_F(EventTranslatorTest, TranslatorOnAFreshServiceBossHasTheSameVocabulary) {
  InterfacePtr<IZendrelEventIDCodeTranslator> fresh(
      CreateObject2<IZendrelEventIDCodeTranslator>(kZendrelEventTranslatorServiceBoss));
  ASSERT_TRUE(fresh);
  // The second boss must carry its own translator object; otherwise the loop would only test the
  // registered one again.
  EXPECT_NE(fresh.get(), fTranslator.get());
  for (const Word& w : kVocabulary) EXPECT_EQ(fresh->TranslateEventIDToCode(w.id), WideString(w.code));
}

TEST(EventTranslatorWithoutHost, QueryTranslatorAnswersNil) {
  // This test uses no fixture, so nothing here starts a host. The assertion stops it if an earlier
  // test left one running.
  ASSERT_FALSE(ZZHost::IsRunning());
  EXPECT_EQ(ZendrelEventTranslatorService::QueryTranslator(), nil);
}

}  // namespace
