// The host numbers the plug-in's resources bind to: the host bosses the
// plug-in adds interfaces to, the host interfaces its own bosses serve, and
// the host implementations its command bosses borrow for their parameters.
//
// A constant that is still invalid (kInvalidClass, kInvalidInterfaceID,
// kInvalidImpl, kInvalidService) stands for a host piece this host does not
// offer yet: the resource tables keep their entries for it, and the tables
// handed to the host leave those entries out until the constant here names
// the host's number. This is the one place to switch them on.
#pragma once

#include "HostIDs.h"
#include "ICommand.h"
#include "IDialogController.h"
#include "IDynamicMenu.h"
#include "IErrorStringService.h"
#include "IResponder.h"
#include "IScriptProvider.h"
#include "IServiceProvider.h"
#include "IStartupShutdownService.h"
#include "LayoutIDs.h"
#include "ScriptingIDs.h"
#include "ZZTypes.h"

// ---------------------------------------------------------------------------
// Host bosses that carry the plug-in's add-ins.

constexpr ClassID kZendrelHostSessionBoss = kSessionBoss;
constexpr ClassID kZendrelHostWorkspaceBoss = kWorkspaceBoss;
constexpr ClassID kZendrelHostDocumentListBoss = kDocumentListBoss;
constexpr ClassID kZendrelHostDocumentBoss = kDocumentBoss;
constexpr ClassID kZendrelHostUtilsBoss = kUtilsBoss;
// The application's scripting object (`app` in JavaScript).
constexpr ClassID kZendrelHostAppScriptingBoss = kAppScriptingBoss;
// The page item bosses (frames, groups, ...). Add-ins to a common parent
// class reach every page item class derived from it.
constexpr ClassID kZendrelHostPageItemBosses[] = {kPageItemBoss};
// The document commands the plug-in may hold back and issue again.
constexpr ClassID kZendrelHostCloseDocCmdBoss = kCloseDocCmdBoss;
constexpr ClassID kZendrelHostSaveDocCmdBoss = kSaveDocCmdBoss;
constexpr ClassID kZendrelHostSaveAsDocCmdBoss = kSaveAsDocCmdBoss;
constexpr ClassID kZendrelHostSaveACopyCmdBoss = kSaveACopyDocCmdBoss;
constexpr ClassID kZendrelHostQuitCmdBoss = kQuitCmdBoss;
constexpr ClassID kZendrelHostQuitWithoutSaveCmdBoss = kQuitWithoutSaveCmdBoss;
// The selection: the abstract (integrator) selection boss and the layout
// concrete-selection boss.
constexpr ClassID kZendrelHostIntegratorSelectionBoss = kIntegratorSelectionBoss;
constexpr ClassID kZendrelHostLayoutSelectionBoss = kLayoutSelectionBoss;

// The host menu that carries the plug-in's dynamic menu (the layout
// context menu), as the first segment of its menu paths.
constexpr const char* kZendrelHostLayoutContextMenu = "RtMouseLayout";

// Parent classes of the plug-in's own bosses (kInvalidClass: none).
constexpr ClassID kZendrelHostCommandParentBoss = kInvalidClass;
constexpr ClassID kZendrelHostDialogParentBoss = kDialogBoss;

// ---------------------------------------------------------------------------
// Host interfaces the plug-in's bosses serve.

constexpr PMIID kZendrelHostCommandIID = IID_ICOMMAND;
constexpr PMIID kZendrelHostServiceProviderIID = PMIID(IServiceProvider::kDefaultIID);
constexpr PMIID kZendrelHostResponderIID = IID_IRESPONDER;
constexpr PMIID kZendrelHostActionComponentIID = IID_IACTIONCOMPONENT;
// On the action manager's boss: the menu manager and the separator sink.
constexpr PMIID kZendrelHostMenuManagerIID = IID_IMENUMANAGER;
constexpr PMIID kZendrelHostMenuSeparatorSinkIID = IID_IMENUSEPARATORSINK;
constexpr PMIID kZendrelHostPrintSetupProviderIID = IID_IPRINTSETUPPROVIDER;
constexpr PMIID kZendrelHostScriptIID = IID_ISCRIPT;
constexpr PMIID kZendrelHostScriptProviderIID = PMIID(IScriptProvider::kDefaultIID);
constexpr PMIID kZendrelHostErrorStringServiceIID = PMIID(IErrorStringService::kDefaultIID);
constexpr PMIID kZendrelHostStartupShutdownServiceIID = IID_ISTARTUPSHUTDOWNSERVICE;
constexpr PMIID kZendrelHostDynamicMenuIID = PMIID(IDynamicMenu::kDefaultIID);
constexpr PMIID kZendrelHostDialogControllerIID = IID_IDIALOGCONTROLLER;
constexpr PMIID kZendrelHostSelectionExtensionIID = IID_ISELECTIONEXTENSION;

