// Implementation IDs of the dialog area (a block of the 0x1E00 area of
// HostIDs.h kept for dialogs).
#pragma once

#include "ZZTypes.h"

constexpr ImplementationID kDialogMgrImpl = 0x1E40;
constexpr ClassID kWidgetBoss = 0x1E42;
constexpr ImplementationID kDialogImpl = 0x1E41;
constexpr ImplementationID kDialogWindowImpl = 0x1E42;
constexpr ImplementationID kDialogPanelImpl = 0x1E43;
constexpr ImplementationID kWidgetViewImpl = 0x1E44;
constexpr ImplementationID kWidgetTextImpl = 0x1E45;
