/*
 * Holds back close, save and quit commands until the documents concerned are idle, and keeps the
 * session-wide state around them: the open-document count, the front document, the progress bars
 * and the application-modal lock. The Postpone methods store a record, and
 * ProcessPostponedCommands later rebuilds each command from its record, marks it as reissued and
 * schedules it. Saves go before closes and closes before quits. A record is marked done when it is
 * reissued or its document goes, and a list is emptied only when all of its records are done. Open
 * and close notifications must come in pairs, since the count decides when the document list is
 * observed.
 */
#include "ZendrelSessionMonitor.h"

#include "CmdUtils.h"
#include "HostIDs.h"
#include "IApplication.h"
#include "IBoolData.h"
#include "ICommand.h"
#include "ICommandFileData.h"
#include "IDataBase.h"
#include "IDocument.h"
#include "IDocumentCommandUtils.h"
#include "IDocumentList.h"
#include "IEventHandler.h"
#include "IEventHandlerStack.h"
#include "IIntData.h"
#include "IObserver.h"
#include "ISession.h"
#include "IUIFlagData.h"
#include "IZendrelCommandReIssueData.h"
#include "IZendrelMonitor.h"
#include "InterfacePtr.h"
#include "RangeProgressBar.h"
#include "UIDList.h"
#include "UtilsBoss.h"
#include "ZendrelFactoryList.h"
#include "ZendrelID.h"
#include "ZendrelNeighbours.h"

ZENDREL_REGISTER_FACTORY(ZendrelSessionMonitor, kZendrelSessionMonitorImpl, kPlain);

namespace {

InterfacePtr<IApplication> QueryApplication() {
  ISession* session = GetExecutionContextSession();
  return InterfacePtr<IApplication>(session ? session->QueryApplication() : nil);
}

// Both parts are compared because a UID is unique only within its database. Two empty references
// count as the same document.
bool SameDocument(const UIDRef& a, const UIDRef& b) {
  return a.GetDataBase() == b.GetDataBase() && a.GetUID() == b.GetUID();
}

// With notDoneOnly false, a record already reissued but still in the list counts as well.
template <class Record>
bool HasRecordFor(const K2Vector<Record>& records, const UIDRef& document, bool notDoneOnly) {
  for (int32 i = records.size() - 1; i >= 0; --i)
    if (SameDocument(records[i].document, document) && (!notDoneOnly || records[i].done == 0)) return true;
  return false;
}

// All or nothing: with one of three records done, all three stay. Indexes therefore hold during a
// walk, and the callers empty a list only after walking it.
template <class Record>
void EmptyWhenAllDone(K2Vector<Record>& records) {
  if (records.empty()) return;
  for (const Record& r : records)
    if (r.done == 0) return;
  records.clear();
}

// Marks the command as one the plug-in issued again and schedules it; a
// command without the mark would be held once more, so it is dropped.
void ScheduleReissued(ICommand* cmd, int32 priority) {
  if (!cmd) return;
  InterfacePtr<IZendrelCommandReIssueData> reissue(cmd, IID_IZENDRELCOMMANDREISSUEDATA);
  if (!reissue) return;
  reissue->SetReIssueStatus(1);
  CmdUtils::ScheduleCommand(cmd, priority);
}

// Only the result code matters; the location is thrown away. Any error counts as "no such
// process".
bool ProcessExists(const CZendrelProcessId& process) {
  const ProcessSerialNumber psn = process.ToProcessSerialNumber();
  FSRef location;
  return GetProcessBundleLocation(&psn, &location) == noErr;
}

}  // namespace

// ---------------------------------------------------------------------------
// Held-back command records

void ZendrelSessionMonitor::PostponedCloseCommand::ReissueCommand() {
  // Set before the command is built, so a record is tried once: if the command cannot be made, it
  // is given up and does not block the list.
  done = 1;
  InterfacePtr<IDocumentCommandUtils> utils(UtilsBoss::QueryUtils<IDocumentCommandUtils>());
  if (!utils) return;
  InterfacePtr<ICommand> cmd(utils->CreateCloseCommand(document, uiFlags));
  ScheduleReissued(cmd.get(), kDocumentCommandPriority);
}

