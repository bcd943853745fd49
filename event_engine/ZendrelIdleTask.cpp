#include "ZendrelIdleTask.h"

#include "CZendrelData.h"
#include "FileUtils.h"
#include "GlobalTime.h"
#include "IDFile.h"
#include "IDataBase.h"
#include "IZendrelMonitor.h"
#include "IZendrelRepository.h"
#include "IZendrelScriptHandler.h"
#include "ScriptData.h"
#include "UIDList.h"
#include "ZendrelEvents.h"
#include "ZendrelFactoryList.h"
#include "ZendrelHelper.h"
#include "ZendrelHostCalls.h"
#include "ZendrelID.h"

ZENDREL_REGISTER_FACTORY(ZendrelIdleTask, kZendrelIdleTaskImpl, kPlain);

const WideString ZendrelIdleTask::kRelativePathPrefix(":");

namespace {

const WideString& FilePathKey() {
  static const WideString key(CZendrelData::kFilePathKey);
  return key;
}

const WideString& LastModifiedKey() {
  static const WideString key(CZendrelData::kLastModifiedKey);
  return key;
}

// The file the database was saved to, else its alternative file; empty for
// a document never saved.
IDFile DocumentFileOf(const IDataBase* db) {
  if (const IDFile* file = db->GetSysFile(); file && !file->IsEmpty()) return *file;
  if (const IDFile* file = db->GetAlternateFile(); file && !file->IsEmpty()) return *file;
  return IDFile();
}

// The file a "$FILEPATH$" value names; false when it names none (another
// type of value, or a relative path without a document file to start from).
bool WatchedFile(const ScriptData& value, const IDFile* documentFile, IDFile& file) {
  if (value.GetType() == ScriptData::kFile) {
    return ZendrelHostCalls::GetFile(value, file) == kSuccess;
  }
  if (value.GetType() != ScriptData::kString) return false;
  WideString path;
  ZendrelHelper::GetScriptDataWideString(value, path);
  if (!path.IsEmpty() && path[0] == ZendrelIdleTask::kRelativePathPrefix[0]) {
    if (!documentFile) return false;
    if (!FileUtils::GetParentDirectory(*documentFile, file)) return false;
    FileUtils::AppendPath(file, path.Substring(1));
    return true;
  }
  file = FileUtils::ResolvePath(path);
  return true;
}

}  // namespace

ZendrelIdleTask::ZendrelIdleTask(IPMUnknown* boss) : CIdleTask(boss) {}

ZendrelIdleTask::~ZendrelIdleTask() = default;

const char* ZendrelIdleTask::TaskName() { return kZendrelIdleTaskKey; }

uint32 ZendrelIdleTask::RunTask(uint32 flags, IdleTimer* /*timer*/) {
  if ((flags & ~uint32(IIdleTask::kNormalIdle)) != 0) return IIdleTask::kNextNormalIdle;
  InterfacePtr<IZendrelMonitor> monitor(this, IID_IZENDRELMONITOR);
  if (!monitor || !monitor->ScriptedPluginsLoaded()) return kRunIntervalMs;
  InterfacePtr<IZendrelRepository> repository(this, IID_IZENDRELREPOSITORY);
  if (!repository || monitor->GetIdleTaskActive() == 0) return kRunIntervalMs;

  monitor->ProcessScheduledEvents(0);

  fIdleRunCounter += 1;
  if (fIdleRunCounter >= kRunsPerIdleEvent) {
    fIdleRunCounter = 0;
    // A copy: the list is the monitor's, and it changes when filters do.
    const UIDList processors = monitor->GetIdleProcessors();
    for (UID uid : processors) monitor->ScheduleEvent(uid, uid, kEventIdle, WideString(), 0, kDefaultEventPriority);
  }

  fFileCheckRunCounter += 1;
  if (fFileCheckRunCounter >= kRunsPerFileCheck) {
    fFileCheckRunCounter = 0;
    if (!monitor->GetFileCheckers().IsEmpty()) CheckFiles();
  }
  return kRunIntervalMs;
}

void ZendrelIdleTask::CheckFiles() {
  IDataBase* db = ::GetDataBase(this);
  if (!db) return;
  InterfacePtr<IZendrelMonitor> monitor(this, IID_IZENDRELMONITOR);
  if (!monitor) return;
  InterfacePtr<IZendrelRepository> repository(this, IID_IZENDRELREPOSITORY);
  const IDFile documentFile = DocumentFileOf(db);
  const IDFile* documentFileOrNil = documentFile.IsEmpty() ? nil : &documentFile;

  // A copy: storing a date runs a command, whose notifications may change
  // the monitor's list while it is walked.
  const UIDList checkers = monitor->GetFileCheckers();
  for (UID uid : checkers) {
    if (uid == kInvalidUID || !db->IsValidUID(uid)) continue;
    InterfacePtr<IZendrelData> record(db, uid, IID_IZENDRELDATA);
    if (!record) continue;
    InterfacePtr<IZendrelScriptHandler> handler(record, IID_IZENDRELSCRIPTHANDLER);
    if (!handler) continue;
    if (handler->GetEventEnabled(kEventFileChanged)) CheckFileChanged(record, documentFileOrNil);
    if (handler->GetEventEnabled(kEventSubjectFileChanged) && repository) {
      UIDList subjects(db);
      if (!repository->GetSubjects(uid, subjects)) continue;
      for (UID subject : subjects) {
        if (subject == kInvalidUID || !db->IsValidUID(subject)) continue;
        InterfacePtr<IZendrelData> subjectRecord(db, subject, IID_IZENDRELDATA);
        if (subjectRecord) CheckFileChanged(subjectRecord, documentFileOrNil);
      }
    }
  }
}

void ZendrelIdleTask::CheckFileChanged(InterfacePtr<IZendrelData> record, const IDFile* documentFile) {
  if (!record) return;
  InterfacePtr<IZendrelMonitor> monitor(this, IID_IZENDRELMONITOR);
  if (!monitor) return;

  IDFile file;
  if (!WatchedFile(record->GetDataStoreRecord(FilePathKey()), documentFile, file)) return;
  if (!FileUtils::DoesFileExist(file)) return;

  // Only file-system dates are compared here, never the session clock.
  GlobalTime modified;
  modified.SetTime(FileUtils::GetModificationDate(file));
  const ScriptData& stored = record->GetDataStoreRecord(LastModifiedKey());
  uint64 storedTicks = 0;
  if (stored.GetType() == ScriptData::kDate && stored.GetDate(storedTicks) == kSuccess &&
      storedTicks == modified.GetTicks())
    return;

  const UIDRef item = ::GetUIDRef(record.get());
  if (!item.GetDataBase() || item.GetUID() == kInvalidUID) return;
  // The stored date is the watch's own bookkeeping, so the component access
  // rule is skipped: an item of a component that no running script matches
  // would otherwise never keep the date and be told of the same change at
  // every check. The store may fail; the change is reported all the same.
  ZendrelHelper::ProcessZendrelSetDataStoreRecordCmd(UIDList(item), LastModifiedKey(),
                                                     ScriptData::MakeDate(modified.GetTicks()), int16(1));
  monitor->ScheduleItemEvent(item.GetUID(), kEventFileChanged, WideString(), 0, kDefaultEventPriority);
}
