// IDocumentCommandUtils (0x16309 on the utilities boss): tells which host
// command classes are the document commands a plug-in may hold back, and
// makes close and save commands for a document. The commands answered are
// AddRef'ed (the caller releases them) and not yet processed.
#pragma once

#include "HostIDs.h"
#include "ICommand.h"
#include "IPMUnknown.h"

class IDocumentCommandUtils : public IPMUnknown {
 public:
  enum { kDefaultIID = 0x16309 };

  virtual bool16 IsCloseCommand(ClassID cls) const = 0;
  virtual bool16 IsSaveCommand(ClassID cls) const = 0;
  // The two save-as kinds: save as (the document takes the new file) and
  // save a copy (the document keeps its own file).
  virtual bool16 IsSaveAsCommand(ClassID cls) const = 0;
  virtual bool16 IsSaveACopyCommand(ClassID cls) const = 0;

  // A close or plain save command for `document` (its database and root
  // UID) with the UI flags; nil without a running host.
  virtual ICommand* CreateCloseCommand(const UIDRef& document, K2::UIFlags uiFlags) const = 0;
  virtual ICommand* CreateSaveCommand(const UIDRef& document, K2::UIFlags uiFlags) const = 0;
};
