// View resources a plug-in brings in its definition: dialog layouts. A view
// is found by (plug-in, 'VIEW', resource ID, locale); its dialog is an
// object of `dialogBoss`, a boss that inherits the host's dialog boss
// (kDialogBoss) and adds the plug-in's controller. Widgets nest; each has an
// ID unique within the view and an initial text (a string key, translated
// when the dialog is made, or plain text).
#pragma once

#include <vector>

#include "ZZTypes.h"

struct WidgetDefinition {
  WidgetID id;
  const char* kind;  // "group", "text", "button", ... (for the listing)
  const char* text;
  std::vector<WidgetDefinition> children{};
};

struct ViewDefinition {
  RsrcID id;
  const char* locale;  // nil: every locale
  ClassID dialogBoss;
  const char* title;  // the window's initial title (a key or text)
  std::vector<WidgetDefinition> widgets;
};
