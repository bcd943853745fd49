// IRunScriptUtils: runs a script text in the session's JavaScript engine (IID
// 0x15F06 on the utilities boss; the newer host's way of running). The script
// name is the engine's ("main": the one shared engine) and names the script in
// error reports.
#pragma once

#include "IPMUnknown.h"
#include "PMString.h"

class IRunScriptUtils : public IPMUnknown {
 public:
  enum { kDefaultIID = 0x15F06 };

  // kSuccess, or kScriptRunError when the script failed.
  virtual ErrorCode RunScript(const PMString& scriptName, const PMString& text, int16 showErrors,
                              int16 useDebugger) = 0;
  // The same, handing back the error of a failed run as "<name>:<line>:
  // <error>" (or "<name>: <error>" without a line) in `errorText`, empty on
  // success.
  virtual ErrorCode RunScript(const PMString& scriptName, const PMString& text, int16 showErrors, int16 useDebugger,
                              PMString& errorText) = 0;
};
