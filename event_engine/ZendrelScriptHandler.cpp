#include "ZendrelScriptHandler.h"

#include <vector>

#include "CAlert.h"
#include "ErrorUtils.h"
#include "HostTrace.h"
#include "IDataBase.h"
#include "IScript.h"
#include "IScriptManager.h"
#include "IScriptRunner.h"
#include "IScriptUtils.h"
#include "IServiceRegistry.h"
#include "ISession.h"
#include "IZendrelData.h"
#include "IZendrelEventIDCodeTranslator.h"
#include "IZendrelMonitor.h"
#include "IZendrelRepository.h"
#include "IZendrelUtilities.h"
#include "InterfacePtr.h"
#include "KeyValuePair.h"
#include "UtilsBoss.h"
#include "ZendrelEvents.h"
#include "ZendrelFactoryList.h"
#include "ZendrelHelper.h"
#include "ZendrelID.h"

#if ZZ_HOST_CS3
#include "IRunScriptUtils.h"
#endif

ZENDREL_REGISTER_FACTORY(ZendrelScriptHandler, kZendrelScriptHandlerImpl, kPlain);

namespace {

// Lines the wrapper puts before an item's own script ("{" and the binding of
// theItem): the engine's line numbers are that much ahead of the script's.
constexpr int32 kWrapperPrologueLines = 2;

// Runs `text` in the session's engine in the way of the host version: the
// older host through the JavaScript manager's runner, the newer one through
// the run utility under the engine name "main". False when the host offers
// neither; otherwise true, with `errorText` empty after a run that succeeded
// and the engine's "<name>:<line>: <error>" after one that failed.
bool RunInEngine(const PMString& text, int16 showErrors, int16 useDebugger, PMString& errorText) {
  errorText = PMString();
#if ZZ_HOST_CS3
  InterfacePtr<IRunScriptUtils> runUtils(UtilsBoss::QueryUtils<IRunScriptUtils>());
  if (!runUtils) return false;
  runUtils->RunScript(PMString("main"), text, showErrors, useDebugger, errorText);
#else
  InterfacePtr<IScriptUtils> scriptUtils(UtilsBoss::QueryUtils<IScriptUtils>());
  InterfacePtr<IScriptManager> manager(scriptUtils ? scriptUtils->QueryScriptManager(kJavaScriptManagerBoss) : nil);
  InterfacePtr<IScriptRunner> runner(manager, PMIID(IScriptRunner::kDefaultIID));
  if (!runner) return false;
  ScriptData result;
  runner->Run(text, result, errorText, showErrors, useDebugger);
#endif
  return true;
}

// An engine error of an item's wrapped script as its user reads it: the
// item named, and the line counted in the item's own script.
std::string ItemErrorText(const std::string& item, const std::string& engineError) {
  const size_t colon = engineError.find(':');
  if (colon != std::string::npos) {
    size_t end = colon + 1;
    int64 line = 0;
    while (end < engineError.size() && engineError[end] >= '0' && engineError[end] <= '9' && line < 1000000000)
      line = line * 10 + (engineError[end++] - '0');
    if (end > colon + 1 && engineError.compare(end, 2, ": ") == 0) {
      const std::string message = engineError.substr(end + 2);
      if (line > kWrapperPrologueLines)
        return item + ":" + std::to_string(line - kWrapperPrologueLines) + ": " + message;
      return item + ": " + message;
    }
    if (engineError.compare(colon, 2, ": ") == 0) return item + ": " + engineError.substr(colon + 2);
  }
  return item + ": " + engineError;
}

// The record key of the one field a queued event carries as its data.
constexpr ScriptID kQueuedEventNumberKey = ZZ_FOURCC("ZDNu");

InterfacePtr<IZendrelUtilities> QueryZendrelUtilities() {
  return InterfacePtr<IZendrelUtilities>(UtilsBoss::QueryUtils<IZendrelUtilities>());
}

// The session's JavaScript manager, or nil.
InterfacePtr<IScriptManager> QueryJavaScriptManager(const InterfacePtr<IScriptUtils>& scriptUtils) {
  if (!scriptUtils) return InterfacePtr<IScriptManager>();
  return InterfacePtr<IScriptManager>(scriptUtils->QueryScriptManager(kJavaScriptManagerBoss));
}

// Many items share a filter, and parsing one matches it against every event
// word of the vocabulary. The outcomes of the last few filters parsed are
// kept with the translator that gave the words, so that wiring a document of
// many items with the same filter parses it once.
class ParsedFilters {
 public:
  static ParsedFilters& Get() {
    static ParsedFilters filters;
    return filters;
  }
  const K2Vector<bool8>* Find(const IZendrelEventIDCodeTranslator* translator, const WideString& filter) const {
    for (const Parsed& p : fParsed)
      if (p.translator == translator && p.filter == filter) return &p.enabled;
    return nil;
  }
  void Keep(const IZendrelEventIDCodeTranslator* translator, const WideString& filter, const K2Vector<bool8>& enabled) {
    if (fParsed.size() < kKept)
      fParsed.push_back(Parsed{translator, filter, enabled});
    else
      fParsed[fNext] = Parsed{translator, filter, enabled};
    fNext = (fNext + 1) % kKept;
  }

