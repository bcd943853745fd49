// IErrorStringService: a plug-in's texts for its own status codes. The host
// finds the service on any boss of a plug-in that binds this interface and
// asks it when it turns a status into a script error: first the service of the
// plug-in whose ID prefixes the code (code within [pluginID, pluginID+0xFF]),
// then the others.
#pragma once

#include "IPMUnknown.h"
#include "PMString.h"

class IErrorStringService : public IPMUnknown {
 public:
  enum { kDefaultIID = 0x1C01 };

  virtual PluginID GetPluginID() const = 0;
  virtual bool16 HasUserErrorString(ErrorCode code) = 0;
  // The text (translated), or an empty string.
  virtual PMString GetUserErrorString(ErrorCode code) = 0;
  virtual bool16 HasUserErrorDescription(ErrorCode code) = 0;
  virtual PMString GetUserErrorDescription(ErrorCode code) = 0;
};
