// Every identifier the Zendrel runtime owns, in the host's separate ID spaces:
// interface, boss class, implementation, action, service, error, widget and
// resource IDs, the scripted-plug-in object type and the translatable string
// keys. Each ID is the plug-in prefix plus a small offset; the same number may
// stand for different things in different spaces (0x90B55 is an interface ID,
// a class ID and an implementation ID at once), which is why every space has
// its own type. These numbers are stored in documents and the workspace and
// are known to other plug-ins: they never change.
#pragma once

#include "ZZTypes.h"

// ---------------------------------------------------------------------------
// Prefix and plug-in

constexpr uint32 kZendrelPrefix = 0x90B50;
constexpr PluginID kZendrelPluginID = PluginID(kZendrelPrefix);

constexpr const char* kZendrelPlugInName = "ZendrelRuntime";
constexpr const char* kZendrelVersionString = "1.0.42.3";
// The product name shown in the About box; never translated.
constexpr const char* kZendrelProductName = "Zendrel Runtime";

// ---------------------------------------------------------------------------
// Interface IDs. The own interfaces come with a header each (IZendrel*.h);
// the host-kind interfaces (observers, idle tasks, the command interceptor
// and the input blocker) are host interfaces the plug-in registers under its
// own numbers, so only their IDs are here.

constexpr PMIID IID_IZENDRELDATA = PMIID(kZendrelPrefix + 0);                       // 0x90B50
constexpr PMIID IID_IZENDRELSUITE = PMIID(kZendrelPrefix + 1);                      // 0x90B51
constexpr PMIID IID_IZENDRELREPOSITORY = PMIID(kZendrelPrefix + 2);                 // 0x90B52
constexpr PMIID IID_IZENDRELSCRIPTHANDLER = PMIID(kZendrelPrefix + 5);              // 0x90B55
constexpr PMIID IID_IZENDRELDOCOBSERVER = PMIID(kZendrelPrefix + 6);                // 0x90B56
constexpr PMIID IID_IZENDRELEVENTIDCODETRANSLATOR = PMIID(kZendrelPrefix + 7);      // 0x90B57
constexpr PMIID IID_IZENDRELUTILITIES = PMIID(kZendrelPrefix + 8);                  // 0x90B58
constexpr PMIID IID_IZENDRELIDLETASK = PMIID(kZendrelPrefix + 9);                   // 0x90B59
constexpr PMIID IID_IZENDRELMONITOR = PMIID(kZendrelPrefix + 10);                   // 0x90B5A
constexpr PMIID IID_IZENDRELEVENTDATA = PMIID(kZendrelPrefix + 11);                 // 0x90B5B
constexpr PMIID IID_IZENDRELSCRIPTEDPLUGINCOLLECTION = PMIID(kZendrelPrefix + 14);  // 0x90B5E
constexpr PMIID IID_IZENDRELCONTEXTMENUDATA = PMIID(kZendrelPrefix + 15);           // 0x90B5F
constexpr PMIID IID_IZENDRELDATABASEOBSERVER = PMIID(kZendrelPrefix + 16);          // 0x90B60
constexpr PMIID IID_IZENDRELEXTENSION = PMIID(kZendrelPrefix + 17);                 // 0x90B61
constexpr PMIID IID_IZENDRELCOMMANDINTERCEPTOR = PMIID(kZendrelPrefix + 18);        // 0x90B62
constexpr PMIID IID_IZENDRELCOMMANDREISSUEDATA = PMIID(kZendrelPrefix + 19);        // 0x90B63
constexpr PMIID IID_IZENDRELABOUTDIALOGHELPER = PMIID(kZendrelPrefix + 22);         // 0x90B66
constexpr PMIID IID_IZENDRELSESSIONMONITOR = PMIID(kZendrelPrefix + 23);            // 0x90B67
constexpr PMIID IID_IZENDRELMENUDATA = PMIID(kZendrelPrefix + 24);                  // 0x90B68
constexpr PMIID IID_IZENDRELREGISTERMENUEVENTCMDDATA = PMIID(kZendrelPrefix + 25);  // 0x90B69
constexpr PMIID IID_IZENDRELDOCLISTOBSERVER = PMIID(kZendrelPrefix + 26);           // 0x90B6A
constexpr PMIID IID_IZENDRELEVENTHANDLER = PMIID(kZendrelPrefix + 27);              // 0x90B6B
// Carried by a companion plug-in, not by this one: the enciphered script text
// calls it.
constexpr PMIID IID_IZENDRELENCRYPTEDSCRIPTEXTENSION = PMIID(kZendrelPrefix + 28);  // 0x90B6C
constexpr PMIID IID_IZENDRELPUBLICS = PMIID(kZendrelPrefix + 29);                   // 0x90B6D
constexpr PMIID IID_IZENDRELEVENTPIPE = PMIID(kZendrelPrefix + 30);                 // 0x90B6E
constexpr PMIID IID_IZENDRELEVENTPIPEMANAGER = PMIID(kZendrelPrefix + 31);          // 0x90B6F
constexpr PMIID IID_IZENDRELTEMPDATA = PMIID(kZendrelPrefix + 32);                  // 0x90B70

