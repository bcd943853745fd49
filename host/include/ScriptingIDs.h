// The scripting object model's identifiers: interface, class and
// implementation IDs of the host's scripting area, its status codes, its
// notification IDs and the script IDs (four-character codes) of the host's own
// objects, properties and methods. Plug-ins use the numbers here when they
// declare script providers and add properties to host objects.
#pragma once

#include "HostIDs.h"
#include "ZZTypes.h"

// ---------------------------------------------------------------------------
// Interface IDs of the host's own choosing (the scripting block).
constexpr PMIID IID_ISCRIPTPROVIDER = 0x1C00;              // script provider boss: properties and methods
constexpr PMIID IID_IERRORSTRINGSERVICE = 0x1C01;          // a plug-in's error texts
constexpr PMIID IID_ISCRIPTMANAGER = 0x1C02;               // JavaScript manager: request context
constexpr PMIID IID_ISCRIPTMARKER = IID_IWORKSPACEMARKER;  // 0x2201, marker only

// ---------------------------------------------------------------------------
// Boss classes of the scripting area.
constexpr ClassID kSetScriptLabelCmdBoss = 0x1C00;   // the undoable set-label command
constexpr ClassID kHostScriptProviderBoss = 0x1C01;  // the host's own properties and methods
// The application's scripting object (`app`) is the application boss itself:
// the scripting area adds IScript and the marker 0x2201 to kApplicationBoss.
constexpr ClassID kAppScriptingBoss = kApplicationBoss;

// Implementation IDs of the scripting area.
constexpr ImplementationID kAppScriptImpl = 0x1C00;
constexpr ImplementationID kScriptMarkerImpl = 0x1C01;
constexpr ImplementationID kScriptUtilsImpl = 0x1C02;
constexpr ImplementationID kScriptErrorUtilsImpl = 0x1C03;
constexpr ImplementationID kRunScriptUtilsImpl = 0x1C04;
constexpr ImplementationID kJavaScriptManagerImpl = 0x1C05;
constexpr ImplementationID kScriptRunnerImpl = 0x1C06;
constexpr ImplementationID kSetScriptLabelCmdImpl = 0x1C07;
constexpr ImplementationID kLabelDataImpl = 0x1C08;
constexpr ImplementationID kHostScriptProviderImpl = 0x1C09;

// ---------------------------------------------------------------------------
// Notifications: the set-label command broadcasts kScriptLabelChangedMsg on
// protocol IID_ISCRIPT of the document's subject, with the command (carrying
// ILabelData) as changed-by.
constexpr ClassID kScriptLabelChangedMsg = 0x770D;

// ---------------------------------------------------------------------------
// Status codes of the scripting object model.
constexpr ErrorCode kReadOnlyPropertyError = 0x770A;     // a put on a read-only property
constexpr ErrorCode kMissingParameterError = 0x7721;     // a required parameter is missing
constexpr ErrorCode kInvalidParameterError = 0x7722;     // a parameter has an unusable type/value
constexpr ErrorCode kScriptNotHandledError = 0x7723;     // no provider handled the ID
constexpr ErrorCode kScriptObjectInvalidError = 0x7724;  // the object no longer exists
constexpr ErrorCode kNoSuchPropertyError = 0x7725;       // the object has no such property
constexpr ErrorCode kScriptRunError = 0x7726;            // a script run failed

// ---------------------------------------------------------------------------
// Script IDs: object types.
constexpr ScriptID kAnyObjectScriptType = ZZ_FOURCC("****");  // declarations on every type
constexpr ScriptID kApplicationObjectScriptType = ZZ_FOURCC("capp");
constexpr ScriptID kDocumentObjectScriptType = ZZ_FOURCC("docu");
// Properties of every object (answered by the host).
constexpr ScriptID kLabelPropertyScriptID = ZZ_FOURCC("plbl");
constexpr ScriptID kParentPropertyScriptID = ZZ_FOURCC("pprn");
// Properties of the application.
constexpr ScriptID kNamePropertyScriptID = ZZ_FOURCC("pnam");
constexpr ScriptID kVersionPropertyScriptID = ZZ_FOURCC("vers");
// Element access: `collection[i]` calls this method with the index under
// kIndexParameterScriptID on objects whose type declares it.
constexpr ScriptID kElementAtMethodScriptID = ZZ_FOURCC("ZZix");
constexpr ScriptID kIndexParameterScriptID = ZZ_FOURCC("ZZin");
