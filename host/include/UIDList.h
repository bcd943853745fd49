// An ordered list of UIDs of one database (or of none).
#pragma once

#include "K2Vector.h"
#include "UIDRef.h"

// The database pointer is held without being released here, and UIDs are stored unchecked:
// duplicates and kInvalidUID are accepted.
class UIDList {
 public:
  UIDList() = default;
  explicit UIDList(IDataBase* db) : fDB(db) {}
  UIDList(IDataBase* db, UID uid) : fDB(db) { fUIDs.push_back(uid); }
  // A default UIDRef gives a list of length 1 holding kInvalidUID with a nil database, so
  // IsEmpty() is false.
  explicit UIDList(const UIDRef& ref) : fDB(ref.GetDataBase()) { fUIDs.push_back(ref.GetUID()); }

  IDataBase* GetDataBase() const { return fDB; }
  // Keeps the stored UIDs, so every entry now names an object of the new database.
  void SetDataBase(IDataBase* db) { fDB = db; }
  int32 Length() const { return fUIDs.size(); }
  int32 size() const { return fUIDs.size(); }
  bool IsEmpty() const { return fUIDs.empty(); }
  UID operator[](int32 i) const { return fUIDs[i]; }
  UID At(int32 i) const { return fUIDs[i]; }
  UIDRef GetRef(int32 i) const { return UIDRef(fDB, fUIDs[i]); }
  void Append(UID uid) { fUIDs.push_back(uid); }
  void push_back(UID uid) { fUIDs.push_back(uid); }
  void Insert(UID uid, int32 index) { fUIDs.insert(index, uid); }
  void Remove(int32 index) { fUIDs.erase(index); }
  void Clear() { fUIDs.clear(); }
  void clear() { fUIDs.clear(); }
  // Index of `uid`, or -1.
  int32 Location(UID uid) const {
    // Linear scan that stops at the first match: with UIDs 5, 7, 5, Location(5) is 0.
    for (int32 i = 0; i < fUIDs.size(); ++i)
      if (fUIDs[i] == uid) return i;
    return -1;
  }
  bool Contains(UID uid) const { return Location(uid) >= 0; }

  K2Vector<UID>::const_iterator begin() const { return fUIDs.begin(); }
  K2Vector<UID>::const_iterator end() const { return fUIDs.end(); }

  // Equal UIDs under different databases compare unequal.
  friend bool operator==(const UIDList& a, const UIDList& b) { return a.fDB == b.fDB && a.fUIDs == b.fUIDs; }
  friend bool operator!=(const UIDList& a, const UIDList& b) { return !(a == b); }

 private:
  IDataBase* fDB = nil;
  K2Vector<UID> fUIDs;
};
