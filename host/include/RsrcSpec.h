// RsrcSpec: names one resource of a plug-in: its locale, the plug-in, the
// resource type (a four-character code such as 'VIEW') and the resource ID.
// `isResourceSpec` says the value names a resource (not a file); the host
// finds only such values. A value type.
#pragma once

#include <string>

#include "ZZTypes.h"

struct RsrcSpec {
  RsrcSpec(const std::string& locale, PluginID plugin, uint32 type, RsrcID id, bool16 isResourceSpec)
      : fLocale(locale), fPlugin(plugin), fType(type), fID(id), fIsResourceSpec(isResourceSpec) {}

  const std::string& GetLocale() const { return fLocale; }
  PluginID GetPluginID() const { return fPlugin; }
  uint32 GetType() const { return fType; }
  RsrcID GetID() const { return fID; }
  bool16 IsResourceSpec() const { return fIsResourceSpec; }

 private:
  std::string fLocale;
  PluginID fPlugin;
  uint32 fType;
  RsrcID fID;
  bool16 fIsResourceSpec;
};

constexpr uint32 kViewRsrcType = ZZ_FOURCC("VIEW");
