/*
 * Keeps objects by UID in an ordered map, with a dense table and a hash map pointing at the map's
 * own entries for fast lookup. Deleting only sets a flag: the boss stays until DestroyDeletedUID,
 * so UndeleteUID merely clears it. Creating, deleting and undeleting update the entry, stamp and
 * modified flag before notifying observers, whereas destruction notifies first, while the object
 * still exists. Once teardown sets fClosing, Instantiate finds nothing and these four calls
 * refuse.
 */
#include "DataBase.h"

#include <algorithm>

#include "IDatabaseObserver.h"
#include "objects/Boss.h"
#include "objects/ClassRegistry.h"
#include "values/ScriptObjectRef.h"

namespace {

// Opens a transaction for a change made outside any, and closes it after.
class AutoTransaction {
 public:
  // Holds nil when a transaction is already open, so the destructor never closes someone else's.
  // At level 0 it goes to 1 and back; at level 2 it stays at 2.
  explicit AutoTransaction(IDataBase* db) : fDB(db->GetTransactionLevel() == 0 ? db : nil) {
    if (fDB) fDB->BeginTransaction();
  }
  ~AutoTransaction() {
    if (fDB) fDB->EndTransaction();
  }
  AutoTransaction(const AutoTransaction&) = delete;
  AutoTransaction& operator=(const AutoTransaction&) = delete;

 private:
  IDataBase* fDB;
};

// The stamps of every database come from one count.
uint64 gLastStructureStamp = 0;

}  // namespace

// The increment comes first, so stamps start at 1 and a cache initialised to 0 matches no
// database.
DataBase::DataBase() : fStructureStamp(++gLastStructureStamp) {}

void DataBase::NoteStructureChanged() { fStructureStamp = ++gLastStructureStamp; }

void DataBase::NoteStructureChangedOf(const IPMUnknown* object) {
  if (DataBase* db = From(::GetDataBase(object))) db->NoteStructureChanged();
}

DataBase::~DataBase() { DestroyAll(); }

void DataBase::KeepReference(const std::shared_ptr<ScriptObjectRef>& ref) {
  if (fReferences.size() >= fReferencesPruneAt) {
    // Pruning at a doubling threshold keeps the average cost per call constant. If 40 of 64
    // references survive, the next prune is at 80; if 10 survive, it is at 64 again.
    std::erase_if(fReferences, [](const std::weak_ptr<ScriptObjectRef>& r) { return r.expired(); });
    fReferencesPruneAt = std::max<size_t>(64, fReferences.size() * 2);
  }
  fReferences.push_back(ref);
}

void DataBase::DestroyAll() {
  // Set before anything is released, so that code run by the releases can neither instantiate nor
  // create objects here.
  fClosing = true;
  // Script values' references first: held inside this database's own objects
  // they would keep those objects (and everything they hold) alive for good.
  // Each is let go of outside the list, since a release may run code that
  // makes new references.
  while (!fReferences.empty()) {
    std::shared_ptr<ScriptObjectRef> ref = fReferences.back().lock();
    fReferences.pop_back();
    if (ref) ref->object.reset();
  }
  // Newest objects first, the root (normally the oldest) last.
  while (!fEntries.empty()) {
    auto it = std::prev(fEntries.end());
    Boss* boss = it->second.boss;
    // The boss pointer is read before this, since erasing invalidates `it`. Erasing before
    // destroying means a lookup made during destruction no longer finds the dying object.
    EraseEntry(it->first);
    if (boss) boss->DestroyFromDataBase();
  }
}

std::unique_ptr<DataBase> DataBase::CreateNew(ClassID rootClass, std::string* error) {
  if (!ClassRegistry::Get().IsClassKnown(rootClass)) {
    if (error)
      *error =
          "cannot make a database: root class " + ClassRegistry::Get().GetClassName(rootClass) + " is not registered";
    return nil;
  }
  auto db = std::make_unique<DataBase>();
  db->fRoot = db->NewUID(rootClass);
  // NewUID has just marked the database modified. The flag is cleared directly, as nobody observes
  // it yet.
  db->fModified = kFalse;
  return db;
}

DataBase* DataBase::From(IDataBase* db) { return dynamic_cast<DataBase*>(db); }

