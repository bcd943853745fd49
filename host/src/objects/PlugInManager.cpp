#include "PlugInManager.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "ClassRegistry.h"
#include "RegularFile.h"
#include "StringTables.h"

namespace {

// The host version named by the mark in a module's file ("" when it has
// none), read without loading the module.
bool ReadHostVersionMark(const std::string& path, std::string* version, std::string* error) {
  std::vector<uint8> bytes;
  if (!RegularFile::Read(path, bytes, error)) return false;
  static const std::string prefix = ZZ_PLUGIN_HOST_MARK_PREFIX;
  const uint8* at = bytes.data();
  const uint8* end = bytes.data() + bytes.size();
  version->clear();
  while (const void* hit = memmem(at, size_t(end - at), prefix.data(), prefix.size())) {
    const char* name = static_cast<const char*>(hit) + prefix.size();
    const std::string_view rest(name, size_t(reinterpret_cast<const char*>(end) - name));
    for (const char* v : {"CS2", "CS3"})
      if (rest.size() > 3 && rest.substr(0, 3) == v && rest[3] == '\0') {
        *version = v;
        return true;
      }
    at = reinterpret_cast<const uint8*>(name);
  }
  return true;
}

std::string Hex(uint32 v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "0x%X", unsigned(v));
  return buf;
}
}  // namespace

PlugInManager& PlugInManager::Get() {
  // Never destroyed: a host left running is torn down at exit, possibly after
  // the destructors of statics made later than its start.
  static PlugInManager& manager = *new PlugInManager;
  return manager;
}

// The pointer goes into fLoaded, so the next load or unload can invalidate it. Host definitions
// are not searched.
const PlugInManager::Loaded* PlugInManager::Find(PluginID id) const {
  for (const Loaded& l : fLoaded)
    if (l.id == id) return &l;
  return nil;
}

bool PlugInManager::Register(const PlugInDefinition* def, std::string* error) {
  if (Find(def->pluginID)) {
    if (error)
      *error = std::string("plug-in ") + (def->name ? def->name : "?") + " (" + Hex(def->pluginID.Get()) +
               ") is already loaded";
    return false;
  }
  if (!ClassRegistry::Get().Register(*def, error)) return false;
  StringTables::RegisterPlugIn(*def);
  fServices.insert(fServices.end(), def->services.begin(), def->services.end());
  return true;
}

void PlugInManager::Unregister(PluginID id, const std::vector<ServiceRegistration>& services) {
  ClassRegistry::Get().Unregister(id);
  StringTables::UnregisterPlugIn(id);
  for (const ServiceRegistration& s : services) {
    auto it = std::find_if(fServices.begin(), fServices.end(),
                           [&](const ServiceRegistration& r) { return r.boss == s.boss && r.services == s.services; });
    if (it != fServices.end()) fServices.erase(it);
  }
}

bool PlugInManager::RegisterHost(const PlugInDefinition* def, std::string* error) {
  if (!ClassRegistry::Get().Register(*def, error)) return false;
  StringTables::RegisterPlugIn(*def);
  fServices.insert(fServices.end(), def->services.begin(), def->services.end());
  fHostDefs.push_back(Loaded{def->pluginID, def->name ? def->name : "", IDFile(), def, def->services, nil, nil});
  return true;
}

bool PlugInManager::RegisterLinked(const PlugInDefinition* def, std::string* error) {
  if (!def) {
    if (error) *error = "no plug-in definition given";
    return false;
  }
  if (!Register(def, error)) return false;
  fLoaded.push_back(Loaded{def->pluginID, def->name ? def->name : "", IDFile(), def, def->services, nil, nil});
  return true;
}

bool PlugInManager::LoadModule(const std::string& path, std::string* error) {
  auto fail = [&](const std::string& msg) {
    if (error) *error = "cannot load plug-in " + path + ": " + msg;
    return false;
  };
  std::string version, why;
  if (!ReadHostVersionMark(path, &version, &why)) return fail(why);
  if (version.empty()) return fail("the module does not say which host version it is built for");
  if (version != ZZ_HOST_VERSION_NAME)
    return fail("it is built for the " + version + " host, not for this " + ZZ_HOST_VERSION_NAME + " host");
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* why = dlerror();
    return fail(why ? why : "dlopen failed");
  }
  auto getPlugIn = reinterpret_cast<GetPlugInProc>(dlsym(handle, "GetPlugIn"));
  auto init = reinterpret_cast<InitConnectionProc>(dlsym(handle, "InitConnection"));
  auto terminate = reinterpret_cast<TerminateConnectionProc>(dlsym(handle, "TerminateConnection"));
  if (!getPlugIn || !init || !terminate) {
    dlclose(handle);
    return fail("the module lacks GetPlugIn, InitConnection or TerminateConnection");
  }
  const PlugInDefinition* def = getPlugIn();
  if (!def) {
    dlclose(handle);
    return fail("GetPlugIn answered no definition");
  }
  if (!Register(def, &why)) {
    dlclose(handle);
    return fail(why);
  }
  fLoaded.push_back(
      Loaded{def->pluginID, def->name ? def->name : "", IDFile(path), def, def->services, handle, terminate});
  if (!init()) {
    fLoaded.pop_back();
    Unregister(def->pluginID, def->services);
    dlclose(handle);
    return fail("InitConnection refused the load");
  }
  return true;
}

void PlugInManager::UnloadAll() {
  while (!fLoaded.empty()) {
    // A copy, since pop_back destroys the entry while its terminate, services and handle are still
    // needed. TerminateConnection runs with the plug-in off the list but its classes still
    // registered.
    Loaded l = fLoaded.back();
    fLoaded.pop_back();
    if (l.terminate) l.terminate();
    Unregister(l.id, l.services);
    if (l.handle) dlclose(l.handle);
  }
  // Host definitions go after the plug-ins, again newest first.
  for (auto it = fHostDefs.rbegin(); it != fHostDefs.rend(); ++it) Unregister(it->id, it->services);
  fHostDefs.clear();
  fServices.clear();
  ClassRegistry::Get().Clear();
}

bool RegisterPlugInDefinition(const PlugInDefinition* def, std::string* error) {
  return PlugInManager::Get().RegisterLinked(def, error);
}
