#include "ZendrelScriptedPluginCollection.h"

#include <vector>

#include "CreateObject.h"
#include "FileUtils.h"
#include "IDataBase.h"
#include "IPMStream.h"
#include "IZendrelData.h"
#include "IZendrelMonitor.h"
#include "InterfacePtr.h"
#include "PMString.h"
#include "StreamUtil.h"
#include "ZendrelEvents.h"
#include "ZendrelFactoryList.h"
#include "ZendrelHelper.h"
#include "ZendrelID.h"
#include "ZendrelScriptedPluginCollectionHelper.h"

ZENDREL_REGISTER_FACTORY(ZendrelScriptedPluginCollection, kZendrelScriptedPluginCollectionImpl, kPersistent);

namespace {

constexpr int16 kRecordVersion = 8;

// Reads the bytes of a scripted-plug-in file when it holds exactly one
// whole record stream of the current version and nothing else; false for a
// file that cannot be read, is larger than any record, or is damaged. The
// record is tried on a plain record first, so a damaged file never touches
// a document object.
bool ReadPluginFile(const IDFile& file, std::vector<uchar>& bytes) {
  bytes.clear();
  InterfacePtr<IPMStream> in(StreamUtil::CreateFileStreamRead(file, 1, ZZ_FOURCC("????"), ZZ_FOURCC("????")));
  if (!in) return false;
  uchar chunk[1024];
  for (;;) {
    const int32 got = in->XferByte(chunk, int32(sizeof chunk));
    if (got <= 0) break;
    if (bytes.size() + size_t(got) > ZendrelScriptedPluginCollectionHelper::kMaxPluginFileBytes) return false;
    bytes.insert(bytes.end(), chunk, chunk + got);
  }
  if (in->GetStreamState() == IPMStream::kStreamStateFailure || bytes.empty()) return false;

  InterfacePtr<IPMStream> probe(StreamUtil::CreateMemoryStreamRead(bytes));
  if (!probe) return false;
  ZendrelScriptedPluginCollectionHelper::SetFileByteOrder(probe.get());
  int16 version = 0;
  probe->XferInt16(version);
  if (version != kRecordVersion) return false;

  // A plain record outside any database takes the trial read.
  InterfacePtr<IZendrelData> scratch(CreateObject2<IZendrelData>(kZendrelStandaloneScriptBoss));
  InterfacePtr<IPMStream> trial(StreamUtil::CreateMemoryStreamRead(bytes));
  if (!scratch || !trial) return false;
  ZendrelScriptedPluginCollectionHelper::SetFileByteOrder(trial.get());
  scratch->ReadWriteStream(trial.get(), 0, 0, 0);
  return trial->GetStreamState() == IPMStream::kStreamStateGood && trial->BytesRemaining() == 0;
}

// Reads checked file bytes into a record.
void ReadRecord(IZendrelData* record, const std::vector<uchar>& bytes, int16 keepDataStore) {
  InterfacePtr<IPMStream> in(StreamUtil::CreateMemoryStreamRead(bytes));
  if (!in) return;
  ZendrelScriptedPluginCollectionHelper::SetFileByteOrder(in.get());
  record->ReadWriteStream(in.get(), 0, 0, keepDataStore);
}

bool Good(IPMStream* s) { return s->GetStreamState() == IPMStream::kStreamStateGood; }

}  // namespace

ZendrelScriptedPluginCollection::ZendrelScriptedPluginCollection(IPMUnknown* boss)
    : CPMUnknown<IZendrelScriptedPluginCollection>(boss) {}

ZendrelScriptedPluginCollection::~ZendrelScriptedPluginCollection() = default;

bool16 ZendrelScriptedPluginCollection::IsResident(const WideString& name) {
  return !name.empty() && name[0] == UTF16TextChar('@') ? kTrue : kFalse;
}

int32 ZendrelScriptedPluginCollection::FindName(const WideString& name) const {
  for (int32 i = 0; i < fNames.size(); ++i)
    if (fNames[i] == name) return i;
  return -1;
}

void ZendrelScriptedPluginCollection::WillChange() {
#if ZZ_HOST_CS3
  if (!fChanging) PreDirty(kInvalidImpl, kTrue);
#endif
  fChanging = true;
  // A changed collection is saved in the current layout, names included,
  // whatever layout it was read from.
  fVersion = kCollectionVersion;
}

void ZendrelScriptedPluginCollection::DidChange() {
  if (!fChanging) return;
  fChanging = false;
#if !ZZ_HOST_CS3
  Dirty(kInvalidImpl, kTrue);
#endif
}

void ZendrelScriptedPluginCollection::RemoveEntry(int32 index) {
  WillChange();
  fPlugins.Remove(index);
  fNames.erase(index);
  fDates.erase(index);
  fPresent.erase(index);
}

void ZendrelScriptedPluginCollection::DeleteEntry(IDataBase* db, int32 index) {
  const UID uid = fPlugins[index];
  // A damaged document may list any UID: only a scripted-plug-in object is
  // ever deleted.
  if (db->IsValidUID(uid) && db->GetClass(uid) == kZendrelScriptedPluginBoss) db->DeleteUID(uid);
  RemoveEntry(index);
}