// ---------------------------------------------------------------------------
// Implementation IDs: the 60 implementations of the plug-in.

// Implementations of the own interfaces.
constexpr ImplementationID kZendrelDataPersistImpl = kZendrelPrefix + 1;                // 0x90B51
constexpr ImplementationID kZendrelDataImpl = kZendrelPrefix + 2;                       // 0x90B52
constexpr ImplementationID kZendrelSuiteASBImpl = kZendrelPrefix + 4;                   // 0x90B54
constexpr ImplementationID kZendrelSuiteLayoutCSBImpl = kZendrelPrefix + 5;             // 0x90B55
constexpr ImplementationID kZendrelSuiteLayoutSelectionExtImpl = kZendrelPrefix + 6;    // 0x90B56
constexpr ImplementationID kZendrelRepositoryImpl = kZendrelPrefix + 9;                 // 0x90B59
constexpr ImplementationID kZendrelScriptHandlerImpl = kZendrelPrefix + 13;             // 0x90B5D
constexpr ImplementationID kZendrelDocObserverImpl = kZendrelPrefix + 17;               // 0x90B61
constexpr ImplementationID kZendrelEventIDCodeTranslatorImpl = kZendrelPrefix + 21;     // 0x90B65
constexpr ImplementationID kZendrelUtilitiesImpl = kZendrelPrefix + 23;                 // 0x90B67
constexpr ImplementationID kZendrelIdleTaskImpl = kZendrelPrefix + 24;                  // 0x90B68
constexpr ImplementationID kZendrelMonitorImpl = kZendrelPrefix + 25;                   // 0x90B69
constexpr ImplementationID kZendrelEventDataImpl = kZendrelPrefix + 27;                 // 0x90B6B
constexpr ImplementationID kZendrelScriptedPluginCollectionImpl = kZendrelPrefix + 33;  // 0x90B71
constexpr ImplementationID kZendrelContextMenuDataImpl = kZendrelPrefix + 37;           // 0x90B75
constexpr ImplementationID kZendrelDataBaseObserverImpl = kZendrelPrefix + 42;          // 0x90B7A
constexpr ImplementationID kZendrelCommandInterceptorImpl = kZendrelPrefix + 43;        // 0x90B7B
constexpr ImplementationID kZendrelCommandReIssueDataImpl = kZendrelPrefix + 44;        // 0x90B7C
constexpr ImplementationID kZendrelAboutDialogHelperImpl = kZendrelPrefix + 51;         // 0x90B83
constexpr ImplementationID kZendrelSessionMonitorImpl = kZendrelPrefix + 55;            // 0x90B87
constexpr ImplementationID kZendrelMenuDataPersistImpl = kZendrelPrefix + 56;           // 0x90B88
constexpr ImplementationID kZendrelRegisterMenuEventCmdDataImpl = kZendrelPrefix + 58;  // 0x90B8A
constexpr ImplementationID kZendrelDocListObserverImpl = kZendrelPrefix + 59;           // 0x90B8B
constexpr ImplementationID kZendrelSessionIdleTaskImpl = kZendrelPrefix + 60;           // 0x90B8C
constexpr ImplementationID kZendrelEventHandlerImpl = kZendrelPrefix + 63;              // 0x90B8F
constexpr ImplementationID kZendrelScriptUtilitiesExtensionImpl = kZendrelPrefix + 64;  // 0x90B90
constexpr ImplementationID kZendrelPublicsImpl = kZendrelPrefix + 65;                   // 0x90B91
constexpr ImplementationID kZendrelEventPipeManagerImpl = kZendrelPrefix + 66;          // 0x90B92
constexpr ImplementationID kZendrelEventPipeImpl = kZendrelPrefix + 67;                 // 0x90B93
constexpr ImplementationID kZendrelTempDataImpl = kZendrelPrefix + 70;                  // 0x90B96
constexpr ImplementationID kZendrelTempDataSnapshotImpl = kZendrelPrefix + 71;          // 0x90B97

