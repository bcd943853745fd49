// ZendrelData: the plain script record, a value carrier: the item-data
// commands take their new values from it and the stand-alone script object
// keeps its record in it. Its setters only assign; nothing is marked for the
// host and nothing is saved. It keeps a script tag of its own. Its stream
// form is the shared one of CZendrelData, without any upgrade or mark.
#pragma once

#include "CZendrelData.h"

class ZENDREL_LOCAL ZendrelData : public CZendrelData {
 public:
  explicit ZendrelData(IPMUnknown* boss);
  ~ZendrelData() override;

  WideString GetScriptTag() const override { return fScriptTag; }
  void SetComponentID(const WideString& componentID) override { fComponentID = componentID; }
  void SetContextMenu(const ScriptData& contextMenu) override { fContextMenu = contextMenu; }
  void SetDataStore(const DataStore& store) override;
  void SetDataStoreRecord(const ScriptData& value, const WideString& key) override;
  void SetDisplayErrorDialogs(int16 display) override { fDisplayErrorDialogs = display; }
  void SetEventFilter(const WideString& eventFilter) override { fEventFilter = eventFilter; }
  void SetJavaScript(const WideString& javaScript) override { fJavaScript = javaScript; }
  void SetScriptTag(const WideString& scriptTag) override { fScriptTag = scriptTag; }
  void SetSubjectScriptTagExpression(const WideString& expression) override {
    fSubjectScriptTagExpression = expression;
  }
  void SetUseDebugger(int16 useDebugger) override { fUseDebugger = useDebugger; }

 private:
  WideString fScriptTag;
};
