// ZendrelDocListObserver: watches the application's document list (on the
// document-list boss) for the front-document notice and tells the session
// monitor which document is now in front. The session monitor attaches it
// while at least one document is open. Main thread only.
#pragma once

#include "CObserver.h"
#include "ZendrelLinkage.h"

class ZENDREL_LOCAL ZendrelDocListObserver : public CObserver {
 public:
  explicit ZendrelDocListObserver(IPMUnknown* boss);

  // Attaches to (detaches from) the front-document protocol of the document
  // list's subject; without a subject nothing happens.
  void AutoAttach() override;
  void AutoDetach() override;
  // Only the front-document change with an originator counts; the front
  // document is read from the session's active context.
  void Update(const ClassID& change, ISubject* subject, const PMIID& protocol, void* changedBy) override;
};
