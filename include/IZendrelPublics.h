// IZendrelPublics: the plug-in's public operations for other plug-ins and for
// the extension entry, addressed by opcode. Lives on the session boss.
#pragma once

#include "IPMUnknown.h"
#include "ScriptData.h"
#include "ZendrelID.h"

class IZendrelPublics : public IPMUnknown {
 public:
  enum { kDefaultIID = IID_IZENDRELPUBLICS.Get() };

  virtual ScriptData ProcessOpcode(int32 opcode, const ScriptData& arg1, const ScriptData& arg2, const ScriptData& arg3,
                                   const ScriptData& arg4) = 0;
};