UID ZendrelScriptedPluginCollection::AddScriptedPlugin(const IDFile& file) {
  IDataBase* db = ::GetDataBase(this);
  if (!db) return kInvalidUID;
  if (fPlugins.GetDataBase() == nil) fPlugins.SetDataBase(db);
  const WideString name = FileUtils::GetBaseFileName(file).ToLower();
  const uint32 date = FileUtils::GetModificationDate(file);

  int32 index = FindName(name);
  UID uid = index >= 0 ? fPlugins[index] : kInvalidUID;
  // The present flags are not saved: setting one is no change to mark.
  if (index >= 0) fPresent[index] = 1;
  if (index >= 0 && fDates[index] == date) return uid;
  // New or changed. A file that cannot be loaded leaves the document as it
  // is: a known plug-in keeps its object (and its old date, so the next
  // scan tries again).
  std::vector<uchar> bytes;
  if (!ReadPluginFile(file, bytes)) return uid;
  if (index >= 0 && !IsResident(name)) {
    DeleteEntry(db, index);
    index = -1;
    uid = kInvalidUID;
  }
  if (uid == kInvalidUID) {
    uid = db->NewUID(kZendrelScriptedPluginBoss);
    InterfacePtr<IZendrelData> record(db, uid, IID_IZENDRELDATA);
    if (!record) {
      if (uid != kInvalidUID) db->DeleteUID(uid);
      DidChange();
      return kInvalidUID;
    }
    ReadRecord(record.get(), bytes, 0);
    WillChange();
    fPlugins.Append(uid);
    fNames.push_back(name);
    fDates.push_back(date);
    fPresent.push_back(1);
    record->SetScriptTag(name);
    DidChange();
    return uid;
  }

  // A resident plug-in whose file changed: the same object takes the new
  // record and keeps its data store.
  InterfacePtr<IZendrelData> record(db, uid, IID_IZENDRELDATA);
  if (record) {
    ReadRecord(record.get(), bytes, 1);
    WillChange();
    fDates[index] = date;
    InterfacePtr<IZendrelMonitor> monitor(this, IID_IZENDRELMONITOR);
    if (monitor) {
      const UIDList reloaded(db, uid);
      monitor->NotifyPageItemsScriptTagChanged(reloaded, 0);
      monitor->NotifyPageItemsEventFilterChanged(reloaded);
      monitor->NotifyPageItemsSubjectScriptTagExpressionChanged(reloaded);
    }
  }
  DidChange();
  return uid;
}

void ZendrelScriptedPluginCollection::LoadEmbeddedPlugins() {
  IDataBase* db = ::GetDataBase(this);
  InterfacePtr<IZendrelMonitor> monitor(this, IID_IZENDRELMONITOR);
  if (!db || !monitor) return;
  for (int32 i = fPlugins.Length() - 1; i >= 0; --i) {
    const UID uid = fPlugins[i];
    if (fPresent[i] == 1) {
      monitor->ScheduleItemEvent(uid, kEventCreated, WideString(), 0, kDefaultEventPriority);
      monitor->ScheduleItemEvent(uid, kEventScriptTagChanged, WideString(), 0, kDefaultEventPriority);
    } else if (IsResident(fNames[i])) {
      // Silent until its file returns; date 0 makes that return a change.
      ZendrelHelper::ProcessZendrelSetEventFilterCmd(UIDList(db, uid), WideString(), 1);
      if (fDates[i] != 0) {
        WillChange();
        fDates[i] = 0;
      }
    } else {
      DeleteEntry(db, i);
    }
  }
  DidChange();
}

void ZendrelScriptedPluginCollection::ReadWrite(IPMStream* stream, ImplementationID /*prop*/) {
  if (!stream) return;
  if (!stream->IsReading()) {
    int16 version = fVersion;
    stream->XferInt16(version);
    int32 n = fPlugins.Length();
    stream->XferInt32(n);
    for (int32 i = 0; i < n; ++i) {
      UID uid = fPlugins[i];
      stream->XferObject(uid);
    }
    if (version < 2) return;
    for (int32 i = 0; i < n; ++i) {
      PMString name = ZendrelHelper::WideToPMString(fNames[i]);
      name.ReadWrite(stream);
      uint32 date = fDates[i];
      stream->XferInt32(date);
    }
    return;
  }

  IDataBase* db = ::GetDataBase(this);
  fPlugins = UIDList(db);
  fNames.clear();
  fDates.clear();
  fPresent.clear();
  fVersion = kCollectionVersion;
  if (!Good(stream)) return;
  int16 version = 0;
  stream->XferInt16(version);
  if (!Good(stream)) return;
  fVersion = version;
  int32 n = 0;
  stream->XferInt32(n);
  // The count is never trusted: entries are taken while the stream holds
  // them, and only whole ones are kept.
  UIDList uids(db);
  for (int32 i = 0; i < n && Good(stream); ++i) {
    UID uid = kInvalidUID;
    stream->XferObject(uid);
    if (Good(stream)) uids.Append(uid);
  }
  int32 complete = uids.Length();
  K2Vector<WideString> names;
  K2Vector<uint32> dates;
  if (version >= 2) {
    for (int32 i = 0; i < complete && Good(stream); ++i) {
      PMString name;
      name.ReadWrite(stream);
      uint32 date = 0;
      stream->XferInt32(date);
      if (!Good(stream)) break;
      names.push_back(WideString(name));
      dates.push_back(date);
    }
    complete = names.size();
  } else {
    for (int32 i = 0; i < complete; ++i) {
      names.push_back(WideString());
      dates.push_back(0);
    }
  }
  for (int32 i = 0; i < complete; ++i) {
    fPlugins.Append(uids[i]);
    fNames.push_back(names[i]);
    fDates.push_back(dates[i]);
    fPresent.push_back(0);
  }
}
