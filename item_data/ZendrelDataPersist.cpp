#include "ZendrelDataPersist.h"

#include "IPMStream.h"
#include "IScript.h"
#include "InterfacePtr.h"
#include "PMString.h"
#include "ZendrelFactoryList.h"
#include "ZendrelID.h"

ZENDREL_REGISTER_FACTORY(ZendrelDataPersist, kZendrelDataPersistImpl, kPersistent);

ZendrelDataPersist::ZendrelDataPersist(IPMUnknown* boss) : CZendrelData(boss) {}

ZendrelDataPersist::~ZendrelDataPersist() = default;

// Exactly one of the two marks reaches the host per change, on the side of
// the change its version expects.
void ZendrelDataPersist::WillChange() {
#if ZZ_HOST_CS3
  PreDirty(kInvalidImpl, kTrue);
#endif
}

void ZendrelDataPersist::DidChange() {
#if !ZZ_HOST_CS3
  Dirty(kInvalidImpl, kTrue);
#endif
}

template <class T>
void ZendrelDataPersist::ChangeField(T& field, const T& value) {
  if (field == value) return;
  WillChange();
  fRecordFormatVersion = kCurrentRecordFormatVersion;
  field = value;
  DidChange();
}

void ZendrelDataPersist::SetComponentID(const WideString& componentID) { ChangeField(fComponentID, componentID); }

void ZendrelDataPersist::SetContextMenu(const ScriptData& contextMenu) { ChangeField(fContextMenu, contextMenu); }

void ZendrelDataPersist::SetDisplayErrorDialogs(int16 display) { ChangeField(fDisplayErrorDialogs, display); }

void ZendrelDataPersist::SetEventFilter(const WideString& eventFilter) { ChangeField(fEventFilter, eventFilter); }

void ZendrelDataPersist::SetSubjectScriptTagExpression(const WideString& expression) {
  ChangeField(fSubjectScriptTagExpression, expression);
}

void ZendrelDataPersist::SetUseDebugger(int16 useDebugger) { ChangeField(fUseDebugger, useDebugger); }

// The flag tells the record stream that the stored script text is stale and
// must be refreshed from the new script before the record is written.
void ZendrelDataPersist::SetJavaScript(const WideString& javaScript) {
  if (fJavaScript == javaScript) return;
  WillChange();
  fRecordFormatVersion = kCurrentRecordFormatVersion;
  fJavaScript = javaScript;
  fScriptChanged = 1;
  DidChange();
}

void ZendrelDataPersist::SetDataStore(const DataStore& store) {
  if (StoresEqual(fDataStore, store)) return;
  RegisterDataStoreChange();
  WillChange();
  fRecordFormatVersion = kCurrentRecordFormatVersion;
  // Taken as it is: callers pass stores taken from records, already in order.
  fDataStore = store;
  DidChange();
}

void ZendrelDataPersist::SetDataStoreRecord(const ScriptData& value, const WideString& key) {
  const int32 index = FindKey(key);
  if (index >= 0 && fDataStore[index].Value() == value) return;
  WillChange();
  fRecordFormatVersion = kCurrentRecordFormatVersion;
  RegisterDataStoreChange();
  if (index >= 0)
    fDataStore[index].SetValue(value);
  else
    PutRecord(key, value);
  DidChange();
}

WideString ZendrelDataPersist::GetScriptTag() const {
  InterfacePtr<IScript> script(GetOwner(), IID_ISCRIPT);
  if (!script) return WideString();
  PMString tag = script->GetTag();
  tag.SetTranslatable(kFalse);
  return WideString(tag);
}

// The tag belongs to the scripting object, not to the record: setting it
// neither changes the record's version nor marks the record.
void ZendrelDataPersist::SetScriptTag(const WideString& scriptTag) {
  InterfacePtr<IScript> script(GetOwner(), IID_ISCRIPT);
  if (!script) return;
  script->SetTag(PMString(scriptTag, PMString::kDontTranslate));
}

// Callers that load a record (a scripted plug-in file, a reload in place)
// want it upgraded at once: its version becomes the current one and the host
// is told the record changed. The newer host is told before the fields are
// replaced, so that its undo keeps the record as it was.
void ZendrelDataPersist::ReadWriteStream(IPMStream* stream, int16 forceCurrentVersion, int16 compressScript,
                                         int16 keepDataStore) {
  const bool reading = stream && stream->IsReading();
  if (reading) WillChange();
  CZendrelData::ReadWriteStream(stream, forceCurrentVersion, compressScript, keepDataStore);
  if (!reading) return;
  fRecordFormatVersion = kCurrentRecordFormatVersion;
  DidChange();
}

// Saving and loading with the object, and the newer host's undo images. A
// record loaded here keeps the version it was read with, and is written back
// in that layout, until its next change; nothing is marked, since the host
// itself is the one transferring the record.
void ZendrelDataPersist::ReadWrite(IPMStream* stream, ImplementationID /*prop*/) {
  CZendrelData::ReadWriteStream(stream, 0, 0, 0);
}
