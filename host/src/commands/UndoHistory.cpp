/*
 * Answers each call from the UndoManager that the session's command processor owns, looked up anew
 * every time, and keeps no state of its own. Without a processor the counts are 0, the names are
 * empty, Undo and Redo return kFailure, and ClearHistory does nothing.
 */
#include "UndoHistory.h"

#include "PMString.h"
#include "commands/CommandProcessor.h"
#include "commands/UndoManager.h"

UndoManager* UndoHistory::Manager() {
  CommandProcessor* p = CommandProcessor::Get();
  return p ? &p->GetUndoManager() : nil;
}

int32 UndoHistory::CountUndoSteps(IDataBase* db) const {
  UndoManager* m = Manager();
  return m ? m->CountUndoSteps(db) : 0;
}

int32 UndoHistory::CountRedoSteps(IDataBase* db) const {
  UndoManager* m = Manager();
  return m ? m->CountRedoSteps(db) : 0;
}

PMString UndoHistory::GetUndoName(IDataBase* db) const {
  UndoManager* m = Manager();
  return m ? m->GetUndoName(db) : PMString();
}

PMString UndoHistory::GetRedoName(IDataBase* db) const {
  UndoManager* m = Manager();
  return m ? m->GetRedoName(db) : PMString();
}

ErrorCode UndoHistory::Undo(IDataBase* db) {
  UndoManager* m = Manager();
  return m ? m->Undo(db) : kFailure;
}

ErrorCode UndoHistory::Redo(IDataBase* db) {
  UndoManager* m = Manager();
  return m ? m->Redo(db) : kFailure;
}

void UndoHistory::ClearHistory(IDataBase* db) {
  if (UndoManager* m = Manager()) m->ClearHistory(db);
}

// Uses Current() and not Get(), so that letting a database go does not make a processor.
void UndoHistory::ForgetDataBase(IDataBase* db) {
  // No processor yet means nothing was recorded: nothing to forget.
  if (CommandProcessor* p = CommandProcessor::Current()) p->GetUndoManager().ForgetDataBase(db);
}
