// IScriptRunner: runs a script text in the session's JavaScript engine (IID
// 0x7713 on the JavaScript manager boss; the older host's way of running). All
// runs share one engine and one global object ("main"); runs may nest.
#pragma once

#include "IPMUnknown.h"
#include "PMString.h"
#include "ScriptData.h"

class IScriptRunner : public IPMUnknown {
 public:
  enum { kDefaultIID = 0x7713 };

  // Runs `text`. On success `result` holds the completion value; on failure
  // `errorText` holds "<line>: <error>" and the answer is kScriptRunError.
  // showErrors: report an uncaught error to the user (headless: stderr).
  // useDebugger: run under the attached debugger, if any.
  virtual ErrorCode Run(const PMString& text, ScriptData& result, PMString& errorText, int16 showErrors,
                        int16 useDebugger) = 0;
};
