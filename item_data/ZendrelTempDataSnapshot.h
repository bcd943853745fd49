// ZendrelTempDataSnapshot: the temporary data store of page items and of the
// workspace. Scripts keep session values here (and answer direct runs under
// the empty key); the store is never written to a document or workspace
// file. It takes part in the host's undo: the host saves and restores it
// through SnapshotReadWrite with every undoable step, so undo and redo bring
// the temporary values back too.
//
// Every change is reported to the host on the side its version expects: the
// older host (CS2) is told after the change (Dirty), the newer one (CS3)
// before it (PreDirty). Setting a single record always reports, even for an
// equal value; setting an equal whole store reports nothing.
#pragma once

#include "CPMUnknown.h"
#include "IZendrelTempData.h"
#include "ZendrelLinkage.h"

class ZENDREL_LOCAL ZendrelTempDataSnapshot : public CPMUnknown<IZendrelTempData> {
 public:
  // The tagged-value encoding version of the snapshot stream: the newest
  // layout, strings enciphered.
  static constexpr int16 kSnapshotValueVersion = 0x7FFF;

  explicit ZendrelTempDataSnapshot(IPMUnknown* boss);
  ~ZendrelTempDataSnapshot() override;

  const TempDataStore& GetTempDataStore() const override { return fTempDataStore; }
  const ScriptData& GetTempDataStoreRecord(const WideString& key) const override;
  void SetTempDataStore(const TempDataStore& store) override;
  void SetTempDataStoreRecord(const ScriptData& value, const WideString& key) override;

  // The host's snapshot routine: count (int32), then per record its key as a
  // string and its value in the tagged encoding. Reading replaces the whole
  // store; a stream already at its end leaves it empty, and a damaged or
  // short stream keeps the records read completely before the damage.
  void SnapshotReadWrite(IPMStream* stream, ImplementationID prop) override;

 private:
  void WillChange();
  void DidChange();
  void Read(IPMStream* stream);
  void Write(IPMStream* stream);

  const ScriptData fEmptyScriptData;
  TempDataStore fTempDataStore;
};