DataBase::Entry* DataBase::FindEntry(UID uid) const {
  const uint32 u = uid.Get();
  if (u < fDense.size())
    if (Entry* e = fDense[u].entry) return e;
  // An empty dense slot does not prove absence. With one entry the limit is 4100, so UID 5000 goes
  // to the sparse map; later, at 300 entries, the limit is 5296 and adding UID 5100 grows the
  // table past 5000 without moving it.
  if (fSparse.empty()) return nil;
  auto it = fSparse.find(u);
  return it == fSparse.end() ? nil : it->second;
}

DataBase::Entry& DataBase::AddEntry(UID uid, ClassID cls, Boss* boss) {
  // Map nodes do not move, so both indexes can hold this address until EraseEntry.
  Entry& e = fEntries[uid];
  e.cls = cls;
  e.boss = boss;
  e.deleted = false;
  const uint32 u = uid.Get();
  // UIDs are handed out in sequence, so the dense table normally holds them
  // all; one far beyond the objects there are (a damaged file) goes to the
  // sparse index instead of growing the table to it.
  if (u < fDense.size() || u < 4096 + 4 * fEntries.size()) {
    if (u >= fDense.size()) fDense.resize(size_t(u) + 1);
    // The slot copies the boss and live state, so a later change to either must be made in both
    // places, as SetDeleted does.
    fDense[u] = DenseSlot{&e, boss, true};
    fSparse.erase(u);
  } else {
    fSparse[u] = &e;
  }
  return e;
}

void DataBase::SetDeleted(Entry& e, UID uid, bool deleted) {
  e.deleted = deleted;
  const uint32 u = uid.Get();
  // A sparse entry needs no update here, because FindLive reads its own flag.
  if (u < fDense.size() && fDense[u].entry == &e) fDense[u].live = !deleted;
}

void DataBase::EraseEntry(UID uid) {
  const uint32 u = uid.Get();
  if (u < fDense.size()) fDense[u] = DenseSlot{};
  fSparse.erase(u);
  fEntries.erase(uid);
}

const DataBase::Entry* DataBase::FindLive(UID uid) const {
  const Entry* e = FindEntry(uid);
  return e && !e->deleted ? e : nil;
}

bool16 DataBase::IsValidUID(UID uid) const {
  if (fClosing) return kFalse;
  const uint32 u = uid.Get();
  if (u < fDense.size() && fDense[u].entry) return fDense[u].live;
  return FindLive(uid) != nil;
}

ClassID DataBase::GetClass(UID uid) const {
  const Entry* e = FindEntry(uid);
  return e ? e->cls : kInvalidClass;
}

IPMUnknown* DataBase::Instantiate(UID uid, PMIID iid) {
  if (fClosing) return nil;
  const uint32 u = uid.Get();
  if (u < fDense.size() && fDense[u].entry) {
    const DenseSlot& slot = fDense[u];
    // A live object without a boss gives nil here even though IsValidUID accepts it.
    return slot.live && slot.boss ? slot.boss->QueryInterface(iid) : nil;
  }
  const Entry* e = FindLive(uid);
  if (!e || !e->boss) return nil;
  return e->boss->QueryInterface(iid);
}

Boss* DataBase::GetBoss(UID uid) const {
  const Entry* e = FindEntry(uid);
  return e ? e->boss : nil;
}

bool DataBase::IsDeletedUID(UID uid) const {
  const Entry* e = FindEntry(uid);
  return e && e->deleted;
}

template <class Fn>
void DataBase::Notify(int32 eventClass, Fn&& call) {
  // A copy, so that observers may add or remove observers while called.
  const std::vector<IDatabaseObserver*> observers = fObservers;
  for (IDatabaseObserver* o : observers) {
    // Checked before the pointer is used, since a removed observer may already be destroyed. One
    // added during the loop misses this event.
    if (std::find(fObservers.begin(), fObservers.end(), o) == fObservers.end()) continue;
    if (o->GetEventClassesToObserve() & eventClass) call(o);
  }
}

