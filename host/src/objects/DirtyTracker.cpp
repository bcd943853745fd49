#include "DirtyTracker.h"

#include "Boss.h"
#include "CPMUnknown.h"
#include "database/DataBase.h"

namespace {

IDirtySink* gSink = nil;

// Finds the implementation's database and UID, lets `tell` reach the sink,
// then marks the object changed.
template <class Tell>
void Mark(ImplBase* impl, bool16 marksDirty, Tell&& tell) {
  Boss* boss = Boss::From(impl->GetOwner());
  IDataBase* db = boss ? boss->GetDataBase() : nil;
  UID uid = boss ? boss->GetUID() : kInvalidUID;
  DataBase* hostDB = DataBase::From(db);
  // Implementations reading their saved data while a file opens are not changing.
  if (hostDB && hostDB->IsLoading()) return;
  if (gSink) tell(gSink, db, uid);
  if (hostDB) hostDB->ReportDirty(uid, impl->GetImplementationID());
  if (db && marksDirty) db->SetModified(kTrue);
}

}  // namespace

void DirtyTracker::SetSink(IDirtySink* sink) { gSink = sink; }
IDirtySink* DirtyTracker::GetSink() { return gSink; }

void DirtyTracker::WillChange(ImplBase* impl, bool16 marksDirty) {
  Mark(impl, marksDirty, [&](IDirtySink* sink, IDataBase* db, UID uid) { sink->WillChange(db, uid, impl); });
}

void DirtyTracker::DidChange(ImplBase* impl, bool16 marksDirty) {
  Mark(impl, marksDirty, [&](IDirtySink* sink, IDataBase* db, UID uid) { sink->DidChange(db, uid, impl); });
}

void DirtyTracker::WillEdit(ImplBase* impl, std::unique_ptr<IUndoableEdit> edit, bool16 marksDirty) {
  Mark(impl, marksDirty,
       [&](IDirtySink* sink, IDataBase* db, UID uid) { sink->WillEdit(db, uid, impl, std::move(edit)); });
}