 private:
  static constexpr size_t kKept = 8;
  struct Parsed {
    const IZendrelEventIDCodeTranslator* translator;
    WideString filter;
    K2Vector<bool8> enabled;
  };
  std::vector<Parsed> fParsed;
  size_t fNext = 0;  // the entry replaced next once all are in use
};

// Restores the current event on every way out of a run, exceptions included.
class CurrentEventScope {
 public:
  // Copies the three fields instead of moving them out, because HandleEvent's arguments may refer
  // to these same fields and are read after this scope is set up; moved-out fields could hand the
  // nested run an empty event.
  CurrentEventScope(WideString& code, ScriptData& data, UIDList& sources)
      : fCode(code), fData(data), fSources(sources), fSavedCode(code), fSavedData(data), fSavedSources(sources) {}
  ~CurrentEventScope() {
    fCode = std::move(fSavedCode);
    fData = std::move(fSavedData);
    fSources = std::move(fSavedSources);
  }
  CurrentEventScope(const CurrentEventScope&) = delete;
  CurrentEventScope& operator=(const CurrentEventScope&) = delete;

 private:
  WideString& fCode;
  ScriptData& fData;
  UIDList& fSources;
  WideString fSavedCode;
  ScriptData fSavedData;
  UIDList fSavedSources;
};

// Keeps the script's run registered on the monitor and its component ID on
// the monitor's stack until the run is over, however it ends.
class MonitorRunScope {
 public:
  // Keeps references and raw pointers, not copies, so the code, sources, data, component ID and
  // monitor passed in must outlive the scope. The destructor hands the same values to the
  // unregister call and undoes the two steps in reverse order.
  MonitorRunScope(IZendrelMonitor* monitor, const WideString* componentID, UID item, const WideString& code,
                  const UIDList& sources, const ScriptData& data)
      : fMonitor(monitor), fComponentID(componentID), fItem(item), fCode(code), fSources(sources), fData(data) {
    fMonitor->PushComponentID(fComponentID);
    fMonitor->RegisterScriptEventHandler(fItem, fCode, fSources, fData);
  }
  ~MonitorRunScope() {
    fMonitor->UnregisterScriptEventHandler(fItem, fCode, fSources, fData);
    fMonitor->PopComponentID(fComponentID);
  }
  MonitorRunScope(const MonitorRunScope&) = delete;
  MonitorRunScope& operator=(const MonitorRunScope&) = delete;

 private:
  IZendrelMonitor* fMonitor;
  const WideString* fComponentID;
  UID fItem;
  const WideString& fCode;
  const UIDList& fSources;
  const ScriptData& fData;
};

}  // namespace

ZendrelScriptHandler::ZendrelScriptHandler(IPMUnknown* boss) : CPMUnknown<IZendrelScriptHandler>(boss) {}

ZendrelScriptHandler::~ZendrelScriptHandler() {
  if (fEventTranslator) fEventTranslator->Release();
}

// An empty vector means everything is off, since GetEventEnabled answers no for an ID past the
// end.
void ZendrelScriptHandler::DisableAllEvents() { fEventEnabled.clear(); }

void ZendrelScriptHandler::EnableAllEvents() {
  for (int32 id = 0; id < kEventCount; ++id) SetEventEnabled(id, kTrue);
}

bool16 ZendrelScriptHandler::EventIsAllowed(int32 eventID) const {
  if (!GetEventEnabled(eventID)) return kFalse;
  // "run" may be sent to an item while one of its runs is going on.
  if (eventID == kEventRun) return kTrue;
  for (int32 inProgress : fEventsInProgress)
    if (inProgress == eventID) return kFalse;
  return kTrue;
}

