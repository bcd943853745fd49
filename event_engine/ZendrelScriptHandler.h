// ZendrelScriptHandler: the script runner that every scripted object carries
// beside its script record (page items, scripted-plug-in objects, the
// stand-alone script object). It keeps the event enable flags computed from
// the record's event filter, remembers the event whose script runs now (code
// with suffix, data, sources) and runs the record's JavaScript in the host's
// engine, wrapped so that `theItem` names the object itself.
//
// Re-entrance: a running script may call back into the same handler on the
// host's main thread. Each run saves the current event and restores it on
// every way out, and the stack of event IDs in progress keeps a queued event
// from re-entering its own ID (except "run"). Nothing is cached from the
// record: filter, JavaScript, component ID and flags are read at every call.
// The translator is held with one reference from the first time it is found.
#pragma once

class IScriptManager;
class IScriptUtils;

#include "CPMUnknown.h"
#include "IZendrelScriptHandler.h"
#include "K2Vector.h"
#include "PMString.h"
#include "ScriptData.h"
#include "UIDList.h"
#include "WideString.h"
#include "ZendrelLinkage.h"

class IZendrelData;

class ZENDREL_LOCAL ZendrelScriptHandler : public CPMUnknown<IZendrelScriptHandler> {
 public:
  explicit ZendrelScriptHandler(IPMUnknown* boss);
  ~ZendrelScriptHandler() override;

  void DisableAllEvents() override;
  void EnableAllEvents() override;
  bool16 EventIsAllowed(int32 eventID) const override;
  const WideString& GetEventCode() const override { return fCurrentEventCode; }
  const ScriptData& GetEventData() const override { return fCurrentEventData; }
  bool16 GetEventEnabled(int32 eventID) const override;
  const UIDList& GetEventSourceUIDList() const override { return fCurrentEventSources; }
  IZendrelEventIDCodeTranslator* GetTranslator() override;
  void HandleEvent(const WideString& eventCode, const UIDList& sources, const ScriptData& eventData) override;
  void HandleEvent(int32 eventID, const UIDList& sources, const WideString& suffix) override;
  void ParseEventFilter() override;
  IZendrelMonitor* QueryZendrelMonitor() override;
  IZendrelRepository* QueryZendrelRepository() override;
  IZendrelEventIDCodeTranslator* QueryTranslator() override;
  bool16 RunStandaloneScript() override;
  // Nothing to keep: the handler reaches its database through its own boss.
  void SetDataBase(IDataBase*) override {}
  void SetEventEnabled(int32 eventID, bool16 enable) override;

  // Looks up the session's event translator while none is held; a failed
  // search is tried again at the next call.
  void InitializeTranslator();

  // The specifier as the contents of a double-quoted JavaScript string
  // literal: backslash, double quote, CR, LF, U+2028 and U+2029 are escaped,
  // everything else is kept. A text without backslashes and line breaks only
  // gains one backslash before each double quote.
  static WideString EscapeSpecifier(const WideString& specifier);
  // The text that runs for an event: a block that binds `theItem` to the
  // object named by `specifier` (escaped here) around the stored JavaScript.
  static PMString BuildWrapper(const WideString& specifier, const WideString& javaScript);

 private:
  bool16 MatchingEvent(const WideString& eventCode) const;
  // The monitor or repository on the root object of this object's database.
  IPMUnknown* QueryOnDocument(PMIID iid) const;
  // After a run nested in another item's run: binds theItem to that outer
  // item again.
  void RestoreOuterItem(IZendrelMonitor* monitor, IScriptUtils* scriptUtils, IScriptManager* manager);

  IZendrelEventIDCodeTranslator* fEventTranslator = nil;
  K2Vector<int32> fEventsInProgress;
  K2Vector<bool8> fEventEnabled;
  UIDList fCurrentEventSources;
  WideString fCurrentEventCode;
  ScriptData fCurrentEventData;
};
