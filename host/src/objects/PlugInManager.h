// Loads plug-ins and keeps what they registered. A plug-in is either a module
// (its file's host version mark checked first, so that a module built for
// the other host version is refused without being loaded; then dlopen, with
// GetPlugIn, InitConnection and TerminateConnection resolved from it)
// or a definition linked into the process. Loading registers the definition's
// factories, classes and add-ins with the class registry, its string tables
// and its service registrations, then calls InitConnection (a module only);
// a refused registration or a false InitConnection undoes the load.
// UnloadAll (host shutdown, after every object is gone) calls each module's
// TerminateConnection, takes its registrations back and closes it, newest
// first. One process-wide instance, used on the host's thread.
#pragma once

#include <string>
#include <vector>

#include "IDFile.h"
#include "PlugInDefinition.h"

class PlugInManager {
 public:
  struct Loaded {
    PluginID id;
    std::string name;
    IDFile file;  // the module's path; empty for a linked definition
    // The definition, valid while the plug-in is loaded (a linked definition
    // must stay alive that long; the host itself keeps only copies of it).
    const PlugInDefinition* def;
    std::vector<ServiceRegistration> services;  // a copy, for unloading
    void* handle;                               // dlopen handle, nil for a linked definition
    TerminateConnectionProc terminate;
  };

  static PlugInManager& Get();

  // Loads the module at `path`; false with `error` on failure.
  bool LoadModule(const std::string& path, std::string* error);
  // Registers a definition linked into the process.
  bool RegisterLinked(const PlugInDefinition* def, std::string* error);
  // Registers the host's own definition (not listed as a plug-in).
  bool RegisterHost(const PlugInDefinition* def, std::string* error);

  void UnloadAll();

  const std::vector<Loaded>& GetLoaded() const { return fLoaded; }
  const Loaded* Find(PluginID id) const;
  // Every service registration of the host and of the plug-ins, in order.
  const std::vector<ServiceRegistration>& GetServices() const { return fServices; }

 private:
  bool Register(const PlugInDefinition* def, std::string* error);
  void Unregister(PluginID id, const std::vector<ServiceRegistration>& services);

  std::vector<Loaded> fLoaded;
  std::vector<Loaded> fHostDefs;
  std::vector<ServiceRegistration> fServices;
};

// Registers a definition linked into the process as a plug-in of the running
// host (tests link the plug-in's objects directly). False with `error` when one
// of its IDs is taken or it is already registered.
bool RegisterPlugInDefinition(const PlugInDefinition* def, std::string* error = nullptr);
