// IZendrelExtension: the extension entry scripts reach as app.callExtension:
// an opcode and four arguments in, a result and a status out. Lives on the
// application's scripting object.
#pragma once

#include "IPMUnknown.h"
#include "ScriptData.h"
#include "ZendrelID.h"

class IZendrelExtension : public IPMUnknown {
 public:
  enum { kDefaultIID = IID_IZENDRELEXTENSION.Get() };

  virtual ErrorCode CallExtension(ScriptData& result, const ScriptData& opcode, const ScriptData& arg1,
                                  const ScriptData& arg2, const ScriptData& arg3, const ScriptData& arg4) = 0;
};
