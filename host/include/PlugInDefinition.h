// What a plug-in library hands the host when it is loaded: its implementation
// factories and its resources (boss class definitions, add-ins to host bosses,
// string tables, error string tables, service registrations). The host itself
// registers its own classes through the same structures.
//
// A plug-in module exports three C entry points: GetPlugIn (answers the
// definition), InitConnection (called once after the host registered the
// definition; false refuses the load) and TerminateConnection (called once
// before the module is unloaded).
#pragma once

#include <string>
#include <vector>

#include "MenuDefinitions.h"
#include "ScriptingDeclarations.h"
#include "ViewDefinitions.h"
#include "ZZTypes.h"

class IPMUnknown;
class ImplBase;

struct ImplementationFactory {
  enum Kind : int32 { kPlain = 0, kPersistent = 1, kSnapshot = 2 };
  ImplementationID id;
  const char* name;  // the implementation class name, for diagnostics
  size_t size;       // bytes the host hands to create
  // Constructs the implementation in `memory` (size bytes, max-aligned) for
  // the boss `owner`.
  ImplBase* (*create)(void* memory, IPMUnknown* owner);
  // Destroys an implementation made by create, without freeing its memory.
  void (*destroy)(ImplBase* impl);
  Kind kind;
};

struct InterfaceBinding {
  PMIID iid;
  ImplementationID impl;
};

struct BossDefinition {
  ClassID classID;
  const char* name;
  ClassID parent;  // interfaces inherited from this class (kInvalidClass: none)
  std::vector<InterfaceBinding> interfaces;
};

// Interfaces a plug-in adds to a class defined elsewhere (a host boss).
struct AddInDefinition {
  ClassID classID;
  std::vector<InterfaceBinding> interfaces;
};

struct StringEntry {
  const char* key;
  const char* text;
};

struct StringTable {
  const char* locale;  // "enUS", ...
  std::vector<StringEntry> entries;
};

struct ErrorStringEntry {
  ErrorCode code;
  const char* text;
};

struct ErrorStringTable {
  RsrcID tableID;
  const char* locale;
  std::vector<ErrorStringEntry> entries;
};

// A boss that provides a service: the host's service registry answers it for
// each of its service IDs.
struct ServiceRegistration {
  ClassID boss;
  std::vector<ServiceID> services;
};

struct PlugInDefinition {
  PluginID pluginID;
  const char* name;
  const char* version;
  std::vector<ImplementationFactory> factories;
  std::vector<BossDefinition> bosses;
  std::vector<AddInDefinition> addIns;
  std::vector<StringTable> stringTables;
  std::vector<ErrorStringTable> errorStringTables;
  std::vector<ServiceRegistration> services;
  // Scriptable object types, properties and methods (default: none).
  std::vector<ScriptDeclarationSet> scripting{};
  // Actions bound to the plug-in's action components, and dynamic menu parts
  // (default: none).
  std::vector<ActionDefinition> actions{};
  std::vector<DynamicMenuDefinition> dynamicMenus{};
  // Dialog layouts (default: none).
  std::vector<ViewDefinition> views{};
};

// Factory helpers for an implementation class Impl constructed as Impl(IPMUnknown*).
template <class Impl>
ImplBase* ZZCreateImpl(void* memory, IPMUnknown* owner) {
  return new (memory) Impl(owner);
}
template <class Impl>
void ZZDestroyImpl(ImplBase* impl) {
  static_cast<Impl*>(impl)->~Impl();
}
template <class Impl>
ImplementationFactory ZZMakeFactory(ImplementationID id, const char* name,
                                    ImplementationFactory::Kind kind = ImplementationFactory::kPlain) {
  return ImplementationFactory{id, name, sizeof(Impl), &ZZCreateImpl<Impl>, &ZZDestroyImpl<Impl>, kind};
}

// The host version a plug-in is compiled for. The two hosts' libraries
// answer to the same symbol names, so a module built for the other host must
// never be loaded into this process: its code would bind to the wrong host.
// Each module therefore carries, once, a mark that the host reads from the
// module's file before it loads it; a module places it with
//   ZZ_PLUGIN_HOST_VERSION_MARK
// in one of its source files, outside any namespace.
#if ZZ_HOST_CS3
#define ZZ_HOST_VERSION_NAME "CS3"
#else
#define ZZ_HOST_VERSION_NAME "CS2"
#endif
#define ZZ_PLUGIN_HOST_MARK_PREFIX "zendrel-plug-in-host-version="
#define ZZ_PLUGIN_HOST_VERSION_MARK                                                       \
  extern "C" __attribute__((visibility("default"))) const char ZZPlugInHostVersionMark[]; \
  const char ZZPlugInHostVersionMark[] = ZZ_PLUGIN_HOST_MARK_PREFIX ZZ_HOST_VERSION_NAME;

extern "C" {
typedef const PlugInDefinition* (*GetPlugInProc)();
typedef bool (*InitConnectionProc)();
typedef void (*TerminateConnectionProc)();
}
