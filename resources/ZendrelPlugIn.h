// The plug-in's definition as the host loads it: the factories of every
// implementation linked into this library, the boss definitions and add-ins,
// the string and error string tables and the service registrations, plus the
// resources the host definition has no place for yet.
//
// The module carries the mark of the host version it is built for, which the
// host reads before it loads the module, and exports GetPlugIn,
// InitConnection and TerminateConnection. They
// are weak definitions, so that a binary which links the plug-in's objects
// and defines entry points of its own (a test's stand-in plug-in) keeps its
// own; everything else stays local to the library. Code linked with the
// plug-in's objects (tests) reaches the definition without loading the module
// through ZendrelGetPlugInDefinition.
#pragma once

#include <vector>

#include "PlugInDefinition.h"
#include "ZendrelLinkage.h"

// Everything the plug-in hands the host. The definition carries the host's
// own kinds of resources; resources the host takes in another way (menus,
// dialog layouts) join this struct as they come.
struct ZENDREL_LOCAL ZendrelPlugInResources {
  PlugInDefinition definition;
};

// Built on first call, after every factory registered itself (call it only
// after static initialisation). The same object on every call.
ZENDREL_LOCAL const ZendrelPlugInResources& ZendrelGetPlugInResources();
ZENDREL_LOCAL const PlugInDefinition* ZendrelGetPlugInDefinition();

ZENDREL_ENTRY_POINT const PlugInDefinition* GetPlugIn();
ZENDREL_ENTRY_POINT bool InitConnection();
ZENDREL_ENTRY_POINT void TerminateConnection();
