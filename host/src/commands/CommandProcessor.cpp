/*
 * Runs commands, nested ones included, in a transaction if they have a database and inside an undo
 * scope, and manages the sequences and the queue around them. ProcessCommand asks the interceptors
 * and hands over to Run, which also serves the queued commands. Run takes the global error code as
 * the command's result, and a failure rolls back what was recorded since its mark. Whichever
 * command or sequence finds no undo unit open starts one and ends it; those nested inside record
 * into the same unit.
 */
#include "CommandProcessor.h"

#include <algorithm>

#include "ErrorUtils.h"
#include "IDataBase.h"
#include "ISession.h"
#include "commands/CommandRunner.h"
#include "commands/CommandSequence.h"
#include "commands/GlobalErrorState.h"
#include "commands/UndoManager.h"

namespace {
CommandProcessor* gCurrent = nil;

bool Failing() { return ErrorUtils::PMGetGlobalErrorCode() != kSuccess; }
}  // namespace

CommandProcessor::CommandProcessor(IPMUnknown* boss)
    : CPMUnknown<ICommandProcessor>(boss), fUndo(std::make_unique<UndoManager>(*this)) {
  gCurrent = this;
}

CommandProcessor::~CommandProcessor() {
  // A processor made later may have taken over gCurrent, which must then keep pointing to it.
  if (gCurrent == this) gCurrent = nil;
  fQueue.clear();
  for (OpenSequence& o : fSequences) {
    o.seq->Close();
    o.seq->Release();
  }
  fSequences.clear();
  fUndo.reset();
}

CommandProcessor* CommandProcessor::Current() { return gCurrent; }

CommandProcessor* CommandProcessor::Get() {
  if (gCurrent) return gCurrent;
  ISession* session = GetExecutionContextSession();
  if (!session) return nil;
  // The implementation stays with the session boss once made.
  InterfacePtr<ICommandProcessor> made(session, IID_ICOMMANDPROCESSOR);
  // The constructor sets gCurrent, so it is nil here if the query made no processor.
  return gCurrent;
}

void CommandProcessor::InstallInterceptor(ICommandInterceptor* interceptor) {
  // Installing an interceptor a second time changes nothing, so one deinstall is enough to remove
  // it.
  if (!interceptor || std::find(fInterceptors.begin(), fInterceptors.end(), interceptor) != fInterceptors.end()) return;
  fInterceptors.push_back(interceptor);
  interceptor->InstallSelf();
}

void CommandProcessor::DeinstallInterceptor(ICommandInterceptor* interceptor) {
  auto it = std::find(fInterceptors.begin(), fInterceptors.end(), interceptor);
  if (it == fInterceptors.end()) return;
  fInterceptors.erase(it);
  interceptor->DeinstallSelf();
}

bool CommandProcessor::Held(Ask ask, ICommand* cmd) {
  // A copy: an interceptor may install or remove interceptors while asked.
  std::vector<ICommandInterceptor*> asked = fInterceptors;
  for (ICommandInterceptor* i : asked) {
    // Skips an interceptor that one asked earlier has just removed, since its pointer may no
    // longer be good.
    if (std::find(fInterceptors.begin(), fInterceptors.end(), i) == fInterceptors.end()) continue;
    if ((i->*ask)(cmd) == ICommandInterceptor::kCmdHandled) return true;
  }
  return false;
}

bool CommandProcessor::HoldsUndo(ICommand* cmd, bool redo) {
#if ZZ_HOST_CS3
  (void)cmd;
  (void)redo;
  return false;
#else
  if (!cmd) return false;
  return Held(redo ? &ICommandInterceptor::InterceptRedoImmediate : &ICommandInterceptor::InterceptUndoImmediate, cmd);
#endif
}

void CommandProcessor::DataBaseGone(IDataBase* db) {
  // Entries are set to nil and not erased, because Run finds its frame by index and UseScope cuts
  // its list back to a saved size.
  for (IDataBase*& f : fFrames)
    if (f == db) f = nil;
  for (Use& u : fInUse)
    if (u.db == db) u.db = nil;
}

class CommandProcessor::UseScope {
 public:
  UseScope(CommandProcessor& p, Command* cmd) : fProcessor(p), fSize(p.fInUse.size()) {
    p.fInUse.push_back(Use{cmd->GetDataBase(), static_cast<ICommand*>(cmd)});
  }
  ~UseScope() { fProcessor.fInUse.resize(fSize); }
  UseScope(const UseScope&) = delete;
  UseScope& operator=(const UseScope&) = delete;

 private:
  CommandProcessor& fProcessor;
  size_t fSize;
};

bool CommandProcessor::IsInUse(const IDataBase* db, const ICommand* asking) const {
  if (!db) return false;
  for (const Use& u : fInUse)
    if (u.db == db && u.cmd != asking) return true;
  return false;
}

ErrorCode CommandProcessor::ProcessCommand(ICommand* icmd) {
  Command* cmd = CommandRunner::From(icmd);
  if (!cmd) return kCommandInvalidError;
  icmd->AddRef();
  InterfacePtr<ICommand> keep(icmd);
  // In use from here: interceptors may run scripts before the command runs.
  UseScope use(*this, cmd);
  if (Held(&ICommandInterceptor::InterceptProcessCommand, icmd)) return kCommandHeldError;
  return Run(cmd);
}

