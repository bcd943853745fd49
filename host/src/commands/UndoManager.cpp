/*
 * Records what commands change and replays it backwards for undo and forwards for redo. While a
 * unit is open, the change reports that arrive through DirtyTracker and the database observer
 * become entries: before-images, edits, and UIDs made or deleted. EndUnit adds the after-images
 * and files the entries as a step in the history of each database concerned. Shadows hold the last
 * known state of snapshot implementations, which may report a change only after making it. During
 * a replay fReplaying is above zero, which keeps the replay's own changes from being recorded.
 */
#include "UndoManager.h"

#include <algorithm>
#include <cstddef>
#include <new>

#include "CPMUnknown.h"
#include "IDataBase.h"
#include "IPMStream.h"
#include "StreamUtil.h"
#include "commands/CommandProcessor.h"
#include "commands/CommandRunner.h"
#include "commands/GlobalErrorState.h"
#include "objects/Boss.h"
#include "objects/ClassRegistry.h"

namespace {

// Auto-undo work gets no step of its own; it joins the step before it.
bool IsAuto(ICommand::Undoability u) { return u == ICommand::kAutoUndo || u == ICommand::kAutoUndoSequence; }

}  // namespace

UndoManager::UndoManager(CommandProcessor& processor) : fProcessor(processor) { DirtyTracker::SetSink(this); }

UndoManager::~UndoManager() {
  // Cleared only if this object is still the sink, so a manager installed later keeps receiving
  // reports.
  if (DirtyTracker::GetSink() == this) DirtyTracker::SetSink(nil);
  fUnit.reset();
  // Without this the databases would go on calling an observer that no longer exists.
  for (auto& [db, history] : fHistories) db->RemoveObserver(this);
}

// ---------------------------------------------------------------------------
// Images

Boss* UndoManager::FindBoss(IDataBase* db, UID uid) {
  if (!db || !db->IsValidUID(uid)) return nil;
  IPMUnknown* self = db->Instantiate(uid, PMIID(Boss::kBossSelfIID));
  Boss* boss = Boss::From(self);
  // The reference from Instantiate is given back here, so callers get a borrowed pointer and must
  // not release it.
  if (self) self->Release();
  return boss;
}

ImplBase* UndoManager::FindImplementation(const Entry& e) {
  Boss* boss = FindBoss(e.db, e.uid);
  return boss ? boss->GetImplementation(e.impl, true) : nil;
}

bool UndoManager::IsSnapshot(ImplBase* impl) {
  Boss* boss = Boss::From(impl->GetOwner());
  const ImplementationFactory* f = boss ? boss->GetFactory(impl->GetImplementationID()) : nil;
  // Falls back to the registry when the boss has no factory for this implementation. If neither
  // knows it, the implementation counts as persistent and is imaged through ReadWrite.
  if (!f) f = ClassRegistry::Get().FindFactory(impl->GetImplementationID());
  return f && f->kind == ImplementationFactory::kSnapshot;
}

// Saving and restoring use the same ReadWrite or SnapshotReadWrite method; the kind of stream
// decides the direction. An image must be read back by the method that wrote it, which is why
// entries keep the snapshot flag.
bool UndoManager::TakeImage(ImplBase* impl, bool snapshot, std::vector<uchar>& out) {
  InterfacePtr<IPMStream> s(StreamUtil::CreateMemoryStreamWrite());
  if (!s) return false;
  if (snapshot)
    impl->SnapshotReadWrite(s, impl->GetImplementationID());
  else
    impl->ReadWrite(s, impl->GetImplementationID());
  s->Flush();
  out = StreamUtil::GetMemoryStreamBytes(s);
  return true;
}

bool UndoManager::TakeImage(IDataBase* db, UID uid, ImplementationID implID, bool snapshot, std::vector<uchar>& out) {
  Boss* boss = FindBoss(db, uid);
  ImplBase* impl = boss ? boss->GetImplementation(implID, false) : nil;
  return impl && TakeImage(impl, snapshot, out);
}

