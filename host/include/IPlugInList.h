// The session's plug-in list (IID 0x10E on the session): the plug-ins the
// host loaded and the file each came from.
#pragma once

#include "HostIDs.h"
#include "IDFile.h"
#include "IPMUnknown.h"

class IPlugInList : public IPMUnknown {
 public:
  enum { kDefaultIID = 0x10E };
  virtual int32 GetPlugInCount() const = 0;
  virtual PluginID GetNthPlugInID(int32 index) const = 0;
  virtual bool16 IsPlugInLoaded(PluginID id) const = 0;
  // The plug-in's file: false when the plug-in is not loaded or its file is
  // not known (a definition linked into the process without a file).
  virtual bool16 GetPlugInFile(PluginID id, IDFile* file) const = 0;
};
