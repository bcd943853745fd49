/*
 * Ends the link from the observer's side: on destruction, each subject still holding the observer
 * drops its attachments to it.
 */
#include "CObserver.h"

#include "notify/Subject.h"

CObserver::CObserver(IPMUnknown* boss, PMIID observerIID) : CPMUnknown<IObserver>(boss), fObserverIID(observerIID) {}

CObserver::~CObserver() {
  std::vector<Subject*> subjects = std::move(fSubjects);
  fSubjects.clear();
  for (Subject* s : subjects) s->ForgetObserver(this);
}

void CObserver::AutoAttach() {}

void CObserver::AutoDetach() {}