// A snapshot implementation that reports its first change after the fact,
// with no shadow yet, has not changed since it was made: its before-image is
// that of a newly made one.
bool UndoManager::TakeFreshImage(Boss* boss, ImplementationID implID, std::vector<uchar>& out) {
  const ImplementationFactory* f = ClassRegistry::Get().FindFactory(implID);
  if (!boss || !f || f->kind != ImplementationFactory::kSnapshot || !f->create || !f->destroy) return false;
  constexpr std::align_val_t kAlign{alignof(std::max_align_t)};
  // The object is built in raw memory from its factory's size, with at least one byte requested.
  // Memory and object are separate, so destroy comes first and the aligned delete, matching this
  // new, after it.
  void* memory = ::operator new(f->size == 0 ? 1 : f->size, kAlign);
  ImplBase* fresh = f->create(memory, boss);
  bool ok = false;
  if (fresh) {
    InterfacePtr<IPMStream> s(StreamUtil::CreateMemoryStreamWrite());
    if (s) {
      fresh->SnapshotReadWrite(s, implID);
      s->Flush();
      out = StreamUtil::GetMemoryStreamBytes(s);
      ok = true;
    }
    f->destroy(fresh);
  }
  ::operator delete(memory, kAlign);
  return ok;
}

void UndoManager::RestoreImage(IDataBase* db, UID uid, ImplementationID implID, bool snapshot,
                               const std::vector<uchar>& bytes) {
  Boss* boss = FindBoss(db, uid);
  ImplBase* impl = boss ? boss->GetImplementation(implID, true) : nil;
  // An implementation that cannot be found is skipped, and the rest of the step is still replayed.
  if (!impl) return;
  InterfacePtr<IPMStream> s(StreamUtil::CreateMemoryStreamRead(bytes));
  if (!s) return;
  if (snapshot)
    impl->SnapshotReadWrite(s, implID);
  else
    impl->ReadWrite(s, implID);
}

// ---------------------------------------------------------------------------
// Recording

void UndoManager::Observe(IDataBase* db) {
  // The history entry also marks the database as observed, so repeated calls do not add the
  // observer twice.
  if (!db || fHistories.count(db)) return;
  fHistories[db];
  db->AddObserver(this);
}

void UndoManager::BeginUnit(ICommand* cmd, ICommandSequence* seq) {
  fUnit = std::make_unique<Unit>();
  if (cmd) {
    // The unit needs a reference of its own, and reset takes over the one added here.
    cmd->AddRef();
    fUnit->cmd.reset(cmd);
  }
  if (seq) {
    seq->AddRef();
    fUnit->seq.reset(seq);
  }
}

size_t UndoManager::Mark() const { return fUnit ? fUnit->entries.size() : 0; }

size_t UndoManager::BeginScope() {
  if (!fUnit) return 0;
  // A scope is the number of entries at its start, so what it records lies at or above that index.
  fUnit->scopes.push_back(fUnit->entries.size());
  return fUnit->scopes.back();
}

void UndoManager::EndScope(size_t mark) {
  if (!fUnit) return;
  // Drops scopes opened later and then a single one equal to the mark. With {0, 3, 5}, ending 3
  // leaves {0}; with {0, 0}, ending 0 leaves the outer scope open.
  auto& scopes = fUnit->scopes;
  while (!scopes.empty() && scopes.back() > mark) scopes.pop_back();
  if (!scopes.empty() && scopes.back() == mark) scopes.pop_back();
}

UndoManager::Entry& UndoManager::Append(Kind kind, IDataBase* db, UID uid, ImplementationID impl) {
  Entry e;
  e.kind = kind;
  e.db = db;
  e.uid = uid;
  e.impl = impl;
  fUnit->entries.push_back(std::move(e));
  return fUnit->entries.back();
}

