// The own interfaces' operations sit in the vtable slots other code calls
// them through: each interface's operations in their documented order, on
// consecutive slots right after IPMUnknown's. Read from the member-function
// pointers, whose value for a virtual function is its vtable offset under the
// Itanium C++ ABI that this project's compilers use.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>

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

namespace {

struct Slot {
  const char* name;
  int64_t index;  // vtable slot, or -1 for a function that is not virtual
};

template <class M>
int64_t SlotIndex(M member) {
  struct Representation {
    uintptr_t ptr;
    ptrdiff_t adj;
  } rep;
  static_assert(sizeof(M) == sizeof(Representation));
  std::memcpy(&rep, &member, sizeof rep);
  if ((rep.ptr & 1) == 0) return -1;  // a plain function address
  return int64_t((rep.ptr - 1) / sizeof(void*));
}

#define SLOT(I, name) \
  Slot { #name, SlotIndex(&I::name) }
#define OVERLOAD_SLOT(I, name, ...) \
  Slot { #name, SlotIndex(static_cast <__VA_ARGS__>(&I::name)) }

// The first slot after IPMUnknown's QueryInterface, AddRef, Release and its
// virtual destructor (two slots: complete and deleting).
int64_t FirstOwnSlot() { return SlotIndex(&IPMUnknown::Release) + 3; }

void ExpectSlotOrder(const char* iface, std::initializer_list<Slot> slots) {
  int64_t expected = FirstOwnSlot();
  for (const Slot& s : slots) {
    EXPECT_EQ(s.index, expected) << iface << "::" << s.name;
    ++expected;
  }
}

TEST(PlugInInterfaceSlots, IPMUnknownLayout) {
  EXPECT_EQ(SlotIndex(&IPMUnknown::QueryInterface), 0);
  EXPECT_EQ(SlotIndex(&IPMUnknown::AddRef), 1);
  EXPECT_EQ(SlotIndex(&IPMUnknown::Release), 2);
}

TEST(PlugInInterfaceSlots, ZendrelData) {
  ExpectSlotOrder("IZendrelData", {
                                      SLOT(IZendrelData, GetComponentID),
                                      SLOT(IZendrelData, GetContextMenu),
                                      SLOT(IZendrelData, GetDataStore),
                                      SLOT(IZendrelData, GetDataStoreRecord),
                                      SLOT(IZendrelData, GetDisplayErrorDialogs),
                                      SLOT(IZendrelData, GetEventFilter),
                                      SLOT(IZendrelData, GetGroupedEvents),
                                      SLOT(IZendrelData, GetJavaScript),
                                      SLOT(IZendrelData, GetRestrictedComponentID),
                                      SLOT(IZendrelData, GetScriptTag),
                                      SLOT(IZendrelData, GetSubjectScriptTagExpression),
                                      SLOT(IZendrelData, GetUseDebugger),
                                      SLOT(IZendrelData, SetComponentID),
                                      SLOT(IZendrelData, SetContextMenu),
                                      SLOT(IZendrelData, SetDataStore),
                                      SLOT(IZendrelData, SetDataStoreRecord),
                                      SLOT(IZendrelData, SetDisplayErrorDialogs),
                                      SLOT(IZendrelData, SetEventFilter),
                                      SLOT(IZendrelData, SetJavaScript),
                                      SLOT(IZendrelData, SetScriptTag),
                                      SLOT(IZendrelData, SetSubjectScriptTagExpression),
                                      SLOT(IZendrelData, SetUseDebugger),
                                      SLOT(IZendrelData, ReadWriteStream),
                                      SLOT(IZendrelData, RegisterDataStoreChange),
                                  });
}

TEST(PlugInInterfaceSlots, ZendrelTempData) {
  ExpectSlotOrder("IZendrelTempData", {
                                          SLOT(IZendrelTempData, GetTempDataStore),
                                          SLOT(IZendrelTempData, GetTempDataStoreRecord),
                                          SLOT(IZendrelTempData, SetTempDataStore),
                                          SLOT(IZendrelTempData, SetTempDataStoreRecord),
                                      });
}

TEST(PlugInInterfaceSlots, ZendrelUtilities) {
  ExpectSlotOrder(
      "IZendrelUtilities",
      {
          SLOT(IZendrelUtilities, CleanUpControlChars),
          SLOT(IZendrelUtilities, CleanUpQuotes),
          SLOT(IZendrelUtilities, CompressJavaScript),
          OVERLOAD_SLOT(IZendrelUtilities, DecryptString, WideString(IZendrelUtilities::*)(uint32*, int32) const),
          OVERLOAD_SLOT(IZendrelUtilities, DecryptString,
                        WideString(IZendrelUtilities::*)(const WideString&, int16) const),
          SLOT(IZendrelUtilities, DelimitedListToList),
          OVERLOAD_SLOT(IZendrelUtilities, EncryptString,
                        uint32 * (IZendrelUtilities::*)(const WideString&, int32&) const),
          OVERLOAD_SLOT(IZendrelUtilities, EncryptString,
                        WideString(IZendrelUtilities::*)(const WideString&, int16) const),
          SLOT(IZendrelUtilities, GetBlowFishBlock),
          SLOT(IZendrelUtilities, GetCloseParenthesis),
          SLOT(IZendrelUtilities, GetEventDash),
          SLOT(IZendrelUtilities, GetListDelimiter),
          SLOT(IZendrelUtilities, GetOpenParenthesis),
          SLOT(IZendrelUtilities, GetSubListDelimiter),
          SLOT(IZendrelUtilities, GetVersionDelimiter),
          SLOT(IZendrelUtilities, GetWildCardMatchAll),
          SLOT(IZendrelUtilities, GetWildCardMatchOne),
          SLOT(IZendrelUtilities, GetWildCardNot),
          SLOT(IZendrelUtilities, HexDecodeString),
          SLOT(IZendrelUtilities, HexEncodeString),
          SLOT(IZendrelUtilities, IsStringEqual),
          SLOT(IZendrelUtilities, LaunchWith),
          SLOT(IZendrelUtilities, ListToDelimitedList),
          SLOT(IZendrelUtilities, ReadWriteEncryptedString),
          SLOT(IZendrelUtilities, ReplaceChar),
          SLOT(IZendrelUtilities, Sleep),
          SLOT(IZendrelUtilities, Trim),
          SLOT(IZendrelUtilities, WildCardEventFilterMatch),
          SLOT(IZendrelUtilities, WildCardListMatch),
          SLOT(IZendrelUtilities, WildCardMatch),
      });
}

TEST(PlugInInterfaceSlots, ZendrelSuite) {
  ExpectSlotOrder("IZendrelSuite", {
                                       SLOT(IZendrelSuite, ApplyZendrelDisplayErrorDialogs),
                                       SLOT(IZendrelSuite, ApplyZendrelEventFilter),
                                       SLOT(IZendrelSuite, ApplyZendrelJavaScript),
                                       SLOT(IZendrelSuite, ApplyZendrelScriptTag),
                                       SLOT(IZendrelSuite, ApplyZendrelSubjectScriptTagExpression),
                                       SLOT(IZendrelSuite, ApplyZendrelUseDebugger),
                                       SLOT(IZendrelSuite, CanApplyZendrelDisplayErrorDialogs),
                                       SLOT(IZendrelSuite, CanApplyZendrelEventFilter),
                                       SLOT(IZendrelSuite, CanApplyZendrelJavaScript),
                                       SLOT(IZendrelSuite, CanApplyZendrelScriptTag),
                                       SLOT(IZendrelSuite, CanApplyZendrelSubjectScriptTagExpression),
                                       SLOT(IZendrelSuite, CanApplyZendrelUseDebugger),
                                       SLOT(IZendrelSuite, CanGetZendrelDisplayErrorDialogs),
                                       SLOT(IZendrelSuite, CanGetZendrelEventFilter),
                                       SLOT(IZendrelSuite, CanGetZendrelJavaScript),
                                       SLOT(IZendrelSuite, CanGetZendrelScriptTag),
                                       SLOT(IZendrelSuite, CanGetZendrelSubjectScriptTagExpression),
                                       SLOT(IZendrelSuite, CanGetZendrelUseDebugger),
                                       SLOT(IZendrelSuite, CanRunZendrelJavaScript),
                                       SLOT(IZendrelSuite, CanRunObserverZendrelJavaScript),
                                       SLOT(IZendrelSuite, GetZendrelDisplayErrorDialogs),
                                       SLOT(IZendrelSuite, GetZendrelEventFilter),
                                       SLOT(IZendrelSuite, GetZendrelJavaScript),
                                       SLOT(IZendrelSuite, GetZendrelScriptTag),
                                       SLOT(IZendrelSuite, GetZendrelSubjectScriptTagExpression),
                                       SLOT(IZendrelSuite, GetZendrelUseDebugger),
                                       SLOT(IZendrelSuite, GetContextMenuItems),
                                       SLOT(IZendrelSuite, HaveDynamicMenu),
                                       SLOT(IZendrelSuite, HaveDynamicObserverMenu),
                                       SLOT(IZendrelSuite, RunZendrelJavaScript),
                                       SLOT(IZendrelSuite, RunObserverZendrelJavaScript),
                                   });
}

TEST(PlugInInterfaceSlots, ZendrelRepository) {
  ExpectSlotOrder(
      "IZendrelRepository",
      {
          SLOT(IZendrelRepository, BroadcastEventID),
          SLOT(IZendrelRepository, GetMatchingItems),
          OVERLOAD_SLOT(IZendrelRepository, GetObservers, const UIDList& (IZendrelRepository::*)(const WideString&)),
          OVERLOAD_SLOT(IZendrelRepository, GetObservers, const UIDList& (IZendrelRepository::*)(const UID&) const),
          SLOT(IZendrelRepository, GetSubjectScriptTagExpression),
          OVERLOAD_SLOT(IZendrelRepository, GetScriptTag, const WideString& (IZendrelRepository::*)(const UID&) const),
          OVERLOAD_SLOT(IZendrelRepository, GetScriptTag,
                        bool16(IZendrelRepository::*)(const UID&, WideString&, int32&) const),
          SLOT(IZendrelRepository, GetSubjects),
          SLOT(IZendrelRepository, GetTaggedItems),
          SLOT(IZendrelRepository, GetTaggedItemUID),
          SLOT(IZendrelRepository, HasMatchEmptyScriptTagObserver),
          SLOT(IZendrelRepository, ItemAdded),
          SLOT(IZendrelRepository, ItemDeleted),
          SLOT(IZendrelRepository, RebuildTables),
          SLOT(IZendrelRepository, ItemScriptTagChanged),
          SLOT(IZendrelRepository, ItemSubjectScriptTagExpressionChanged),
          SLOT(IZendrelRepository, IsItemRegistered),
      });
}

TEST(PlugInInterfaceSlots, ZendrelScriptHandler) {
  ExpectSlotOrder(
      "IZendrelScriptHandler",
      {
          SLOT(IZendrelScriptHandler, DisableAllEvents),
          SLOT(IZendrelScriptHandler, EnableAllEvents),
          SLOT(IZendrelScriptHandler, EventIsAllowed),
          SLOT(IZendrelScriptHandler, GetEventCode),
          SLOT(IZendrelScriptHandler, GetEventData),
          SLOT(IZendrelScriptHandler, GetEventEnabled),
          SLOT(IZendrelScriptHandler, GetEventSourceUIDList),
          SLOT(IZendrelScriptHandler, GetTranslator),
          OVERLOAD_SLOT(IZendrelScriptHandler, HandleEvent,
                        void(IZendrelScriptHandler::*)(const WideString&, const UIDList&, const ScriptData&)),
          OVERLOAD_SLOT(IZendrelScriptHandler, HandleEvent,
                        void(IZendrelScriptHandler::*)(int32, const UIDList&, const WideString&)),
          SLOT(IZendrelScriptHandler, ParseEventFilter),
          SLOT(IZendrelScriptHandler, QueryZendrelMonitor),
          SLOT(IZendrelScriptHandler, QueryZendrelRepository),
          SLOT(IZendrelScriptHandler, QueryTranslator),
          SLOT(IZendrelScriptHandler, RunStandaloneScript),
          SLOT(IZendrelScriptHandler, SetDataBase),
          SLOT(IZendrelScriptHandler, SetEventEnabled),
      });
}

TEST(PlugInInterfaceSlots, ZendrelEventIDCodeTranslator) {
  ExpectSlotOrder("IZendrelEventIDCodeTranslator", {
                                                       SLOT(IZendrelEventIDCodeTranslator, TranslateEventCodeToID),
                                                       SLOT(IZendrelEventIDCodeTranslator, TranslateEventIDToCode),
                                                   });
}

TEST(PlugInInterfaceSlots, ZendrelEventData) {
  ExpectSlotOrder("IZendrelEventData", {
                                           SLOT(IZendrelEventData, AddSourceUID),
                                           SLOT(IZendrelEventData, CopyEventData),
                                           SLOT(IZendrelEventData, GetEventCodeSuffix),
                                           SLOT(IZendrelEventData, GetEventID),
                                           SLOT(IZendrelEventData, GetPriority),
                                           SLOT(IZendrelEventData, GetScheduledCount),
                                           SLOT(IZendrelEventData, GetScheduledOnOrAfter),
                                           SLOT(IZendrelEventData, GetSourceUIDList),
                                           SLOT(IZendrelEventData, GetStale),
                                           SLOT(IZendrelEventData, GetTargetUID),
                                           SLOT(IZendrelEventData, IncrementScheduledCount),
                                           SLOT(IZendrelEventData, SetScheduledCount),
                                           SLOT(IZendrelEventData, SetEventCodeSuffix),
                                           SLOT(IZendrelEventData, SetEventID),
                                           SLOT(IZendrelEventData, SetPriority),
                                           SLOT(IZendrelEventData, SetScheduledOnOrAfter),
                                           SLOT(IZendrelEventData, SetSourceUIDList),
                                           SLOT(IZendrelEventData, SetStale),
                                           SLOT(IZendrelEventData, SetTargetUID),
                                       });
}

TEST(PlugInInterfaceSlots, ZendrelMonitor) {
  ExpectSlotOrder("IZendrelMonitor", {
                                         SLOT(IZendrelMonitor, AccessAllowed),
                                         SLOT(IZendrelMonitor, AddPendingPageItem),
                                         SLOT(IZendrelMonitor, BroadcastCloseEvent),
                                         SLOT(IZendrelMonitor, BroadcastEventID),
                                         SLOT(IZendrelMonitor, BroadcastSavedEvent),
                                         SLOT(IZendrelMonitor, BroadcastSaveEvent),
                                         SLOT(IZendrelMonitor, BroadcastToFrontEvent),
                                         SLOT(IZendrelMonitor, CloseScheduler),
                                         SLOT(IZendrelMonitor, DeleteScheduledEvents),
                                         SLOT(IZendrelMonitor, ScriptedPluginsLoaded),
                                         SLOT(IZendrelMonitor, GetActiveScriptEventHandlers),
                                         SLOT(IZendrelMonitor, GetExpectAfterOpen),
                                         SLOT(IZendrelMonitor, GetExpectBeforeClose),
                                         SLOT(IZendrelMonitor, GetFileCheckers),
                                         SLOT(IZendrelMonitor, GetIdleProcessors),
                                         SLOT(IZendrelMonitor, GetIdleTaskActive),
                                         SLOT(IZendrelMonitor, GetInsideCommand),
                                         SLOT(IZendrelMonitor, GetTransactionLevel),
                                         SLOT(IZendrelMonitor, HandleEvent),
                                         SLOT(IZendrelMonitor, IsEventScheduled),
                                         SLOT(IZendrelMonitor, IsIdle),
                                         SLOT(IZendrelMonitor, IsItemRegistered),
                                         SLOT(IZendrelMonitor, IsProcessingScheduledEvents),
                                         SLOT(IZendrelMonitor, ItemAdded),
                                         SLOT(IZendrelMonitor, ItemDeleted),
                                         SLOT(IZendrelMonitor, ItemEventFilterChanged),
                                         SLOT(IZendrelMonitor, LoadScriptedPlugins),
                                         SLOT(IZendrelMonitor, NoScheduledEvents),
                                         SLOT(IZendrelMonitor, NotifyBeginTransaction),
                                         SLOT(IZendrelMonitor, NotifyEndTransaction),
                                         SLOT(IZendrelMonitor, NotifyPageItemsScriptTagChanged),
                                         SLOT(IZendrelMonitor, NotifyPageItemsAdded),
                                         SLOT(IZendrelMonitor, NotifyPageItemsEventFilterChanged),
                                         SLOT(IZendrelMonitor, NotifyPageItemsWillDelete),
                                         SLOT(IZendrelMonitor, NotifyPageItemsSubjectScriptTagExpressionChanged),
                                         SLOT(IZendrelMonitor, NotifySelectionEvent),
                                         SLOT(IZendrelMonitor, OpenScheduler),
                                         SLOT(IZendrelMonitor, PopComponentID),
                                         SLOT(IZendrelMonitor, ProcessPendingPageItems),
                                         SLOT(IZendrelMonitor, ProcessScheduledEvents),
                                         SLOT(IZendrelMonitor, PushComponentID),
                                         SLOT(IZendrelMonitor, RebuildTables),
                                         SLOT(IZendrelMonitor, RegisterScriptEventHandler),
                                         SLOT(IZendrelMonitor, ScheduleEvent),
                                         SLOT(IZendrelMonitor, ScheduleItemEvent),
                                         SLOT(IZendrelMonitor, SetExpectAfterOpen),
                                         SLOT(IZendrelMonitor, SetExpectBeforeClose),
                                         SLOT(IZendrelMonitor, SetIdleTaskActive),
                                         SLOT(IZendrelMonitor, UnregisterScriptEventHandler),
                                     });
}

TEST(PlugInInterfaceSlots, ZendrelSessionMonitor) {
  ExpectSlotOrder("IZendrelSessionMonitor", {
                                                SLOT(IZendrelSessionMonitor, CreateProgressBar),
                                                SLOT(IZendrelSessionMonitor, DestroyProgressBar),
                                                SLOT(IZendrelSessionMonitor, GetPrintNestLevel),
                                                SLOT(IZendrelSessionMonitor, GetProgressBar),
                                                SLOT(IZendrelSessionMonitor, InEventHandler),
                                                SLOT(IZendrelSessionMonitor, IsApplicationModalLocked),
                                                SLOT(IZendrelSessionMonitor, IsBusyProcessingPostponed),
                                                SLOT(IZendrelSessionMonitor, IsClosingPostponed),
                                                SLOT(IZendrelSessionMonitor, IsIdle),
                                                SLOT(IZendrelSessionMonitor, IsProcessingScheduledEvents),
                                                SLOT(IZendrelSessionMonitor, IsQuitPostponed),
                                                SLOT(IZendrelSessionMonitor, IsSavingPostponed),
                                                SLOT(IZendrelSessionMonitor, IsModalSatelliteTask),
                                                SLOT(IZendrelSessionMonitor, LockInMemory),
                                                SLOT(IZendrelSessionMonitor, NotifyCloseDoc),
                                                SLOT(IZendrelSessionMonitor, NotifyEndProcessingScheduledEvents),
                                                SLOT(IZendrelSessionMonitor, NotifyEndScriptHandler),
                                                SLOT(IZendrelSessionMonitor, NotifyFrontDoc),
                                                SLOT(IZendrelSessionMonitor, NotifyOpenDoc),
                                                SLOT(IZendrelSessionMonitor, NotifyPrintStart),
                                                SLOT(IZendrelSessionMonitor, NotifyPrintEnd),
                                                SLOT(IZendrelSessionMonitor, NotifyStartProcessingScheduledEvents),
                                                SLOT(IZendrelSessionMonitor, NotifyStartScriptHandler),
                                                SLOT(IZendrelSessionMonitor, PostponeCloseCommand),
                                                SLOT(IZendrelSessionMonitor, PostponeQuitCommand),
                                                SLOT(IZendrelSessionMonitor, PostponeSaveCommand),
                                                SLOT(IZendrelSessionMonitor, PostponeSaveAsCommand),
                                                SLOT(IZendrelSessionMonitor, ProcessPostponedCommands),
                                                SLOT(IZendrelSessionMonitor, RemoveDocReferences),
                                                SLOT(IZendrelSessionMonitor, SetApplicationModalLock),
                                                SLOT(IZendrelSessionMonitor, SetModalUntilTerminationOf),
                                                SLOT(IZendrelSessionMonitor, SetProgress),
                                                SLOT(IZendrelSessionMonitor, SetProgressTaskText),
                                                SLOT(IZendrelSessionMonitor, UnlockInMemory),
                                                SLOT(IZendrelSessionMonitor, UpdateModalStatus),
                                            });
}

TEST(PlugInInterfaceSlots, ZendrelCommandReIssueData) {
  ExpectSlotOrder("IZendrelCommandReIssueData", {
                                                    SLOT(IZendrelCommandReIssueData, IsReIssued),
                                                    SLOT(IZendrelCommandReIssueData, SetReIssueStatus),
                                                });
}

TEST(PlugInInterfaceSlots, ZendrelScriptedPluginCollection) {
  ExpectSlotOrder("IZendrelScriptedPluginCollection", {
                                                          SLOT(IZendrelScriptedPluginCollection, AddScriptedPlugin),
                                                          SLOT(IZendrelScriptedPluginCollection, GetScriptedPluginList),
                                                          SLOT(IZendrelScriptedPluginCollection, LoadEmbeddedPlugins),
                                                      });
}

TEST(PlugInInterfaceSlots, ZendrelContextMenuData) {
  ExpectSlotOrder("IZendrelContextMenuData",
                  {
                      SLOT(IZendrelContextMenuData, GetLength),
                      OVERLOAD_SLOT(IZendrelContextMenuData, GetEventCode,
                                    const WideString& (IZendrelContextMenuData::*)(ActionID) const),
                      OVERLOAD_SLOT(IZendrelContextMenuData, GetEventCode,
                                    const WideString& (IZendrelContextMenuData::*)(int32) const),
                      SLOT(IZendrelContextMenuData, GetName),
                      SLOT(IZendrelContextMenuData, GetActionID),
                      SLOT(IZendrelContextMenuData, Rebuild),
                  });
}

TEST(PlugInInterfaceSlots, ZendrelMenuData) {
  ExpectSlotOrder("IZendrelMenuData", {
                                          SLOT(IZendrelMenuData, FetchZendrelMenuPathFromConfigFile),
                                          SLOT(IZendrelMenuData, GetZendrelMenuPath),
                                          SLOT(IZendrelMenuData, GetEventCode),
                                          SLOT(IZendrelMenuData, GetEventName),
                                          SLOT(IZendrelMenuData, GetNumAssignedActions),
                                          SLOT(IZendrelMenuData, LockInMemory),
                                          SLOT(IZendrelMenuData, RegisterMenuEvent),
                                          SLOT(IZendrelMenuData, UnlockInMemory),
                                      });
}

TEST(PlugInInterfaceSlots, ZendrelRegisterMenuEventCmdData) {
  ExpectSlotOrder("IZendrelRegisterMenuEventCmdData", {
                                                          SLOT(IZendrelRegisterMenuEventCmdData, Set),
                                                          SLOT(IZendrelRegisterMenuEventCmdData, Get),
                                                          SLOT(IZendrelRegisterMenuEventCmdData, SetActionID),
                                                          SLOT(IZendrelRegisterMenuEventCmdData, GetActionID),
                                                      });
}

TEST(PlugInInterfaceSlots, ZendrelExtension) {
  ExpectSlotOrder("IZendrelExtension", {
                                           SLOT(IZendrelExtension, CallExtension),
                                       });
}

TEST(PlugInInterfaceSlots, ZendrelPublics) {
  ExpectSlotOrder("IZendrelPublics", {
                                         SLOT(IZendrelPublics, ProcessOpcode),
                                     });
}

TEST(PlugInInterfaceSlots, ZendrelAboutDialogHelper) {
  ExpectSlotOrder("IZendrelAboutDialogHelper", {
                                                   SLOT(IZendrelAboutDialogHelper, InitializeDialogFields),
                                               });
}

TEST(PlugInInterfaceSlots, ZendrelEventPipe) {
  ExpectSlotOrder("IZendrelEventPipe", {
                                           SLOT(IZendrelEventPipe, SendEvent),
                                           SLOT(IZendrelEventPipe, Terminate),
                                           SLOT(IZendrelEventPipe, Init),
                                           SLOT(IZendrelEventPipe, ProcessReceivedEvents),
                                           SLOT(IZendrelEventPipe, IsTargetedTo),
                                       });
}

TEST(PlugInInterfaceSlots, ZendrelEventPipeManager) {
  ExpectSlotOrder("IZendrelEventPipeManager", {
                                                  SLOT(IZendrelEventPipeManager, CreateEventPipe),
                                                  SLOT(IZendrelEventPipeManager, SendEvent),
                                                  SLOT(IZendrelEventPipeManager, ProcessReceivedEvents),
                                              });
}

}  // namespace
