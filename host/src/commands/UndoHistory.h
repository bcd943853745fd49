// UndoHistory: the session's IUndoHistory (an implementation on the session
// boss); it answers from the command processor's UndoManager.
#pragma once

#include "CPMUnknown.h"
#include "IUndoHistory.h"

class UndoManager;

class UndoHistory final : public CPMUnknown<IUndoHistory> {
 public:
  explicit UndoHistory(IPMUnknown* boss) : CPMUnknown<IUndoHistory>(boss) {}

  int32 CountUndoSteps(IDataBase* db) const override;
  int32 CountRedoSteps(IDataBase* db) const override;
  // Says only that a step is on record; Undo can still fail while a command or sequence is
  // running, or when an interceptor holds it.
  bool16 CanUndo(IDataBase* db) const override { return CountUndoSteps(db) > 0; }
  bool16 CanRedo(IDataBase* db) const override { return CountRedoSteps(db) > 0; }
  PMString GetUndoName(IDataBase* db) const override;
  PMString GetRedoName(IDataBase* db) const override;
  ErrorCode Undo(IDataBase* db) override;
  ErrorCode Redo(IDataBase* db) override;
  void ClearHistory(IDataBase* db) override;
  void ForgetDataBase(IDataBase* db) override;

 private:
  // Fetched on each call rather than kept, since the processor owns the manager and deletes it
  // along with itself.
  static UndoManager* Manager();
};
