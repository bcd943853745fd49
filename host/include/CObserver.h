// CObserver: the implementation base of observers. Constructed with the IID
// under which the observer sits on its boss (the host observer IID 0x11A by
// default, or the plug-in's own). Derived classes override Update and, as
// needed, AutoAttach / AutoDetach (which do nothing here). An observer still
// attached to host subjects when it dies is detached from them.
#pragma once

#include <vector>

#include "CPMUnknown.h"
#include "HostIDs.h"
#include "IObserver.h"

class Subject;

class CObserver : public CPMUnknown<IObserver> {
 public:
  explicit CObserver(IPMUnknown* boss, PMIID observerIID = IID_IOBSERVER);
  ~CObserver() override;

  void AutoAttach() override;
  void AutoDetach() override;

  // The IID this observer is attached under.
  PMIID GetObserverIID() const { return fObserverIID; }
  void SetObserverIID(PMIID iid) { fObserverIID = iid; }

 private:
  friend class Subject;
  PMIID fObserverIID;
  std::vector<Subject*> fSubjects;  // host subjects this observer is attached to
};
