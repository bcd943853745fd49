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

// Checks the mapping between event words and numeric IDs against one table, kVocabulary. Some
// tests walk the table, translating in both directions and deriving the partner words from it;
// others feed in codes and IDs that lie outside it. The fixture sets up the host before it asks
// the service for the translator, and lets go of the translator before the host fixture is torn
// down. The last test needs the host to be absent, so it does without the fixture.
struct Word {
  ZendrelEventID id;
  int32 number;  // the ID as scripts, stored records and peers know it
  const char* code;
  bool partner;  // observers receive a "subject" partner
};

// The vocabulary as scripts see it, with the partners observers receive.
// The numbers are fixed: the names must keep them.
constexpr Word kVocabulary[] = {
    {kEventNoop, 0, "noop", false},
    {kEventRun, 1, "run", false},
    {kEventModified, 2, "modified", true},
    {kEventSubjectModified, 3, "subjectModified", false},
    {kEventMouse, 4, "mouse", false},
    {kEventIdle, 5, "idle", false},
    {kEventSelected, 6, "selected", true},
    {kEventSubjectSelected, 7, "subjectSelected", false},
    {kEventDeselected, 8, "deselected", true},
    {kEventSubjectDeselected, 9, "subjectDeselected", false},
    {kEventCreated, 10, "created", true},
    {kEventSubjectCreated, 11, "subjectCreated", false},
    {kEventDelete, 12, "delete", true},
    {kEventSubjectDelete, 13, "subjectDelete", false},
    {kEventDocLoaded, 14, "docLoaded", false},
    {kEventDocSave, 15, "docSave", false},
    {kEventScriptTagChanged, 16, "scriptTagChanged", true},
    {kEventSubjectScriptTagChanged, 17, "subjectScriptTagChanged", false},
    {kEventDocClose, 18, "docClose", false},
    {kEventFileChanged, 19, "fileChanged", true},
    {kEventSubjectFileChanged, 20, "subjectFileChanged", false},
    {kEventDocSelected, 21, "docSelected", false},
    {kEventDocDeselected, 22, "docDeselected", false},
    {kEventDocSaved, 23, "docSaved", false},
    {kEventDocPrint, 24, "docPrint", false},
    {kEventDocPrintConfigure, 25, "docPrintConfigure", false},
    {kEventDocPrintConfigured, 26, "docPrintConfigured", false},
    {kEventDocPrinted, 27, "docPrinted", false},
    {kEventLoadContextMenu, 28, "loadContextMenu", true},
    {kEventSubjectLoadContextMenu, 29, "subjectLoadContextMenu", false},
};

class EventTranslatorTest : public HostFixture {
 protected:
  // The base goes first because the translator is found through the running host; without one,
  // QueryTranslator gives nil.
  void SetUp() override {
    HostFixture::SetUp();
    fTranslator.reset(ZendrelEventTranslatorService::QueryTranslator());
    // A fatal failure in SetUp makes the test framework skip the test body, so the tests can use
    // fTranslator without checking it again.
    ASSERT_TRUE(fTranslator) << "the translator service is not registered";
  }
  // The reverse of SetUp: the reference is dropped before the base fixture is torn down, so it
  // does not outlast the host.
  void TearDown() override {
    fTranslator.reset();
    HostFixture::TearDown();
  }

  InterfacePtr<IZendrelEventIDCodeTranslator> fTranslator;
};

TEST_F(EventTranslatorTest, EveryWordAndIDTranslateBothWays) {
  // Ties the table to the enumeration at compile time: raising kEventCount without adding a row
  // here stops the build.
  static_assert(sizeof(kVocabulary) / sizeof(kVocabulary[0]) == kEventCount);
  static_assert(kEventCount == 30 && kDefaultEventPriority == 1000);
  for (const Word& w : kVocabulary) {
    SCOPED_TRACE(w.code);
    // Compares the enumerator with a literal. A name inserted in the middle of the enumeration
    // would shift the later ones, and the two translations could still agree with each other while
    // the numbers had changed.
    EXPECT_EQ(int32(w.id), w.number);
    EXPECT_EQ(fTranslator->TranslateEventCodeToID(WideString(w.code)), w.id);
    EXPECT_EQ(fTranslator->TranslateEventIDToCode(w.id), WideString(w.code));
  }
}

TEST_F(EventTranslatorTest, PartnerIsSubjectWordAtNextID) {
  for (const Word& w : kVocabulary) {
    if (!w.partner) continue;
    SCOPED_TRACE(w.code);
    // For example, modified is 2, so its partner must be 3, the row for subjectModified.
    EXPECT_EQ(SubjectPartnerEventID(w.id), w.number + 1);
    // Joins "subject", the first letter in upper case and the rest of the word: "modified" gives
    // "subject" + "M" + "odified". The + 1 skips the letter already added.
    std::string expected = std::string("subject") + char(std::toupper(w.code[0])) + (w.code + 1);
    EXPECT_EQ(fTranslator->TranslateEventIDToCode(SubjectPartnerEventID(w.id)), WideString(expected.c_str()));
  }
}