// Implementations of host interfaces.
constexpr ImplementationID kZendrelActionComponentImpl = kZendrelPrefix + 0;                    // 0x90B50
constexpr ImplementationID kZendrelScriptProviderImpl = kZendrelPrefix + 7;                     // 0x90B57
constexpr ImplementationID kZendrelErrorStringServiceImpl = kZendrelPrefix + 8;                 // 0x90B58
constexpr ImplementationID kZendrelSetJavaScriptCmdImpl = kZendrelPrefix + 10;                  // 0x90B5A
constexpr ImplementationID kZendrelSetSubjectScriptTagExpressionCmdImpl = kZendrelPrefix + 11;  // 0x90B5B
constexpr ImplementationID kZendrelSetDisplayErrorDialogsCmdImpl = kZendrelPrefix + 14;         // 0x90B5E
constexpr ImplementationID kZendrelSetUseDebuggerCmdImpl = kZendrelPrefix + 15;                 // 0x90B5F
constexpr ImplementationID kZendrelSetDataStoreCmdImpl = kZendrelPrefix + 16;                   // 0x90B60
constexpr ImplementationID kZendrelResponderServiceProviderImpl = kZendrelPrefix + 18;          // 0x90B62
constexpr ImplementationID kZendrelResponderImpl = kZendrelPrefix + 19;                         // 0x90B63
constexpr ImplementationID kZendrelEventTranslatorServiceImpl = kZendrelPrefix + 20;            // 0x90B64
constexpr ImplementationID kZendrelSetEventFilterCmdImpl = kZendrelPrefix + 22;                 // 0x90B66
constexpr ImplementationID kZendrelSetDataStoreRecordsCmdImpl = kZendrelPrefix + 28;            // 0x90B6C
constexpr ImplementationID kZendrelSetComponentIDCmdImpl = kZendrelPrefix + 29;                 // 0x90B6D
constexpr ImplementationID kZendrelScriptedPluginImpl = kZendrelPrefix + 34;                    // 0x90B72
constexpr ImplementationID kZendrelLoadScriptedPluginsCmdImpl = kZendrelPrefix + 35;            // 0x90B73
constexpr ImplementationID kZendrelContextMenuImpl = kZendrelPrefix + 36;                       // 0x90B74
constexpr ImplementationID kZendrelContextMenuRebuildCmdImpl = kZendrelPrefix + 38;             // 0x90B76
constexpr ImplementationID kZendrelSetContextMenuCmdImpl = kZendrelPrefix + 39;                 // 0x90B77
constexpr ImplementationID kZendrelStartupShutdownImpl = kZendrelPrefix + 41;                   // 0x90B79
constexpr ImplementationID kZendrelAboutDialogControllerImpl = kZendrelPrefix + 49;             // 0x90B81
constexpr ImplementationID kZendrelRunPageItemJavaScriptCmdImpl = kZendrelPrefix + 53;          // 0x90B85
constexpr ImplementationID kZendrelObserverRunPageItemJavaScriptCmdImpl = kZendrelPrefix + 54;  // 0x90B86
constexpr ImplementationID kZendrelRegisterMenuEventCmdImpl = kZendrelPrefix + 57;              // 0x90B89
constexpr ImplementationID kZendrelPrintSetupServiceProviderImpl = kZendrelPrefix + 61;         // 0x90B8D
constexpr ImplementationID kZendrelPrintSetupProviderImpl = kZendrelPrefix + 62;                // 0x90B8E
constexpr ImplementationID kZendrelSetTempDataStoreCmdImpl = kZendrelPrefix + 68;               // 0x90B94
constexpr ImplementationID kZendrelLoadZendrelMenuNameCmdImpl = kZendrelPrefix + 69;            // 0x90B95
constexpr ImplementationID kZendrelSetTempDataStoreRecordsCmdImpl = kZendrelPrefix + 72;        // 0x90B98

