#include "ZendrelTempDataSnapshot.h"

#include "IPMStream.h"
#include "KeyValuePair.h"
#include "PMString.h"
#include "ZendrelFactoryList.h"
#include "ZendrelID.h"
#include "ZendrelScriptDataStream.h"

ZENDREL_REGISTER_FACTORY(ZendrelTempDataSnapshot, kZendrelTempDataSnapshotImpl, kSnapshot);

namespace {

bool Good(IPMStream* stream) { return stream->GetStreamState() == IPMStream::kStreamStateGood; }

}  // namespace

ZendrelTempDataSnapshot::ZendrelTempDataSnapshot(IPMUnknown* boss) : CPMUnknown<IZendrelTempData>(boss) {}

ZendrelTempDataSnapshot::~ZendrelTempDataSnapshot() = default;

// Exactly one of the two marks reaches the host per change, on the side of
// the change its version expects.
void ZendrelTempDataSnapshot::WillChange() {
#if ZZ_HOST_CS3
  ::PreDirty(this, kInvalidImpl, kTrue);
#endif
}

void ZendrelTempDataSnapshot::DidChange() {
#if !ZZ_HOST_CS3
  ::Dirty(this, kInvalidImpl, kTrue);
#endif
}

const ScriptData& ZendrelTempDataSnapshot::GetTempDataStoreRecord(const WideString& key) const {
  const int32 index = FindLocationInSorted(fTempDataStore, key);
  return index < 0 ? fEmptyScriptData : fTempDataStore[index].Value();
}

void ZendrelTempDataSnapshot::SetTempDataStore(const TempDataStore& store) {
  if (store.size() == fTempDataStore.size()) {
    bool16 equal = kTrue;
    for (int32 i = 0; i < store.size() && equal; ++i)
      equal = store[i].Key() == fTempDataStore[i].Key() && store[i].Value() == fTempDataStore[i].Value();
    if (equal) return;
  }
  WillChange();
  fTempDataStore = store;
  DidChange();
}

// No equality test: a script that writes its answer again must still be seen
// as having answered by the step that records it.
void ZendrelTempDataSnapshot::SetTempDataStoreRecord(const ScriptData& value, const WideString& key) {
  WillChange();
  InsertKeyValueInSorted(fTempDataStore, KeyValuePair<WideString, ScriptData>(key, value));
  DidChange();
}

void ZendrelTempDataSnapshot::SnapshotReadWrite(IPMStream* stream, ImplementationID /*prop*/) {
  if (!stream) return;
  if (stream->IsReading())
    Read(stream);
  else
    Write(stream);
}

void ZendrelTempDataSnapshot::Write(IPMStream* stream) {
  int32 count = fTempDataStore.size();
  stream->XferInt32(count);
  for (const KeyValuePair<WideString, ScriptData>& record : fTempDataStore) {
    PMString key(record.Key(), PMString::kDontTranslate);
    key.ReadWrite(stream);
    ScriptData value(record.Value());
    ZendrelScriptDataStream::ReadWrite(this, stream, value, kSnapshotValueVersion);
  }
}

// The count only bounds the loop; the stream's end stops it first, so a
// damaged count never makes the reader allocate or wait for records that are
// not there. Records come in store order; one out of order (a foreign or
// damaged image) is sorted into place so lookups keep working.
void ZendrelTempDataSnapshot::Read(IPMStream* stream) {
  fTempDataStore.clear();
  if (!Good(stream)) return;
  int32 count = 0;
  stream->XferInt32(count);
  for (int32 i = 0; i < count && Good(stream); ++i) {
    PMString key;
    key.ReadWrite(stream);
    if (!Good(stream)) break;
    ScriptData value;
    ZendrelScriptDataStream::ReadWrite(this, stream, value, kSnapshotValueVersion);
    if (!Good(stream)) break;
    KeyValuePair<WideString, ScriptData> record(WideString(key), value);
    if (fTempDataStore.empty() || fTempDataStore.back().Key() < record.Key())
      fTempDataStore.push_back(record);
    else
      InsertKeyValueInSorted(fTempDataStore, record);
  }
}
