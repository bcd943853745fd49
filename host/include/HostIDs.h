// The host's identifiers: interface IDs, boss class IDs and implementation IDs
// of the host framework. The numbers that plug-ins know are fixed by them and
// must not change; the others are the host's own choice.
//
// Implementation IDs of the host's own implementations are allocated in blocks
// per area so that contributions never collide (the class registry refuses a
// duplicate implementation ID when the host starts):
//   0x1A00-0x1AFF  objects, databases, session, services
//   0x1B00-0x1BFF  commands, undo, notifications, idle
//   0x1C00-0x1CFF  scripting
//   0x1D00-0x1DFF  document model, selection
//   0x1E00-0x1EFF  actions, menus, dialogs, printing, files
// Class IDs of the host's own bosses use the same blocks in the class ID space.
#pragma once

#include "ZZTypes.h"

// ---------------------------------------------------------------------------
// Interface IDs plug-ins know by number.
constexpr PMIID IID_IEVENTHANDLERSTACK = 0x10A;       // application: push/remove event handlers
constexpr PMIID IID_IPLUGINLIST = 0x10E;              // session: loaded plug-ins and their files
constexpr PMIID IID_IWINDOW = 0x112;                  // dialog window: title
constexpr PMIID IID_ISUBJECT = 0x119;                 // subject with observers per protocol
constexpr PMIID IID_IOBSERVER = 0x11A;                // the observer interface
constexpr PMIID IID_IDIALOGMANAGER = 0x11C;           // application: dialogs, modal state
constexpr PMIID IID_ISERVICEREGISTRY = 0x120;         // session: service providers by service ID
constexpr PMIID IID_IPRINTSETUPPROVIDER = 0x132;      // print setup provider
constexpr PMIID IID_IWAITSERVICEACCESS = 0x14F;       // session: leads to the wait service
constexpr PMIID IID_ILAYOUTTARGET = 0x17F;            // concrete selection: target items
constexpr PMIID IID_IWAITSERVICE = 0x1EC;             // wait for a number of milliseconds
constexpr PMIID IID_ISPREAD = 0x502;                  // spread: pages and items on a page
constexpr PMIID IID_ITEXTCONTROLDATA = 0x603;         // widget text
constexpr PMIID IID_IPANELCONTROLDATA = 0x607;        // dialog panel: widgets by ID
constexpr PMIID IID_IDOCUMENT = 0xE02;                // document root object
constexpr PMIID IID_ICOMMANDFILEDATA = 0xE03;         // command parameter: a file
constexpr PMIID IID_IDOCUMENTSIGNALDATA = 0xE1E;      // document signal: the document's UIDRef
constexpr PMIID IID_IUIFLAGDATA = 0xE20;              // command parameter: UI flags
constexpr PMIID IID_IINTDATA = 0x1002;                // command parameter: int32
constexpr PMIID IID_IBOOLDATA = 0x1003;               // command parameter: boolean / 16-bit
constexpr PMIID IID_ISTRINGDATA = 0x1007;             // command parameter: string
constexpr PMIID IID_IWORKSPACEMARKER = 0x2201;        // scripting marker on workspace and app object
constexpr PMIID IID_IHIERARCHY = 0x2C04;              // layout hierarchy: spread, layer, parent
constexpr PMIID IID_IDOCUMENTNOTIFYUTILS = 0x2C2F;    // utility: notify a document's observers
constexpr PMIID IID_IQUOTEPREFERENCES = 0x2D0D;       // document preferences: quote characters
constexpr PMIID IID_IPAGEOFOBJECT = 0x3301;           // page of a page item
constexpr PMIID IID_ISCRIPT = 0x7703;                 // scripting object: label, type, parent
constexpr PMIID IID_ISCRIPTERRORUTILS = 0x770C;       // utility: parameter errors
constexpr PMIID IID_ISCRIPTRUNNER = 0x7713;           // JavaScript manager: run a text (older host)
constexpr PMIID IID_ISCRIPTUTILS = 0x7715;            // utility: scripting
constexpr PMIID IID_ILABELDATA = 0x7718;              // command parameter: script label
constexpr PMIID IID_IACTIONCOMPONENT = 0xD201;        // action component
constexpr PMIID IID_IMENUSEPARATORSINK = 0xD203;      // action manager: separator action IDs
constexpr PMIID IID_IMENUMANAGER = 0xD204;            // action manager: menu items
constexpr PMIID IID_IRUNSCRIPTUTILS = 0x15F06;        // utility: run a script (newer host)
constexpr PMIID IID_ISELECTIONUTILS = 0x16103;        // utility: selection
constexpr PMIID IID_IASCIIENCODER = 0x16203;          // utility: ASCII encoding of bytes
constexpr PMIID IID_IDOCUMENTCOMMANDUTILS = 0x16309;  // utility: document command kinds

// Interface IDs of the host's own choosing.
constexpr PMIID IID_ISESSION = 0x1A00;
constexpr PMIID IID_IAPPLICATION = 0x1A01;
constexpr PMIID IID_IWORKSPACE = 0x1A02;
constexpr PMIID IID_IDOCUMENTLIST = 0x1A03;
constexpr PMIID IID_IACTIVECONTEXT = 0x1A04;
constexpr PMIID IID_ISERVICEPROVIDER = 0x1A05;  // a service provider boss's description

// ---------------------------------------------------------------------------
// Boss class IDs plug-ins know by number.
constexpr ClassID kQuitCmdBoss = 0x12E;
constexpr ClassID kQuitWithoutSaveCmdBoss = 0x133;
constexpr ClassID kSaveDocCmdBoss = 0xE07;
constexpr ClassID kJavaScriptManagerBoss = 0x15F01;

// Boss class IDs of the host's own choosing.
constexpr ClassID kSessionBoss = 0x1A00;
constexpr ClassID kApplicationBoss = 0x1A01;
constexpr ClassID kWorkspaceBoss = 0x1A02;
constexpr ClassID kDocumentListBoss = 0x1A03;
constexpr ClassID kDocumentBoss = 0x1A04;
constexpr ClassID kUtilsBoss = 0x1A05;
// A dialog: the parent class of every dialog boss a view resource names.
constexpr ClassID kDialogBoss = 0x1E41;

// ---------------------------------------------------------------------------
// Implementation IDs of the object-model area.
constexpr ImplementationID kSessionImpl = 0x1A00;
constexpr ImplementationID kApplicationImpl = 0x1A01;
constexpr ImplementationID kWorkspaceImpl = 0x1A02;
constexpr ImplementationID kDocumentListImpl = 0x1A03;
constexpr ImplementationID kDocumentImpl = 0x1A04;
constexpr ImplementationID kActiveContextImpl = 0x1A05;
constexpr ImplementationID kServiceRegistryImpl = 0x1A06;
constexpr ImplementationID kPlugInListImpl = 0x1A07;
