// The application boss: the document list, and (from other host areas, as
// add-ins) the action manager, the dialog manager and the event-handler stack.
#pragma once

#include "HostIDs.h"
#include "IPMUnknown.h"

class IActionManager;
class IDocumentList;

class IApplication : public IPMUnknown {
 public:
  enum { kDefaultIID = 0x1A01 };
  // AddRef'ed; the caller releases.
  virtual IDocumentList* QueryDocumentList() const = 0;
  // The action manager, AddRef'ed; the menu manager and the separator sink
  // sit on its boss.
  virtual IActionManager* QueryActionManager() const = 0;
  // The host's version name, "CS2" or "CS3".
  virtual const char* GetVersionName() const = 0;
};
