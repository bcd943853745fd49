// IZendrelScriptHandler: the per-item script runner: which events the item's
// event filter lets through, the current event of a running script (code,
// data, sources), and the running of the item's script for an event. Lives
// on every scripted object beside its script record.
#pragma once

#include "IPMUnknown.h"
#include "ScriptData.h"
#include "UIDList.h"
#include "WideString.h"
#include "ZendrelEvents.h"
#include "ZendrelID.h"

class IDataBase;
class IZendrelEventIDCodeTranslator;
class IZendrelMonitor;
class IZendrelRepository;

class IZendrelScriptHandler : public IPMUnknown {
 public:
  enum { kDefaultIID = IID_IZENDRELSCRIPTHANDLER.Get() };

  virtual void DisableAllEvents() = 0;
  virtual void EnableAllEvents() = 0;
  virtual bool16 EventIsAllowed(int32 eventID) const = 0;
  virtual const WideString& GetEventCode() const = 0;
  virtual const ScriptData& GetEventData() const = 0;
  virtual bool16 GetEventEnabled(int32 eventID) const = 0;
  virtual const UIDList& GetEventSourceUIDList() const = 0;
  // The session's translator, not AddRef'ed.
  virtual IZendrelEventIDCodeTranslator* GetTranslator() = 0;
  virtual void HandleEvent(const WideString& eventCode, const UIDList& sources, const ScriptData& eventData) = 0;
  virtual void HandleEvent(int32 eventID, const UIDList& sources, const WideString& suffix) = 0;
  virtual void ParseEventFilter() = 0;
  // The Query forms answer AddRef'ed interfaces (or nil).
  virtual IZendrelMonitor* QueryZendrelMonitor() = 0;
  virtual IZendrelRepository* QueryZendrelRepository() = 0;
  virtual IZendrelEventIDCodeTranslator* QueryTranslator() = 0;
  virtual bool16 RunStandaloneScript() = 0;
  virtual void SetDataBase(IDataBase* db) = 0;
  virtual void SetEventEnabled(int32 eventID, bool16 enabled) = 0;
};
