// The workspace: the application-wide persistent object, root of the
// session's workspace database. Loaded from its file at start when the file
// exists, saved at quit. Plug-ins keep their application-wide data on it as
// add-in interfaces with persistent implementations.
#pragma once

#include "HostIDs.h"
#include "IDFile.h"
#include "IPMUnknown.h"

class IDataBase;

class IWorkspace : public IPMUnknown {
 public:
  enum { kDefaultIID = 0x1A02 };
  virtual IDataBase* GetWorkspaceDataBase() const = 0;
  // The file it is loaded from and saved to (empty when none was given).
  virtual IDFile GetWorkspaceFile() const = 0;
};