void ZendrelSessionMonitor::PostponedSaveCommand::ReissueCommand() {
  done = 1;
  // A plain save needs only the document and the UI flags. Any other class is a save-as kind,
  // built by class ID below with the stored file and flag as well.
  if (commandClass == kSaveDocCmdBoss) {
    InterfacePtr<IDocumentCommandUtils> utils(UtilsBoss::QueryUtils<IDocumentCommandUtils>());
    if (!utils) return;
    InterfacePtr<ICommand> cmd(utils->CreateSaveCommand(document, uiFlags));
    ScheduleReissued(cmd.get(), kDocumentCommandPriority);
    return;
  }
  InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(commandClass));
  if (!cmd) return;
  cmd->SetItemList(UIDList(document));
  // Each value is set only if the command boss carries the interface for it, so one record type
  // serves different command classes.
  if (InterfacePtr<IUIFlagData> flags(cmd, IID_IUIFLAGDATA); flags) flags->Set(uiFlags);
  if (InterfacePtr<ICommandFileData> file(cmd, IID_ICOMMANDFILEDATA); file) file->Set(targetFile);
  if (InterfacePtr<IBoolData> flag(cmd, IID_IBOOLDATA); flag) flag->Set(boolValue);
  ScheduleReissued(cmd.get(), kDocumentCommandPriority);
}

void ZendrelSessionMonitor::PostponedQuitCommand::ReissueCommand() {
  done = 1;
  InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(commandClass));
  if (!cmd) return;
  if (InterfacePtr<IBoolData> flag(cmd, IID_IBOOLDATA); flag) flag->Set(boolValue);
  if (InterfacePtr<IIntData> value(cmd, IID_IINTDATA); value) value->Set(intValue);
  ScheduleReissued(cmd.get(), kQuitCommandPriority);
}

// ---------------------------------------------------------------------------

ZendrelSessionMonitor::ZendrelSessionMonitor(IPMUnknown* boss) : CPMUnknown<IZendrelSessionMonitor>(boss) {}

ZendrelSessionMonitor::~ZendrelSessionMonitor() {
  for (RangeProgressBar* bar : fProgressBars) delete bar;
  // The window manager outlives the session: a modal state begun here must
  // not hold the application after the plug-in is gone. The input blocker
  // goes with the application's stack.
  if (fModalStateBegun) EndAppModalStateForWindow(fSavedFrontWindow);
}

// ---------------------------------------------------------------------------
// Open and front documents

void ZendrelSessionMonitor::AttachDocListObserver(bool attach) {
  InterfacePtr<IDocumentList> list = ZendrelNeighbours::QueryDocumentList();
  InterfacePtr<IObserver> observer(list, IID_IZENDRELDOCLISTOBSERVER);
  if (!observer) return;
  if (attach)
    observer->AutoAttach();
  else
    observer->AutoDetach();
}

// The observer is attached when the count goes from 0 to 1 and detached when it returns from 1 to
// 0; further documents only change the count.
void ZendrelSessionMonitor::NotifyOpenDoc(const UIDRef& /*document*/) {
  if (fOpenDocumentCount == 0) AttachDocListObserver(true);
  ++fOpenDocumentCount;
}

void ZendrelSessionMonitor::NotifyCloseDoc(const UIDRef& document) {
  --fOpenDocumentCount;
  if (fOpenDocumentCount == 0) AttachDocListObserver(false);
  // Forgets a closed front document, so that the next NotifyFrontDoc does not look up its monitor
  // to tell it that it lost the front.
  if (SameDocument(document, fFrontDocument)) fFrontDocument = UIDRef(nil, kInvalidUID);
}

// The old front document is told first (0), then the new one (1). An empty reference means no
// document is in front: only the old one is told.
void ZendrelSessionMonitor::NotifyFrontDoc(const UIDRef& document) {
  if (SameDocument(document, fFrontDocument)) return;
  if (fFrontDocument.GetDataBase()) {
    if (InterfacePtr<IZendrelMonitor> previous = ZendrelNeighbours::QueryOpenDocumentMonitor(fFrontDocument); previous)
      previous->BroadcastToFrontEvent(0);
  }
  // Stored before plug-ins load and the event goes out, so a nested call for the same document
  // returns at the top. The plug-ins are loaded before the broadcast so that they are there when
  // it is sent.
  fFrontDocument = document;
  if (document.GetDataBase()) {
    InterfacePtr<IZendrelMonitor> monitor = ZendrelNeighbours::QueryOpenDocumentMonitor(document);
    if (monitor) {
      monitor->LoadScriptedPlugins();
      monitor->BroadcastToFrontEvent(1);
    }
  }
}

