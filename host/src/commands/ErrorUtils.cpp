/*
 * Keeps one global error code: each set replaces the last, kSuccess included, and the other
 * arguments are ignored.
 */
#include "ErrorUtils.h"

#include "commands/GlobalErrorState.h"

namespace {
ErrorCode gGlobalError = kSuccess;
}

void ErrorUtils::PMSetGlobalErrorCode(ErrorCode code, const PMString*, IPMUnknown*, const PMString*) {
  gGlobalError = code;
}

ErrorCode ErrorUtils::PMGetGlobalErrorCode() { return gGlobalError; }

void GlobalErrorState::Clear() { gGlobalError = kSuccess; }
