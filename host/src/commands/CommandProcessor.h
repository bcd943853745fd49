// CommandProcessor: the session's ICommandProcessor (an implementation on the
// session boss). It runs commands (interceptors, transaction, PreNotify, Do,
// DoNotify), keeps the open command sequences and the scheduled-command
// queue, clears the global error code when an outermost processing ends, and
// owns the undo machinery (UndoManager). One per session; Current() answers
// the live one so that host code reaches it without a session lookup.
#pragma once

#include <memory>
#include <vector>

#include "CPMUnknown.h"
#include "ICommandInterceptor.h"
#include "ICommandProcessor.h"
#include "InterfacePtr.h"

class Command;
class CommandSequence;
class UndoManager;

class CommandProcessor final : public CPMUnknown<ICommandProcessor> {
 public:
  explicit CommandProcessor(IPMUnknown* boss);
  ~CommandProcessor() override;

  // The session's processor (made on first use), or nil without a session.
  static CommandProcessor* Get();
  // The live processor, nil when none was made yet.
  static CommandProcessor* Current();

  void InstallInterceptor(ICommandInterceptor* interceptor) override;
  void DeinstallInterceptor(ICommandInterceptor* interceptor) override;
  int32 CountInterceptors() const override { return int32(fInterceptors.size()); }

  ErrorCode ProcessCommand(ICommand* cmd) override;
  ErrorCode ScheduleCommand(ICommand* cmd, ICommand::CommandPriority priority) override;
  void ProcessScheduledCmds(ICommand::CommandPriority priority) override;
  int32 CountScheduledCmds() const override { return int32(fQueue.size()); }

  ICommandSequence* BeginCommandSequence() override;
  ErrorCode EndCommandSequence(ICommandSequence* seq) override;
  void AbortCommandSequence(ICommandSequence* seq) override;

  int32 GetProcessingDepth() const override { return fDepth; }

  UndoManager& GetUndoManager() { return *fUndo; }
  // Whether an interceptor holds the undo (or redo) of a step whose first
  // command is `cmd` (older host only; the newer host's interceptors are not
  // asked about undo).
  bool HoldsUndo(ICommand* cmd, bool redo);
  // The database is going away (IUndoHistory::ForgetDataBase): commands still
  // running on it no longer close their transaction on it.
  void DataBaseGone(IDataBase* db);
  // Whether a command other than `asking` is being intercepted or run on
  // `db` (further down the stack): a command that would free the database
  // (close, revert, quit) must not run then, or the running one would go on
  // with a database that is gone.
  bool IsInUse(const IDataBase* db, const ICommand* asking) const;

 private:
  using Ask = ICommandInterceptor::InterceptResult (ICommandInterceptor::*)(ICommand*);
  struct Scheduled {
    int32 priority;
    uint64 order;
    InterfacePtr<ICommand> cmd;
  };
  struct OpenSequence {
    CommandSequence* seq;  // one reference held while open
    size_t mark;
    bool ownsUnit;
  };

  bool Held(Ask ask, ICommand* cmd);
  ErrorCode Run(Command* cmd);
  ErrorCode CloseSequence(ICommandSequence* seq, bool abort);
  // Closes sequences left open inside a unit that is ending.
  void CloseSequencesAbove(size_t depth);

  std::unique_ptr<UndoManager> fUndo;
  std::vector<ICommandInterceptor*> fInterceptors;
  std::vector<Scheduled> fQueue;
  std::vector<OpenSequence> fSequences;
  uint64 fNextOrder = 0;
  std::vector<IDataBase*> fFrames;  // database of each running command
  struct Use {
    const IDataBase* db;
    const ICommand* cmd;
  };
  // Every command being intercepted or run, with its database; a scope
  // object adds and removes an entry.
  std::vector<Use> fInUse;
  class UseScope;
  int32 fDepth = 0;
};
