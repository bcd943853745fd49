// The event vocabulary by name: the 30 event IDs in the order of their words,
// the priority events are scheduled at unless a caller says otherwise, and
// the rule that gives an item event's "subject" partner, which the item's
// observers receive. Every file that names an event uses these names; the
// translator holds the words in the same order, so the ID is the position
// of the word.
#pragma once

#include "ZZTypes.h"

// Plain enumerators that convert to the int32 event IDs the interfaces carry.
enum ZendrelEventID : int32 {
  kEventNoop = 0,
  kEventRun = 1,
  kEventModified = 2,
  kEventSubjectModified = 3,
  kEventMouse = 4,
  kEventIdle = 5,
  kEventSelected = 6,
  kEventSubjectSelected = 7,
  kEventDeselected = 8,
  kEventSubjectDeselected = 9,
  kEventCreated = 10,
  kEventSubjectCreated = 11,
  kEventDelete = 12,
  kEventSubjectDelete = 13,
  kEventDocLoaded = 14,
  kEventDocSave = 15,
  kEventScriptTagChanged = 16,
  kEventSubjectScriptTagChanged = 17,
  kEventDocClose = 18,
  kEventFileChanged = 19,
  kEventSubjectFileChanged = 20,
  kEventDocSelected = 21,
  kEventDocDeselected = 22,
  kEventDocSaved = 23,
  kEventDocPrint = 24,
  kEventDocPrintConfigure = 25,
  kEventDocPrintConfigured = 26,
  kEventDocPrinted = 27,
  kEventLoadContextMenu = 28,
  kEventSubjectLoadContextMenu = 29,
  // The number of IDs: valid IDs run from 0 to kEventCount - 1.
  kEventCount = 30,
};

// The priority of an event nobody asked a priority for: the host's changes,
// broadcasts, idle and file events all use it.
constexpr int32 kDefaultEventPriority = 1000;

// The event an item's observers receive when the item gets `eventID`: its
// "subject" word stands right after the item word in the vocabulary.
constexpr int32 SubjectPartnerEventID(int32 eventID) { return eventID + 1; }
