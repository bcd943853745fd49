// Implementation and class IDs of the host's commands, undo, notification and
// idle area (the 0x1B00 block of HostIDs.h).
#pragma once

#include "ZZTypes.h"

constexpr ImplementationID kCommandProcessorImpl = 0x1B00;
constexpr ImplementationID kUndoHistoryImpl = 0x1B01;
constexpr ImplementationID kIdleTaskMgrImpl = 0x1B02;
constexpr ImplementationID kHostSubjectImpl = 0x1B03;
constexpr ImplementationID kSignalMgrImpl = 0x1B04;
constexpr ImplementationID kDocumentSignalDataImpl = 0x1B05;

// The boss a document signal is sent with: ISignalMgr and IDocumentSignalData.
constexpr ClassID kDocumentSignalMgrBoss = 0x1B00;

// Document signals (service IDs), in the order a document's life sends them.
constexpr ServiceID kAfterNewDocSignalResponderService = 3596;      // 0xE0C
constexpr ServiceID kAfterOpenDocSignalResponderService = 3599;     // 0xE0F
constexpr ServiceID kAfterSaveDocSignalResponderService = 3601;     // 0xE11
constexpr ServiceID kAfterSaveAsDocSignalResponderService = 3603;   // 0xE13
constexpr ServiceID kBeforeRevertDocSignalResponderService = 3607;  // 0xE17
constexpr ServiceID kAfterRevertDocSignalResponderService = 3608;   // 0xE18
constexpr ServiceID kBeforeCloseDocSignalResponderService = 3609;   // 0xE19
