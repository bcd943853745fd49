// Builds the definition of a test's own plug-in, the one a fixture registers
// beside the plug-in under test: the stand-in implementations, the bosses
// that carry them and the add-ins it puts on host or plug-in classes. Add-ins
// registered after the plug-in's own win, so a test plug-in may stand in for
// one of the plug-in's classes. The result is a plain definition the fixture
// keeps alive until it shuts the host down.
#pragma once

#include <utility>
#include <vector>

#include "PlugInDefinition.h"

namespace zztest {

class TestPlugIn {
 public:
  TestPlugIn(PluginID id, const char* name) : fDef{id, name, "1.0", {}, {}, {}, {}, {}, {}} {}

  // An implementation class constructed as Impl(IPMUnknown* boss).
  template <class Impl>
  TestPlugIn& Factory(ImplementationID id, const char* name,
                      ImplementationFactory::Kind kind = ImplementationFactory::kPlain) {
    fDef.factories.push_back(ZZMakeFactory<Impl>(id, name, kind));
    return *this;
  }
  TestPlugIn& Boss(ClassID cls, const char* name, std::vector<InterfaceBinding> interfaces = {}) {
    fDef.bosses.push_back(BossDefinition{cls, name, kInvalidClass, std::move(interfaces)});
    return *this;
  }
  TestPlugIn& AddIn(ClassID cls, std::vector<InterfaceBinding> interfaces) {
    fDef.addIns.push_back(AddInDefinition{cls, std::move(interfaces)});
    return *this;
  }

  operator PlugInDefinition() const { return fDef; }

 private:
  PlugInDefinition fDef;
};

}  // namespace zztest
