// The active context of the session: the front document (and, from the
// selection area, the selection manager as an add-in on the session).
#pragma once

#include "HostIDs.h"
#include "IPMUnknown.h"

class IDocument;
class ISelectionManager;

class IActiveContext : public IPMUnknown {
 public:
  enum { kDefaultIID = 0x1A04 };
  // Not AddRef'ed; nil when no document is open.
  virtual IDocument* GetContextDocument() const = 0;
  // The session's selection (the abstract selection boss). Not AddRef'ed:
  // the session holds it; nil without a running host.
  virtual ISelectionManager* GetContextSelection() const = 0;
  // Plain setter: whoever changes the front document sends the notice.
  virtual void SetContextDocument(IDocument* doc) = 0;
};
