// Placeholder entry; replaced by the plug-in definition.
#include "PlugInDefinition.h"

extern "C" const PlugInDefinition* GetPlugIn() {
  static PlugInDefinition def{PluginID(0x90B50), "ZendrelRuntime", "1.0.42.3", {}, {}, {}, {}, {}, {}};
  return &def;
}
extern "C" bool InitConnection() { return true; }
extern "C" void TerminateConnection() {}