bool UndoManager::NeedsImage(const Key& k) {
  // An image serves the innermost scope only if it was taken inside it. With an image at index 2
  // and a scope starting at 5, a second image is needed, or rolling back to 5 could not restore
  // the state the scope began with.
  const size_t inner = fUnit->scopes.empty() ? 0 : fUnit->scopes.back();
  auto it = fUnit->imaged.find(k);
  if (it != fUnit->imaged.end() && it->second >= inner) return false;
  // This is the index the next entry will get, so a caller that receives true must append its
  // image before anything else is recorded.
  fUnit->imaged[k] = fUnit->entries.size();
  return true;
}

void UndoManager::RecordCommand(ICommand* cmd) {
  if (!fUnit || !cmd) return;
  cmd->AddRef();
  Append(Kind::kCommand, cmd->GetDataBase(), kInvalidUID, kInvalidImpl).cmd.reset(cmd);
}

void UndoManager::RollBack(size_t mark) {
  if (!fUnit || mark >= fUnit->entries.size()) return;
  std::vector<Entry>& entries = fUnit->entries;
  // No notification is sent, because commands that are rolled back leave no step behind.
  UndoEntries(entries, mark, false);
  // Undoing the entries only deleted the new UIDs, in a way that can be reversed. These entries
  // are about to go and can never be redone, so the UIDs are destroyed for good.
  for (size_t i = mark; i < entries.size(); ++i) {
    const Entry& e = entries[i];
    if (e.kind == Kind::kNewUID) e.db->DestroyDeletedUID(e.uid);
  }
  entries.erase(entries.begin() + std::ptrdiff_t(mark), entries.end());
  fUnit->imaged.clear();
  // The erased entries may have held the newest image of an object, so the index is built again.
  // Going upwards leaves the last remaining image for each key.
  for (size_t i = 0; i < entries.size(); ++i)
    if (entries[i].kind == Kind::kImage)
      fUnit->imaged[Key{entries[i].db, entries[i].uid.Get(), entries[i].impl.Get()}] = i;
  RefreshShadows();
}

void UndoManager::EndUnit() {
  // Moving the unit out first closes recording, so changes reported while after-images are taken
  // or names are made do not land in the entries being filed.
  std::unique_ptr<Unit> unit = std::move(fUnit);
  if (!unit) return;
  for (Entry& e : unit->entries) {
    if (e.kind != Kind::kImage) continue;
    // The after-image is the state at the end of the unit, not just after the single change. Two
    // images of one implementation therefore get the same after-image, and redo ends in the final
    // state whichever comes last.
    e.hasAfter = TakeImage(e.db, e.uid, e.impl, e.snapshot, e.after);
    if (e.snapshot && e.hasAfter) fShadows[Key{e.db, e.uid.Get(), e.impl.Get()}] = e.after;
  }
  if (unit->entries.empty()) return;

  // A sequence's undoability takes precedence over that of a command; with neither, the step is a
  // regular one.
  ICommand::Undoability u =
      unit->seq ? unit->seq->GetUndoability() : (unit->cmd ? unit->cmd->GetUndoability() : ICommand::kRegularUndo);
  bool ownStep = !IsAuto(u);
  Command* named = nil;
  // The first command that is not automatic gives the step its name. One such command also turns
  // an automatic sequence into a step of its own.
  for (const Entry& e : unit->entries) {
    if (e.kind != Kind::kCommand || IsAuto(e.cmd->GetUndoability())) continue;
    if (!named) named = CommandRunner::From(e.cmd.get());
    if (unit->seq) ownStep = true;  // an auto sequence holding a regular command
  }
  PMString name;
  if (unit->seq && !unit->seq->GetName().IsEmpty()) {
    name = unit->seq->GetName();
  } else if (ownStep) {
    if (!named && unit->cmd) named = CommandRunner::From(unit->cmd.get());
    if (named) {
      // CreateName passes ownership of the string to its caller and may return nil, which leaves
      // the name as it was.
      std::unique_ptr<PMString> n(CommandRunner::CreateName(named));
      if (n) name = *n;
    }
  }
  File(unit->entries, ownStep, name);
}

