// Small classes the host tests register as a plug-in of their own: a
// persistent counter, a plain label, an extra interface added to host bosses,
// and a service provider. Each implementation counts its constructions and
// destructions so that tests can check lifetimes.
#pragma once

#include "ScriptData.h"

#include <string>
#include <vector>

#include "CPMUnknown.h"
#include "CServiceProvider.h"
#include "HostIDs.h"
#include "IPMStream.h"
#include "PlugInDefinition.h"

namespace hosttest {

// Provides a ready-made plug-in for host tests, built by MakeTestPlugIn from the classes here,
// whose counters tell how many objects were made and destroyed. The counter and the label also
// append to gOrder, so a test can check the sequence as well as the numbers. The plug-in defines
// classes of its own and adds interfaces to the host's session, utils, document and workspace
// classes. A test calls ResetLifetimes before the part it measures, because these logs are global.
struct Lifetime {
  int made = 0;
  int gone = 0;
};
inline Lifetime gCounterLife, gLabelLife, gExtraLife;
inline std::vector<std::string> gOrder;  // construction and destruction events

constexpr PluginID kTestPluginID = 0x7F00;
constexpr PMIID IID_ICOUNTER = 0x7F0001;
constexpr PMIID IID_ILABEL = 0x7F0002;
constexpr PMIID IID_IEXTRA = 0x7F0003;
// No class or add-in of this plug-in supplies this interface, so a query for it on the plug-in's
// own classes finds nothing.
constexpr PMIID IID_IMISSING = 0x7F00FF;
constexpr ImplementationID kCounterImpl = 0x7F01;
constexpr ImplementationID kLabelImpl = 0x7F02;
constexpr ImplementationID kExtraImpl = 0x7F03;
constexpr ImplementationID kProviderImpl = 0x7F04;
// A second implementation ID for CounterImpl. The workspace's counter is registered under it,
// apart from the one used by the document and kTestBoss.
constexpr ImplementationID kWorkspaceCounterImpl = 0x7F05;
constexpr ClassID kTestBoss = 0x7F0001;
constexpr ClassID kTestChildBoss = 0x7F0002;
constexpr ClassID kProviderBoss = 0x7F0003;
constexpr ClassID kOtherProviderBoss = 0x7F0004;
constexpr ServiceID kTestService = 0x7F0001;

class ICounter : public IPMUnknown {
 public:
  // Must stay equal to IID_ICOUNTER. The number is written out again here, so a change to one
  // needs the same change to the other, and likewise for the two interfaces below.
  enum { kDefaultIID = 0x7F0001 };
  virtual int32 Get() const = 0;
  virtual void Set(int32 v) = 0;
};

class ILabel : public IPMUnknown {
 public:
  enum { kDefaultIID = 0x7F0002 };
  std::string text;
  ScriptData held;  // a value the object keeps (as a data store may)
};

class IExtra : public IPMUnknown {
 public:
  enum { kDefaultIID = 0x7F0003 };
  virtual int32 Answer() const = 0;
};

class CounterImpl : public CPMUnknown<ICounter> {
 public:
  explicit CounterImpl(IPMUnknown* boss) : CPMUnknown<ICounter>(boss) {
    ++gCounterLife.made;
    gOrder.push_back("+counter");
  }
  ~CounterImpl() override {
    ++gCounterLife.gone;
    gOrder.push_back("-counter");
  }
  int32 Get() const override { return fValue; }
  void Set(int32 v) override {
    // PreDirty has to run while fValue still holds the old value, and Dirty after the new one is
    // in place.
    PreDirty();
    fValue = v;
    Dirty();
  }
  // The same call serves reading and writing, as the stream decides the direction. The
  // implementation ID is ignored, so both registrations store the same single int32.
  void ReadWrite(IPMStream* s, ImplementationID) override { s->XferInt32(fValue); }

