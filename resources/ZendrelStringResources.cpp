/*
 * Supplies the plug-in's English texts as two separate tables: one maps string keys to display
 * texts, the other maps status codes to error messages. Both are built anew on each call, and
 * BuildResources puts them into the definition.
 */
#include "ZendrelStringResources.h"

#include "ZendrelID.h"

// The keys come from ZendrelID.h, and this is where they get their text, so a new key needs an
// entry here as well. The About box text spells out its version number as a literal, apart from
// the kZendrelVersionString that goes into the definition.
std::vector<StringTable> ZendrelStringResources::StringTables() {
  return {StringTable{
      "enUS",
      {
          // Undo names of the commands.
          {kZendrelSetJavaScriptCmdStringKey, "Set Script"},
          {kZendrelSetSubjectScriptTagExpressionCmdStringKey, "Set Subject Script Tag Expression"},
          {kZendrelSetDisplayErrorDialogsCmdStringKey, "Set Display Error Dialogs"},
          {kZendrelSetUseDebuggerCmdStringKey, "Set Use Debugger"},
          {kZendrelSetDataStoreCmdStringKey, "Set Data Store"},
          {kZendrelSetEventFilterCmdStringKey, "Set Event Filter"},
          {kZendrelSetDataStoreRecordsCmdStringKey, "Set Data Store Records"},
          {kZendrelSetComponentIDCmdStringKey, "Set Component ID"},
          {kZendrelSetContextMenuCmdStringKey, "Set Context Menu"},
          {kZendrelSetTempDataStoreCmdStringKey, "Set Temporary Data Store"},
          {kZendrelSetTempDataStoreRecordsCmdStringKey, "Set Temporary Data Store Records"},
          {kZendrelRunPageItemJavaScriptCmdStringKey, "Run Item Script"},
          {kZendrelObserverRunPageItemJavaScriptCmdStringKey, "Run Observer Scripts"},
          {kZendrelLoadScriptedPluginsCmdStringKey, "Load Scripted Plug-ins"},
          {kZendrelRegisterMenuEventCmdStringKey, "Register Script Menu Item"},
          {kZendrelLoadZendrelMenuNameCmdStringKey, "Load Zendrel Menu Name"},
          {kZendrelContextMenuRebuildCmdStringKey, "Rebuild Context Menu"},
          {kZendrelHandleEventCmdStringKey, "Zendrel Scripts"},
          // Idle tasks.
          {kZendrelIdleTaskKey, "Zendrel Document Idle Task"},
          {kZendrelSessionIdleTaskKey, "Zendrel Session Idle Task"},
          // Menus.
          {kZendrelNoMoreActionIDAvailableKey,
           "No more script menu items can be added: all 51 script menu slots are in use."},
          {kZendrelMenuKey, "Zendrel"},
          {kZendrelMenuAreaKey, "Zendrel"},
          {kZendrelContextMenuKey, "Zendrel"},
          // About box. ^1 is the product name.
          {kZendrelAboutDialogTitleKey, "About ^1"},
          {kZendrelAboutBoxStringKey,
           "Zendrel Runtime 1.0.42.3\nScripted behaviour for page items: item scripts run on host events."},
          {kZendrelAboutDialogGroupTitleKey, "^1"},
      },
  }};
}

// ZendrelErrorStringService passes the same table ID to its base, so the two must stay equal for
// the messages to be found. The codes are the ones ZendrelScriptProvider returns for a general
// failure and for a read over differing values.
std::vector<ErrorStringTable> ZendrelStringResources::ErrorStringTables() {
  return {ErrorStringTable{
      kZendrelErrorStringTableRsrcID,
      "enUS",
      {
          {kZendrelFailureErrorCode, "The Zendrel operation failed."},
          {kZendrelMixedValuesErrorCode, "The objects have differing values."},
      },
  }};
}