void UndoManager::File(std::vector<Entry>& entries, bool ownStep, const PMString& name) {
  // Entries without a database go to the first database found. For entries on nil, A and B, A's
  // history gets the first two and B's gets the third.
  IDataBase* primary = nil;
  for (const Entry& e : entries)
    if (e.db) {
      primary = e.db;
      break;
    }
  if (!primary) return;  // nothing in any database: nothing to undo
  std::vector<IDataBase*> order;
  std::map<IDataBase*, std::vector<Entry>> byDB;
  for (Entry& e : entries) {
    IDataBase* db = e.db ? e.db : primary;
    if (!byDB.count(db)) order.push_back(db);
    byDB[db].push_back(std::move(e));
  }
  for (IDataBase* db : order) {
    Observe(db);
    History& h = fHistories[db];
    std::vector<Entry>& part = byDB[db];
    if (ownStep) {
      // The undone steps were based on the state before this one, so they cannot be redone on top
      // of it.
      ClearRedo(h);
      auto step = std::make_unique<Step>();
      step->name = name;
      step->entries = std::move(part);
      h.done.push_back(std::move(step));
      if (h.done.size() > kMaxSteps) {
        // The oldest step can no longer be undone, so the UIDs it deleted will not be needed
        // again.
        DropDone(h.done.front()->entries);
        h.done.erase(h.done.begin());
      }
    } else if (!h.done.empty()) {
      // Added at the end of the newest step, so undo reverses the automatic change before the step
      // it followed. The redo list is left as it is here.
      std::vector<Entry>& into = h.done.back()->entries;
      for (Entry& e : part) into.push_back(std::move(e));
    } else {
      // There is no step to join, so this work cannot be undone and its deleted UIDs are destroyed
      // at once.
      DropDone(part);
    }
  }
}

void UndoManager::WillChange(IDataBase* db, UID uid, ImplBase* impl) {
  if (!db || !impl || fReplaying || !fUnit) return;
  Key k{db, uid.Get(), impl->GetImplementationID().Get()};
  if (!NeedsImage(k)) return;
  Observe(db);
  Entry& e = Append(Kind::kImage, db, uid, impl->GetImplementationID());
  e.snapshot = IsSnapshot(impl);
  // The report comes before the change, so the implementation itself still holds the state to
  // save.
  e.hasBefore = TakeImage(impl, e.snapshot, e.before);
}

void UndoManager::DidChange(IDataBase* db, UID uid, ImplBase* impl) {
  // A persistent implementation that reports only after its change is undone
  // by its command's own Undo; snapshot implementations are imaged here.
  if (!db || !impl || !IsSnapshot(impl)) return;
  Key k{db, uid.Get(), impl->GetImplementationID().Get()};
  // State may change several times in one replay, so only the key is noted; RefreshShadows takes
  // one image at the end.
  if (fReplaying) {
    fShadowRefresh.insert(k);
    return;
  }
  // A change outside a unit cannot be undone, but the shadow must follow it. Otherwise the next
  // recorded change would restore an older state.
  if (!fUnit) {
    TakeImage(impl, true, fShadows[k]);
    return;
  }
  if (!NeedsImage(k)) return;
  Observe(db);
  Entry& e = Append(Kind::kImage, db, uid, impl->GetImplementationID());
  e.snapshot = true;
  // The change has already happened, so the implementation no longer has its old state; the shadow
  // supplies it.
  auto shadow = fShadows.find(k);
  if (shadow != fShadows.end()) {
    e.before = shadow->second;
    e.hasBefore = true;
  } else {
    e.hasBefore = TakeFreshImage(Boss::From(impl->GetOwner()), e.impl, e.before);
  }
}

