/*
 * Answers read-only questions about a document's page items and sends out change notices for the
 * layout. The walks start at the IDocumentLayout on the database's root, go through its spreads
 * and use IHierarchy to reach the items below. Nothing is cached, so each answer reflects the
 * database at the time of the call. Missing interfaces yield kInvalidUID, an empty or shorter
 * list, or no broadcast.
 */
#include "LayoutUtils.h"

#include "IDataBase.h"
#include "IDocumentLayout.h"
#include "IHierarchy.h"
#include "ISubject.h"
#include "ITextFrame.h"
#include "InterfacePtr.h"
#include "LayoutIDs.h"
#include "notify/Subject.h"

namespace {

// The host subject delivers with another subject as the origin when it
// offers that; otherwise the change goes out as the document's own.
template <class S>
void Deliver(S* subject, ISubject* origin, ClassID change, const PMIID& protocol, void* by) {
  // The test depends on S, so for a subject type without ChangeOnBehalfOf the first branch is
  // discarded and never has to compile.
  if constexpr (requires { subject->ChangeOnBehalfOf(origin, change, protocol, by); })
    subject->ChangeOnBehalfOf(origin, change, protocol, by);
  else
    subject->Change(change, protocol, by);
}

// Appends in pre-order, a group before its children. The Contains check keeps duplicates out and
// ends a cycle in the hierarchy; the depth limit bounds the recursion, with the starting item at
// depth 0 and depth 64 the last one added.
void AddWithChildren(IDataBase* db, UID uid, UIDList& out, int depth) {
  if (out.Contains(uid) || depth > 64) return;
  out.Append(uid);
  InterfacePtr<IHierarchy> h(db, uid, IID_IHIERARCHY);
  // Anything but a group is a leaf here: it is listed itself, but its children are not walked.
  if (!h || db->GetClass(uid) != kGroupBoss) return;
  for (int32 i = 0; i < h->GetChildCount(); ++i) AddWithChildren(db, h->GetChildUID(i), out, depth + 1);
}

}  // namespace

bool LayoutUtils::IsPageItemClass(ClassID cls) {
  return cls == kRectangleBoss || cls == kOvalBoss || cls == kTextFrameBoss || cls == kGroupBoss;
}

bool LayoutUtils::IsPageItem(IDataBase* db, UID uid) {
  return db && db->IsValidUID(uid) && IsPageItemClass(db->GetClass(uid));
}

UID LayoutUtils::FirstSpread(IDataBase* db) {
  if (!db) return kInvalidUID;
  InterfacePtr<IDocumentLayout> layout(db, db->GetRootUID(), IID_IDOCUMENTLAYOUT);
  return layout ? layout->GetNthSpreadUID(0) : kInvalidUID;
}

UIDList LayoutUtils::TopLevelItems(IDataBase* db) {
  UIDList out(db);
  if (!db) return out;
  InterfacePtr<IDocumentLayout> layout(db, db->GetRootUID(), IID_IDOCUMENTLAYOUT);
  if (!layout) return out;
  for (int32 s = 0; s < layout->GetSpreadCount(); ++s) {
    InterfacePtr<IHierarchy> h(db, layout->GetNthSpreadUID(s), IID_IHIERARCHY);
    if (!h) continue;
    for (int32 i = 0; i < h->GetChildCount(); ++i)
      if (IsPageItem(db, h->GetChildUID(i))) out.Append(h->GetChildUID(i));
  }
  return out;
}

// Given a group G holding A and B, and a list of A, G, the result is A, G, B: A is not added again
// when G is expanded.
UIDList LayoutUtils::WithDescendants(const UIDList& items) {
  IDataBase* db = items.GetDataBase();
  UIDList out(db);
  if (!db) return out;
  for (UID uid : items)
    if (IsPageItem(db, uid)) AddWithChildren(db, uid, out, 0);
  return out;
}

UID LayoutUtils::TextContainerOf(IDataBase* db, UID frame) {
  InterfacePtr<ITextFrame> tf(db, frame, IID_ITEXTFRAME);
  return tf ? tf->GetTextContainerUID() : kInvalidUID;
}

// The reverse of TextContainerOf: it relies on the container's hierarchy parent being the frame,
// as NewPageItemCmd sets it.
UID LayoutUtils::FrameOfTextContainer(IDataBase* db, UID container) {
  InterfacePtr<IHierarchy> h(db, container, IID_IHIERARCHY);
  return h ? h->GetParentUID() : kInvalidUID;
}

// The origin takes effect only when the root's subject is the host's own Subject class; with any
// other ISubject the plain Change is sent.
void LayoutUtils::Broadcast(IDataBase* db, ClassID change, PMIID protocol, void* changedBy, ISubject* origin) {
  if (!db) return;
  InterfacePtr<ISubject> subject(db, db->GetRootUID(), IID_ISUBJECT);
  if (!subject) return;
  Subject* host = dynamic_cast<Subject*>(subject.get());
  if (origin && host)
    Deliver(host, origin, change, protocol, changedBy);
  else
    subject->Change(change, protocol, changedBy);
}
