#include "StringTables.h"

#include <map>
#include <mutex>
#include <tuple>
#include <vector>

#include "PlugInDefinition.h"

namespace {

// The owner is whoever wrote the text last, and UnregisterPlugIn removes by it.
struct Text {
  std::string text;
  uint32 owner;
};

// Plug-in and table come first in the ordering, so all entries of one table lie next to each other
// in the map. FindErrorString depends on that.
struct ErrorKey {
  uint32 plugin;
  RsrcID table;
  ErrorCode code;
  std::string locale;
  friend bool operator<(const ErrorKey& a, const ErrorKey& b) {
    return std::tie(a.plugin, a.table, a.code, a.locale) < std::tie(b.plugin, b.table, b.code, b.locale);
  }
};

struct Registry {
  std::mutex mutex;
  std::string locale = StringTables::kDefaultLocale;
  std::map<std::pair<std::string, std::string>, Text> texts;  // (locale, key)
  std::map<ErrorKey, std::string> errors;
  std::vector<uint32> pluginOrder;  // registration order, for FindErrorString
};

Registry& TheRegistry() {
  // Never destroyed: a host left running is torn down at exit, possibly after
  // the destructors of statics made later than its start.
  static Registry& r = *new Registry;
  return r;
}

// Returns a pointer into the map, valid only while the lock is held and the entry stays. An empty
// text counts as found, so it does not fall back to the default locale.
const std::string* FindText(Registry& r, const std::string& key) {
  auto it = r.texts.find({r.locale, key});
  if (it == r.texts.end() && r.locale != StringTables::kDefaultLocale)
    it = r.texts.find({StringTables::kDefaultLocale, key});
  return it == r.texts.end() ? nil : &it->second.text;
}

const std::string* FindError(Registry& r, uint32 plugin, RsrcID table, ErrorCode code) {
  auto it = r.errors.find(ErrorKey{plugin, table, code, r.locale});
  if (it == r.errors.end() && r.locale != StringTables::kDefaultLocale)
    it = r.errors.find(ErrorKey{plugin, table, code, StringTables::kDefaultLocale});
  return it == r.errors.end() ? nil : &it->second;
}

// A plug-in noted twice keeps its first place, so registering it again does not change the search
// order of FindErrorString.
void NoteOwner(Registry& r, uint32 owner) {
  for (uint32 p : r.pluginOrder)
    if (p == owner) return;
  r.pluginOrder.push_back(owner);
}

}  // namespace

// Entries with the same key replace earlier ones, including the owner of a text. Null locales and
// null keys are skipped, while a null text is stored as an empty one.
void StringTables::RegisterPlugIn(const PlugInDefinition& def) {
  Registry& r = TheRegistry();
  std::lock_guard<std::mutex> lock(r.mutex);
  const uint32 owner = def.pluginID.Get();
  NoteOwner(r, owner);
  for (const StringTable& table : def.stringTables) {
    if (!table.locale) continue;
    for (const StringEntry& e : table.entries)
      if (e.key) r.texts[{table.locale, e.key}] = Text{e.text ? e.text : "", owner};
  }
  for (const ErrorStringTable& table : def.errorStringTables) {
    if (!table.locale) continue;
    for (const ErrorStringEntry& e : table.entries)
      r.errors[ErrorKey{owner, table.tableID, e.code, table.locale}] = e.text ? e.text : "";
  }
}

// Removes only what the plug-in owns now: a text that another plug-in has since overwritten stays.
void StringTables::UnregisterPlugIn(PluginID plugin) {
  Registry& r = TheRegistry();
  std::lock_guard<std::mutex> lock(r.mutex);
  const uint32 owner = plugin.Get();
  // erase returns the next iterator, so the loop never steps from an erased entry.
  for (auto it = r.texts.begin(); it != r.texts.end();)
    it = it->second.owner == owner ? r.texts.erase(it) : std::next(it);
  for (auto it = r.errors.begin(); it != r.errors.end();)
    it = it->first.plugin == owner ? r.errors.erase(it) : std::next(it);
  std::erase(r.pluginOrder, owner);
}

void StringTables::AddString(const std::string& locale, const std::string& key, const std::string& text,
                             PluginID owner) {
  Registry& r = TheRegistry();
  std::lock_guard<std::mutex> lock(r.mutex);
  r.texts[{locale, key}] = Text{text, owner.Get()};
}

// The plug-in must be noted here, or FindErrorString would never visit its tables.
void StringTables::AddErrorString(PluginID plugin, RsrcID tableID, const std::string& locale, ErrorCode code,
                                  const std::string& text) {
  Registry& r = TheRegistry();
  std::lock_guard<std::mutex> lock(r.mutex);
  NoteOwner(r, plugin.Get());
  r.errors[ErrorKey{plugin.Get(), tableID, code, locale}] = text;
}

// On failure the caller's text is left unchanged.
bool16 StringTables::Translate(const std::string& key, std::string& text) {
  Registry& r = TheRegistry();
  std::lock_guard<std::mutex> lock(r.mutex);
  const std::string* found = FindText(r, key);
  if (!found) return kFalse;
  text = *found;
  return kTrue;
}

bool16 StringTables::HasTranslation(const std::string& key) {
  Registry& r = TheRegistry();
  std::lock_guard<std::mutex> lock(r.mutex);
  return FindText(r, key) ? kTrue : kFalse;
}

bool16 StringTables::GetErrorString(PluginID plugin, RsrcID tableID, ErrorCode code, std::string& text) {
  Registry& r = TheRegistry();
  std::lock_guard<std::mutex> lock(r.mutex);
  const std::string* found = FindError(r, plugin.Get(), tableID, code);
  if (!found) return kFalse;
  text = *found;
  return kTrue;
}

// Searches by code alone: the plug-in noted first wins, then its lowest table ID.
bool16 StringTables::FindErrorString(ErrorCode code, std::string& text) {
  Registry& r = TheRegistry();
  std::lock_guard<std::mutex> lock(r.mutex);
  for (uint32 plugin : r.pluginOrder) {
    // Tables of one plug-in, in table ID order.
    std::vector<RsrcID> tables;
    // Comparing with the last table is enough to drop duplicates because the map is sorted:
    // entries in tables 5, 5, 9 give 5, 9.
    for (const auto& [k, v] : r.errors)
      if (k.plugin == plugin && (tables.empty() || tables.back() != k.table)) tables.push_back(k.table);
    for (RsrcID t : tables)
      if (const std::string* found = FindError(r, plugin, t, code)) {
        text = *found;
        return kTrue;
      }
  }
  return kFalse;
}

// An empty locale selects the default one.
void StringTables::SetLocale(const std::string& locale) {
  Registry& r = TheRegistry();
  std::lock_guard<std::mutex> lock(r.mutex);
  r.locale = locale.empty() ? std::string(kDefaultLocale) : locale;
}

std::string StringTables::GetLocale() {
  Registry& r = TheRegistry();
  std::lock_guard<std::mutex> lock(r.mutex);
  return r.locale;
}

void StringTables::Clear() {
  Registry& r = TheRegistry();
  std::lock_guard<std::mutex> lock(r.mutex);
  r.texts.clear();
  r.errors.clear();
  r.pluginOrder.clear();
  r.locale = kDefaultLocale;
}
