// IZendrelSessionMonitor: the session-wide side of the event engine: open and
// front documents, how deeply scripts, event passes and print runs nest, the
// progress bars scripts open, the application-modal lock and the processes
// that hold it, and the close, save and quit commands held back while a
// document is busy. Lives on the session boss for the whole run.
#pragma once

#include "IDFile.h"
#include "IPMUnknown.h"
#include "PMString.h"
#include "UIDRef.h"
#include "ZendrelID.h"
#include "ZendrelTypes.h"

class RangeProgressBar;

class IZendrelSessionMonitor : public IPMUnknown {
 public:
  enum { kDefaultIID = IID_IZENDRELSESSIONMONITOR.Get() };

  virtual void CreateProgressBar(const PMString& title, int32 min, int32 max, int16 flag) = 0;
  virtual void DestroyProgressBar() = 0;
  virtual int32 GetPrintNestLevel() const = 0;
  // The innermost progress bar, owned by the session monitor; nil when none is open.
  virtual RangeProgressBar* GetProgressBar() const = 0;
  virtual bool16 InEventHandler() const = 0;
  virtual int16 IsApplicationModalLocked() const = 0;
  virtual bool16 IsBusyProcessingPostponed() const = 0;
  virtual bool16 IsClosingPostponed(const UIDRef& document) const = 0;
  virtual bool16 IsIdle() const = 0;
  virtual bool16 IsProcessingScheduledEvents() const = 0;
  virtual bool16 IsQuitPostponed() const = 0;
  virtual bool16 IsSavingPostponed(const UIDRef& document) const = 0;
  virtual bool16 IsModalSatelliteTask(const CZendrelProcessId& process) const = 0;
  virtual void LockInMemory() = 0;
  virtual void NotifyCloseDoc(const UIDRef& document) = 0;
  virtual void NotifyEndProcessingScheduledEvents() = 0;
  virtual void NotifyEndScriptHandler() = 0;
  virtual void NotifyFrontDoc(const UIDRef& document) = 0;
  virtual void NotifyOpenDoc(const UIDRef& document) = 0;
  virtual void NotifyPrintStart() = 0;
  virtual void NotifyPrintEnd() = 0;
  virtual void NotifyStartProcessingScheduledEvents() = 0;
  virtual void NotifyStartScriptHandler() = 0;
  virtual void PostponeCloseCommand(const UIDRef& document, K2::UIFlags uiFlags) = 0;
  virtual void PostponeQuitCommand(ClassID quitCommand, int32 value, int16 flag) = 0;
  virtual void PostponeSaveCommand(const UIDRef& document, K2::UIFlags uiFlags) = 0;
  virtual void PostponeSaveAsCommand(const UIDRef& document, ClassID saveAsCommand, K2::UIFlags uiFlags, int16 flag,
                                     const IDFile& file) = 0;
  virtual void ProcessPostponedCommands() = 0;
  virtual void RemoveDocReferences(const UIDRef& document) = 0;
  virtual void SetApplicationModalLock(int16 on) = 0;
  virtual void SetModalUntilTerminationOf(const CZendrelProcessId& process) = 0;
  virtual void SetProgress(int32 value) = 0;
  virtual void SetProgressTaskText(const PMString& text) = 0;
  virtual void UnlockInMemory() = 0;
  virtual void UpdateModalStatus() = 0;
};
