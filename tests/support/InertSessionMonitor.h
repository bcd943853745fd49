// A session monitor that lets everything happen at once: the session is idle,
// nothing is postponed, locked or in progress, and every notice is dropped.
// Tests add it to the session boss in place of the plug-in's monitor, and
// derive from it to count or log the notices they care about.
#pragma once

#include "CPMUnknown.h"
#include "IZendrelSessionMonitor.h"

namespace zztest {

class InertSessionMonitor : public CPMUnknown<IZendrelSessionMonitor> {
 public:
  explicit InertSessionMonitor(IPMUnknown* boss) : CPMUnknown<IZendrelSessionMonitor>(boss) {}
  void CreateProgressBar(const PMString&, int32, int32, int16) override {}
  void DestroyProgressBar() override {}
  int32 GetPrintNestLevel() const override { return 0; }
  RangeProgressBar* GetProgressBar() const override { return nil; }
  bool16 InEventHandler() const override { return kFalse; }
  int16 IsApplicationModalLocked() const override { return 0; }
  bool16 IsBusyProcessingPostponed() const override { return kFalse; }
  bool16 IsClosingPostponed(const UIDRef&) const override { return kFalse; }
  bool16 IsIdle() const override { return kTrue; }
  bool16 IsProcessingScheduledEvents() const override { return kFalse; }
  bool16 IsQuitPostponed() const override { return kFalse; }
  bool16 IsSavingPostponed(const UIDRef&) const override { return kFalse; }
  bool16 IsModalSatelliteTask(const CZendrelProcessId&) const override { return kFalse; }
  void LockInMemory() override {}
  void NotifyCloseDoc(const UIDRef&) override {}
  void NotifyEndProcessingScheduledEvents() override {}
  void NotifyEndScriptHandler() override {}
  void NotifyFrontDoc(const UIDRef&) override {}
  void NotifyOpenDoc(const UIDRef&) override {}
  void NotifyPrintStart() override {}
  void NotifyPrintEnd() override {}
  void NotifyStartProcessingScheduledEvents() override {}
  void NotifyStartScriptHandler() override {}
  void PostponeCloseCommand(const UIDRef&, K2::UIFlags) override {}
  void PostponeQuitCommand(ClassID, int32, int16) override {}
  void PostponeSaveCommand(const UIDRef&, K2::UIFlags) override {}
  void PostponeSaveAsCommand(const UIDRef&, ClassID, K2::UIFlags, int16, const IDFile&) override {}
  void ProcessPostponedCommands() override {}
  void RemoveDocReferences(const UIDRef&) override {}
  void SetApplicationModalLock(int16) override {}
  void SetModalUntilTerminationOf(const CZendrelProcessId&) override {}
  void SetProgress(int32) override {}
  void SetProgressTaskText(const PMString&) override {}
  void UnlockInMemory() override {}
  void UpdateModalStatus() override {}
};

}  // namespace zztest