// ---------------------------------------------------------------------------
// Boss class IDs.

// Bosses created by class ID. A command's class ID is also the change ID its
// notification carries.
constexpr ClassID kZendrelSetJavaScriptCmdBoss = kZendrelPrefix + 5;                   // 0x90B55
constexpr ClassID kZendrelSetSubjectScriptTagExpressionCmdBoss = kZendrelPrefix + 6;   // 0x90B56
constexpr ClassID kZendrelSetDisplayErrorDialogsCmdBoss = kZendrelPrefix + 8;          // 0x90B58
constexpr ClassID kZendrelSetUseDebuggerCmdBoss = kZendrelPrefix + 9;                  // 0x90B59
constexpr ClassID kZendrelSetDataStoreCmdBoss = kZendrelPrefix + 10;                   // 0x90B5A
constexpr ClassID kZendrelSetEventFilterCmdBoss = kZendrelPrefix + 13;                 // 0x90B5D
constexpr ClassID kZendrelEventDataBoss = kZendrelPrefix + 15;                         // 0x90B5F
constexpr ClassID kZendrelSetDataStoreRecordsCmdBoss = kZendrelPrefix + 16;            // 0x90B60
constexpr ClassID kZendrelSetComponentIDCmdBoss = kZendrelPrefix + 17;                 // 0x90B61
constexpr ClassID kZendrelScriptedPluginBoss = kZendrelPrefix + 19;                    // 0x90B63
constexpr ClassID kZendrelLoadScriptedPluginsCmdBoss = kZendrelPrefix + 20;            // 0x90B64
constexpr ClassID kZendrelContextMenuRebuildCmdBoss = kZendrelPrefix + 21;             // 0x90B65
constexpr ClassID kZendrelSetContextMenuCmdBoss = kZendrelPrefix + 22;                 // 0x90B66
constexpr ClassID kZendrelRunPageItemJavaScriptCmdBoss = kZendrelPrefix + 28;          // 0x90B6C
constexpr ClassID kZendrelObserverRunPageItemJavaScriptCmdBoss = kZendrelPrefix + 29;  // 0x90B6D
constexpr ClassID kZendrelRegisterMenuEventCmdBoss = kZendrelPrefix + 30;              // 0x90B6E
constexpr ClassID kZendrelEventPipeBoss = kZendrelPrefix + 32;                         // 0x90B70
constexpr ClassID kZendrelSetTempDataStoreCmdBoss = kZendrelPrefix + 33;               // 0x90B71
constexpr ClassID kZendrelStandaloneScriptBoss = kZendrelPrefix + 34;                  // 0x90B72
constexpr ClassID kZendrelLoadZendrelMenuNameCmdBoss = kZendrelPrefix + 35;            // 0x90B73
constexpr ClassID kZendrelSetTempDataStoreRecordsCmdBoss = kZendrelPrefix + 36;        // 0x90B74

// Bosses the host finds through the resources and never creates by class ID.
// Numbered after the last boss above so that they stay clear of it.
constexpr ClassID kZendrelActionComponentBoss = kZendrelPrefix + 37;         // 0x90B75
constexpr ClassID kZendrelScriptProviderBoss = kZendrelPrefix + 38;          // 0x90B76
constexpr ClassID kZendrelErrorStringServiceBoss = kZendrelPrefix + 39;      // 0x90B77
constexpr ClassID kZendrelResponderServiceBoss = kZendrelPrefix + 40;        // 0x90B78
constexpr ClassID kZendrelEventTranslatorServiceBoss = kZendrelPrefix + 41;  // 0x90B79
constexpr ClassID kZendrelPrintSetupServiceBoss = kZendrelPrefix + 42;       // 0x90B7A
constexpr ClassID kZendrelStartupShutdownBoss = kZendrelPrefix + 43;         // 0x90B7B
constexpr ClassID kZendrelAboutDialogBoss = kZendrelPrefix + 44;             // 0x90B7C

// ---------------------------------------------------------------------------
// Action IDs.

