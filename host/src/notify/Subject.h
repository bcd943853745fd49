// Subject: the host's ISubject implementation, carried by host bosses (the
// document, the document list, text containers). Observers are kept in attach
// order; a delivery works on a copy of the list and skips entries detached
// meanwhile. CObservers are told which subjects hold them so that either side
// may die first without leaving a dangling pointer.
#pragma once

#include <memory>
#include <vector>

#include "CPMUnknown.h"
#include "ISubject.h"

class CObserver;

class Subject final : public CPMUnknown<ISubject> {
 public:
  explicit Subject(IPMUnknown* boss) : CPMUnknown<ISubject>(boss) {}
  ~Subject() override;

  bool16 AttachObserver(IObserver* observer, const PMIID& protocol, const PMIID& observerIID) override;
  void DetachObserver(IObserver* observer, const PMIID& protocol, const PMIID& observerIID) override;
  bool16 IsAttached(IObserver* observer, const PMIID& protocol, const PMIID& observerIID) const override;
  int32 CountObservers(const PMIID& protocol) const override;
  void Change(ClassID theChange, const PMIID& protocol, void* changedBy) override;
  // Delivers a change to this subject's observers as coming from `origin`
  // (a document relays its text containers' edits this way).
  void ChangeOnBehalfOf(ISubject* origin, ClassID theChange, const PMIID& protocol, void* changedBy);

  // A CObserver that is going away: drop all its attachments.
  void ForgetObserver(CObserver* observer);

 private:
  struct Attachment {
    IObserver* observer;
    PMIID protocol;
    PMIID observerIID;
    bool alive = true;
  };
  using AttachmentPtr = std::shared_ptr<Attachment>;

  bool HoldsAny(IObserver* observer) const;
  static CObserver* AsCObserver(IObserver* observer);

  std::vector<AttachmentPtr> fAttachments;
};
