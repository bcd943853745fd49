// ISubject: broadcasts changes to observers attached per protocol. Change
// calls Update of every observer attached to that protocol, in attach order.
// Delivery is safe against observers attaching or detaching (themselves or
// others) during Update: an observer detached during a delivery is not called
// afterwards, one attached during a delivery gets only later changes.
// Observers are not owned; the host's subject forgets a CObserver that dies
// while attached.
#pragma once

#include "HostIDs.h"
#include "IPMUnknown.h"

class IObserver;

class ISubject : public IPMUnknown {
 public:
  enum { kDefaultIID = 0x119 };

  // Attaches `observer` (found on its boss under `observerIID`) to `protocol`.
  // Attaching the same observer to the same protocol twice counts once;
  // answers kFalse for a nil observer or when already attached.
  virtual bool16 AttachObserver(IObserver* observer, const PMIID& protocol,
                                const PMIID& observerIID = IID_IOBSERVER) = 0;
  virtual void DetachObserver(IObserver* observer, const PMIID& protocol, const PMIID& observerIID = IID_IOBSERVER) = 0;
  virtual bool16 IsAttached(IObserver* observer, const PMIID& protocol,
                            const PMIID& observerIID = IID_IOBSERVER) const = 0;
  // Observers attached to `protocol` (kInvalidInterfaceID: to any protocol).
  virtual int32 CountObservers(const PMIID& protocol = kInvalidInterfaceID) const = 0;
  virtual void Change(ClassID theChange, const PMIID& protocol, void* changedBy = nil) = 0;
};