constexpr ActionID kZendrelAboutActionID = kZendrelPrefix + 0;  // 0x90B50
// The 51 script-menu slots: slot i has action kZendrelFirstMenuActionID + i.
constexpr ActionID kZendrelFirstMenuActionID = kZendrelPrefix + 59;  // 0x90B8B
constexpr ActionID kZendrelLastMenuActionID = kZendrelPrefix + 109;  // 0x90BBD
// The 50 layout context-menu entries.
constexpr ActionID kZendrelFirstContextMenuActionID = kZendrelPrefix + 110;  // 0x90BBE
constexpr ActionID kZendrelLastContextMenuActionID = kZendrelPrefix + 159;   // 0x90BEF

constexpr int32 kZendrelMenuActionCount =
    int32(kZendrelLastMenuActionID.Get() - kZendrelFirstMenuActionID.Get() + 1);  // 51
constexpr int32 kZendrelContextMenuActionCount =
    int32(kZendrelLastContextMenuActionID.Get() - kZendrelFirstContextMenuActionID.Get() + 1);  // 50

// ---------------------------------------------------------------------------
// Service IDs. The plug-in's own service; the others it provides are the
// host's (document signals, print setup).

constexpr ServiceID kZendrelEventTranslatorService = kZendrelPrefix + 0;  // 0x90B50

// ---------------------------------------------------------------------------
// Error codes a script property or method returns.

constexpr ErrorCode kZendrelFailureErrorCode = ErrorCode(kZendrelPrefix + 0);      // 0x90B50
constexpr ErrorCode kZendrelMixedValuesErrorCode = ErrorCode(kZendrelPrefix + 1);  // 0x90B51

// ---------------------------------------------------------------------------
// Widgets and resources of the About dialog; the error string table.

constexpr WidgetID kZendrelAboutTextWidgetID = kZendrelPrefix + 16;        // 0x90B60
constexpr WidgetID kZendrelAboutGroupTitleWidgetID = kZendrelPrefix + 19;  // 0x90B63

constexpr RsrcID kZendrelErrorStringTableRsrcID = 650;
constexpr RsrcID kZendrelAboutDialogRsrcID = 20100;

// ---------------------------------------------------------------------------
// Scripting: the object type of scripted-plug-in objects.

constexpr ScriptID kZendrelScriptedPluginObjectType = ZZ_FOURCC("ZDpl");

// Script IDs of the plug-in's scripting properties: known to every script
// that uses the plug-in.
constexpr ScriptID kZendrelEventFilterPropertyScriptID = ZZ_FOURCC("ZDef");
constexpr ScriptID kZendrelJavaScriptPropertyScriptID = ZZ_FOURCC("ZDjs");
constexpr ScriptID kZendrelSubjectScriptTagExpressionPropertyScriptID = ZZ_FOURCC("ZDsf");
constexpr ScriptID kZendrelComponentIDPropertyScriptID = ZZ_FOURCC("ZDci");
constexpr ScriptID kZendrelDisplayErrorDialogsPropertyScriptID = ZZ_FOURCC("ZDdd");
constexpr ScriptID kZendrelUseDebuggerPropertyScriptID = ZZ_FOURCC("ZDud");
constexpr ScriptID kZendrelDataStorePropertyScriptID = ZZ_FOURCC("ZDds");
constexpr ScriptID kZendrelTempDataStorePropertyScriptID = ZZ_FOURCC("ZDts");
constexpr ScriptID kZendrelContextMenuPropertyScriptID = ZZ_FOURCC("ZDcm");
constexpr ScriptID kZendrelEventCodePropertyScriptID = ZZ_FOURCC("ZDec");
constexpr ScriptID kZendrelEventDataPropertyScriptID = ZZ_FOURCC("ZDed");
constexpr ScriptID kZendrelEventSourcePropertyScriptID = ZZ_FOURCC("ZDes");
constexpr ScriptID kZendrelObserversPropertyScriptID = ZZ_FOURCC("ZDob");
constexpr ScriptID kZendrelSubjectsPropertyScriptID = ZZ_FOURCC("ZDsu");
constexpr ScriptID kZendrelMouseXPosPropertyScriptID = ZZ_FOURCC("ZDmx");
constexpr ScriptID kZendrelMouseYPosPropertyScriptID = ZZ_FOURCC("ZDmy");
constexpr ScriptID kZendrelModifierKeysPropertyScriptID = ZZ_FOURCC("ZDmk");

