#include "ZendrelScriptUtilitiesExtension.h"

#include "ISession.h"
#include "IZendrelPublics.h"
#include "InterfacePtr.h"
#include "ZendrelFactoryList.h"
#include "ZendrelID.h"

ZENDREL_REGISTER_FACTORY(ZendrelScriptUtilitiesExtension, kZendrelScriptUtilitiesExtensionImpl, kPlain);

ZendrelScriptUtilitiesExtension::ZendrelScriptUtilitiesExtension(IPMUnknown* boss)
    : CPMUnknown<IZendrelExtension>(boss) {}

ErrorCode ZendrelScriptUtilitiesExtension::CallExtension(ScriptData& result, const ScriptData& opcode,
                                                         const ScriptData& arg1, const ScriptData& arg2,
                                                         const ScriptData& arg3, const ScriptData& arg4) {
  int16 code = 0;
  if (opcode.GetType() == ScriptData::kInt16) {
    const ErrorCode e = opcode.GetInt16(code);
    if (e != kSuccess) return e;
  } else if (opcode.GetType() == ScriptData::kInt32) {
    int32 wide = 0;
    const ErrorCode e = opcode.GetInt32(wide);
    if (e != kSuccess) return e;
    code = int16(uint16(uint32(wide) & 0xFFFF));
  } else {
    return kFailure;
  }
  InterfacePtr<IZendrelPublics> publics(GetExecutionContextSession(), IID_IZENDRELPUBLICS);
  if (!publics) return kSuccess;
  result = publics->ProcessOpcode(code, arg1, arg2, arg3, arg4);
  return kSuccess;
}
