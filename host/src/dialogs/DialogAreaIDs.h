// Implementation IDs of the dialog area (a block of the 0x1E00 area of
// HostIDs.h kept for dialogs).
#pragma once

#include "ZZTypes.h"

constexpr ImplementationID kDialogMgrImpl = 0x1E40;