// ---------------------------------------------------------------------------
// Nesting

void ZendrelSessionMonitor::NotifyEndScriptHandler() {
  // Must come before the decrement. With bars at levels 1 and 2 and nesting 2, only the level 2
  // bar goes; with nesting already lowered to 1, the outer handler's bar would go too.
  DestroyProgressBar();
  --fScriptHandlerNesting;
}

bool16 ZendrelSessionMonitor::IsProcessingScheduledEvents() const {
  InterfacePtr<IDocumentList> list = ZendrelNeighbours::QueryDocumentList();
  if (!list) return kFalse;
  for (int32 i = 0; i < list->GetDocCount(); ++i) {
    InterfacePtr<IZendrelMonitor> monitor(list->GetNthDoc(i), IID_IZENDRELMONITOR);
    if (monitor && monitor->IsProcessingScheduledEvents()) return kTrue;
  }
  return kFalse;
}

// ---------------------------------------------------------------------------
// Progress bars

void ZendrelSessionMonitor::CreateProgressBar(const PMString& title, int32 min, int32 max, int16 flag) {
  // The bar, its maximum and its handler level go into three parallel lists that must grow and
  // shrink together. Only the low byte of flag reaches the bar, so 256 counts as 0.
  if (fScriptHandlerNesting < 0) return;
  fProgressBars.push_back(new RangeProgressBar(title, min, max, bool8(1), bool8(flag & 0xFF), nil, 0));
  fProgressBarMaxima.push_back(max);
  fProgressBarHandlerLevels.push_back(fScriptHandlerNesting);
}

// Levels rise towards the end of the list, so the loop can stop at the first bar of an outer
// handler. Several bars made at the current level all go together.
void ZendrelSessionMonitor::DestroyProgressBar() {
  while (!fProgressBars.empty() && fProgressBarHandlerLevels.back() >= fScriptHandlerNesting) {
    delete fProgressBars.back();
    fProgressBars.pop_back();
    fProgressBarMaxima.pop_back();
    fProgressBarHandlerLevels.pop_back();
  }
}

// The monitor keeps ownership: the pointer is dead once DestroyProgressBar removes the bar.
RangeProgressBar* ZendrelSessionMonitor::GetProgressBar() const {
  return fProgressBars.empty() ? nil : fProgressBars.back();
}

void ZendrelSessionMonitor::SetProgress(int32 position) {
  if (fProgressBars.empty()) return;
  // With a maximum of 10, position 10 is still shown and 11 ends the bar. A bar made by an outer
  // handler stays, because DestroyProgressBar spares lower levels.
  if (fProgressBarMaxima.back() >= position)
    fProgressBars.back()->SetPosition(position);
  else
    DestroyProgressBar();
}

void ZendrelSessionMonitor::SetProgressTaskText(const PMString& text) {
  if (!fProgressBars.empty()) fProgressBars.back()->SetTaskText(text, kTrue);
}

// ---------------------------------------------------------------------------
// Application-modal lock

void ZendrelSessionMonitor::SetApplicationModalLock(int16 on) {
  // Compared as on or off, not counted: a second lock does nothing, and a single unlock lifts the
  // lock however often it was asked for.
  if ((on != 0) == (fApplicationModalLocked != 0)) return;
  fApplicationModalLocked = on;
  ISession* session = GetExecutionContextSession();
  InterfacePtr<IApplication> app = QueryApplication();
  InterfacePtr<IEventHandlerStack> stack(app, IID_IEVENTHANDLERSTACK);
  InterfacePtr<IEventHandler> blocker(session, IID_IZENDRELEVENTHANDLER);
  if (on != 0) {
    if (!stack || !blocker) return;
    stack->Push(blocker.get(), 0);
    // This flag and fModalStateBegun record what really took effect, so that unlocking undoes just
    // those parts.
    fBlockerPushed = true;
    fSavedFrontWindow = FrontWindow();
    fModalStateBegun = BeginAppModalStateForWindow(fSavedFrontWindow) == noErr;
    return;
  }
  if (fModalStateBegun) EndAppModalStateForWindow(fSavedFrontWindow);
  fModalStateBegun = false;
  fSavedFrontWindow = nil;
  if (fBlockerPushed && stack && blocker) stack->Remove(blocker.get());
  fBlockerPushed = false;
}

