// The scripting object test bosses carry when a test needs items that scripts
// can reach: it keeps the tag (the item's label) it is given and nothing else.
// Each boss gets its own instance; the tests register it under an
// implementation ID of their own test plug-in.
#pragma once

#include "CPMUnknown.h"
#include "IScript.h"

namespace zztest {

class TestScript : public CPMUnknown<IScript> {
 public:
  explicit TestScript(IPMUnknown* boss) : CPMUnknown<IScript>(boss) {}
  PMString GetTag() const override { return fTag; }
  void SetTag(const PMString& tag) override { fTag = tag; }
  ScriptID GetObjectType() const override { return ZZ_FOURCC("test"); }
  IScript* QueryParent() const override { return nil; }

 private:
  PMString fTag;
};

}  // namespace zztest
