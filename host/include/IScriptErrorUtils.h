// IScriptErrorUtils: the scripting error utility (IID 0x770C on the utilities
// boss). A provider that cannot read a required parameter hands the request
// and the parameter's ID here and returns the answered code: the request then
// carries a text that names the parameter by its declared name.
#pragma once

#include "IPMUnknown.h"

class IScriptEventData;

class IScriptErrorUtils : public IPMUnknown {
 public:
  enum { kDefaultIID = 0x770C };

  // kMissingParameterError when the request has no value under `parameter`,
  // kInvalidParameterError when it has one of an unusable kind.
  virtual ErrorCode SetMissingOrInvalidParameterError(IScriptEventData* data, ScriptID parameter) = 0;
};