void UndoManager::WillEdit(IDataBase* db, UID uid, ImplBase* impl, std::unique_ptr<IUndoableEdit> edit) {
  if (!db || !impl || !edit || fReplaying || !fUnit) return;
  // Once the unit holds an image of the implementation, the image stands for
  // its state: redo puts the after-image back, taken when the unit ends, and
  // an edit recorded after the image would then be put again on top of it.
  Key k{db, uid.Get(), impl->GetImplementationID().Get()};
  if (fUnit->imaged.count(k)) {
    WillChange(db, uid, impl);
    return;
  }
  // Edits are kept one for each report, without the NeedsImage test, since an edit covers just its
  // own change and not the whole state.
  Observe(db);
  Append(Kind::kEdit, db, uid, impl->GetImplementationID()).edit = std::move(edit);
}

void UndoManager::NewUID(IDataBase* db, UID uid, ClassID cls) {
  if (!fUnit || fReplaying) return;
  (void)cls;
  // No image is needed: the database keeps a deleted UID until DestroyDeletedUID, so undo and redo
  // just delete it and bring it back.
  Append(Kind::kNewUID, db, uid, kInvalidImpl);
}

void UndoManager::DeleteUID(IDataBase* db, UID uid, ClassID cls) {
  if (!fUnit || fReplaying) return;
  (void)cls;
  Append(Kind::kDeleteUID, db, uid, kInvalidImpl);
}

// ---------------------------------------------------------------------------
// Replaying

void UndoManager::UndoEntries(std::vector<Entry>& entries, size_t from, bool notify) {
  // Restoring state reports changes to this same object; the counter keeps them from being
  // recorded as new work.
  ++fReplaying;
  // Runs newest first, because an entry can rely on the state that earlier ones left. With five
  // entries and from at 2, it visits 4, 3, 2.
  for (size_t i = entries.size(); i-- > from;) {
    Entry& e = entries[i];
    switch (e.kind) {
      case Kind::kCommand:
#if !ZZ_HOST_CS3
        if (Command* c = CommandRunner::From(e.cmd.get())) CommandRunner::Undo(c);
#endif
        break;
      case Kind::kImage:
        if (e.hasBefore) {
          RestoreImage(e.db, e.uid, e.impl, e.snapshot, e.before);
          // The shadow has to match the restored state, as it is the before-image of the next late
          // report.
          if (e.snapshot) fShadows[Key{e.db, e.uid.Get(), e.impl.Get()}] = e.before;
        }
        break;
      case Kind::kEdit:
        if (ImplBase* impl = FindImplementation(e)) e.edit->Undo(impl);
        break;
      case Kind::kNewUID:
        // The validity test skips a UID that is already in the wanted state.
        if (e.db->IsValidUID(e.uid)) e.db->DeleteUID(e.uid);
        break;
      case Kind::kDeleteUID:
        if (!e.db->IsValidUID(e.uid)) e.db->UndeleteUID(e.uid);
        break;
    }
  }
  // A second pass, so observers are told only once all entries are back in place. It still counts
  // as replaying, so changes made by observers are not recorded.
  if (notify) {
    for (size_t i = entries.size(); i-- > from;) {
      if (entries[i].kind != Kind::kCommand) continue;
      if (Command* c = CommandRunner::From(entries[i].cmd.get())) {
        CommandRunner::SetState(c, ICommand::kUndone);
        CommandRunner::DoNotify(c);
      }
    }
  }
  --fReplaying;
}