// Script IDs of the plug-in's scripting methods and of their parameters.
constexpr ScriptID kZendrelCallExtensionMethodScriptID = ZZ_FOURCC("ZDCe");
constexpr ScriptID kZendrelCreateProgressBarMethodScriptID = ZZ_FOURCC("ZDCp");
constexpr ScriptID kZendrelDataStoreGetMethodScriptID = ZZ_FOURCC("ZDGd");
constexpr ScriptID kZendrelHandleScriptEventMethodScriptID = ZZ_FOURCC("ZDHe");
constexpr ScriptID kZendrelGetLoadedScriptedPluginsMethodScriptID = ZZ_FOURCC("ZDLP");
constexpr ScriptID kZendrelLaunchWithMethodScriptID = ZZ_FOURCC("ZDLW");
constexpr ScriptID kZendrelLabeledPageItemsMethodScriptID = ZZ_FOURCC("ZDLp");
constexpr ScriptID kZendrelRegisterMenuItemMethodScriptID = ZZ_FOURCC("ZDRM");
constexpr ScriptID kZendrelDataStoreSetMethodScriptID = ZZ_FOURCC("ZDSd");
constexpr ScriptID kZendrelSaveToScriptedPluginMethodScriptID = ZZ_FOURCC("ZDSn");
constexpr ScriptID kZendrelSetProgressMethodScriptID = ZZ_FOURCC("ZDSp");

constexpr ScriptID kZendrelExtensionIDParamScriptID = ZZ_FOURCC("ZDEI");
constexpr ScriptID kZendrelArgument1ParamScriptID = ZZ_FOURCC("ZDE1");
constexpr ScriptID kZendrelArgument2ParamScriptID = ZZ_FOURCC("ZDE2");
constexpr ScriptID kZendrelArgument3ParamScriptID = ZZ_FOURCC("ZDE3");
constexpr ScriptID kZendrelArgument4ParamScriptID = ZZ_FOURCC("ZDE4");
constexpr ScriptID kZendrelArgument5ParamScriptID = ZZ_FOURCC("ZDE5");
constexpr ScriptID kZendrelProgressTitleParamScriptID = ZZ_FOURCC("ZDPT");
constexpr ScriptID kZendrelProgressStartParamScriptID = ZZ_FOURCC("ZDPS");
constexpr ScriptID kZendrelProgressEndParamScriptID = ZZ_FOURCC("ZDPE");
constexpr ScriptID kZendrelProgressBarFlagParamScriptID = ZZ_FOURCC("ZDWC");
constexpr ScriptID kZendrelProgressParamScriptID = ZZ_FOURCC("ZDPG");
constexpr ScriptID kZendrelDataKeyParamScriptID = ZZ_FOURCC("ZDdK");
constexpr ScriptID kZendrelTemporaryParamScriptID = ZZ_FOURCC("ZDuT");
constexpr ScriptID kZendrelDataValueParamScriptID = ZZ_FOURCC("ZDdV");
constexpr ScriptID kZendrelEventCodeParamScriptID = ZZ_FOURCC("ZDeC");
constexpr ScriptID kZendrelEventDataParamScriptID = ZZ_FOURCC("ZDeD");
constexpr ScriptID kZendrelScriptTagParamScriptID = ZZ_FOURCC("ZDsT");
constexpr ScriptID kZendrelScopeParamScriptID = ZZ_FOURCC("ZDsP");
constexpr ScriptID kZendrelFilePathParamScriptID = ZZ_FOURCC("ZDfp");
constexpr ScriptID kZendrelApplicationPathParamScriptID = ZZ_FOURCC("ZDap");
constexpr ScriptID kZendrelLaunchModeParamScriptID = ZZ_FOURCC("ZDas");
constexpr ScriptID kZendrelMenuNameParamScriptID = ZZ_FOURCC("ZDeN");
constexpr ScriptID kZendrelPluginNameParamScriptID = ZZ_FOURCC("ZDpN");
constexpr ScriptID kZendrelCompressParamScriptID = ZZ_FOURCC("ZDcp");

