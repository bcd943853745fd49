// Where an object lives: its database and UID, found through its boss.
#include "Boss.h"
#include "IDataBase.h"
#include "InterfacePtr.h"

// An object without a boss gets nil, as does one whose boss has no database.
IDataBase* GetDataBase(const IPMUnknown* object) {
  Boss* boss = Boss::From(object);
  return boss ? boss->GetDataBase() : nil;
}

UID GetUID(const IPMUnknown* object) {
  Boss* boss = Boss::From(object);
  return boss ? boss->GetUID() : kInvalidUID;
}

UIDRef GetUIDRef(const IPMUnknown* object) {
  Boss* boss = Boss::From(object);
  return boss ? UIDRef(boss->GetDataBase(), boss->GetUID()) : UIDRef();
}

// A nil database or kInvalidUID ends here with nil, so Instantiate is reached only with a database
// and a usable UID.
IPMUnknown* InstantiateInterface(IDataBase* db, UID uid, PMIID iid) {
  return db && uid != kInvalidUID ? db->Instantiate(uid, iid) : nil;
}
