// ZendrelDataBaseObserver: the document database's observer, on the document
// boss. The responder registers it with the document's database when it
// wires the document and removes it when it unwires it. It tells the
// document's monitor (on the database's root object) about new and
// undeleted UIDs (pending items), deleted UIDs of registered items, and the
// begin and end of every transaction. Host main thread only; the database
// does not own it.
//
// The boss hands it out as a plain IPMUnknown; the database interface is
// reached through AsDatabaseObserver.
#pragma once

#include "CPMUnknown.h"
#include "IDatabaseObserver.h"
#include "IZendrelMonitor.h"
#include "InterfacePtr.h"
#include "ZendrelLinkage.h"

class ZENDREL_LOCAL ZendrelDataBaseObserver : public CPMUnknown<IPMUnknown>, public IDatabaseObserver {
 public:
  // UID creation, deletion and undeletion and the transaction events.
  static constexpr int32 kObservedEventClasses = 14;

  explicit ZendrelDataBaseObserver(IPMUnknown* boss);

  void SetDirty(IDataBase* db, UID uid, ImplementationID impl) override;
  void NewUID(IDataBase* db, UID uid, ClassID cls) override;
  void DeleteUID(IDataBase* db, UID uid, ClassID cls) override;
  void UndeleteUID(IDataBase* db, UID uid, ClassID cls) override;
  void DestroyDeletedUID(IDataBase* db, UID uid, ClassID cls) override;
  void BeginTransaction(IDataBase* db) override;
  void EndTransaction(IDataBase* db) override;
  void SetModified(IDataBase* db, bool16 modified) override;
  void AttachedTo(IDataBase* db) override;
  int32 GetEventClassesToObserve() const override;

  // The database observer behind the interface a boss answers for
  // IID_IZENDRELDATABASEOBSERVER, or nil when it is not this class.
  static IDatabaseObserver* AsDatabaseObserver(IPMUnknown* observer);

 private:
  // The monitor on the database's root object, or nil.
  static InterfacePtr<IZendrelMonitor> QueryMonitor(IDataBase* db);
};
