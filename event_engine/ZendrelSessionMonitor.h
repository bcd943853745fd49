// ZendrelSessionMonitor: the one session-wide object of the event engine, on
// the session boss for the whole run. It keeps what no single document can:
// how many documents are open and which one is in front (a document's first
// time in front loads its scripted plug-ins and sends "docLoaded", then
// "docSelected"; the one before gets "docDeselected"), how deeply item
// scripts, queue passes and print runs nest, the stack of progress bars that
// scripts open (owned here; each belongs to the script level that made it),
// the application-modal lock with the processes that hold it, and the close,
// save and quit commands held back while a document is busy, which it
// reissues once the documents are idle: saves first, then closes, then quits.
//
// Main thread only; scripts call back into it on the same thread while they
// run. Re-entrance is governed by the counters and the busy flag; missing
// host or plug-in objects make the step that needs them do nothing.
#pragma once

#include "CPMUnknown.h"
#include "IDFile.h"
#include "IZendrelSessionMonitor.h"
#include "K2Vector.h"
#include "OSServices.h"
#include "UIDRef.h"
#include "ZendrelLinkage.h"
#include "ZendrelTypes.h"

class IZendrelMonitor;

class ZENDREL_LOCAL ZendrelSessionMonitor : public CPMUnknown<IZendrelSessionMonitor> {
 public:
  // Records of held-back commands. done is 0 when recorded and 1 once the
  // command was reissued (or dropped) or its document went away.
  struct PostponedCloseCommand {
    int16 done = 0;
    UIDRef document;
    K2::UIFlags uiFlags = K2::kFullUI;

    // Issues a new close command for the document (scheduled, priority 1).
    void ReissueCommand();
  };
  struct PostponedSaveCommand {
    int16 done = 0;
    UIDRef document;
    ClassID commandClass;  // the plain save class, or the save-as command's class
    K2::UIFlags uiFlags = K2::kFullUI;
    int16 boolValue = 0;  // the save-as command's boolean data
    IDFile targetFile;    // the save-as command's file

    void ReissueCommand();
  };
  struct PostponedQuitCommand {
    int16 done = 0;
    ClassID commandClass;
    int32 intValue = 0;
    int16 boolValue = 0;

    // Issues a new quit command (scheduled, priority 0).
    void ReissueCommand();
  };

  // Scheduling priorities of reissued document commands and quits.
  static constexpr int32 kDocumentCommandPriority = 1;
  static constexpr int32 kQuitCommandPriority = 0;

  explicit ZendrelSessionMonitor(IPMUnknown* boss);
  ~ZendrelSessionMonitor() override;

  void CreateProgressBar(const PMString& title, int32 min, int32 max, int16 flag) override;
  void DestroyProgressBar() override;
  int32 GetPrintNestLevel() const override { return fPrintNestLevel; }
  RangeProgressBar* GetProgressBar() const override;
  bool16 InEventHandler() const override { return fScriptHandlerNesting > 0 ? kTrue : kFalse; }
  int16 IsApplicationModalLocked() const override { return fApplicationModalLocked; }
  bool16 IsBusyProcessingPostponed() const override { return fBusyProcessingPostponed != 0 ? kTrue : kFalse; }
  bool16 IsClosingPostponed(const UIDRef& document) const override;
  bool16 IsIdle() const override;
  bool16 IsProcessingScheduledEvents() const override;
  bool16 IsQuitPostponed() const override { return fPostponedQuitCommands.empty() ? kFalse : kTrue; }
  bool16 IsSavingPostponed(const UIDRef& document) const override;
  bool16 IsModalSatelliteTask(const CZendrelProcessId& process) const override;
  void LockInMemory() override;
  void NotifyCloseDoc(const UIDRef& document) override;
  void NotifyEndProcessingScheduledEvents() override { --fScheduledEventNesting; }
  void NotifyEndScriptHandler() override;
  void NotifyFrontDoc(const UIDRef& document) override;
  void NotifyOpenDoc(const UIDRef& document) override;
  void NotifyPrintStart() override { ++fPrintNestLevel; }
  void NotifyPrintEnd() override { --fPrintNestLevel; }
  void NotifyStartProcessingScheduledEvents() override { ++fScheduledEventNesting; }
  void NotifyStartScriptHandler() override { ++fScriptHandlerNesting; }
  void PostponeCloseCommand(const UIDRef& document, K2::UIFlags uiFlags) override;
  void PostponeQuitCommand(ClassID quitCommand, int32 value, int16 flag) override;
  void PostponeSaveCommand(const UIDRef& document, K2::UIFlags uiFlags) override;
  void PostponeSaveAsCommand(const UIDRef& document, ClassID saveAsCommand, K2::UIFlags uiFlags, int16 flag,
                             const IDFile& file) override;
  void ProcessPostponedCommands() override;
  void RemoveDocReferences(const UIDRef& document) override;
  void SetApplicationModalLock(int16 on) override;
  void SetModalUntilTerminationOf(const CZendrelProcessId& process) override;
  void SetProgress(int32 position) override;
  void SetProgressTaskText(const PMString& text) override;
  void UnlockInMemory() override;
  void UpdateModalStatus() override;

  // State for the host's diagnostics and tests.
  const UIDRef& GetFrontDocument() const { return fFrontDocument; }
  int32 GetOpenDocumentCount() const { return fOpenDocumentCount; }
  int32 GetScheduledEventNesting() const { return fScheduledEventNesting; }
  int32 GetScriptHandlerNesting() const { return fScriptHandlerNesting; }
  int32 CountProgressBars() const { return fProgressBars.size(); }
  int32 GetProgressBarLevel(int32 index) const { return fProgressBarHandlerLevels[index]; }
  int32 CountModalSatellites() const { return fModalSatellites.size(); }
  const K2Vector<PostponedCloseCommand>& GetPostponedCloseCommands() const { return fPostponedCloseCommands; }
  const K2Vector<PostponedSaveCommand>& GetPostponedSaveCommands() const { return fPostponedSaveCommands; }
  const K2Vector<PostponedQuitCommand>& GetPostponedQuitCommands() const { return fPostponedQuitCommands; }

 private:
  // The document list's observer is attached while documents are open.
  void AttachDocListObserver(bool attach);

  int16 fBusyProcessingPostponed = 0;
  K2Vector<PostponedQuitCommand> fPostponedQuitCommands;
  K2Vector<PostponedSaveCommand> fPostponedSaveCommands;
  K2Vector<PostponedCloseCommand> fPostponedCloseCommands;
  K2Vector<RangeProgressBar*> fProgressBars;  // owned, newest last
  K2Vector<int32> fProgressBarMaxima;
  K2Vector<int32> fProgressBarHandlerLevels;
  int32 fScheduledEventNesting = 0;
  int32 fScriptHandlerNesting = 0;
  int16 fLockedInMemory = 0;
  UIDRef fFrontDocument;
  int32 fOpenDocumentCount = 0;
  int32 fPrintNestLevel = 0;
  int16 fApplicationModalLocked = 0;
  K2Vector<CZendrelProcessId> fModalSatellites;  // newest last
  WindowRef fSavedFrontWindow = nil;
  // What locking did, so that unlocking undoes exactly that and no more: a
  // lock whose host pieces were missing pushed nothing and began nothing.
  bool fBlockerPushed = false;
  bool fModalStateBegun = false;
};