// ---------------------------------------------------------------------------
// Translatable string keys. Texts are in the plug-in's string tables.

// Undo names of the commands.
constexpr const char* kZendrelSetJavaScriptCmdStringKey = "0x90B50kZendrelSetJavaScriptCmdStringKey";
constexpr const char* kZendrelSetSubjectScriptTagExpressionCmdStringKey =
    "0x90B50kZendrelSetSubjectScriptTagExpressionCmdStringKey";
constexpr const char* kZendrelSetDisplayErrorDialogsCmdStringKey = "0x90B50kZendrelSetDisplayErrorDialogsCmdStringKey";
constexpr const char* kZendrelSetUseDebuggerCmdStringKey = "0x90B50kZendrelSetUseDebuggerCmdStringKey";
constexpr const char* kZendrelSetDataStoreCmdStringKey = "0x90B50kZendrelSetDataStoreCmdStringKey";
constexpr const char* kZendrelSetEventFilterCmdStringKey = "0x90B50kZendrelSetEventFilterCmdStringKey";
constexpr const char* kZendrelSetDataStoreRecordsCmdStringKey = "0x90B50kZendrelSetDataStoreRecordsCmdStringKey";
constexpr const char* kZendrelSetComponentIDCmdStringKey = "0x90B50kZendrelSetComponentIDCmdStringKey";
constexpr const char* kZendrelSetContextMenuCmdStringKey = "0x90B50kZendrelSetContextMenuCmdStringKey";
constexpr const char* kZendrelSetTempDataStoreCmdStringKey = "0x90B50kZendrelSetTempDataStoreCmdStringKey";
constexpr const char* kZendrelSetTempDataStoreRecordsCmdStringKey =
    "0x90B50kZendrelSetTempDataStoreRecordsCmdStringKey";
constexpr const char* kZendrelRunPageItemJavaScriptCmdStringKey = "0x90B50kZendrelRunPageItemJavaScriptCmdStringKey";
constexpr const char* kZendrelObserverRunPageItemJavaScriptCmdStringKey =
    "0x90B50kZendrelObserverRunPageItemJavaScriptCmdStringKey";
constexpr const char* kZendrelLoadScriptedPluginsCmdStringKey = "0x90B50kZendrelLoadScriptedPluginsCmdStringKey";
constexpr const char* kZendrelRegisterMenuEventCmdStringKey = "0x90B50kZendrelRegisterMenuEventCmdStringKey";
constexpr const char* kZendrelLoadZendrelMenuNameCmdStringKey = "0x90B50kZendrelLoadZendrelMenuNameCmdStringKey";
constexpr const char* kZendrelContextMenuRebuildCmdStringKey = "0x90B50kZendrelContextMenuRebuildCmdStringKey";
// Name of the undo step of one event pass.
constexpr const char* kZendrelHandleEventCmdStringKey = "0x90B50kZendrelHandleEventCmdStringKey";

// Idle task names.
constexpr const char* kZendrelIdleTaskKey = "0x90B50kZendrelIdleTaskKey";
constexpr const char* kZendrelSessionIdleTaskKey = "0x90B50kZendrelSessionIdleTaskKey";

// Menus and actions.
constexpr const char* kZendrelNoMoreActionIDAvailableKey = "0x90B50kZendrelNoMoreActionIDAvailableKey";
constexpr const char* kZendrelMenuKey = "0x90B50kZendrelMenuKey";
constexpr const char* kZendrelMenuAreaKey = "0x90B50kZendrelMenuAreaKey";
constexpr const char* kZendrelContextMenuKey = "0x90B50kZendrelContextMenuKey";
// The default script menu path and the layout context submenu.
constexpr const char* kZendrelDefaultMenuPath = "Main:0x90B50kZendrelMenuKey";
constexpr const char* kZendrelContextMenuPath = "RtMouseLayout:0x90B50kZendrelContextMenuKey";

// About dialog.
constexpr const char* kZendrelAboutDialogTitleKey = "0x90B50kZendrelAboutDialogTitleKey";
constexpr const char* kZendrelAboutBoxStringKey = "0x90B50kZendrelAboutBoxStringKey";
constexpr const char* kZendrelAboutDialogGroupTitleKey = "0x90B50kZendrelAboutDialogGroupTitleKey";
