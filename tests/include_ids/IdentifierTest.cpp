// The plug-in's identifiers: every number is the prefix plus its documented
// offset, the IDs of one space never repeat, and the same number may appear
// once in each space.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "IZendrelAboutDialogHelper.h"
#include "IZendrelCommandReIssueData.h"
#include "IZendrelContextMenuData.h"
#include "IZendrelData.h"
#include "IZendrelEventData.h"
#include "IZendrelEventIDCodeTranslator.h"
#include "IZendrelEventPipe.h"
#include "IZendrelEventPipeManager.h"
#include "IZendrelExtension.h"
#include "IZendrelMenuData.h"
#include "IZendrelMonitor.h"
#include "IZendrelPublics.h"
#include "IZendrelRegisterMenuEventCmdData.h"
#include "IZendrelRepository.h"
#include "IZendrelScriptHandler.h"
#include "IZendrelScriptedPluginCollection.h"
#include "IZendrelSessionMonitor.h"
#include "IZendrelSuite.h"
#include "IZendrelTempData.h"
#include "IZendrelUtilities.h"
#include "ZendrelID.h"

namespace {

struct Entry {
  const char* name;
  uint32 value;     // the constant as declared
  uint32 offset;    // the documented offset from the prefix
  uint32 expected;  // the documented number
};

#define E(constant, offset, expected) \
  Entry { #constant, (constant).Get(), offset, expected }

const std::vector<Entry>& InterfaceIDs() {
  static const std::vector<Entry> table{
      E(IID_IZENDRELDATA, 0, 0x90B50),
      E(IID_IZENDRELSUITE, 1, 0x90B51),
      E(IID_IZENDRELREPOSITORY, 2, 0x90B52),
      E(IID_IZENDRELSCRIPTHANDLER, 5, 0x90B55),
      E(IID_IZENDRELDOCOBSERVER, 6, 0x90B56),
      E(IID_IZENDRELEVENTIDCODETRANSLATOR, 7, 0x90B57),
      E(IID_IZENDRELUTILITIES, 8, 0x90B58),
      E(IID_IZENDRELIDLETASK, 9, 0x90B59),
      E(IID_IZENDRELMONITOR, 10, 0x90B5A),
      E(IID_IZENDRELEVENTDATA, 11, 0x90B5B),
      E(IID_IZENDRELSCRIPTEDPLUGINCOLLECTION, 14, 0x90B5E),
      E(IID_IZENDRELCONTEXTMENUDATA, 15, 0x90B5F),
      E(IID_IZENDRELDATABASEOBSERVER, 16, 0x90B60),
      E(IID_IZENDRELEXTENSION, 17, 0x90B61),
      E(IID_IZENDRELCOMMANDINTERCEPTOR, 18, 0x90B62),
      E(IID_IZENDRELCOMMANDREISSUEDATA, 19, 0x90B63),
      E(IID_IZENDRELABOUTDIALOGHELPER, 22, 0x90B66),
      E(IID_IZENDRELSESSIONMONITOR, 23, 0x90B67),
      E(IID_IZENDRELMENUDATA, 24, 0x90B68),
      E(IID_IZENDRELREGISTERMENUEVENTCMDDATA, 25, 0x90B69),
      E(IID_IZENDRELDOCLISTOBSERVER, 26, 0x90B6A),
      E(IID_IZENDRELEVENTHANDLER, 27, 0x90B6B),
      E(IID_IZENDRELENCRYPTEDSCRIPTEXTENSION, 28, 0x90B6C),
      E(IID_IZENDRELPUBLICS, 29, 0x90B6D),
      E(IID_IZENDRELEVENTPIPE, 30, 0x90B6E),
      E(IID_IZENDRELEVENTPIPEMANAGER, 31, 0x90B6F),
      E(IID_IZENDRELTEMPDATA, 32, 0x90B70),
  };
  return table;
}

const std::vector<Entry>& ImplementationIDs() {
  static const std::vector<Entry> table{
      E(kZendrelActionComponentImpl, 0, 0x90B50),
      E(kZendrelDataPersistImpl, 1, 0x90B51),
      E(kZendrelDataImpl, 2, 0x90B52),
      E(kZendrelSuiteASBImpl, 4, 0x90B54),
      E(kZendrelSuiteLayoutCSBImpl, 5, 0x90B55),
      E(kZendrelSuiteLayoutSelectionExtImpl, 6, 0x90B56),
      E(kZendrelScriptProviderImpl, 7, 0x90B57),
      E(kZendrelErrorStringServiceImpl, 8, 0x90B58),
      E(kZendrelRepositoryImpl, 9, 0x90B59),
      E(kZendrelSetJavaScriptCmdImpl, 10, 0x90B5A),
      E(kZendrelSetSubjectScriptTagExpressionCmdImpl, 11, 0x90B5B),
      E(kZendrelScriptHandlerImpl, 13, 0x90B5D),
      E(kZendrelSetDisplayErrorDialogsCmdImpl, 14, 0x90B5E),
      E(kZendrelSetUseDebuggerCmdImpl, 15, 0x90B5F),
      E(kZendrelSetDataStoreCmdImpl, 16, 0x90B60),
      E(kZendrelDocObserverImpl, 17, 0x90B61),
      E(kZendrelResponderServiceProviderImpl, 18, 0x90B62),
      E(kZendrelResponderImpl, 19, 0x90B63),
      E(kZendrelEventTranslatorServiceImpl, 20, 0x90B64),
      E(kZendrelEventIDCodeTranslatorImpl, 21, 0x90B65),
      E(kZendrelSetEventFilterCmdImpl, 22, 0x90B66),
      E(kZendrelUtilitiesImpl, 23, 0x90B67),
      E(kZendrelIdleTaskImpl, 24, 0x90B68),
      E(kZendrelMonitorImpl, 25, 0x90B69),
      E(kZendrelEventDataImpl, 27, 0x90B6B),
      E(kZendrelSetDataStoreRecordsCmdImpl, 28, 0x90B6C),
      E(kZendrelSetComponentIDCmdImpl, 29, 0x90B6D),
      E(kZendrelScriptedPluginCollectionImpl, 33, 0x90B71),
      E(kZendrelScriptedPluginImpl, 34, 0x90B72),
      E(kZendrelLoadScriptedPluginsCmdImpl, 35, 0x90B73),
      E(kZendrelContextMenuImpl, 36, 0x90B74),
      E(kZendrelContextMenuDataImpl, 37, 0x90B75),
      E(kZendrelContextMenuRebuildCmdImpl, 38, 0x90B76),
      E(kZendrelSetContextMenuCmdImpl, 39, 0x90B77),
      E(kZendrelStartupShutdownImpl, 41, 0x90B79),
      E(kZendrelDataBaseObserverImpl, 42, 0x90B7A),
      E(kZendrelCommandInterceptorImpl, 43, 0x90B7B),
      E(kZendrelCommandReIssueDataImpl, 44, 0x90B7C),
      E(kZendrelAboutDialogControllerImpl, 49, 0x90B81),
      E(kZendrelAboutDialogHelperImpl, 51, 0x90B83),
      E(kZendrelRunPageItemJavaScriptCmdImpl, 53, 0x90B85),
      E(kZendrelObserverRunPageItemJavaScriptCmdImpl, 54, 0x90B86),
      E(kZendrelSessionMonitorImpl, 55, 0x90B87),
      E(kZendrelMenuDataPersistImpl, 56, 0x90B88),
      E(kZendrelRegisterMenuEventCmdImpl, 57, 0x90B89),
      E(kZendrelRegisterMenuEventCmdDataImpl, 58, 0x90B8A),
      E(kZendrelDocListObserverImpl, 59, 0x90B8B),
      E(kZendrelSessionIdleTaskImpl, 60, 0x90B8C),
      E(kZendrelPrintSetupServiceProviderImpl, 61, 0x90B8D),
      E(kZendrelPrintSetupProviderImpl, 62, 0x90B8E),
      E(kZendrelEventHandlerImpl, 63, 0x90B8F),
      E(kZendrelScriptUtilitiesExtensionImpl, 64, 0x90B90),
      E(kZendrelPublicsImpl, 65, 0x90B91),
      E(kZendrelEventPipeManagerImpl, 66, 0x90B92),
      E(kZendrelEventPipeImpl, 67, 0x90B93),
      E(kZendrelSetTempDataStoreCmdImpl, 68, 0x90B94),
      E(kZendrelLoadZendrelMenuNameCmdImpl, 69, 0x90B95),
      E(kZendrelTempDataImpl, 70, 0x90B96),
      E(kZendrelTempDataSnapshotImpl, 71, 0x90B97),
      E(kZendrelSetTempDataStoreRecordsCmdImpl, 72, 0x90B98),
  };
  return table;
}

// Bosses created by class ID, with the numbers documented for them.
const std::vector<Entry>& CreatedClassIDs() {
  static const std::vector<Entry> table{
      E(kZendrelSetJavaScriptCmdBoss, 5, 0x90B55),
      E(kZendrelSetSubjectScriptTagExpressionCmdBoss, 6, 0x90B56),
      E(kZendrelSetDisplayErrorDialogsCmdBoss, 8, 0x90B58),
      E(kZendrelSetUseDebuggerCmdBoss, 9, 0x90B59),
      E(kZendrelSetDataStoreCmdBoss, 10, 0x90B5A),
      E(kZendrelSetEventFilterCmdBoss, 13, 0x90B5D),
      E(kZendrelEventDataBoss, 15, 0x90B5F),
      E(kZendrelSetDataStoreRecordsCmdBoss, 16, 0x90B60),
      E(kZendrelSetComponentIDCmdBoss, 17, 0x90B61),
      E(kZendrelScriptedPluginBoss, 19, 0x90B63),
      E(kZendrelLoadScriptedPluginsCmdBoss, 20, 0x90B64),
      E(kZendrelContextMenuRebuildCmdBoss, 21, 0x90B65),
      E(kZendrelSetContextMenuCmdBoss, 22, 0x90B66),
      E(kZendrelRunPageItemJavaScriptCmdBoss, 28, 0x90B6C),
      E(kZendrelObserverRunPageItemJavaScriptCmdBoss, 29, 0x90B6D),
      E(kZendrelRegisterMenuEventCmdBoss, 30, 0x90B6E),
      E(kZendrelEventPipeBoss, 32, 0x90B70),
      E(kZendrelSetTempDataStoreCmdBoss, 33, 0x90B71),
      E(kZendrelStandaloneScriptBoss, 34, 0x90B72),
      E(kZendrelLoadZendrelMenuNameCmdBoss, 35, 0x90B73),
      E(kZendrelSetTempDataStoreRecordsCmdBoss, 36, 0x90B74),
  };
  return table;
}

// The bosses the resources number themselves.
const std::vector<ClassID>& ResourceClassIDs() {
  static const std::vector<ClassID> ids{
      kZendrelActionComponentBoss,        kZendrelScriptProviderBoss,
      kZendrelErrorStringServiceBoss,     kZendrelResponderServiceBoss,
      kZendrelEventTranslatorServiceBoss, kZendrelPrintSetupServiceBoss,
      kZendrelStartupShutdownBoss,        kZendrelAboutDialogBoss,
  };
  return ids;
}

const std::vector<Entry>& OtherIDs() {
  static const std::vector<Entry> table{
      Entry{"kZendrelPrefix", kZendrelPrefix, 0, 0x90B50},
      E(kZendrelPluginID, 0, 0x90B50),
      E(kZendrelAboutActionID, 0, 0x90B50),
      E(kZendrelFirstMenuActionID, 59, 0x90B8B),
      E(kZendrelLastMenuActionID, 109, 0x90BBD),
      E(kZendrelFirstContextMenuActionID, 110, 0x90BBE),
      E(kZendrelLastContextMenuActionID, 159, 0x90BEF),
      E(kZendrelEventTranslatorService, 0, 0x90B50),
      Entry{"kZendrelFailureErrorCode", uint32(kZendrelFailureErrorCode), 0, 0x90B50},
      Entry{"kZendrelMixedValuesErrorCode", uint32(kZendrelMixedValuesErrorCode), 1, 0x90B51},
      E(kZendrelAboutTextWidgetID, 16, 0x90B60),
      E(kZendrelAboutGroupTitleWidgetID, 19, 0x90B63),
  };
  return table;
}

void ExpectDocumented(const std::vector<Entry>& table) {
  for (const Entry& e : table) {
    EXPECT_EQ(e.value, e.expected) << e.name;
    EXPECT_EQ(e.value, kZendrelPrefix + e.offset) << e.name;
  }
}

void ExpectUnique(const std::vector<uint32>& values, const char* space) {
  std::set<uint32> seen;
  for (uint32 v : values) EXPECT_TRUE(seen.insert(v).second) << space << " 0x" << std::hex << v << " repeats";
}

std::vector<uint32> Values(const std::vector<Entry>& table) {
  std::vector<uint32> v;
  for (const Entry& e : table) v.push_back(e.value);
  return v;
}

TEST(PlugInIdentifiers, NumbersAreThePrefixPlusTheDocumentedOffset) {
  ExpectDocumented(InterfaceIDs());
  ExpectDocumented(ImplementationIDs());
  ExpectDocumented(CreatedClassIDs());
  ExpectDocumented(OtherIDs());
}

TEST(PlugInIdentifiers, TheresOneOfEachInEverySpace) {
  EXPECT_EQ(InterfaceIDs().size(), 27u);
  EXPECT_EQ(ImplementationIDs().size(), 60u);
  ExpectUnique(Values(InterfaceIDs()), "interface ID");
  ExpectUnique(Values(ImplementationIDs()), "implementation ID");

  std::vector<uint32> classes = Values(CreatedClassIDs());
  for (ClassID c : ResourceClassIDs()) classes.push_back(c.Get());
  ExpectUnique(classes, "class ID");
}

TEST(PlugInIdentifiers, ResourceBossesCarryThePrefix) {
  for (ClassID c : ResourceClassIDs()) {
    EXPECT_GE(c.Get(), kZendrelPrefix);
    EXPECT_LT(c.Get(), kZendrelPrefix + 160);
  }
}

TEST(PlugInIdentifiers, OneNumberMeansDifferentThingsInDifferentSpaces) {
  EXPECT_EQ(IID_IZENDRELSCRIPTHANDLER.Get(), 0x90B55u);
  EXPECT_EQ(kZendrelSetJavaScriptCmdBoss.Get(), 0x90B55u);
  EXPECT_EQ(kZendrelSuiteLayoutCSBImpl.Get(), 0x90B55u);
  // The spaces are distinct types: these would not compile if they mixed.
  static_assert(!std::is_same_v<PMIID, ClassID> && !std::is_same_v<ClassID, ImplementationID>);
}

TEST(PlugInIdentifiers, ActionRangesHaveTheirSizes) {
  EXPECT_EQ(kZendrelMenuActionCount, 51);
  EXPECT_EQ(kZendrelContextMenuActionCount, 50);
  // The ranges follow each other without overlap, and About lies outside both.
  EXPECT_EQ(kZendrelLastMenuActionID.Get() + 1, kZendrelFirstContextMenuActionID.Get());
  EXPECT_LT(kZendrelAboutActionID, kZendrelFirstMenuActionID);
}

TEST(PlugInIdentifiers, ResourcesAndTypes) {
  EXPECT_EQ(kZendrelErrorStringTableRsrcID, 650);
  EXPECT_EQ(kZendrelAboutDialogRsrcID, 20100);
  EXPECT_EQ(kZendrelScriptedPluginObjectType, 0x5A44706Cu);  // 'ZDpl'
  EXPECT_STREQ(kZendrelVersionString, "1.0.42.3");
  EXPECT_STREQ(kZendrelPlugInName, "ZendrelRuntime");
}

// Each own interface answers its own ID as its default.
TEST(PlugInIdentifiers, InterfacesDefaultToTheirIDs) {
  struct Case {
    const char* name;
    uint32 defaultIID;
    PMIID iid;
  };
#define C(I, id) \
  Case { #I, uint32(I::kDefaultIID), id }
  const Case cases[] = {
      C(IZendrelData, IID_IZENDRELDATA),
      C(IZendrelTempData, IID_IZENDRELTEMPDATA),
      C(IZendrelUtilities, IID_IZENDRELUTILITIES),
      C(IZendrelSuite, IID_IZENDRELSUITE),
      C(IZendrelRepository, IID_IZENDRELREPOSITORY),
      C(IZendrelScriptHandler, IID_IZENDRELSCRIPTHANDLER),
      C(IZendrelEventIDCodeTranslator, IID_IZENDRELEVENTIDCODETRANSLATOR),
      C(IZendrelEventData, IID_IZENDRELEVENTDATA),
      C(IZendrelMonitor, IID_IZENDRELMONITOR),
      C(IZendrelSessionMonitor, IID_IZENDRELSESSIONMONITOR),
      C(IZendrelCommandReIssueData, IID_IZENDRELCOMMANDREISSUEDATA),
      C(IZendrelScriptedPluginCollection, IID_IZENDRELSCRIPTEDPLUGINCOLLECTION),
      C(IZendrelContextMenuData, IID_IZENDRELCONTEXTMENUDATA),
      C(IZendrelMenuData, IID_IZENDRELMENUDATA),
      C(IZendrelRegisterMenuEventCmdData, IID_IZENDRELREGISTERMENUEVENTCMDDATA),
      C(IZendrelExtension, IID_IZENDRELEXTENSION),
      C(IZendrelPublics, IID_IZENDRELPUBLICS),
      C(IZendrelAboutDialogHelper, IID_IZENDRELABOUTDIALOGHELPER),
      C(IZendrelEventPipe, IID_IZENDRELEVENTPIPE),
      C(IZendrelEventPipeManager, IID_IZENDRELEVENTPIPEMANAGER),
  };
#undef C
  for (const Case& c : cases) EXPECT_EQ(c.defaultIID, c.iid.Get()) << c.name;
}

TEST(PlugInIdentifiers, ItemChangeValues) {
  EXPECT_EQ(int32(kItemDeleted), 0);
  EXPECT_EQ(int32(kItemChanged), 1);
  EXPECT_EQ(int32(kItemAdded), 2);
}

TEST(PlugInIdentifiers, ProcessIdRoundTripsThroughTheSerialNumber) {
  const CZendrelProcessId id(7, 4242);
  const ProcessSerialNumber psn = id.ToProcessSerialNumber();
  EXPECT_EQ(psn.highLongOfPSN, 7u);
  EXPECT_EQ(psn.lowLongOfPSN, 4242u);
  EXPECT_EQ(CZendrelProcessId(psn), id);
  EXPECT_NE(CZendrelProcessId(4242, 7), id);
}

}  // namespace
