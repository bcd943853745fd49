// The global error code: the error of the command that is running. A command
// fails by setting it in Do; ProcessCommand answers it. The code stays set
// while the outermost command processing that raised it runs (so the
// commands around a failed nested command fail too) and is cleared when that
// processing ends, so it never blocks later commands. A code set outside any
// command processing stays until it is cleared (set to kSuccess) or the next
// outermost processing starts.
#pragma once

#include "ZZTypes.h"

class PMString;
class IPMUnknown;

namespace ErrorUtils {

// `errorString`, `object` and `extraString` describe the error further; the
// host keeps only the code.
void PMSetGlobalErrorCode(ErrorCode code, const PMString* errorString = nil, IPMUnknown* object = nil,
                          const PMString* extraString = nil);
ErrorCode PMGetGlobalErrorCode();

}  // namespace ErrorUtils
