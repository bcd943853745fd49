// DocumentSignals: sends a document signal to every responder registered for
// its service ID. The responders are the providers of that service in the
// session's service registry (IServiceRegistry) whose boss carries
// IResponder, asked in registration order; each gets the same signal manager,
// a boss carrying ISignalMgr (the service ID) and IDocumentSignalData (the
// document). Called by the host's document commands at the moments the
// signal names (after new, open, revert, save, save-as; before revert, close).
#pragma once

#include "UIDRef.h"

class DocumentSignals {
 public:
  // Answers how many responders were called (0 without a running host).
  static int32 Raise(ServiceID signal, const UIDRef& document);
};
