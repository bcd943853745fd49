// The host's database: UID-addressed objects (bosses) of one document or of
// the workspace. It owns its bosses; an object lives until DestroyDeletedUID
// or until the database goes. UIDs count from 1 up and are never reused; the
// root object is made first (UID 1 for a new database) or named by the file.
//
// Transactions nest. Observers see BeginTransaction with the level already
// counting the new transaction and EndTransaction while it is still counted,
// so both calls of one transaction report the same level (1 for an outermost
// one). NewUID, DeleteUID, UndeleteUID and DestroyDeletedUID outside any
// transaction open and close one of their own around the change.
//
// Observers are not owned. One may remove itself (or another) during a call;
// an observer removed during a notification is not called afterwards.
// Objects whose class is not registered (a plug-in missing when the file was
// opened) keep their data as bytes; they count as live UIDs but instantiate as
// nil, and are written back unchanged.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "IDataBase.h"

class Boss;

struct ScriptObjectRef;

class DataBase final : public IDataBase {
 public:
  // An empty database without a root; see CreateNew.
  DataBase();
  ~DataBase() override;
  DataBase(const DataBase&) = delete;
  DataBase& operator=(const DataBase&) = delete;

  // A new database whose root is a new object of `rootClass`; nil (with
  // `error`) when the class is not registered.
  static std::unique_ptr<DataBase> CreateNew(ClassID rootClass, std::string* error);
  // The host's database behind an interface, or nil for a foreign one.
  static DataBase* From(IDataBase* db);

  UID GetRootUID() const override { return fRoot; }
  bool16 IsValidUID(UID uid) const override;
  ClassID GetClass(UID uid) const override;
  IPMUnknown* Instantiate(UID uid, PMIID iid) override;
  UID NewUID(ClassID cls) override;
  ErrorCode DeleteUID(UID uid) override;
  ErrorCode UndeleteUID(UID uid) override;
  void DestroyDeletedUID(UID uid) override;
  K2Vector<UID> GetAllUIDs() const override;

  void BeginTransaction() override;
  void EndTransaction() override;
  int32 GetTransactionLevel() const override { return fTransactionLevel; }

  void AddObserver(IDatabaseObserver* observer) override;
  void RemoveObserver(IDatabaseObserver* observer) override;

  const IDFile* GetSysFile() const override { return fSysFile.IsEmpty() ? nil : &fSysFile; }
  const IDFile* GetAlternateFile() const override { return fAltFile.IsEmpty() ? nil : &fAltFile; }
  bool16 IsModified() const override { return fModified; }
  void SetModified(bool16 modified) override;

  // Host-side operations.
  void SetSysFile(const IDFile& file) { fSysFile = file; }
  void SetAlternateFile(const IDFile& file) { fAltFile = file; }
  // The boss of `uid` (live or deleted), nil when there is none.
  Boss* GetBoss(UID uid) const;
  bool IsDeletedUID(UID uid) const;
  // True while the database is being filled from a file: implementations
  // reading their data then do not count as changes.
  bool IsLoading() const { return fLoading; }
  // An implementation of `uid` changed (Dirty/PreDirty): tells the observers.
  void ReportDirty(UID uid, ImplementationID impl);
  // A script value refers to one of this database's objects: the database
  // lets go of the reference before it destroys its objects.
  void KeepReference(const std::shared_ptr<ScriptObjectRef>& ref);

  // A number that changes whenever objects are made, deleted, brought back
  // or destroyed, and whenever an implementation that says how objects hang
  // together (hierarchies, the document's spreads) calls
  // NoteStructureChanged, undo and redo included. No two states of any
  // databases in the process share a stamp, so a reader may keep what it
  // worked out from the structure for as long as the stamp stays.
  uint64 GetStructureStamp() const { return fStructureStamp; }
  void NoteStructureChanged();
  // The same for the database `object` lives in (nothing outside one).
  static void NoteStructureChangedOf(const IPMUnknown* object);

 private:
  friend class DataBaseFile;

  struct Entry {
    ClassID cls;
    Boss* boss = nil;  // nil when the class was not registered at load
    bool deleted = false;
    // Saved data of implementations without a registered factory, by ID.
    std::map<ImplementationID, std::vector<uint8>> kept;
  };

  const Entry* FindLive(UID uid) const;
  // The entry of `uid`, live or deleted, or nil; through the index, in
  // constant time.
  Entry* FindEntry(UID uid) const;
  // The entry of `uid`, made (or replaced) with this class and boss, live.
  Entry& AddEntry(UID uid, ClassID cls, Boss* boss);
  // Sets whether the entry is deleted, in the entry and in the index.
  void SetDeleted(Entry& e, UID uid, bool deleted);
  void EraseEntry(UID uid);
  template <class Fn>
  void Notify(int32 eventClass, Fn&& call);
  void DestroyAll();

  // By UID in order (saving and GetAllUIDs walk it), with an index for the
  // lookups every query makes; the index holds the map's own entries. The
  // index is a table by UID (one load per lookup), and a hash map for the
  // UIDs the table would have to grow too far for.
  std::map<UID, Entry> fEntries;
  // The table also keeps the boss and whether the object is live, which is
  // all most lookups ask, next to each other in UID order.
  struct DenseSlot {
    Entry* entry = nil;
    Boss* boss = nil;
    bool live = false;
  };
  std::vector<DenseSlot> fDense;
  std::unordered_map<uint32, Entry*> fSparse;
  UID fRoot = kInvalidUID;
  uint32 fNextUID = 1;
  int32 fTransactionLevel = 0;
  bool16 fModified = kFalse;
  bool fLoading = false;
  bool fClosing = false;
  IDFile fSysFile;
  IDFile fAltFile;
  std::vector<IDatabaseObserver*> fObservers;
  uint64 fStructureStamp;
  // Script values' references to objects here; pruned as they expire.
  std::vector<std::weak_ptr<ScriptObjectRef>> fReferences;
  size_t fReferencesPruneAt = 64;
};
