// ZendrelScriptUtilitiesExtension: the application scripting object's
// extension interface. It reads the operation code and hands it, with the
// four values, to the session's public operations (ZendrelPublics).
// Stateless; called from the script provider's callExtension on the host's
// thread.
#pragma once

#include "CPMUnknown.h"
#include "IZendrelExtension.h"
#include "ZendrelLinkage.h"

class ZENDREL_LOCAL ZendrelScriptUtilitiesExtension : public CPMUnknown<IZendrelExtension> {
 public:
  explicit ZendrelScriptUtilitiesExtension(IPMUnknown* boss);

  // The opcode is a 16-bit integer, or a 32-bit one cut to its low 16 bits;
  // any other value fails with 1. Without the session's public operations
  // the result stays empty and the call succeeds.
  ErrorCode CallExtension(ScriptData& result, const ScriptData& opcode, const ScriptData& arg1, const ScriptData& arg2,
                          const ScriptData& arg3, const ScriptData& arg4) override;
};
