// Observer of one database's structural events. The database calls the
// operations whose bits GetEventClassesToObserve selects: creation (NewUID),
// deletion (DeleteUID), undeletion (UndeleteUID) and transactions. NewUID
// reaches the observer during the creating command, before any change
// notification about the new object.
#pragma once

#include "ZZTypes.h"

class IDataBase;

class IDatabaseObserver {
 public:
  enum EventClass : int32 {
    kSetDirtyEvents = 1 << 0,
    kUIDEvents = 1 << 1,          // NewUID, DeleteUID, UndeleteUID, DestroyDeletedUID
    kTransactionEvents = 1 << 2,  // BeginTransaction, EndTransaction
    kModifiedEvents = 1 << 3,     // SetModified
  };

  virtual ~IDatabaseObserver() = default;
  virtual void SetDirty(IDataBase* db, UID uid, ImplementationID impl) = 0;
  virtual void NewUID(IDataBase* db, UID uid, ClassID cls) = 0;
  virtual void DeleteUID(IDataBase* db, UID uid, ClassID cls) = 0;
  virtual void UndeleteUID(IDataBase* db, UID uid, ClassID cls) = 0;
  virtual void DestroyDeletedUID(IDataBase* db, UID uid, ClassID cls) = 0;
  // At begin, the database's transaction level already counts this one; at
  // end it still does (both calls of one transaction see the same level).
  virtual void BeginTransaction(IDataBase* db) = 0;
  virtual void EndTransaction(IDataBase* db) = 0;
  virtual void SetModified(IDataBase* db, bool16 modified) = 0;
  virtual void AttachedTo(IDataBase* db) = 0;
  virtual int32 GetEventClassesToObserve() const = 0;
};
