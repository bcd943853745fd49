// A database of UID-addressed objects: a document (its root object carries
// IDocument) or the session's workspace. Objects live as long as the database
// holds them. Instantiating an invalid UID answers nil, never asserts.
// Every change outside a command is wrapped in a transaction by the database
// itself; commands open one per outermost processing.
#pragma once

#include "IDFile.h"
#include "K2Vector.h"
#include "UIDRef.h"

class IPMUnknown;
class IDatabaseObserver;

class IDataBase {
 public:
  virtual ~IDataBase() = default;

  virtual UID GetRootUID() const = 0;
  // The UID names a live (not deleted) object.
  virtual bool16 IsValidUID(UID uid) const = 0;
  virtual ClassID GetClass(UID uid) const = 0;
  // The interface `iid` of object `uid`, AddRef'ed, or nil.
  virtual IPMUnknown* Instantiate(UID uid, PMIID iid) = 0;
  // Makes a new object of `cls` with a fresh UID (kInvalidUID if the class is unknown).
  virtual UID NewUID(ClassID cls) = 0;
  // Deletes an object. It can be brought back by UndeleteUID (undo) until
  // DestroyDeletedUID lets it go for good.
  virtual ErrorCode DeleteUID(UID uid) = 0;
  virtual ErrorCode UndeleteUID(UID uid) = 0;
  virtual void DestroyDeletedUID(UID uid) = 0;
  // Every live UID, in ascending order.
  virtual K2Vector<UID> GetAllUIDs() const = 0;

  // Transactions nest; the depth of an outermost one is 1 while it is open.
  virtual void BeginTransaction() = 0;
  virtual void EndTransaction() = 0;
  virtual int32 GetTransactionLevel() const = 0;

  virtual void AddObserver(IDatabaseObserver* observer) = 0;
  virtual void RemoveObserver(IDatabaseObserver* observer) = 0;

  // The file the database was opened from or last saved to, and the
  // alternative file; nil for an unsaved database.
  virtual const IDFile* GetSysFile() const = 0;
  virtual const IDFile* GetAlternateFile() const = 0;
  virtual bool16 IsModified() const = 0;
  virtual void SetModified(bool16 modified) = 0;
};

IDataBase* GetDataBase(const IPMUnknown* object);
UID GetUID(const IPMUnknown* object);
UIDRef GetUIDRef(const IPMUnknown* object);