bool16 ZendrelScriptHandler::GetEventEnabled(int32 eventID) const {
  return eventID >= 0 && eventID < fEventEnabled.size() && fEventEnabled[eventID] != 0;
}

void ZendrelScriptHandler::SetEventEnabled(int32 eventID, bool16 enable) {
  if (eventID < 0) return;
  // Switching off an ID that is already off must not grow the vector. Switching on ID 4 in an
  // empty vector fills it to five entries, with 0 to 3 off.
  if (!enable && !GetEventEnabled(eventID)) return;
  while (fEventEnabled.size() <= eventID) fEventEnabled.push_back(bool8(0));
  fEventEnabled[eventID] = bool8(enable ? 1 : 0);
}

void ZendrelScriptHandler::InitializeTranslator() {
  if (fEventTranslator) return;
  ISession* session = GetExecutionContextSession();
  if (!session) return;
  InterfacePtr<IServiceRegistry> registry(session, PMIID(IServiceRegistry::kDefaultIID));
  if (!registry) return;
  InterfacePtr<IPMUnknown> provider(registry->QueryServiceProviderByServiceID(kZendrelEventTranslatorService));
  if (!provider) return;
  InterfacePtr<IZendrelEventIDCodeTranslator> translator(provider, PMIID(IID_IZENDRELEVENTIDCODETRANSLATOR));
  fEventTranslator = translator.forget();
}

// The returned pointer is borrowed from this handler; a caller that keeps it longer uses
// QueryTranslator, whose extra reference it must release.
IZendrelEventIDCodeTranslator* ZendrelScriptHandler::GetTranslator() {
  InitializeTranslator();
  return fEventTranslator;
}

IZendrelEventIDCodeTranslator* ZendrelScriptHandler::QueryTranslator() {
  IZendrelEventIDCodeTranslator* translator = GetTranslator();
  if (translator) translator->AddRef();
  return translator;
}

void ZendrelScriptHandler::ParseEventFilter() {
  InterfacePtr<IZendrelData> record(this, PMIID(IID_IZENDRELDATA));
  if (!record) return;
  InterfacePtr<IZendrelUtilities> utilities = QueryZendrelUtilities();
  // Copied: the record may change while the flags are computed.
  const WideString filter = record->GetEventFilter();
  if (utilities && filter == utilities->GetWildCardMatchAll()) {
    EnableAllEvents();
    return;
  }
  DisableAllEvents();
  if (filter.empty() || !utilities) return;
  InitializeTranslator();
  if (!fEventTranslator) return;
  ParsedFilters& parsed = ParsedFilters::Get();
  if (const K2Vector<bool8>* enabled = parsed.Find(fEventTranslator, filter)) {
    fEventEnabled = *enabled;
    return;
  }
  for (int32 id = 0; id < kEventCount; ++id) {
    const WideString code = fEventTranslator->TranslateEventIDToCode(id);
    if (utilities->WildCardEventFilterMatch(filter, code, nil, kTrue)) SetEventEnabled(id, kTrue);
  }
  parsed.Keep(fEventTranslator, filter, fEventEnabled);
}

// Tests the full code, suffix included, against the filter as it stands now, while
// ParseEventFilter tests only the bare codes. An event given by ID therefore has to pass both
// tests.
bool16 ZendrelScriptHandler::MatchingEvent(const WideString& eventCode) const {
  InterfacePtr<IZendrelData> record(this, PMIID(IID_IZENDRELDATA));
  if (!record) return kFalse;
  InterfacePtr<IZendrelUtilities> utilities = QueryZendrelUtilities();
  if (!utilities) return kFalse;
  return utilities->WildCardEventFilterMatch(record->GetEventFilter(), eventCode, nil, kFalse);
}

WideString ZendrelScriptHandler::EscapeSpecifier(const WideString& specifier) {
  WideString escaped;
  escaped.reserve(specifier.Length() + 8);
  for (int32 i = 0; i < specifier.Length(); ++i) {
    const UTF16TextChar unit = specifier[i];
    switch (unit) {
      case u'\\':
        escaped.Append("\\\\");
        break;
      case u'"':
        escaped.Append("\\\"");
        break;
      case u'\r':
        escaped.Append("\\r");
        break;
      case u'\n':
        escaped.Append("\\n");
        break;
      case 0x2028:
        escaped.Append("\\u2028");
        break;
      case 0x2029:
        escaped.Append("\\u2029");
        break;
      default:
        escaped.Append(unit);
        break;
    }
  }
  return escaped;
}

