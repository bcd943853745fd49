// IZendrelData: the script record of a scripted object (page item,
// scripted-plug-in object, the workspace, or a value carrier on a command
// boss): its JavaScript, event filter, subject script tag expression,
// component ID, the two flags, the keyed data store and the context-menu
// description. Getters hand out references into the record; they stay valid
// until the record next changes.
#pragma once

#include "IPMUnknown.h"
#include "ScriptData.h"
#include "WideString.h"
#include "ZendrelID.h"
#include "ZendrelTypes.h"

class IPMStream;

class IZendrelData : public IPMUnknown {
 public:
  enum { kDefaultIID = IID_IZENDRELDATA.Get() };

  virtual const WideString& GetComponentID() const = 0;
  virtual const ScriptData& GetContextMenu() const = 0;
  virtual const DataStore& GetDataStore() const = 0;
  virtual const ScriptData& GetDataStoreRecord(const WideString& key) const = 0;
  virtual int16 GetDisplayErrorDialogs() const = 0;
  virtual const WideString& GetEventFilter() const = 0;
  virtual bool16 GetGroupedEvents() = 0;
  virtual const WideString& GetJavaScript() const = 0;
  virtual WideString GetRestrictedComponentID() const = 0;
  virtual WideString GetScriptTag() const = 0;
  virtual const WideString& GetSubjectScriptTagExpression() const = 0;
  virtual int16 GetUseDebugger() const = 0;
  virtual void SetComponentID(const WideString& componentID) = 0;
  virtual void SetContextMenu(const ScriptData& contextMenu) = 0;
  virtual void SetDataStore(const DataStore& store) = 0;
  virtual void SetDataStoreRecord(const ScriptData& value, const WideString& key) = 0;
  virtual void SetDisplayErrorDialogs(int16 display) = 0;
  virtual void SetEventFilter(const WideString& eventFilter) = 0;
  virtual void SetJavaScript(const WideString& javaScript) = 0;
  virtual void SetScriptTag(const WideString& scriptTag) = 0;
  virtual void SetSubjectScriptTagExpression(const WideString& expression) = 0;
  virtual void SetUseDebugger(int16 useDebugger) = 0;
  virtual void ReadWriteStream(IPMStream* stream, int16 forceCurrentVersion, int16 compressScript,
                               int16 keepDataStore) = 0;
  virtual void RegisterDataStoreChange() = 0;
};