void UndoManager::RedoEntries(std::vector<Entry>& entries, bool notify) {
  ++fReplaying;
  // Runs oldest first, the order in which the work was done, so a UID is back before later entries
  // restore images on it.
  for (Entry& e : entries) {
    switch (e.kind) {
      case Kind::kCommand:
#if !ZZ_HOST_CS3
        if (Command* c = CommandRunner::From(e.cmd.get())) CommandRunner::Redo(c);
#endif
        break;
      case Kind::kImage:
        // An entry whose after-image could not be taken, for example because its UID was deleted
        // later in the unit, is passed over.
        if (e.hasAfter) {
          RestoreImage(e.db, e.uid, e.impl, e.snapshot, e.after);
          if (e.snapshot) fShadows[Key{e.db, e.uid.Get(), e.impl.Get()}] = e.after;
        }
        break;
      case Kind::kEdit:
        if (ImplBase* impl = FindImplementation(e)) e.edit->Redo(impl);
        break;
      case Kind::kNewUID:
        if (!e.db->IsValidUID(e.uid)) e.db->UndeleteUID(e.uid);
        break;
      case Kind::kDeleteUID:
        if (e.db->IsValidUID(e.uid)) e.db->DeleteUID(e.uid);
        break;
    }
  }
  if (notify) {
    for (Entry& e : entries) {
      if (e.kind != Kind::kCommand) continue;
      if (Command* c = CommandRunner::From(e.cmd.get())) {
        CommandRunner::SetState(c, ICommand::kRedone);
        CommandRunner::DoNotify(c);
      }
    }
  }
  --fReplaying;
}

void UndoManager::RefreshShadows() {
  // The set is emptied before the loop, so keys noted from now on wait for the next refresh.
  std::set<Key> keys = std::move(fShadowRefresh);
  fShadowRefresh.clear();
  for (const Key& k : keys) {
    Boss* boss = FindBoss(std::get<0>(k), UID(std::get<1>(k)));
    ImplBase* impl = boss ? boss->GetImplementation(ImplementationID(std::get<2>(k)), false) : nil;
    // Indexing the map may have just made an empty shadow, so it is removed when no image could be
    // taken.
    if (!impl || !TakeImage(impl, true, fShadows[k])) fShadows.erase(k);
  }
}

// For steps that were done and can no longer be undone: the UIDs they deleted have no way back.
void UndoManager::DropDone(std::vector<Entry>& entries) {
  for (const Entry& e : entries)
    if (e.kind == Kind::kDeleteUID) e.db->DestroyDeletedUID(e.uid);
}

// The counterpart for undone steps: undo deleted the UIDs they had made, and without a redo
// nothing will bring those back.
void UndoManager::DropUndone(std::vector<Entry>& entries) {
  for (const Entry& e : entries)
    if (e.kind == Kind::kNewUID) e.db->DestroyDeletedUID(e.uid);
}

void UndoManager::ClearRedo(History& h) {
  // The list is detached before its UIDs are destroyed, so the history already shows no redo steps
  // during those calls.
  std::vector<std::unique_ptr<Step>> undone = std::move(h.undone);
  h.undone.clear();
  for (auto& step : undone) DropUndone(step->entries);
}

// ---------------------------------------------------------------------------
// History

int32 UndoManager::CountUndoSteps(IDataBase* db) const {
  auto it = fHistories.find(db);
  // A database that was never observed has no history and counts as zero steps.
  return it == fHistories.end() ? 0 : int32(it->second.done.size());
}

int32 UndoManager::CountRedoSteps(IDataBase* db) const {
  auto it = fHistories.find(db);
  return it == fHistories.end() ? 0 : int32(it->second.undone.size());
}

PMString UndoManager::GetUndoName(IDataBase* db) const {
  auto it = fHistories.find(db);
  if (it == fHistories.end() || it->second.done.empty()) return PMString();
  // The newest step sits at the back of the list, and that is the one Undo would take.
  return it->second.done.back()->name;
}

PMString UndoManager::GetRedoName(IDataBase* db) const {
  auto it = fHistories.find(db);
  if (it == fHistories.end() || it->second.undone.empty()) return PMString();
  return it->second.undone.back()->name;
}

namespace {
ICommand* FirstCommand(const std::vector<InterfacePtr<ICommand>>& cmds) {
  return cmds.empty() ? nil : cmds.front().get();
}
}  // namespace

ErrorCode UndoManager::Undo(IDataBase* db) { return Replay(db, false); }

ErrorCode UndoManager::Redo(IDataBase* db) { return Replay(db, true); }