// A process that is already gone never locks the application. The final update catches one that
// ended after the check: it is dropped again, and the lock is lifted if no other satellite is
// left.
void ZendrelSessionMonitor::SetModalUntilTerminationOf(const CZendrelProcessId& process) {
  if (!ProcessExists(process)) return;
  SetApplicationModalLock(1);
  fModalSatellites.push_back(process);
  UpdateModalStatus();
}

void ZendrelSessionMonitor::UpdateModalStatus() {
  // Without satellites nothing is touched, so a lock set directly through SetApplicationModalLock
  // stays on.
  if (fModalSatellites.empty()) return;
  // Walked backwards so that erasing an entry does not shift those still to be checked.
  for (int32 i = fModalSatellites.size() - 1; i >= 0; --i)
    if (!ProcessExists(fModalSatellites[i])) fModalSatellites.erase(i);
  if (fModalSatellites.empty()) {
    SetApplicationModalLock(0);
    return;
  }
  // When the newest satellite is the front process, this application is brought to the front
  // instead. If any process call fails, the order stays as it is.
  ProcessSerialNumber front;
  if (GetFrontProcess(&front) != noErr) return;
  const ProcessSerialNumber newest = fModalSatellites.back().ToProcessSerialNumber();
  Boolean same = 0;
  if (SameProcess(&newest, &front, &same) != noErr || !same) return;
  ProcessSerialNumber self;
  if (GetCurrentProcess(&self) != noErr) return;
  SetFrontProcess(&self);
}

bool16 ZendrelSessionMonitor::IsModalSatelliteTask(const CZendrelProcessId& process) const {
  const ProcessSerialNumber wanted = process.ToProcessSerialNumber();
  for (int32 i = fModalSatellites.size() - 1; i >= 0; --i) {
    // Serial numbers are compared through SameProcess, not field by field; a failed comparison
    // counts as no match.
    const ProcessSerialNumber psn = fModalSatellites[i].ToProcessSerialNumber();
    Boolean same = 0;
    if (SameProcess(&psn, &wanted, &same) == noErr && same) return kTrue;
  }
  return kFalse;
}

// ---------------------------------------------------------------------------
// Keeping alive

void ZendrelSessionMonitor::LockInMemory() {
  // The lock is one reference on the monitor itself, not a count: repeated calls add nothing, and
  // one UnlockInMemory gives it back.
  if (fLockedInMemory != 0) return;
  AddRef();
  fLockedInMemory = 1;
}

void ZendrelSessionMonitor::UnlockInMemory() {
  if (fLockedInMemory != 1) return;
  fLockedInMemory = 0;
  Release();  // may be the last reference: nothing after this
}

// ---------------------------------------------------------------------------
// Held-back commands

bool16 ZendrelSessionMonitor::IsClosingPostponed(const UIDRef& document) const {
  // Done records count too, so a document still reads as postponed after its close was reissued,
  // until the whole list is emptied.
  return HasRecordFor(fPostponedCloseCommands, document, false) ? kTrue : kFalse;
}

bool16 ZendrelSessionMonitor::IsSavingPostponed(const UIDRef& document) const {
  return HasRecordFor(fPostponedSaveCommands, document, false) ? kTrue : kFalse;
}

bool16 ZendrelSessionMonitor::IsIdle() const {
  // Any record left in a list, even a done one, keeps the session from being idle. After that, one
  // busy document is enough; documents without a monitor do not count.
  if (!fPostponedQuitCommands.empty() || !fPostponedSaveCommands.empty() || !fPostponedCloseCommands.empty())
    return kFalse;
  InterfacePtr<IDocumentList> list = ZendrelNeighbours::QueryDocumentList();
  if (!list) return kTrue;
  for (int32 i = 0; i < list->GetDocCount(); ++i) {
    InterfacePtr<IZendrelMonitor> monitor(list->GetNthDoc(i), IID_IZENDRELMONITOR);
    if (monitor && !monitor->IsIdle()) return kFalse;
  }
  return kTrue;
}

void ZendrelSessionMonitor::PostponeCloseCommand(const UIDRef& document, K2::UIFlags uiFlags) {
  // Requests made during a processing pass are ignored, here and in the other Postpone methods.
  // The lists thus do not grow, and move their records, while ReissueCommand runs on one of them.
  if (fBusyProcessingPostponed != 0) return;
  // One pending close per document is enough; but a document whose earlier
  // close was reissued (a done record still in the list) may be closed again
  // and that close must not be lost.
  if (HasRecordFor(fPostponedCloseCommands, document, true)) return;
  PostponedCloseCommand record;
  record.document = document;
  record.uiFlags = uiFlags;
  fPostponedCloseCommands.push_back(record);
}

