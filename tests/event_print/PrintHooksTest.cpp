// The print hooks as the host's print job finds them: the provider on the
// print-setup service, its reference operations on its boss, the nesting
// of jobs on the session monitor, and the stops without a document, a book
// list or a session monitor. What item scripts see and answer is shown by
// the print scenarios in tests/e2e.
#include <gtest/gtest.h>

#include <algorithm>

#include "IDataBase.h"
#include "IDocument.h"
#include "IPrintSetupProvider.h"
#include "IServiceProvider.h"
#include "IServiceRegistry.h"
#include "ISession.h"
#include "IZendrelSessionMonitor.h"
#include "InterfacePtr.h"
#include "LinkedPlugInHost.h"
#include "PMString.h"
#include "ZendrelHostBindings.h"
#include "ZendrelID.h"
#include "ZendrelPrintSetupProvider.h"
#include "doccommands/DocCommands.h"

namespace {

class PrintHooksTest : public ::testing::TestWithParam<bool> {
 protected:
  bool WithSessionMonitor() const { return GetParam(); }
  void SetUp() override {
    fPlugIn = WithSessionMonitor() ? *ZendrelGetPlugInDefinition()
                                   : zztest::LinkedPlugInHost::PlugInWithoutAddIn(IID_IZENDRELSESSIONMONITOR);
    std::string error;
    ASSERT_TRUE(zztest::LinkedPlugInHost::Start(nullptr, &error, &fPlugIn)) << error;
    ASSERT_EQ(DocCommands::New(&fDoc, &error), kSuccess) << error;
    InterfacePtr<IServiceRegistry> registry(GetExecutionContextSession(), IID_ISERVICEREGISTRY);
    ASSERT_TRUE(registry);
    ASSERT_EQ(registry->GetServiceProviderCount(kZendrelHostPrintSetupService), 1);
    fBoss = InterfacePtr<IPMUnknown>(registry->QueryNthServiceProvider(kZendrelHostPrintSetupService, 0));
    fProvider = InterfacePtr<IPrintSetupProvider>(fBoss, IID_IPRINTSETUPPROVIDER);
    ASSERT_TRUE(fProvider);
  }
  void TearDown() override {
    fProvider.reset();
    fBoss.reset();
    ZZHost::Shutdown();
  }
  int32 NestLevel() const {
    InterfacePtr<IZendrelSessionMonitor> session(GetExecutionContextSession(), IID_IZENDRELSESSIONMONITOR);
    return session ? session->GetPrintNestLevel() : -1;
  }
  const K2Vector<UIDRef>& Listed() const {
    return static_cast<ZendrelPrintSetupProvider*>(fProvider.get())->GetPrintedDocuments();
  }

  PlugInDefinition fPlugIn{};
  IDocument* fDoc = nil;
  InterfacePtr<IPMUnknown> fBoss;
  InterfacePtr<IPrintSetupProvider> fProvider;
};

TEST_P(PrintHooksTest, TheProviderIsFoundOnThePrintSetupServiceAndAnswersForItsBoss) {
  InterfacePtr<IServiceProvider> service(fBoss, PMIID(IServiceProvider::kDefaultIID));
  ASSERT_TRUE(service);
  PMString name;
  service->GetName(&name);
  EXPECT_EQ(name.GetUTF8String(), "ZendrelPrintSetupServiceProvider");
  EXPECT_EQ(service->GetServiceID(), kZendrelHostPrintSetupService);
  EXPECT_FALSE(service->IsDefaultServiceProvider());
  EXPECT_EQ(service->GetInstantiationPolicy(), 0);
  // Asked for its own interface it answers itself; other interfaces come
  // from its boss.
  InterfacePtr<IPrintSetupProvider> again(fProvider, IID_IPRINTSETUPPROVIDER);
  EXPECT_EQ(again.get(), fProvider.get());
  InterfacePtr<IServiceProvider> viaProvider(fProvider, PMIID(IServiceProvider::kDefaultIID));
  EXPECT_EQ(viaProvider.get(), service.get());
}

TEST_P(PrintHooksTest, AStartWithoutDocumentsOrSessionMonitorStopsAndTheEndRestoresTheLevel) {
  IDataBase* db = fDoc->GetDocumentDataBase();
  K2Vector<UIDRef> book;
  book.push_back(UIDRef(db, db->GetRootUID()));
  struct Case {
    const char* what;
    bool book;
    IDocument* doc;
    K2Vector<UIDRef>* list;
    bool goesOn;  // with a session monitor
  } cases[] = {{"no document", false, nil, nil, false},
               {"no book list", true, nil, nil, false},
               {"a document", false, fDoc, nil, true},
               {"a book", true, nil, &book, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    bool16 go = kTrue;
    if (c.book) {
      fProvider->StartPrintBook(go, nil, c.list, nil);
    } else {
      fProvider->StartPrintPub(go, c.doc, nil);
    }
    EXPECT_EQ(go != kFalse, WithSessionMonitor() && c.goesOn);
    EXPECT_EQ(Listed().size(), WithSessionMonitor() && c.goesOn ? 1 : 0);
    fProvider->EndPrint();
    EXPECT_EQ(NestLevel(), WithSessionMonitor() ? 0 : -1);
    EXPECT_TRUE(Listed().empty() || !WithSessionMonitor());
  }
}

TEST_P(PrintHooksTest, AJobStartedInsideAnotherIsStoppedAndLeavesTheOuterJobsDocuments) {
  if (!WithSessionMonitor()) GTEST_SKIP() << "nesting is counted by the session monitor";
  bool16 outer = kTrue;
  fProvider->StartPrintPub(outer, fDoc, nil);
  EXPECT_TRUE(outer);
  bool16 inner = kTrue;
  fProvider->StartPrintPub(inner, fDoc, nil);
  EXPECT_FALSE(inner);
  EXPECT_EQ(NestLevel(), 2);
  fProvider->EndPrint();
  EXPECT_EQ(NestLevel(), 1);
  EXPECT_EQ(Listed().size(), 1);
  fProvider->EndPrint();
  EXPECT_EQ(NestLevel(), 0);
  EXPECT_TRUE(Listed().empty());
}

INSTANTIATE_TEST_SUITE_P(SessionMonitor, PrintHooksTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? "WithSessionMonitor" : "WithoutSessionMonitor";
                         });

}  // namespace
