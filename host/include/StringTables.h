// StringTables: the process-wide registry of translated texts and error
// strings that plug-ins (and the host) bring in their definitions.
//
// Texts are kept per locale and key; error strings per (plug-in, table, error
// code, locale). The host registers a plug-in's tables when it loads the
// plug-in and removes them when it unloads it; texts are copied, so they
// outlive the plug-in's static data. Lookups use the current locale first and
// fall back to "enUS". All functions are thread-safe and re-entrant.
#pragma once

#include <string>

#include "ZZTypes.h"

struct PlugInDefinition;

class StringTables {
 public:
  static constexpr const char* kDefaultLocale = "enUS";

  // Adds the string tables and error string tables of `def` under its plug-in
  // ID. A key registered again replaces the earlier text.
  static void RegisterPlugIn(const PlugInDefinition& def);
  // Removes everything registered under `plugin`.
  static void UnregisterPlugIn(PluginID plugin);

  // Single entries (the host's own strings, tests).
  static void AddString(const std::string& locale, const std::string& key, const std::string& text,
                        PluginID owner = PluginID(0));
  static void AddErrorString(PluginID plugin, RsrcID tableID, const std::string& locale, ErrorCode code,
                             const std::string& text);

  // The translation of `key`: true and `text` set when found.
  static bool16 Translate(const std::string& key, std::string& text);
  static bool16 HasTranslation(const std::string& key);

  // The error string of `code` in table `tableID` of `plugin`.
  static bool16 GetErrorString(PluginID plugin, RsrcID tableID, ErrorCode code, std::string& text);
  // The error string of `code` in any registered table (plug-in order of
  // registration, then table ID).
  static bool16 FindErrorString(ErrorCode code, std::string& text);

  static void SetLocale(const std::string& locale);
  static std::string GetLocale();

  // Forgets every table and resets the locale (tests).
  static void Clear();
};
