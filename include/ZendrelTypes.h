// Value types shared across the plug-in's subsystems: the keyed data stores of
// an item's script record and temporary store, the change kinds the
// repository and the monitor exchange, one running item script of a document,
// and the identity of a launched application's process.
#pragma once

#include "K2Vector.h"
#include "KeyValuePair.h"
#include "OSServices.h"
#include "PMString.h"
#include "ScriptData.h"
#include "UIDList.h"
#include "WideString.h"
#include "ZZTypes.h"

// A keyed store of scripting values, kept in ascending key order (the host's
// WideString order) with unique keys, so that FindLocationInSorted and
// InsertKeyValueInSorted serve as its lookup and insertion.
using DataStore = K2Vector<KeyValuePair<WideString, ScriptData>>;
// The temporary store has exactly the form of the persistent one.
using TempDataStore = K2Vector<KeyValuePair<WideString, ScriptData>>;

// How an item's registration changed; the repository and the monitor use the
// same numbers.
enum ItemChange : int32 { kItemDeleted = 0, kItemChanged = 1, kItemAdded = 2 };

// One item script of a document that runs now, as the document's monitor
// keeps it on its stack of running scripts (innermost last). The members are
// copies: a record stays valid whatever the run does to its caller's values.
struct ScriptEventHandlerRecord {
  UID targetUID = kInvalidUID;  // the item whose script runs
  PMString eventCode;           // the full event code of the run
  UIDList sourceUIDList;        // the source items of the run
  ScriptData eventData;         // the event data of the run

  ScriptEventHandlerRecord() = default;
  ScriptEventHandlerRecord(UID target, const PMString& code, const UIDList& sources, const ScriptData& data)
      : targetUID(target), eventCode(code), sourceUIDList(sources), eventData(data) {}
};

// The process of an application the plug-in launched: the high and the low
// word of its process serial number, in that order. It converts to and from
// the serial number the process calls take.
struct CZendrelProcessId {
  uint32 highLongOfPSN = 0;
  uint32 lowLongOfPSN = 0;

  CZendrelProcessId() = default;
  CZendrelProcessId(uint32 high, uint32 low) : highLongOfPSN(high), lowLongOfPSN(low) {}
  explicit CZendrelProcessId(const ProcessSerialNumber& psn)
      : highLongOfPSN(psn.highLongOfPSN), lowLongOfPSN(psn.lowLongOfPSN) {}

  ProcessSerialNumber ToProcessSerialNumber() const {
    ProcessSerialNumber psn;
    psn.highLongOfPSN = highLongOfPSN;
    psn.lowLongOfPSN = lowLongOfPSN;
    return psn;
  }

  friend bool operator==(const CZendrelProcessId& a, const CZendrelProcessId& b) {
    return a.highLongOfPSN == b.highLongOfPSN && a.lowLongOfPSN == b.lowLongOfPSN;
  }
  friend bool operator!=(const CZendrelProcessId& a, const CZendrelProcessId& b) { return !(a == b); }
};
