// Menu resources a plug-in brings in its definition: the actions bound to its
// action components, and the dynamic menu parts bound to host menus.
#pragma once

#include "ZZTypes.h"

// An action the action manager knows from the start. `componentBoss` is the
// boss whose action component (IID 0xD201) serves it; `enabling` takes the
// values of IActionManager (kAlwaysEnabled, kComponentDecides).
struct ActionDefinition {
  ActionID action;
  ClassID componentBoss;
  const char* name;
  const char* area;
  int32 enabling;
};

// A dynamic menu part: the IDynamicMenu of `boss` rebuilds itself each time
// the host builds the menu named `menu` (the first segment of the paths of
// its items, such as "RtMouseLayout" for the layout context menu).
struct DynamicMenuDefinition {
  ClassID boss;
  const char* menu;
};