 private:
  int32 fValue = 0;
};

class LabelImpl : public CPMUnknown<ILabel> {
 public:
  explicit LabelImpl(IPMUnknown* boss) : CPMUnknown<ILabel>(boss) {
    ++gLabelLife.made;
    gOrder.push_back("+label");
  }
  ~LabelImpl() override {
    ++gLabelLife.gone;
    gOrder.push_back("-label");
  }
};

class ExtraImpl : public CPMUnknown<IExtra> {
 public:
  explicit ExtraImpl(IPMUnknown* boss) : CPMUnknown<IExtra>(boss) { ++gExtraLife.made; }
  ~ExtraImpl() override { ++gExtraLife.gone; }
  int32 Answer() const override { return 42; }
};

class TestProvider : public CServiceProvider {
 public:
  explicit TestProvider(IPMUnknown* boss) : CServiceProvider(boss) {}
  ServiceID GetServiceID() override { return kTestService; }
};

// Call this when no counted object is alive. One that was made before the reset and dies after it
// would leave made at 0 and gone at 1.
inline void ResetLifetimes() {
  gCounterLife = gLabelLife = gExtraLife = Lifetime{};
  gOrder.clear();
}

// The test plug-in. With `withCounterFactory` false, the persistent counter's
// factory is left out (a host that lacks that plug-in's code), and with
// `withClasses` false its boss classes too.
inline PlugInDefinition MakeTestPlugIn(bool withCounterFactory = true, bool withClasses = true) {
  PlugInDefinition def{kTestPluginID, "HostTest", "1.0", {}, {}, {}, {}, {}, {}};
  if (withCounterFactory)
    def.factories.push_back(
        ZZMakeFactory<CounterImpl>(kCounterImpl, "CounterImpl", ImplementationFactory::kPersistent));
  def.factories.push_back(ZZMakeFactory<LabelImpl>(kLabelImpl, "LabelImpl"));
  def.factories.push_back(ZZMakeFactory<ExtraImpl>(kExtraImpl, "ExtraImpl"));
  def.factories.push_back(ZZMakeFactory<TestProvider>(kProviderImpl, "TestProvider"));
  if (withCounterFactory)
    def.factories.push_back(
        ZZMakeFactory<CounterImpl>(kWorkspaceCounterImpl, "WorkspaceCounter", ImplementationFactory::kPersistent));
  if (withClasses) {
    def.bosses.push_back(BossDefinition{
        kTestBoss, "kTestBoss", kInvalidClass, {{IID_ICOUNTER, kCounterImpl}, {IID_ILABEL, kLabelImpl}}});
    def.bosses.push_back(BossDefinition{kTestChildBoss, "kTestChildBoss", kTestBoss, {{IID_IEXTRA, kExtraImpl}}});
    def.bosses.push_back(
        BossDefinition{kProviderBoss, "kProviderBoss", kInvalidClass, {{IID_ISERVICEPROVIDER, kProviderImpl}}});
    def.bosses.push_back(BossDefinition{kOtherProviderBoss, "kOtherProviderBoss", kInvalidClass, {}});
  }
  def.addIns.push_back(AddInDefinition{kSessionBoss, {{IID_IEXTRA, kExtraImpl}}});
  def.addIns.push_back(AddInDefinition{kUtilsBoss, {{IID_IEXTRA, kExtraImpl}}});
  // The document and the workspace keep a persistent counter of this plug-in.
  def.addIns.push_back(AddInDefinition{kDocumentBoss, {{IID_ICOUNTER, kCounterImpl}}});
  def.addIns.push_back(AddInDefinition{kWorkspaceBoss, {{IID_ICOUNTER, kWorkspaceCounterImpl}}});
  def.services.push_back(ServiceRegistration{kProviderBoss, {kTestService}});
  def.services.push_back(ServiceRegistration{kOtherProviderBoss, {kTestService, ServiceID(0x7F0002)}});
  return def;
}

}  // namespace hosttest