PMString ZendrelScriptHandler::BuildWrapper(const WideString& specifier, const WideString& javaScript) {
  WideString text("{\nvar theItem = resolve(\"");
  text.Append(EscapeSpecifier(specifier));
  text.Append("\");\n");
  text.Append(javaScript);
  // The line break before the brace matters: without it, a script whose last line is a line
  // comment would swallow the closing brace.
  text.Append("\n}\n");
  PMString wrapped(text);
  wrapped.SetTranslatable(kFalse);
  return wrapped;
}

// All item scripts share the engine's global object, and the wrapper binds
// theItem there. A run nested in another item's run (an event sent with
// handleScriptEvent) has rebound it to its own item by the time it returns,
// so the outer script's binding is put back before the outer script goes on.
void ZendrelScriptHandler::RestoreOuterItem(IZendrelMonitor* monitor, IScriptUtils* scriptUtils,
                                            IScriptManager* manager) {
  const K2Vector<ScriptEventHandlerRecord>& running = monitor->GetActiveScriptEventHandlers();
  if (running.size() < 2) return;
  const UID outer = running[running.size() - 2].targetUID;
  IDataBase* db = ::GetDataBase(this);
  if (outer == ::GetUID(this) || !db || !db->IsValidUID(outer)) return;
  InterfacePtr<IScript> outerScript(db, outer, PMIID(IID_ISCRIPT));
  if (!outerScript) return;
  PMString specifier;
  if (scriptUtils->GetObjectSpecifier(outerScript, manager->GetRequestContext(), specifier) != kSuccess) return;
  WideString text("var theItem = resolve(\"");
  text.Append(EscapeSpecifier(specifier.GetWideString()));
  text.Append("\");\n");
  PMString binding(text);
  binding.SetTranslatable(kFalse);
  PMString ignored;
  RunInEngine(binding, 0, 0, ignored);
}

void ZendrelScriptHandler::HandleEvent(const WideString& eventCode, const UIDList& sources,
                                       const ScriptData& eventData) {
  if (!MatchingEvent(eventCode)) return;
  if (ErrorUtils::PMGetGlobalErrorCode() != kSuccess) return;

  CurrentEventScope restore(fCurrentEventCode, fCurrentEventData, fCurrentEventSources);
  // Copies first: the arguments may be the fields themselves (a nested call
  // that passes on the current event).
  UIDList newSources = sources;
  ScriptData newData = eventData;
  WideString newCode = eventCode;
  fCurrentEventSources = std::move(newSources);
  fCurrentEventData = std::move(newData);
  fCurrentEventCode = std::move(newCode);

  // The record is held for the whole run: the monitor's component-ID stack
  // points into it.
  InterfacePtr<IZendrelData> record(this, PMIID(IID_IZENDRELDATA));
  if (!record) return;
  const int16 showErrors = record->GetDisplayErrorDialogs();
  const int16 useDebugger = record->GetUseDebugger();
  const WideString javaScript = record->GetJavaScript();
  if (javaScript.empty()) return;
  const WideString* componentID = &record->GetComponentID();

  InterfacePtr<IScriptUtils> scriptUtils(UtilsBoss::QueryUtils<IScriptUtils>());
  InterfacePtr<IScriptManager> manager = QueryJavaScriptManager(scriptUtils);
  if (!manager) return;
  InterfacePtr<IScript> script(this, PMIID(IID_ISCRIPT));
  if (!script) return;

  PMString specifier;
  scriptUtils->GetObjectSpecifier(script, manager->GetRequestContext(), specifier);
  const PMString wrapped = BuildWrapper(specifier.GetWideString(), javaScript);

  InterfacePtr<IZendrelMonitor> monitor(QueryZendrelMonitor());
  if (!monitor) return;
  // The run registration holds its own copies: the script may change the
  // current event of this handler through nested runs.
  const WideString registeredCode = fCurrentEventCode;
  const UIDList registeredSources = fCurrentEventSources;
  const ScriptData registeredData = fCurrentEventData;
  MonitorRunScope running(monitor.get(), componentID, ::GetUID(this), registeredCode, registeredSources,
                          registeredData);
  // The handler reports a failure itself, so that the user reads it in the
  // item's terms: the item named and the line of its own script.
  PMString errorText;
  if (!RunInEngine(wrapped, 0, useDebugger, errorText)) return;
  RestoreOuterItem(monitor.get(), scriptUtils.get(), manager.get());
  if (errorText.IsEmpty() && !HostTrace::IsOn()) return;
  const std::string item = ZendrelHelper::DescribeItem(::GetDataBase(this), ::GetUID(this));
  const std::string error = errorText.IsEmpty() ? std::string() : ItemErrorText(item, errorText.GetUTF8String());
  if (HostTrace::IsOn())
    HostTrace::Line("run " + item + " " + eventCode.GetUTF8String() + ": " +
                    (error.empty() ? std::string("ok") : "failed: " + error));
  if (!error.empty() && showErrors) {
    PMString message(error.c_str());
    message.SetTranslatable(kFalse);
    CAlert::ErrorAlert(message);
  }
}

