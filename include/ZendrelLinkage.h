// Linkage of the plug-in's symbols. The plug-in's objects are linked both
// into the loadable module and into binaries that also load the module (the
// tests), so its names must never reach across: everything the plug-in
// defines may be kept local to its library with ZENDREL_LOCAL, and only the
// three entry points are exported, as weak definitions so that a binary with
// entry points of its own keeps those.
#pragma once

#define ZENDREL_LOCAL __attribute__((visibility("hidden")))
#define ZENDREL_ENTRY_POINT extern "C" __attribute__((visibility("default"), weak))
