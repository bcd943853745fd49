// ZendrelScriptedPluginCollection: the scripted plug-ins of one document, on
// the document boss and saved with it. It remembers, for every scripted-
// plug-in object it made in the document's database, the lower-cased base
// name of the ".spln" file the object came from and that file's modification
// date as last loaded; a scan of the plug-ins folder (the load command) hands
// it each file, and it loads new files, replaces the objects of changed files,
// reloads resident plug-ins ("@" names) in place keeping their data store,
// and, when the scan ends (LoadEmbeddedPlugins), deletes the objects whose
// files are gone, silences resident ones whose files are gone, and schedules
// "created" and "scriptTagChanged" for the objects it keeps.
//
// A file is loaded only when it holds exactly one whole record stream of the
// current version, little-endian, with nothing after it; any other file
// changes nothing. The four lists always have the same length, also after
// reading a damaged or short stream. Only the objects it made are deleted by
// it, and only objects of the scripted-plug-in class. Main thread only;
// called inside the load command, whose undo settings its changes follow.
#pragma once

#include "CPMUnknown.h"
#include "IZendrelScriptedPluginCollection.h"
#include "K2Vector.h"
#include "WideString.h"
#include "ZendrelLinkage.h"

class ZENDREL_LOCAL ZendrelScriptedPluginCollection : public CPMUnknown<IZendrelScriptedPluginCollection> {
 public:
  // The stream layout written; version 1 streams (UIDs only) are read too.
  static constexpr int16 kCollectionVersion = 2;

  explicit ZendrelScriptedPluginCollection(IPMUnknown* boss);
  ~ZendrelScriptedPluginCollection() override;

  UID AddScriptedPlugin(const IDFile& file) override;
  UIDList& GetScriptedPluginList() override { return fPlugins; }
  void LoadEmbeddedPlugins() override;

  // The host's save and load routine. Reading never trusts the stored
  // count: it stops at the end of the stream and keeps only whole entries.
  void ReadWrite(IPMStream* stream, ImplementationID prop) override;

  // Entry i: the object's file name (lower-cased, without extension) and the
  // file's date as last loaded (diagnostics and inspection).
  int32 Length() const { return fNames.size(); }
  const WideString& GetName(int32 index) const { return fNames[index]; }
  uint32 GetDate(int32 index) const { return fDates[index]; }

  // Whether a plug-in of this name outlives the loss of its file.
  static bool16 IsResident(const WideString& name);

 private:
  int32 FindName(const WideString& name) const;
  void RemoveEntry(int32 index);
  // Deletes the entry's object (only an object of the scripted-plug-in
  // class) and the entry.
  void DeleteEntry(IDataBase* db, int32 index);
  // Marks the collection changed: the newer host is told before the first
  // change of an operation, the older one after it.
  void WillChange();
  void DidChange();

  UIDList fPlugins;
  K2Vector<WideString> fNames;
  K2Vector<uint32> fDates;
  int16 fVersion = kCollectionVersion;
  K2Vector<int16> fPresent;
  // Set while an operation has told the newer host of its change.
  bool fChanging = false;
};