// The ID alone is what blocks re-entry: while an event other than "run" is in progress, the same
// ID with another suffix is refused too. EventIsAllowed is asked before the push, or the event
// would find itself on the stack.
void ZendrelScriptHandler::HandleEvent(int32 eventID, const UIDList& sources, const WideString& suffix) {
  if (!EventIsAllowed(eventID)) return;
  fEventsInProgress.push_back(eventID);
  // Popped on every way out, so the ID never stays blocked.
  struct PopOnExit {
    K2Vector<int32>& stack;
    ~PopOnExit() { stack.pop_back(); }
  } pop{fEventsInProgress};

  InitializeTranslator();
  if (!fEventTranslator) return;
  WideString code = fEventTranslator->TranslateEventIDToCode(eventID);
  if (code.empty()) return;

  InterfacePtr<IScriptUtils> scriptUtils(UtilsBoss::QueryUtils<IScriptUtils>());
  InterfacePtr<IScriptManager> manager = QueryJavaScriptManager(scriptUtils);
  const int16 number = manager ? manager->GetScriptingVersion() : int16(0);
  ScriptRecordData fields;
  fields.push_back(KeyValuePair<ScriptID, ScriptData>(kQueuedEventNumberKey, ScriptData(number, kFalse)));
  const ScriptData eventData(fields);

  code.Append(suffix);
  // Copied: the caller's list may belong to an object the script changes.
  const UIDList sourcesCopy = sources;
  HandleEvent(code, sourcesCopy, eventData);
}

bool16 ZendrelScriptHandler::RunStandaloneScript() {
  if (ErrorUtils::PMGetGlobalErrorCode() != kSuccess) return kFalse;
  InterfacePtr<IZendrelData> record(this, PMIID(IID_IZENDRELDATA));
  if (!record) return kFalse;
  const int16 showErrors = record->GetDisplayErrorDialogs();
  const int16 useDebugger = record->GetUseDebugger();
  PMString text(record->GetJavaScript());
  if (text.IsEmpty()) return kFalse;
  text.SetTranslatable(kFalse);
  PMString errorText;
  if (!RunInEngine(text, showErrors, useDebugger, errorText)) return kFalse;
  if (HostTrace::IsOn())
    HostTrace::Line(std::string("run a stand-alone script: ") +
                    (errorText.IsEmpty() ? std::string("ok") : "failed: " + errorText.GetUTF8String()));
  return kTrue;
}

// Follows the database this object lives in, not the one given to SetDataBase. The caller owns the
// returned reference; nil also comes back when there is no database or no root object.
IPMUnknown* ZendrelScriptHandler::QueryOnDocument(PMIID iid) const {
  IDataBase* db = ::GetDataBase(this);
  if (!db) return nil;
  const UID root = db->GetRootUID();
  if (root == kInvalidUID) return nil;
  return db->Instantiate(root, iid);
}

IZendrelMonitor* ZendrelScriptHandler::QueryZendrelMonitor() {
  return static_cast<IZendrelMonitor*>(QueryOnDocument(PMIID(IID_IZENDRELMONITOR)));
}

IZendrelRepository* ZendrelScriptHandler::QueryZendrelRepository() {
  return static_cast<IZendrelRepository*>(QueryOnDocument(PMIID(IID_IZENDRELREPOSITORY)));
}