UID DataBase::NewUID(ClassID cls) {
  if (fClosing || !ClassRegistry::Get().IsClassKnown(cls)) return kInvalidUID;
  AutoTransaction t(this);
  // The number is spent even if creation fails, leaving a gap instead of a reused UID.
  UID uid(fNextUID++);
  Boss* boss = Boss::Create(cls, this, uid);
  if (!boss) return kInvalidUID;
  AddEntry(uid, cls, boss);
  NoteStructureChanged();
  SetModified(kTrue);
  Notify(IDatabaseObserver::kUIDEvents, [&](IDatabaseObserver* o) { o->NewUID(this, uid, cls); });
  return uid;
}

ErrorCode DataBase::DeleteUID(UID uid) {
  Entry* e = FindEntry(uid);
  if (fClosing || !e || e->deleted || uid == fRoot) return kFailure;
  AutoTransaction t(this);
  SetDeleted(*e, uid, true);
  NoteStructureChanged();
  // Copied because an observer may destroy the entry while being notified, leaving `e` dangling.
  ClassID cls = e->cls;
  SetModified(kTrue);
  Notify(IDatabaseObserver::kUIDEvents, [&](IDatabaseObserver* o) { o->DeleteUID(this, uid, cls); });
  return kSuccess;
}

ErrorCode DataBase::UndeleteUID(UID uid) {
  Entry* e = FindEntry(uid);
  if (fClosing || !e || !e->deleted) return kFailure;
  AutoTransaction t(this);
  SetDeleted(*e, uid, false);
  NoteStructureChanged();
  ClassID cls = e->cls;
  SetModified(kTrue);
  Notify(IDatabaseObserver::kUIDEvents, [&](IDatabaseObserver* o) { o->UndeleteUID(this, uid, cls); });
  return kSuccess;
}

void DataBase::DestroyDeletedUID(UID uid) {
  const Entry* e = FindEntry(uid);
  // A live object is refused: it must go through DeleteUID first.
  if (fClosing || !e || !e->deleted) return;
  AutoTransaction t(this);
  ClassID cls = e->cls;
  Notify(IDatabaseObserver::kUIDEvents, [&](IDatabaseObserver* o) { o->DestroyDeletedUID(this, uid, cls); });
  // Looked up again: an observer may have changed the table.
  e = FindEntry(uid);
  if (!e || !e->deleted) return;
  Boss* boss = e->boss;
  EraseEntry(uid);
  NoteStructureChanged();
  if (boss) boss->DestroyFromDataBase();
}

K2Vector<UID> DataBase::GetAllUIDs() const {
  K2Vector<UID> uids;
  if (fClosing) return uids;
  for (const auto& [uid, e] : fEntries)
    if (!e.deleted) uids.push_back(uid);
  return uids;
}

void DataBase::BeginTransaction() {
  ++fTransactionLevel;
  Notify(IDatabaseObserver::kTransactionEvents, [&](IDatabaseObserver* o) { o->BeginTransaction(this); });
}

void DataBase::EndTransaction() {
  if (fTransactionLevel <= 0) return;  // unbalanced: ignore rather than go negative
  // The level still counts here, so a change made by an observer joins this transaction.
  Notify(IDatabaseObserver::kTransactionEvents, [&](IDatabaseObserver* o) { o->EndTransaction(this); });
  --fTransactionLevel;
}

void DataBase::AddObserver(IDatabaseObserver* observer) {
  // Adding an observer twice does nothing, so it gets neither duplicate events nor a second
  // AttachedTo.
  if (!observer || std::find(fObservers.begin(), fObservers.end(), observer) != fObservers.end()) return;
  fObservers.push_back(observer);
  observer->AttachedTo(this);
}

void DataBase::RemoveObserver(IDatabaseObserver* observer) { std::erase(fObservers, observer); }

void DataBase::SetModified(bool16 modified) {
  modified = modified ? kTrue : kFalse;
  // Observers hear only of real transitions, and loading a file does not count as modification.
  if (fLoading || modified == fModified) return;
  fModified = modified;
  Notify(IDatabaseObserver::kModifiedEvents, [&](IDatabaseObserver* o) { o->SetModified(this, modified); });
}

void DataBase::ReportDirty(UID uid, ImplementationID impl) {
  if (fLoading || fClosing) return;
  Notify(IDatabaseObserver::kSetDirtyEvents, [&](IDatabaseObserver* o) { o->SetDirty(this, uid, impl); });
}
