/*
 * Passes database notices on to the document's monitor. The monitor is looked up anew from the
 * database given in each call, so no state is kept and a database without a monitor is passed
 * over. Creation and undeletion take one path, deletion another, and transaction begin and end are
 * forwarded as they come; the remaining callbacks are empty because the interface demands them.
 */
#include "ZendrelDataBaseObserver.h"

#include "IDataBase.h"
#include "ZendrelFactoryList.h"
#include "ZendrelID.h"

ZENDREL_REGISTER_FACTORY(ZendrelDataBaseObserver, kZendrelDataBaseObserverImpl, kPlain);

// The fixed mask must take in at least the UID and transaction events of this
// host; the modified events it also selects are ignored.
static_assert((ZendrelDataBaseObserver::kObservedEventClasses &
               (IDatabaseObserver::kUIDEvents | IDatabaseObserver::kTransactionEvents)) ==
                  (IDatabaseObserver::kUIDEvents | IDatabaseObserver::kTransactionEvents),
              "the observed event classes select UID and transaction events");

ZendrelDataBaseObserver::ZendrelDataBaseObserver(IPMUnknown* boss) : CPMUnknown<IPMUnknown>(boss) {}

void ZendrelDataBaseObserver::SetDirty(IDataBase* /*db*/, UID /*uid*/, ImplementationID /*impl*/) {}

void ZendrelDataBaseObserver::NewUID(IDataBase* db, UID uid, ClassID /*cls*/) {
  // The UID is handed over as pending, whatever its class; no filtering happens here.
  if (InterfacePtr<IZendrelMonitor> monitor = QueryMonitor(db)) monitor->AddPendingPageItem(uid);
}

void ZendrelDataBaseObserver::DeleteUID(IDataBase* db, UID uid, ClassID /*cls*/) {
  InterfacePtr<IZendrelMonitor> monitor = QueryMonitor(db);
  // Deletions of UIDs the monitor never registered are dropped.
  if (monitor && monitor->IsItemRegistered(uid)) monitor->ItemDeleted(uid);
}

// An undeleted object is treated as new, so it goes through the pending list again.
void ZendrelDataBaseObserver::UndeleteUID(IDataBase* db, UID uid, ClassID cls) { NewUID(db, uid, cls); }

void ZendrelDataBaseObserver::DestroyDeletedUID(IDataBase* /*db*/, UID /*uid*/, ClassID /*cls*/) {}

void ZendrelDataBaseObserver::BeginTransaction(IDataBase* db) {
  if (InterfacePtr<IZendrelMonitor> monitor = QueryMonitor(db)) monitor->NotifyBeginTransaction();
}

void ZendrelDataBaseObserver::EndTransaction(IDataBase* db) {
  if (InterfacePtr<IZendrelMonitor> monitor = QueryMonitor(db)) monitor->NotifyEndTransaction();
}

void ZendrelDataBaseObserver::SetModified(IDataBase* /*db*/, bool16 /*modified*/) {}

void ZendrelDataBaseObserver::AttachedTo(IDataBase* /*db*/) {}

int32 ZendrelDataBaseObserver::GetEventClassesToObserve() const { return kObservedEventClasses; }

// The two bases are separate, so the pointer may need adjusting; dynamic_cast does this and gives
// nil for nil or an unrelated object.
IDatabaseObserver* ZendrelDataBaseObserver::AsDatabaseObserver(IPMUnknown* observer) {
  return dynamic_cast<IDatabaseObserver*>(observer);
}

InterfacePtr<IZendrelMonitor> ZendrelDataBaseObserver::QueryMonitor(IDataBase* db) {
  if (!db) return InterfacePtr<IZendrelMonitor>();
  return InterfacePtr<IZendrelMonitor>(db, db->GetRootUID(), IID_IZENDRELMONITOR);
}
