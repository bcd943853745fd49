// The global session: one boss for the life of the running host. It gives the
// application, the workspace and the active context; plug-ins and host areas
// add their own interfaces to it (the service registry 0x120, the plug-in
// list 0x10E, the command processor, ...), reached with QueryInterface.
#pragma once

#include "HostIDs.h"
#include "IPMUnknown.h"

class IApplication;
class IWorkspace;
class IActiveContext;
class IDataBase;

class ISession : public IPMUnknown {
 public:
  enum { kDefaultIID = 0x1A00 };

  // AddRef'ed; the caller releases.
  virtual IApplication* QueryApplication() const = 0;
  virtual IWorkspace* QueryWorkspace() const = 0;
  // Not AddRef'ed: the session holds it for its whole life.
  virtual IActiveContext* GetActiveContext() const = 0;
  virtual IDataBase* GetWorkspaceDataBase() const = 0;
};

// The running host's session, or nil when no host is running. Not AddRef'ed.
ISession* GetExecutionContextSession();
