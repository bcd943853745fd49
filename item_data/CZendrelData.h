// CZendrelData: what the two script-record implementations share. It owns the
// record's fields (JavaScript, event filter, subject script tag expression,
// component ID, the two flags, the keyed data store, the context-menu
// description) and answers every getter. It also holds the record's stream
// form, versions 1 to 8, which both implementations use; the setters and the
// script tag are the implementations' own (ZendrelDataPersist marks itself
// changed for the host, ZendrelData only assigns).
//
// The data store is kept in ascending key order with unique keys; an absent
// key reads as fEmptyScriptData, a value that lives as long as the plug-in
// and that callers must never change. References handed out stay valid until
// the record next changes. The record is not re-entrant in any special way:
// the host calls it on its one plug-in thread.
#pragma once

#include "CPMUnknown.h"
#include "IZendrelData.h"
#include "ZendrelLinkage.h"

class IZendrelUtilities;

class ZENDREL_LOCAL CZendrelData : public CPMUnknown<IZendrelData> {
 public:
  // The layout version of the record's stream form that a new or changed
  // record is written in; records read from older streams keep theirs until
  // they change.
  static constexpr int16 kCurrentRecordFormatVersion = 8;
  static constexpr int16 kGroupedEventsUnknown = -1;

  // Reserved data-store keys. The record keeps them like any other key; the
  // parts of the plug-in that use them give them their meaning.
  static constexpr const char* kGeneralDataKey = "";                 // answers of direct runs, `dataStore`
  static constexpr const char* kVersionKey = "$VERSION$";            // read through the helper as the plug-in version
  static constexpr const char* kGroupEventsKey = "$GROUP_EVENTS$";   // boolean: group the item's events
  static constexpr const char* kFilePathKey = "$FILEPATH$";          // a file the item watches
  static constexpr const char* kLastModifiedKey = "$LASTMODIFIED$";  // its last seen modification time
  static constexpr const char* kExternalKeyPrefix = "external";      // exempt from the component access rule
                                                                     // (ZendrelHelper::IsExternalKey)

  // The value every absent key reads as: empty, never changed.
  static const ScriptData fEmptyScriptData;

  explicit CZendrelData(IPMUnknown* boss);
  ~CZendrelData() override;

  const WideString& GetComponentID() const override { return fComponentID; }
  const ScriptData& GetContextMenu() const override { return fContextMenu; }
  const DataStore& GetDataStore() const override { return fDataStore; }
  const ScriptData& GetDataStoreRecord(const WideString& key) const override;
  int16 GetDisplayErrorDialogs() const override { return fDisplayErrorDialogs; }
  const WideString& GetEventFilter() const override { return fEventFilter; }
  bool16 GetGroupedEvents() override;
  const WideString& GetJavaScript() const override { return fJavaScript; }
  WideString GetRestrictedComponentID() const override { return fComponentID; }
  const WideString& GetSubjectScriptTagExpression() const override { return fSubjectScriptTagExpression; }
  int16 GetUseDebugger() const override { return fUseDebugger; }
  void RegisterDataStoreChange() override { fGroupedEventsCache = kGroupedEventsUnknown; }

  // Reads or writes the record's stream form, as the stream's direction says.
  // Writing uses the layout of the version the record holds, or of the
  // current version when forceCurrentVersion is set (the record keeps its
  // own); compressScript writes the compressed script while the record keeps
  // the text. Reading first resets every field to its default (the data
  // store only when keepDataStore is 0; with it set the stream's records are
  // consumed and dropped), stores the version read, and picks the layout by
  // version thresholds, so an unknown version is never an error. A stream
  // that ends or is damaged inside the record stops the reading: the fields
  // read whole keep their values, the rest keep their defaults. Counts are
  // never trusted. Nothing is reported and the record is not marked; the
  // persistent record's own override adds that.
  void ReadWriteStream(IPMStream* stream, int16 forceCurrentVersion, int16 compressScript,
                       int16 keepDataStore) override;

  // State the record stream reads and writes besides the fields above.
  int16 GetRecordFormatVersion() const { return fRecordFormatVersion; }
  void SetRecordFormatVersion(int16 version) { fRecordFormatVersion = version; }
  int16 GetScriptChanged() const { return fScriptChanged; }
  void SetScriptChanged(int16 changed) { fScriptChanged = changed; }
  const WideString& GetStoredScriptText() const { return fStoredScriptText; }
  void SetStoredScriptText(const WideString& text) { fStoredScriptText = text; }

 protected:
  // Index of `key` in the store, or -1 (binary search).
  int32 FindKey(const WideString& key) const;
  // Puts (key, value) at the key's place: replaces an existing value or
  // inserts at the key's lower bound, so the store stays ordered and unique.
  void PutRecord(const WideString& key, const ScriptData& value);
  static bool16 StoresEqual(const DataStore& a, const DataStore& b);

  // The two directions of ReadWriteStream.
  void ReadRecord(IPMStream* stream, const IZendrelUtilities* utils, int16 keepDataStore);
  void WriteRecord(IPMStream* stream, const IZendrelUtilities* utils, int16 forceCurrentVersion, int16 compressScript);

  WideString fComponentID;
  DataStore fDataStore;
  int16 fDisplayErrorDialogs = 0;
  WideString fEventFilter;
  WideString fJavaScript;
  WideString fSubjectScriptTagExpression;
  int16 fUseDebugger = 0;
  int16 fScriptChanged = 0;
  WideString fStoredScriptText;
  int16 fRecordFormatVersion = kCurrentRecordFormatVersion;
  ScriptData fContextMenu;
  int16 fGroupedEventsCache = kGroupedEventsUnknown;
};
