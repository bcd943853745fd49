// Implementation IDs of the event-handler area (a block of the 0x1E00 area
// of HostIDs.h kept for input handling).
#pragma once

#include "ZZTypes.h"

constexpr ImplementationID kEventHandlerStackImpl = 0x1E80;