TEST_F(EventTranslatorTest, CodesOutsideTheVocabularyAreUnknown) {
  const char* unknown[] = {
      "",          // empty
      "Modified",  // words are case-sensitive
      "MODIFIED",
      "modified-text",  // a suffixed code is not a word
      "docSaved-x",
      "enableMenus",  // the menu-state query's code is outside the vocabulary
      "subject",
      "modified ",  // no trimming
      " run",
      "docprint",
      "subjectmodified",
  };
  for (const char* code : unknown) {
    SCOPED_TRACE(code);
    // The answer for an unknown code is -1, outside the valid 0 to 29. Zero would not do, since it
    // is the ID of noop.
    EXPECT_EQ(fTranslator->TranslateEventCodeToID(WideString(code)), -1);
  }
  // A code cut short or carrying a NUL unit is not a word either.
  const UTF16TextChar withNul[] = {u'r', u'u', u'n', 0};
  // The explicit length makes this four units, "run" plus the NUL. A comparison that stopped at
  // the NUL would take it for run and answer 1.
  EXPECT_EQ(fTranslator->TranslateEventCodeToID(WideString(withNul, 4)), -1);
  // Only the first two units, "ru": the start of a word is not enough for a match.
  EXPECT_EQ(fTranslator->TranslateEventCodeToID(WideString(withNul, 2)), -1);
}

TEST_F(EventTranslatorTest, IDsOutOfRangeGiveTheSharedEmptyString) {
  // -1 and kEventCount are the nearest values outside the range on either side, and -1 is also
  // what a failed code lookup returns, so passing that result straight back yields the empty
  // string. The extremes cover IDs far outside the table.
  for (int32 id : {-1, int32(kEventCount), kEventCount + 1, INT_MIN, INT_MAX}) {
    SCOPED_TRACE(id);
    const WideString& code = fTranslator->TranslateEventIDToCode(id);
    // Compares addresses, not contents: the method returns a reference, and for a bad ID it must
    // refer to the one shared empty string.
    EXPECT_EQ(&code, &ZendrelHelper::GetEmptyWideString());
    EXPECT_EQ(code.Length(), 0);
  }
}

TEST_F(EventTranslatorTest, ServiceIsFoundThroughTheSessionRegistry) {
  ISession* session = GetExecutionContextSession();
  ASSERT_TRUE(session);
  InterfacePtr<IServiceRegistry> registry(session);
  ASSERT_TRUE(registry);
  // Exactly one, so a second registration of the service would fail here as well as a missing one.
  EXPECT_EQ(registry->GetServiceProviderCount(kZendrelEventTranslatorService), 1);

  InterfacePtr<IPMUnknown> provider(registry->QueryServiceProviderByServiceID(kZendrelEventTranslatorService));
  ASSERT_TRUE(provider);
  // Asks the provider's boss for its service interface; the registry lookup above returned it only
  // as IPMUnknown.
  InterfacePtr<IServiceProvider> service(provider.get());
  ASSERT_TRUE(service);
  // Starts with other text, to show that GetName replaces the contents instead of appending to
  // them or leaving them alone.
  PMString name("something else");
  service->GetName(&name);
  EXPECT_EQ(name, PMString("ZendrelEventTranslatorService"));
  service->GetName(nil);  // tolerated
  EXPECT_EQ(service->GetServiceID(), kZendrelEventTranslatorService);
  // Pins the number itself; the check above would still pass if the constant changed.
  EXPECT_EQ(service->GetServiceID(), ServiceID(0x90B50));
  EXPECT_FALSE(service->IsDefaultServiceProvider());
  EXPECT_EQ(service->GetInstantiationPolicy(), 0);
  EXPECT_FALSE(service->HasMultipleIDs());
  K2Vector<ServiceID> ids;
  service->GetServiceIDs(ids);
  // The list form has to agree with GetServiceID and HasMultipleIDs: one entry, the same ID. The
  // check is fatal because ids[0] is read next.
  ASSERT_EQ(ids.size(), 1);
  EXPECT_EQ(ids[0], kZendrelEventTranslatorService);

  // The translator sits on the provider's boss, and the registry keeps that
  // boss, so every caller shares one translator.
  InterfacePtr<IZendrelEventIDCodeTranslator> onProvider(provider.get());
  ASSERT_TRUE(onProvider);
  EXPECT_EQ(onProvider.get(), fTranslator.get());
  // A second lookup must give the same object, not a new translator for each query.
  InterfacePtr<IZendrelEventIDCodeTranslator> again(ZendrelEventTranslatorService::QueryTranslator());
  EXPECT_EQ(again.get(), fTranslator.get());
  EXPECT_EQ(onProvider->TranslateEventCodeToID(WideString("docClose")), 18);
}

// A boss created directly, not through the registry, carries its own translator, hence the
// differing pointers. Its vocabulary must be complete without any setup by the registered one.
TEST_F(EventTranslatorTest, TranslatorOnAFreshServiceBossHasTheSameVocabulary) {
  InterfacePtr<IZendrelEventIDCodeTranslator> fresh(
      CreateObject2<IZendrelEventIDCodeTranslator>(kZendrelEventTranslatorServiceBoss));
  ASSERT_TRUE(fresh);
  EXPECT_NE(fresh.get(), fTranslator.get());
  for (const Word& w : kVocabulary) EXPECT_EQ(fresh->TranslateEventIDToCode(w.id), WideString(w.code));
}

// Plain TEST, because the fixture would start a host.
TEST(EventTranslatorWithoutHost, QueryTranslatorAnswersNil) {
  // Checks the precondition first: a host left running by an earlier test in the same process
  // would make the nil check below meaningless.
  ASSERT_FALSE(ZZHost::IsRunning());
  EXPECT_EQ(ZendrelEventTranslatorService::QueryTranslator(), nil);
}

}  // namespace
