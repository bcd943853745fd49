// ZendrelDataPersist: the persistent script record of page items, scripted
// plug-in objects and the workspace. The host saves it with its object. Its
// setters change only what differs and then tell the host: the older host
// (CS2) is told after the change (Dirty), the newer one (CS3) before it
// (PreDirty), so that its undo snapshot holds the old value. A setter given
// the current value does nothing at all, not even mark the object. The
// record's script tag is the scripting label of its own object (IScript);
// an object without one has the tag "" and ignores new tags.
#pragma once

#include "CZendrelData.h"

class ZENDREL_LOCAL ZendrelDataPersist : public CZendrelData {
 public:
  explicit ZendrelDataPersist(IPMUnknown* boss);
  ~ZendrelDataPersist() override;

  WideString GetScriptTag() const override;
  void SetComponentID(const WideString& componentID) override;
  void SetContextMenu(const ScriptData& contextMenu) override;
  void SetDataStore(const DataStore& store) override;
  void SetDataStoreRecord(const ScriptData& value, const WideString& key) override;
  void SetDisplayErrorDialogs(int16 display) override;
  void SetEventFilter(const WideString& eventFilter) override;
  void SetJavaScript(const WideString& javaScript) override;
  void SetScriptTag(const WideString& scriptTag) override;
  void SetSubjectScriptTagExpression(const WideString& expression) override;
  void SetUseDebugger(int16 useDebugger) override;
  // The shared stream form; a record read this way is upgraded to the
  // current version and marked changed (the newer host is told first).
  void ReadWriteStream(IPMStream* stream, int16 forceCurrentVersion, int16 compressScript,
                       int16 keepDataStore) override;

  // The host's save and load routine for this implementation, also used for
  // the newer host's undo images: the stream form with no flags, and no
  // upgrade or mark, so a loaded record keeps the version it was saved in.
  void ReadWrite(IPMStream* stream, ImplementationID prop) override;

 private:
  // Before a change: tells the newer host, whose undo needs the old state.
  void WillChange();
  // After a change: tells the older host.
  void DidChange();
  // The change-checked assignment the field setters share.
  template <class T>
  void ChangeField(T& field, const T& value);
};
