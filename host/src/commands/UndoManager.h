// UndoManager: the recording and replaying side of the command processor.
// While a unit (a top-level command or an outermost command sequence) runs, it
// keeps a journal of what happened, in order: the commands processed, the
// before-images of implementations about to change (PreDirty), the changes
// implementations describe themselves (edits) or, for snapshot
// implementations that report only after a change (Dirty), their shadow copy
// from the end of the previous step, and the objects made and deleted. When
// the unit ends it takes the after-images and files the journal as undo steps,
// one per database. Undo walks a step backwards (older host: each command's
// Undo; images back to before, edits taken back; made objects deleted,
// deleted ones restored),
// redo forwards; both then notify the step's commands again.
//
// It is the session's dirty sink (DirtyTracker) and observes every database it
// has seen a command or a change on. Owned by the CommandProcessor.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <tuple>
#include <vector>

#include "ICommand.h"
#include "ICommandSequence.h"
#include "IDatabaseObserver.h"
#include "InterfacePtr.h"
#include "PMString.h"
#include "objects/DirtyTracker.h"

class Command;
class CommandProcessor;
class ImplBase;
class Boss;

class UndoManager final : public IDirtySink, public IDatabaseObserver {
 public:
  // Most steps a database keeps; the oldest go first.
  static constexpr size_t kMaxSteps = 100;

  explicit UndoManager(CommandProcessor& processor);
  ~UndoManager() override;
  UndoManager(const UndoManager&) = delete;
  UndoManager& operator=(const UndoManager&) = delete;

  // --- recording (the processor) ---
  bool IsRecording() const { return fUnit != nullptr; }
  // True while undo or redo runs (commands processed then are not recorded).
  bool IsReplaying() const { return fReplaying > 0; }
  // Opens a unit for a top-level command (`cmd`) or an outermost sequence (`seq`).
  void BeginUnit(ICommand* cmd, ICommandSequence* seq);
  size_t Mark() const;
  // Scopes nest with the commands and sequences that can be rolled back on
  // their own: a change inside a scope is imaged again even when an outer
  // scope imaged it already, so that rolling the scope back restores it.
  size_t BeginScope();
  // Ends the scope begun at `mark` (and any left open inside it).
  void EndScope(size_t mark);
  void RecordCommand(ICommand* cmd);
  // Undoes and forgets everything recorded after `mark`.
  void RollBack(size_t mark);
  // Closes the unit and files its work.
  void EndUnit();
  void Observe(IDataBase* db);

  // --- the history ---
  int32 CountUndoSteps(IDataBase* db) const;
  int32 CountRedoSteps(IDataBase* db) const;
  PMString GetUndoName(IDataBase* db) const;
  PMString GetRedoName(IDataBase* db) const;
  ErrorCode Undo(IDataBase* db);
  ErrorCode Redo(IDataBase* db);
  void ClearHistory(IDataBase* db);
  void ForgetDataBase(IDataBase* db);

  // IDirtySink
  void WillChange(IDataBase* db, UID uid, ImplBase* impl) override;
  void DidChange(IDataBase* db, UID uid, ImplBase* impl) override;
  void WillEdit(IDataBase* db, UID uid, ImplBase* impl, std::unique_ptr<IUndoableEdit> edit) override;

  // IDatabaseObserver
  void SetDirty(IDataBase*, UID, ImplementationID) override {}
  void NewUID(IDataBase* db, UID uid, ClassID cls) override;
  void DeleteUID(IDataBase* db, UID uid, ClassID cls) override;
  void UndeleteUID(IDataBase*, UID, ClassID) override {}
  void DestroyDeletedUID(IDataBase*, UID, ClassID) override {}
  void BeginTransaction(IDataBase*) override {}
  void EndTransaction(IDataBase*) override {}
  void SetModified(IDataBase*, bool16) override {}
  void AttachedTo(IDataBase*) override {}
  int32 GetEventClassesToObserve() const override { return kUIDEvents; }

 private:
  using Key = std::tuple<IDataBase*, uint32, uint32>;  // database, UID, implementation ID
  enum class Kind { kCommand, kImage, kEdit, kNewUID, kDeleteUID };
  struct Entry {
    Kind kind;
    IDataBase* db = nil;
    UID uid = kInvalidUID;
    ImplementationID impl = kInvalidImpl;
    bool snapshot = false;
    bool hasBefore = false;
    bool hasAfter = false;
    std::vector<uchar> before;
    std::vector<uchar> after;
    InterfacePtr<ICommand> cmd;
    std::unique_ptr<IUndoableEdit> edit;
  };
  struct Step {
    PMString name;
    std::vector<Entry> entries;
  };
  struct History {
    std::vector<std::unique_ptr<Step>> done;
    std::vector<std::unique_ptr<Step>> undone;
  };
  struct Unit {
    InterfacePtr<ICommand> cmd;
    InterfacePtr<ICommandSequence> seq;
    std::vector<Entry> entries;
    std::map<Key, size_t> imaged;  // newest image entry of each implementation
    std::vector<size_t> scopes;    // marks of the open scopes
  };

  // Appends an entry to the unit's journal (a unit is open) and answers it.
  Entry& Append(Kind kind, IDataBase* db, UID uid, ImplementationID impl);
  // Whether `k` needs an image in the innermost scope; records it if so.
  bool NeedsImage(const Key& k);

  static Boss* FindBoss(IDataBase* db, UID uid);
  static ImplBase* FindImplementation(const Entry& e);
  static bool TakeImage(IDataBase* db, UID uid, ImplementationID implID, bool snapshot, std::vector<uchar>& out);
  static bool TakeImage(ImplBase* impl, bool snapshot, std::vector<uchar>& out);
  static bool TakeFreshImage(Boss* boss, ImplementationID implID, std::vector<uchar>& out);
  static void RestoreImage(IDataBase* db, UID uid, ImplementationID implID, bool snapshot,
                           const std::vector<uchar>& bytes);
  static bool IsSnapshot(ImplBase* impl);

  // Undo (redo false) or Redo of the newest step of `db`.
  ErrorCode Replay(IDataBase* db, bool redo);
  void UndoEntries(std::vector<Entry>& entries, size_t from, bool notify);
  void RedoEntries(std::vector<Entry>& entries, bool notify);
  // Lets go of objects that only the dropped entries could bring back.
  void DropDone(std::vector<Entry>& entries);
  void DropUndone(std::vector<Entry>& entries);
  void ClearRedo(History& h);
  void RefreshShadows();
  void File(std::vector<Entry>& entries, bool ownStep, const PMString& name);

  CommandProcessor& fProcessor;
  std::map<IDataBase*, History> fHistories;  // every database observed
  std::map<Key, std::vector<uchar>> fShadows;
  std::set<Key> fShadowRefresh;
  std::unique_ptr<Unit> fUnit;
  int32 fReplaying = 0;
};
