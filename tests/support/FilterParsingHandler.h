// The common part of the stand-in script handlers that replace an item's real
// handler in the event tests: the enable flags come from the item's event
// filter, matched against the session translator's event names when the
// monitor asks the handler to parse, and nothing runs a script. A derived
// handler decides what "allowed" means and what a run does (usually it logs
// the run). The handler keeps one reference to the translator it found.
#pragma once

#include <vector>

#include "CPMUnknown.h"
#include "IZendrelData.h"
#include "IZendrelEventIDCodeTranslator.h"
#include "IZendrelScriptHandler.h"
#include "IZendrelUtilities.h"
#include "InterfacePtr.h"
#include "ScriptData.h"
#include "SessionTranslator.h"
#include "UtilsBoss.h"

namespace zztest {

class FilterParsingHandler : public CPMUnknown<IZendrelScriptHandler> {
 public:
  explicit FilterParsingHandler(IPMUnknown* boss) : CPMUnknown<IZendrelScriptHandler>(boss) {
    fEnabled.assign(kEventCount, false);
  }
  ~FilterParsingHandler() override {
    if (fTranslator) fTranslator->Release();
  }
  FilterParsingHandler(const FilterParsingHandler&) = delete;
  FilterParsingHandler& operator=(const FilterParsingHandler&) = delete;

  const WideString& GetEventCode() const override { return fEmpty; }
  const ScriptData& GetEventData() const override { return fData; }
  bool16 GetEventEnabled(int32 id) const override { return id >= 0 && id < kEventCount && fEnabled[id]; }
  const UIDList& GetEventSourceUIDList() const override { return fSources; }
  IZendrelEventIDCodeTranslator* GetTranslator() override {
    if (!fTranslator) fTranslator = SessionTranslator::Query();
    return fTranslator;
  }
  void HandleEvent(const WideString&, const UIDList&, const ScriptData&) override {}
  void ParseEventFilter() override {
    fEnabled.assign(kEventCount, false);
    InterfacePtr<IZendrelData> record(this, IID_IZENDRELDATA);
    InterfacePtr<IZendrelUtilities> utils(UtilsBoss::QueryUtils<IZendrelUtilities>());
    IZendrelEventIDCodeTranslator* translator = GetTranslator();
    if (!record || !utils || !translator) return;
    for (int32 id = 0; id < kEventCount; ++id)
      fEnabled[id] =
          utils->WildCardEventFilterMatch(record->GetEventFilter(), translator->TranslateEventIDToCode(id), nil, kTrue);
  }
  IZendrelMonitor* QueryZendrelMonitor() override { return nil; }
  IZendrelRepository* QueryZendrelRepository() override { return nil; }
  IZendrelEventIDCodeTranslator* QueryTranslator() override { return nil; }
  bool16 RunStandaloneScript() override { return kFalse; }
  void SetDataBase(IDataBase*) override {}

 protected:
  std::vector<bool> fEnabled;

 private:
  IZendrelEventIDCodeTranslator* fTranslator = nil;
  WideString fEmpty;
  ScriptData fData;
  UIDList fSources;
};

}  // namespace zztest