ErrorCode UndoManager::Replay(IDataBase* db, bool redo) {
  auto it = fHistories.find(db);
  // Replaying in the middle of a unit, another replay or a running command would mix two sets of
  // changes, so it is refused.
  if (it == fHistories.end() || fUnit || fReplaying || fProcessor.GetProcessingDepth() > 0) return kFailure;
  // Undo takes the newest done step and files it as undone; redo the reverse.
  auto& from = redo ? it->second.undone : it->second.done;
  if (from.empty()) return kFailure;
  std::vector<InterfacePtr<ICommand>> cmds;
  for (const Entry& e : from.back()->entries)
    if (e.kind == Kind::kCommand) cmds.push_back(e.cmd);
  // Interceptors are asked while the step is still in its list, so a held undo or redo leaves the
  // history unchanged.
  if (fProcessor.HoldsUndo(FirstCommand(cmds), redo)) return kCommandHeldError;
  // The step is owned locally during the replay, so an observer that clears or drops the history
  // cannot free the entries being walked.
  std::unique_ptr<Step> step = std::move(from.back());
  from.pop_back();
  db->BeginTransaction();
  if (redo)
    RedoEntries(step->entries, true);
  else
    UndoEntries(step->entries, 0, true);
  db->EndTransaction();
  db->SetModified(kTrue);
  // Runs after fReplaying has dropped back, when the state is final, to bring the shadows noted
  // during the replay up to date.
  RefreshShadows();
  GlobalErrorState::Clear();
  it = fHistories.find(db);  // an observer may have let the database go
  if (it != fHistories.end()) (redo ? it->second.done : it->second.undone).push_back(std::move(step));
  return kSuccess;
}

void UndoManager::ClearHistory(IDataBase* db) {
  auto it = fHistories.find(db);
  if (it == fHistories.end()) return;
  // Both lists are moved out first, so the history is already empty while UIDs are being
  // destroyed. The database stays observed.
  std::vector<std::unique_ptr<Step>> done = std::move(it->second.done);
  std::vector<std::unique_ptr<Step>> undone = std::move(it->second.undone);
  it->second.done.clear();
  it->second.undone.clear();
  for (auto& s : done) DropDone(s->entries);
  for (auto& s : undone) DropUndone(s->entries);
}

void UndoManager::ForgetDataBase(IDataBase* db) {
  // Comes before the early return because a command may be running on a database that has no
  // history yet.
  fProcessor.DataBaseGone(db);
  auto it = fHistories.find(db);
  if (it == fHistories.end()) return;
  db->RemoveObserver(this);
  // These steps are freed on return without DestroyDeletedUID calls, as the database is going away
  // as a whole.
  History gone = std::move(it->second);
  fHistories.erase(it);
  // Shadow keys contain the database pointer; a key left behind could match another database later
  // made at the same address.
  for (auto s = fShadows.begin(); s != fShadows.end();)
    s = std::get<0>(s->first) == db ? fShadows.erase(s) : std::next(s);
  for (auto s = fShadowRefresh.begin(); s != fShadowRefresh.end();)
    s = std::get<0>(*s) == db ? fShadowRefresh.erase(s) : std::next(s);
  if (fUnit) {
    auto& entries = fUnit->entries;
    // Going backwards keeps the indexes still to be visited valid while entries are erased.
    for (size_t i = entries.size(); i-- > 0;)
      if (entries[i].db == db) entries.erase(entries.begin() + std::ptrdiff_t(i));
    // Erasing moved the remaining entries down, so the image indexes are worked out again.
    fUnit->imaged.clear();
    for (size_t i = 0; i < entries.size(); ++i)
      if (entries[i].kind == Kind::kImage)
        fUnit->imaged[Key{entries[i].db, entries[i].uid.Get(), entries[i].impl.Get()}] = i;
    for (size_t& m : fUnit->scopes) m = std::min(m, entries.size());
  }
}
