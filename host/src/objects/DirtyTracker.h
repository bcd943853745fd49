// Where an implementation's Dirty and PreDirty calls go. The undo machinery
// installs one sink for the session; with none installed the calls only mark
// the object's database modified.
//
// WillChange comes before a change (PreDirty, newer host): the sink takes the
// implementation's before-image through its ReadWrite routine now. DidChange
// comes after a change (Dirty, older host). WillEdit comes before a change
// that the implementation describes itself (IUndoableEdit), for state too
// large to image on every small change: a long child list.
#pragma once

#include <memory>

#include "ZZTypes.h"

class IDataBase;
class ImplBase;

// One change an implementation can take back and put again by itself. Undo
// is called on the implementation in the state right after the change, Redo
// in the state right before it; neither marks the object changed.
class IUndoableEdit {
 public:
  virtual ~IUndoableEdit() = default;
  virtual void Undo(ImplBase* impl) = 0;
  virtual void Redo(ImplBase* impl) = 0;
};

class IDirtySink {
 public:
  virtual ~IDirtySink() = default;
  // `db` and `uid` are nil/kInvalidUID for an object outside any database.
  virtual void WillChange(IDataBase* db, UID uid, ImplBase* impl) = 0;
  virtual void DidChange(IDataBase* db, UID uid, ImplBase* impl) = 0;
  // Keeps `edit` to undo the coming change, or images the implementation as
  // WillChange does (what a sink that knows no edits does).
  virtual void WillEdit(IDataBase* db, UID uid, ImplBase* impl, std::unique_ptr<IUndoableEdit> /*edit*/) {
    WillChange(db, uid, impl);
  }
};

class DirtyTracker {
 public:
  static void SetSink(IDirtySink* sink);
  static IDirtySink* GetSink();

  // The marking calls, for the implementation's own object: before a change
  // (PreDirty), after one (Dirty), and before a change described by `edit`.
  // Each tells the sink, then the database (changed, and modified when
  // `marksDirty`); nothing happens while the database reads its file.
  static void WillChange(ImplBase* impl, bool16 marksDirty);
  static void DidChange(ImplBase* impl, bool16 marksDirty);
  static void WillEdit(ImplBase* impl, std::unique_ptr<IUndoableEdit> edit, bool16 marksDirty = kTrue);
};
