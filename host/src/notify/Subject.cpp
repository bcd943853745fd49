/*
 * Keeps a subject's observers and delivers each change to those attached under its protocol. An
 * attachment is the triple of observer, protocol and observer IID, so one observer may be held
 * several times. Delivery runs over a copy of the list, and the shared alive flag tells it which
 * entries were dropped meanwhile. For CObservers the link is kept on both sides: attaching and
 * detaching keep their fSubjects in step with fAttachments, and whichever side dies first clears
 * itself from the other.
 */
#include "Subject.h"

#include <algorithm>

#include "CObserver.h"

Subject::~Subject() {
  std::vector<AttachmentPtr> all = std::move(fAttachments);
  fAttachments.clear();
  for (const AttachmentPtr& a : all) {
    // A delivery still running further up the call stack holds these entries too; the flag makes
    // it skip them.
    a->alive = false;
    if (CObserver* co = AsCObserver(a->observer)) {
      auto& subjects = co->fSubjects;
      subjects.erase(std::remove(subjects.begin(), subjects.end(), this), subjects.end());
    }
  }
}

// Null for an observer that is not a CObserver. Such an observer has no back link, so it must
// detach before it dies.
CObserver* Subject::AsCObserver(IObserver* observer) { return dynamic_cast<CObserver*>(observer); }

bool Subject::HoldsAny(IObserver* observer) const {
  return std::any_of(fAttachments.begin(), fAttachments.end(),
                     [&](const AttachmentPtr& a) { return a->observer == observer; });
}

bool16 Subject::AttachObserver(IObserver* observer, const PMIID& protocol, const PMIID& observerIID) {
  if (!observer || IsAttached(observer, protocol, observerIID)) return kFalse;
  fAttachments.push_back(std::make_shared<Attachment>(Attachment{observer, protocol, observerIID}));
  if (CObserver* co = AsCObserver(observer)) {
    auto& subjects = co->fSubjects;
    // The subject is listed once, however many attachments the observer has here.
    if (std::find(subjects.begin(), subjects.end(), this) == subjects.end()) subjects.push_back(this);
  }
  return kTrue;
}

void Subject::DetachObserver(IObserver* observer, const PMIID& protocol, const PMIID& observerIID) {
  auto it = std::find_if(fAttachments.begin(), fAttachments.end(), [&](const AttachmentPtr& a) {
    return a->observer == observer && a->protocol == protocol && a->observerIID == observerIID;
  });
  if (it == fAttachments.end()) return;
  (*it)->alive = false;
  fAttachments.erase(it);
  // The back link goes only with the last attachment: an observer attached under two protocols
  // keeps it after the first detach and loses it with the second.
  if (!HoldsAny(observer))
    if (CObserver* co = AsCObserver(observer)) {
      auto& subjects = co->fSubjects;
      subjects.erase(std::remove(subjects.begin(), subjects.end(), this), subjects.end());
    }
}

bool16 Subject::IsAttached(IObserver* observer, const PMIID& protocol, const PMIID& observerIID) const {
  return std::any_of(fAttachments.begin(), fAttachments.end(), [&](const AttachmentPtr& a) {
    return a->observer == observer && a->protocol == protocol && a->observerIID == observerIID;
  });
}

int32 Subject::CountObservers(const PMIID& protocol) const {
  return int32(std::count_if(fAttachments.begin(), fAttachments.end(), [&](const AttachmentPtr& a) {
    // kInvalidInterfaceID counts the attachments under every protocol, so an observer attached
    // under two counts twice.
    return protocol == kInvalidInterfaceID || a->protocol == protocol;
  }));
}

void Subject::Change(ClassID theChange, const PMIID& protocol, void* changedBy) {
  ChangeOnBehalfOf(this, theChange, protocol, changedBy);
}

void Subject::ChangeOnBehalfOf(ISubject* origin, ClassID theChange, const PMIID& protocol, void* changedBy) {
  if (!origin) origin = this;
  std::vector<AttachmentPtr> targets;
  // Observers attached while the delivery runs are not in this copy and hear only later changes.
  for (const AttachmentPtr& a : fAttachments)
    if (a->protocol == protocol) targets.push_back(a);
  for (const AttachmentPtr& a : targets) {
    // Detached (or the subject gone) since the delivery began.
    if (!a->alive) continue;
    a->observer->Update(theChange, origin, protocol, changedBy);
  }
}

void Subject::ForgetObserver(CObserver* observer) {
  // Attachments store IObserver pointers, so the comparison needs the converted pointer. The
  // observer's own fSubjects is left alone, since its destructor has already emptied it.
  IObserver* o = observer;
  for (auto it = fAttachments.begin(); it != fAttachments.end();) {
    if ((*it)->observer == o) {
      (*it)->alive = false;
      it = fAttachments.erase(it);
    } else {
      ++it;
    }
  }
}
