// IDs of the application-level scripting extras that the app contributes to
// the host: the `app.idle(ms)` method, its provider class and parameter.
#pragma once

#include "ZZTypes.h"

constexpr ClassID kAppIdleScriptProviderBoss = 0x1EF0;
constexpr ImplementationID kAppIdleScriptProviderImpl = 0x1EF0;

// `app.idle(milliseconds)`: lets that much virtual time pass with the idle
// tasks running.
constexpr ScriptID kIdleMethodScriptID = ZZ_FOURCC("ZZid");
constexpr ScriptID kMillisecondsParameterScriptID = ZZ_FOURCC("ZZms");
