// A database together with a UID: names one object of one database. The default
// names nothing (no database, kInvalidUID).
#pragma once

#include "ZZTypes.h"

class IDataBase;

class UIDRef {
 public:
  UIDRef() = default;
  UIDRef(IDataBase* db, UID uid) : fDB(db), fUID(uid) {}

  IDataBase* GetDataBase() const { return fDB; }
  UID GetUID() const { return fUID; }
  bool ExistsInDB() const;  // the UID names a live object of the database

  friend bool operator==(const UIDRef& a, const UIDRef& b) { return a.fDB == b.fDB && a.fUID == b.fUID; }
  friend bool operator!=(const UIDRef& a, const UIDRef& b) { return !(a == b); }

  static const UIDRef gNull;

 private:
  IDataBase* fDB = nil;
  UID fUID = kInvalidUID;
};
