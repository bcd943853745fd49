// StringUtils: string helpers of the host that plug-ins call.
#pragma once

#include "PMString.h"

namespace StringUtils {

// Replaces each "^1" .. "^7" in `text` by the matching parameter (an absent
// parameter is the empty string). One left-to-right pass: text that a
// parameter brings in is not scanned again. "^" followed by anything else
// stays as it is. The translation state of `text` is kept.
void ReplaceStringParameters(PMString& text, const PMString& p1 = PMString(), const PMString& p2 = PMString(),
                             const PMString& p3 = PMString(), const PMString& p4 = PMString(),
                             const PMString& p5 = PMString(), const PMString& p6 = PMString(),
                             const PMString& p7 = PMString());
void ReplaceStringParameters(PMString* text, const PMString& p1 = PMString(), const PMString& p2 = PMString(),
                             const PMString& p3 = PMString(), const PMString& p4 = PMString(),
                             const PMString& p5 = PMString(), const PMString& p6 = PMString(),
                             const PMString& p7 = PMString());

}  // namespace StringUtils