// Unlike closes, saves are not checked for duplicates: two requests for one document give two
// records, reissued in the order they came.
void ZendrelSessionMonitor::PostponeSaveCommand(const UIDRef& document, K2::UIFlags uiFlags) {
  if (fBusyProcessingPostponed != 0) return;
  PostponedSaveCommand record;
  record.document = document;
  record.commandClass = kSaveDocCmdBoss;
  record.uiFlags = uiFlags;
  fPostponedSaveCommands.push_back(record);
}

void ZendrelSessionMonitor::PostponeSaveAsCommand(const UIDRef& document, ClassID saveAsCommand, K2::UIFlags uiFlags,
                                                  int16 flag, const IDFile& file) {
  if (fBusyProcessingPostponed != 0) return;
  // Class, flag and target file are kept because ReissueCommand has to build this command anew
  // from them.
  PostponedSaveCommand record;
  record.document = document;
  record.commandClass = saveAsCommand;
  record.uiFlags = uiFlags;
  record.boolValue = flag;
  record.targetFile = file;
  fPostponedSaveCommands.push_back(record);
}

void ZendrelSessionMonitor::PostponeQuitCommand(ClassID quitCommand, int32 value, int16 flag) {
  if (fBusyProcessingPostponed != 0) return;
  PostponedQuitCommand record;
  record.commandClass = quitCommand;
  record.intValue = value;
  record.boolValue = flag;
  fPostponedQuitCommands.push_back(record);
}

void ZendrelSessionMonitor::ProcessPostponedCommands() {
  // Keeps a nested call from walking the lists again and issuing commands twice.
  if (fBusyProcessingPostponed != 0) return;
  fBusyProcessingPostponed = 1;

  // Saves first: a save that waits for its document holds back every close
  // and quit, and a waiting close holds back every quit.
  for (int32 i = 0; i < fPostponedSaveCommands.size(); ++i) {
    // Example: A is idle and B busy. This pass reissues A and leaves both records; later passes
    // skip A, and closes wait until B is reissued and the list is emptied.
    if (fPostponedSaveCommands[i].done != 0) continue;
    InterfacePtr<IZendrelMonitor> monitor =
        ZendrelNeighbours::QueryOpenDocumentMonitor(fPostponedSaveCommands[i].document);
    // A record whose document yields no monitor is not reissued; it waits until
    // RemoveDocReferences marks it done.
    if (monitor && monitor->IsIdle()) fPostponedSaveCommands[i].ReissueCommand();
  }
  EmptyWhenAllDone(fPostponedSaveCommands);

  if (fPostponedSaveCommands.empty()) {
    for (int32 i = 0; i < fPostponedCloseCommands.size(); ++i) {
      if (fPostponedCloseCommands[i].done != 0) continue;
      InterfacePtr<IZendrelMonitor> monitor =
          ZendrelNeighbours::QueryOpenDocumentMonitor(fPostponedCloseCommands[i].document);
      if (monitor && monitor->IsIdle()) fPostponedCloseCommands[i].ReissueCommand();
    }
    EmptyWhenAllDone(fPostponedCloseCommands);
  }

  // Quits name no document, so no monitor is asked here: once both other lists are empty, all of
  // them are sent in one go.
  if (fPostponedSaveCommands.empty() && fPostponedCloseCommands.empty() && !fPostponedQuitCommands.empty()) {
    for (int32 i = 0; i < fPostponedQuitCommands.size(); ++i)
      if (fPostponedQuitCommands[i].done == 0) fPostponedQuitCommands[i].ReissueCommand();
    fPostponedQuitCommands.clear();
  }

  fBusyProcessingPostponed = 0;
}

// Marks the document's records done without issuing their commands. Left waiting, they could hold
// back the closes and quits behind them. Records of other documents keep their place, and so do
// quits.
void ZendrelSessionMonitor::RemoveDocReferences(const UIDRef& document) {
  for (PostponedSaveCommand& r : fPostponedSaveCommands)
    if (SameDocument(r.document, document)) r.done = 1;
  EmptyWhenAllDone(fPostponedSaveCommands);
  for (PostponedCloseCommand& r : fPostponedCloseCommands)
    if (SameDocument(r.document, document)) r.done = 1;
  EmptyWhenAllDone(fPostponedCloseCommands);
}
