// Where an implementation's Dirty and PreDirty calls go. The undo machinery
// installs one sink for the session; with none installed the calls only mark
// the object's database modified.
//
// WillChange comes before a change (PreDirty, newer host): the sink takes the
// implementation's before-image through its ReadWrite routine now. DidChange
// comes after a change (Dirty, older host).
#pragma once

#include "ZZTypes.h"

class IDataBase;
class ImplBase;

class IDirtySink {
 public:
  virtual ~IDirtySink() = default;
  // `db` and `uid` are nil/kInvalidUID for an object outside any database.
  virtual void WillChange(IDataBase* db, UID uid, ImplBase* impl) = 0;
  virtual void DidChange(IDataBase* db, UID uid, ImplBase* impl) = 0;
};

class DirtyTracker {
 public:
  static void SetSink(IDirtySink* sink);
  static IDirtySink* GetSink();
};
