// Implementation IDs of the action and menu area (a block of the 0x1E00 area
// of HostIDs.h kept for actions and menus).
#pragma once

#include "ZZTypes.h"

constexpr ImplementationID kActionManagerImpl = 0x1E00;
constexpr ImplementationID kMenuManagerImpl = 0x1E01;
constexpr ImplementationID kMenuSeparatorSinkImpl = 0x1E02;
