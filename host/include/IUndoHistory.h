// IUndoHistory: the session's undo history (on the session boss), one list of
// steps per database. Undo restores a database to the state before its newest
// done step, redo to the state after its newest undone step; after either,
// the step's commands are notified again (DoNotify in state kUndone /
// kRedone) so observers re-read what changed. A new step clears the redo list.
#pragma once

#include "IPMUnknown.h"

class IDataBase;
class PMString;

constexpr PMIID IID_IUNDOHISTORY = PMIID(0x1B04);

class IUndoHistory : public IPMUnknown {
 public:
  enum { kDefaultIID = 0x1B04 };

  virtual int32 CountUndoSteps(IDataBase* db) const = 0;
  virtual int32 CountRedoSteps(IDataBase* db) const = 0;
  virtual bool16 CanUndo(IDataBase* db) const = 0;
  virtual bool16 CanRedo(IDataBase* db) const = 0;
  // The name of the step Undo / Redo would act on (empty when none or unnamed).
  virtual PMString GetUndoName(IDataBase* db) const = 0;
  virtual PMString GetRedoName(IDataBase* db) const = 0;
  // kFailure when there is nothing to undo / redo, a command is running, or an
  // interceptor held it.
  virtual ErrorCode Undo(IDataBase* db) = 0;
  virtual ErrorCode Redo(IDataBase* db) = 0;
  // Drops every step of the database (and lets go of objects only those steps
  // could bring back).
  virtual void ClearHistory(IDataBase* db) = 0;
  // The database is going away: drop its steps and stop observing it. Must be
  // called before the database is destroyed.
  virtual void ForgetDataBase(IDataBase* db) = 0;
};