ErrorCode CommandProcessor::Run(Command* cmd) {
  cmd->AddRef();
  InterfacePtr<ICommand> keep(static_cast<ICommand*>(cmd));
  UseScope use(*this, cmd);
  const bool outermost = fDepth == 0;
  // An error code left from before would make Failing() true and keep the command from reaching
  // Do.
  if (outermost) GlobalErrorState::Clear();
  // Nothing is recorded while undo or redo replays. Otherwise a command that finds no unit open
  // must begin one and end it, while a command inside a sequence or another command joins the open
  // unit.
  const bool record = !fUndo->IsReplaying();
  const bool ownsUnit = record && !fUndo->IsRecording();
  if (ownsUnit) fUndo->BeginUnit(cmd, nil);
  const size_t mark = record ? fUndo->BeginScope() : fUndo->Mark();
  const size_t sequences = fSequences.size();
  // Recorded after the scope is opened, so the command's own entry lies above the mark and a
  // rollback removes it too.
  if (record) fUndo->RecordCommand(cmd);

  IDataBase* db = cmd->GetDataBase();
  if (record && db) fUndo->Observe(db);
  ++fDepth;
  fFrames.push_back(db);
  const size_t frame = fFrames.size() - 1;
  if (db) db->BeginTransaction();

  CommandRunner::SetState(cmd, ICommand::kNotDone);
  CommandRunner::PreNotify(cmd);
  // PreNotify can fail the command as well: Do is then skipped and the rollback below still runs.
  bool failed = Failing();
  if (!failed) {
    CommandRunner::Do(cmd);
    failed = Failing();
  }
  if (!failed) {
    CommandRunner::SetState(cmd, ICommand::kDone);
    CommandRunner::DoNotify(cmd);
  } else if (record) {
    fUndo->RollBack(mark);
  }
  if (record) fUndo->EndScope(mark);

  // Read from the frame and not from db, because DataBaseGone clears the frame if the database
  // went away while the command ran.
  if (fFrames[frame]) fFrames[frame]->EndTransaction();
  fFrames.pop_back();
  --fDepth;
  // Saved before the outermost run clears the code, or the caller would get success for a failed
  // command.
  const ErrorCode err = ErrorUtils::PMGetGlobalErrorCode();
  if (ownsUnit) {
    CloseSequencesAbove(sequences);
    fUndo->EndUnit();
  }
  if (outermost) GlobalErrorState::Clear();
  return err;
}

ErrorCode CommandProcessor::ScheduleCommand(ICommand* icmd, ICommand::CommandPriority priority) {
  if (!CommandRunner::From(icmd)) return kCommandInvalidError;
  if (Held(&ICommandInterceptor::InterceptScheduleCommand, icmd)) return kCommandHeldError;
  icmd->AddRef();
  fQueue.push_back(Scheduled{int32(priority), fNextOrder++, InterfacePtr<ICommand>(icmd)});
  return kSuccess;
}

void CommandProcessor::ProcessScheduledCmds(ICommand::CommandPriority priority) {
  // Due commands leave the queue before the first one runs, so a command that schedules others
  // cannot disturb the loop; those wait for a later call.
  std::vector<Scheduled> due;
  for (auto it = fQueue.begin(); it != fQueue.end();) {
    if (it->priority >= int32(priority)) {
      due.push_back(std::move(*it));
      it = fQueue.erase(it);
    } else {
      ++it;
    }
  }
  // With priorities 2, 5 and 2 queued in that order, a call for priority 2 runs the 5 first, then
  // the two 2s in the order they were scheduled.
  std::stable_sort(due.begin(), due.end(), [](const Scheduled& a, const Scheduled& b) {
    return a.priority != b.priority ? a.priority > b.priority : a.order < b.order;
  });
  for (Scheduled& s : due) {
    if (Held(&ICommandInterceptor::InterceptExecuteImmediate, s.cmd.get())) continue;
    Run(CommandRunner::From(s.cmd.get()));
  }
}

ICommandSequence* CommandProcessor::BeginCommandSequence() {
  auto* seq = new CommandSequence();  // the caller's reference
  seq->AddRef();                      // ours, while open
  const bool ownsUnit = !fUndo->IsReplaying() && !fUndo->IsRecording();
  if (ownsUnit) fUndo->BeginUnit(nil, seq);
  fSequences.push_back(OpenSequence{seq, fUndo->BeginScope(), ownsUnit});
  return seq;
}

ErrorCode CommandProcessor::CloseSequence(ICommandSequence* seq, bool abort) {
  if (!seq) return kFailure;
  size_t i = 0;
  while (i < fSequences.size() && static_cast<ICommandSequence*>(fSequences[i].seq) != seq) ++i;
  if (i == fSequences.size()) return kFailure;
  OpenSequence target = fSequences[i];
  // The rollback works on the open unit, so it has to come before EndUnit.
  if (abort) fUndo->RollBack(target.mark);
  fUndo->EndScope(target.mark);
  // The index of the sequence itself is passed, so it closes together with those opened after it:
  // ending the first of three open sequences closes all three.
  CloseSequencesAbove(i);
  if (target.ownsUnit) fUndo->EndUnit();
  // Released last, as this may free the sequence; the caller must not use the pointer afterwards.
  seq->Release();  // the caller's reference
  return kSuccess;
}

void CommandProcessor::CloseSequencesAbove(size_t depth) {
  while (fSequences.size() > depth) {
    OpenSequence o = fSequences.back();
    fSequences.pop_back();
    o.seq->Close();
    o.seq->Release();
  }
}

ErrorCode CommandProcessor::EndCommandSequence(ICommandSequence* seq) { return CloseSequence(seq, false); }

void CommandProcessor::AbortCommandSequence(ICommandSequence* seq) { CloseSequence(seq, true); }