// ---------------------------------------------------------------------------
// Host parameter interfaces of the plug-in's command bosses, with the host
// implementations that serve them.

constexpr PMIID kZendrelHostStringDataIID = IID_ISTRINGDATA;  // event code of the run commands
constexpr ImplementationID kZendrelHostStringDataImpl = kStringDataImpl;
constexpr PMIID kZendrelHostInt16DataIID = IID_IBOOLDATA;  // skip-access flag of the run command
constexpr ImplementationID kZendrelHostInt16DataImpl = kBoolDataImpl;
constexpr PMIID kZendrelHostFileDataIID = IID_ICOMMANDFILEDATA;  // folder of the load-scripted-plug-ins command
constexpr ImplementationID kZendrelHostFileDataImpl = kCommandFileDataImpl;

// ---------------------------------------------------------------------------
// Host protocols and messages the document observer listens to, beyond the
// ones the host's headers name.

// Any change of a command (the older host only): its items are modified.
constexpr PMIID kZendrelHostGenericItemChangeProtocol = PMIID(0x2C51);
// Several new page items at once, on IID_IPAGEITEMCREATION.
constexpr ClassID kZendrelHostNewPageItemsMsg = 0x100E;
// Protocols on which any change in the done state only reports the
// command's items as modified, in the order the observer attaches them.
constexpr PMIID kZendrelHostItemChangeProtocols[] = {PMIID(0x1560B),
                                                     PMIID(0x1560C),
                                                     PMIID(0x15619),
                                                     PMIID(0x1560D),
                                                     IID_IGEOMETRY_DOCUMENT,
                                                     PMIID(0x2C20),
                                                     PMIID(0x2C46),
                                                     PMIID(0x16FF),
                                                     PMIID(0x1401B),
                                                     PMIID(0xBB32),
                                                     PMIID(0xBB33),
                                                     PMIID(0x3711),
                                                     IID_IITEMATTRIBUTE_DOCUMENT,
                                                     PMIID(0x2D5),
                                                     PMIID(0x2D6),
                                                     PMIID(0x2D7),
                                                     PMIID(0x2D8),
                                                     PMIID(0x2D9),
                                                     PMIID(0x2DB),
                                                     PMIID(0x6E22),
                                                     PMIID(0x6E23),
                                                     PMIID(0x6E29),
                                                     PMIID(0x1080F),
                                                     PMIID(0x1450B),
                                                     PMIID(0x1450C)};

// ---------------------------------------------------------------------------
// Host service IDs the plug-in's bosses provide.

// Document signals the responder answers, in the order its provider lists them.
constexpr ServiceID kZendrelHostAfterSaveSignal = 3601;     // 0xE11
constexpr ServiceID kZendrelHostAfterSaveAsSignal = 3603;   // 0xE13
constexpr ServiceID kZendrelHostAfterNewDocSignal = 3596;   // 0xE0C, the provider's own service ID
constexpr ServiceID kZendrelHostAfterOpenDocSignal = 3599;  // 0xE0F
constexpr ServiceID kZendrelHostBeforeCloseSignal = 3609;   // 0xE19
constexpr ServiceID kZendrelHostBeforeRevertSignal = 3607;  // 0xE17
constexpr ServiceID kZendrelHostAfterRevertSignal = 3608;   // 0xE18
constexpr ServiceID kZendrelHostPrintSetupService = 0xA01;
constexpr ServiceID kZendrelHostErrorStringService = kInvalidService;
constexpr ServiceID kZendrelHostStartupShutdownService = kStartupShutdownService;
