// ZendrelIdleTask: the heartbeat of one open document, on the document boss.
// The host's idle processing runs it every 50 ms while the responder has it
// installed; each run lets the document's monitor process its queue (a
// non-forced pass), every 20th run sends "idle" to the items that accept it,
// and every 5th run looks at the files that items watch through their
// "$FILEPATH$" records and sends "fileChanged" when one's modification date
// differs from the one stored in "$LASTMODIFIED$".
//
// Only the host's main thread calls it. A run does nothing (and says so with
// the host's "next normal idle" answer) during any idle call other than the
// normal one. Missing neighbours (monitor, repository, records, handlers)
// make a run or one item's step a quiet no-op; the task keeps running.
#pragma once

#include "CIdleTask.h"
#include "IZendrelData.h"
#include "InterfacePtr.h"
#include "WideString.h"
#include "ZendrelLinkage.h"

class IDFile;

class ZENDREL_LOCAL ZendrelIdleTask : public CIdleTask {
 public:
  // The delay a run asks for until the next one, in milliseconds.
  static constexpr uint32 kRunIntervalMs = 50;
  // Counted runs between two "idle" broadcasts and between two file checks.
  static constexpr int32 kRunsPerIdleEvent = 20;
  static constexpr int32 kRunsPerFileCheck = 5;

  explicit ZendrelIdleTask(IPMUnknown* boss);
  ~ZendrelIdleTask() override;

  uint32 RunTask(uint32 flags, IdleTimer* timer) override;
  const char* TaskName() override;

  // Looks at the file the record watches and, when its modification date is
  // not the one stored last, stores the new date and schedules "fileChanged"
  // on the record's item. documentFile (may be nil) is the document's file,
  // against whose folder paths beginning with ":" are taken.
  void CheckFileChanged(InterfacePtr<IZendrelData> record, const IDFile* documentFile);

  int32 GetIdleRunCounter() const { return fIdleRunCounter; }
  int32 GetFileCheckRunCounter() const { return fFileCheckRunCounter; }

  // The prefix that marks a "$FILEPATH$" string as relative to the folder of
  // the document's file.
  static const WideString kRelativePathPrefix;

 private:
  void CheckFiles();

  int32 fIdleRunCounter = 0;
  int32 fFileCheckRunCounter = 0;
};
