// IDs of the application-level scripting extras that the app contributes to
// the host: the `app.idle(ms)` method and the menu methods, their provider
// classes and parameters.
#pragma once

#include "ZZTypes.h"

constexpr ClassID kAppIdleScriptProviderBoss = 0x1EF0;
constexpr ImplementationID kAppIdleScriptProviderImpl = 0x1EF0;

// `app.idle(milliseconds)`: lets that much virtual time pass with the idle
// tasks running.
constexpr ScriptID kIdleMethodScriptID = ZZ_FOURCC("ZZid");
constexpr ScriptID kMillisecondsParameterScriptID = ZZ_FOURCC("ZZms");

// The menus as a user sees them: `app.menuItems()`, `app.isMenuEnabled(path)`,
// `app.chooseMenu(path)`, `app.contextMenuItems()`, `app.chooseContextMenu(label)`.
constexpr ClassID kAppMenuScriptProviderBoss = 0x1EE0;
constexpr ImplementationID kAppMenuScriptProviderImpl = 0x1EE0;
constexpr ScriptID kMenuItemsMethodScriptID = ZZ_FOURCC("ZZmi");
constexpr ScriptID kIsMenuEnabledMethodScriptID = ZZ_FOURCC("ZZme");
constexpr ScriptID kChooseMenuMethodScriptID = ZZ_FOURCC("ZZmc");
constexpr ScriptID kContextMenuItemsMethodScriptID = ZZ_FOURCC("ZZci");
constexpr ScriptID kChooseContextMenuMethodScriptID = ZZ_FOURCC("ZZcc");
constexpr ScriptID kMenuPathParameterScriptID = ZZ_FOURCC("ZZmp");
constexpr ScriptID kMenuLabelParameterScriptID = ZZ_FOURCC("ZZml");
