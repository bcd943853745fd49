// The plug-in's definition: the module loads and answers it through its
// entry points, the factory list collects the registrars of every linked
// implementation, the boss tables bind every implementation, and the string
// keys resolve to texts once the host registers the tables.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "CPMUnknown.h"
#include "StringTables.h"
#include "ZendrelBossResources.h"
#include "ZendrelFactoryList.h"
#include "ZendrelHostBindings.h"
#include "ZendrelID.h"
#include "ZendrelPlugIn.h"
#include "ZendrelServiceResources.h"
#include "ZendrelStringResources.h"

namespace {

// A registrar as implementation files use it, under a number outside the
// plug-in's range so that it never stands for one of the plug-in's classes.
class IProbe : public IPMUnknown {
 public:
  enum { kDefaultIID = 0x7FFF0001 };
  virtual int32 Value() const = 0;
};
class ProbeImpl : public CPMUnknown<IProbe> {
 public:
  explicit ProbeImpl(IPMUnknown* boss) : CPMUnknown<IProbe>(boss) { ++gLive; }
  ~ProbeImpl() override { --gLive; }
  int32 Value() const override { return 42; }
  static inline int gLive = 0;
};
constexpr uint32 kProbeImpl = 0x7FFF0001;

}  // namespace

ZENDREL_REGISTER_FACTORY(ProbeImpl, kProbeImpl, kSnapshot);

namespace {

bool IsPlugInImplementation(ImplementationID id) {
  return id.Get() >= kZendrelPrefix && id.Get() < kZendrelPrefix + 160;
}

const ImplementationFactory* FindFactory(const std::vector<ImplementationFactory>& list, uint32 id) {
  for (const ImplementationFactory& f : list)
    if (f.id.Get() == id) return &f;
  return nil;
}

// Every implementation ID that some boss or add-in binds, with all entries.
std::set<uint32> BoundImplementations() {
  std::set<uint32> bound;
  for (const BossDefinition& b : ZendrelBossResources::BossDefinitions(ZendrelBossResources::kAllEntries))
    for (const InterfaceBinding& i : b.interfaces) bound.insert(i.impl.Get());
  for (const AddInDefinition& a : ZendrelBossResources::AddIns(ZendrelBossResources::kAllEntries))
    for (const InterfaceBinding& i : a.interfaces) bound.insert(i.impl.Get());
  return bound;
}

TEST(PlugInFactoryList, RegistrarContributesAWorkingFactory) {
  const ImplementationFactory* f = FindFactory(ZendrelFactoryList::Get(), kProbeImpl);
  ASSERT_NE(f, nil);
  EXPECT_STREQ(f->name, "ProbeImpl");
  EXPECT_EQ(f->size, sizeof(ProbeImpl));
  EXPECT_EQ(f->kind, ImplementationFactory::kSnapshot);

  // The host constructs in memory it hands over and destroys without freeing.
  alignas(std::max_align_t) unsigned char memory[sizeof(ProbeImpl)];
  ImplBase* impl = f->create(memory, nil);
  ASSERT_NE(impl, nil);
  EXPECT_EQ(ProbeImpl::gLive, 1);
  EXPECT_EQ(static_cast<IProbe*>(impl->AsInterface())->Value(), 42);
  f->destroy(impl);
  EXPECT_EQ(ProbeImpl::gLive, 0);
}

TEST(PlugInFactoryList, EveryImplementationIDOnce) {
  std::map<uint32, int> count;
  for (const ImplementationFactory& f : ZendrelFactoryList::Get()) ++count[f.id.Get()];
  for (const auto& [id, n] : count) EXPECT_EQ(n, 1) << "implementation 0x" << std::hex << id;
}

TEST(PlugInFactoryList, EveryFactoryIsBoundAndComplete) {
  const std::set<uint32> bound = BoundImplementations();
  for (const ImplementationFactory& f : ZendrelFactoryList::Get()) {
    if (f.id.Get() == kProbeImpl) continue;
    EXPECT_TRUE(IsPlugInImplementation(f.id)) << f.name;
    EXPECT_TRUE(bound.count(f.id.Get())) << f.name << " is on no boss";
    EXPECT_NE(f.create, nil) << f.name;
    EXPECT_NE(f.destroy, nil) << f.name;
    EXPECT_GT(f.size, 0u) << f.name;
  }
}

TEST(PlugInFactoryList, PersistentKinds) {
  // The stream and snapshot routines are registered with these factories.
  const std::map<uint32, ImplementationFactory::Kind> kinds{
      {kZendrelDataPersistImpl.Get(), ImplementationFactory::kPersistent},
      {kZendrelScriptedPluginCollectionImpl.Get(), ImplementationFactory::kPersistent},
      {kZendrelScriptedPluginImpl.Get(), ImplementationFactory::kPersistent},
      {kZendrelMenuDataPersistImpl.Get(), ImplementationFactory::kPersistent},
      {kZendrelTempDataSnapshotImpl.Get(), ImplementationFactory::kSnapshot},
  };
  for (const ImplementationFactory& f : ZendrelFactoryList::Get()) {
    if (!IsPlugInImplementation(f.id)) continue;
    auto it = kinds.find(f.id.Get());
    const ImplementationFactory::Kind expected = it == kinds.end() ? ImplementationFactory::kPlain : it->second;
    EXPECT_EQ(f.kind, expected) << f.name;
  }
}

TEST(PlugInResources, EveryImplementationIsBound) {
  const std::set<uint32> bound = BoundImplementations();
  // The 60 implementations lie in 0x90B50-0x90B98; these numbers of the range
  // are not used.
  const std::set<uint32> unused{0x90B53, 0x90B5C, 0x90B6A, 0x90B6E, 0x90B6F, 0x90B70, 0x90B78,
                                0x90B7D, 0x90B7E, 0x90B7F, 0x90B80, 0x90B82, 0x90B84};
  int plugInImpls = 0;
  for (uint32 id = 0x90B50; id <= 0x90B98; ++id) {
    if (unused.count(id)) {
      EXPECT_FALSE(bound.count(id)) << std::hex << id;
      continue;
    }
    ++plugInImpls;
    EXPECT_TRUE(bound.count(id)) << "implementation 0x" << std::hex << id << " is on no boss";
  }
  EXPECT_EQ(plugInImpls, 60);
}

TEST(PlugInResources, BossClassIDsAreUnique) {
  std::set<uint32> seen;
  for (const BossDefinition& b : ZendrelBossResources::BossDefinitions(ZendrelBossResources::kAllEntries)) {
    EXPECT_TRUE(seen.insert(b.classID.Get()).second) << b.name;
    EXPECT_GE(b.classID.Get(), kZendrelPrefix) << b.name;
    EXPECT_LT(b.classID.Get(), kZendrelPrefix + 160) << b.name;
    std::set<uint32> iids;
    for (const InterfaceBinding& i : b.interfaces)
      if (i.iid.IsValid()) {
        EXPECT_TRUE(iids.insert(i.iid.Get()).second) << b.name << " binds an IID twice";
      }
  }
  EXPECT_EQ(seen.size(), 29u);
}

TEST(PlugInResources, CommandBossesCarryTheCommandAndItsParameter) {
  struct Case {
    ClassID boss;
    ImplementationID command;
    PMIID parameter;
  };
  const Case cases[] = {
      {kZendrelSetJavaScriptCmdBoss, kZendrelSetJavaScriptCmdImpl, IID_IZENDRELDATA},
      {kZendrelSetSubjectScriptTagExpressionCmdBoss, kZendrelSetSubjectScriptTagExpressionCmdImpl, IID_IZENDRELDATA},
      {kZendrelSetDisplayErrorDialogsCmdBoss, kZendrelSetDisplayErrorDialogsCmdImpl, IID_IZENDRELDATA},
      {kZendrelSetUseDebuggerCmdBoss, kZendrelSetUseDebuggerCmdImpl, IID_IZENDRELDATA},
      {kZendrelSetDataStoreCmdBoss, kZendrelSetDataStoreCmdImpl, IID_IZENDRELDATA},
      {kZendrelSetEventFilterCmdBoss, kZendrelSetEventFilterCmdImpl, IID_IZENDRELDATA},
      {kZendrelSetDataStoreRecordsCmdBoss, kZendrelSetDataStoreRecordsCmdImpl, IID_IZENDRELDATA},
      {kZendrelSetComponentIDCmdBoss, kZendrelSetComponentIDCmdImpl, IID_IZENDRELDATA},
      {kZendrelSetContextMenuCmdBoss, kZendrelSetContextMenuCmdImpl, IID_IZENDRELDATA},
      {kZendrelSetTempDataStoreCmdBoss, kZendrelSetTempDataStoreCmdImpl, IID_IZENDRELTEMPDATA},
      {kZendrelSetTempDataStoreRecordsCmdBoss, kZendrelSetTempDataStoreRecordsCmdImpl, IID_IZENDRELTEMPDATA},
      {kZendrelRegisterMenuEventCmdBoss, kZendrelRegisterMenuEventCmdImpl, IID_IZENDRELREGISTERMENUEVENTCMDDATA},
      {kZendrelRunPageItemJavaScriptCmdBoss, kZendrelRunPageItemJavaScriptCmdImpl, kZendrelHostStringDataIID},
      {kZendrelObserverRunPageItemJavaScriptCmdBoss, kZendrelObserverRunPageItemJavaScriptCmdImpl,
       kZendrelHostStringDataIID},
      {kZendrelLoadScriptedPluginsCmdBoss, kZendrelLoadScriptedPluginsCmdImpl, kZendrelHostFileDataIID},
      {kZendrelLoadZendrelMenuNameCmdBoss, kZendrelLoadZendrelMenuNameCmdImpl, kInvalidInterfaceID},
      {kZendrelContextMenuRebuildCmdBoss, kZendrelContextMenuRebuildCmdImpl, kInvalidInterfaceID},
  };
  const auto bosses = ZendrelBossResources::BossDefinitions(ZendrelBossResources::kAllEntries);
  for (const Case& c : cases) {
    const BossDefinition* boss = nil;
    for (const BossDefinition& b : bosses)
      if (b.classID == c.boss) boss = &b;
    ASSERT_NE(boss, nil) << std::hex << c.boss.Get();
    bool hasCommand = false, hasParameter = !c.parameter.IsValid();
    for (const InterfaceBinding& i : boss->interfaces) {
      if (i.iid == kZendrelHostCommandIID && i.impl == c.command) hasCommand = true;
      if (i.iid == c.parameter) hasParameter = true;
    }
    EXPECT_TRUE(hasCommand) << boss->name;
    EXPECT_TRUE(hasParameter) << boss->name;
  }
}

// What the host gets never holds a number it cannot use.
TEST(PlugInResources, HostTablesHoldOnlyValidIDs) {
  const PlugInDefinition* def = ZendrelGetPlugInDefinition();
  ASSERT_NE(def, nil);
  for (const BossDefinition& b : def->bosses)
    for (const InterfaceBinding& i : b.interfaces) {
      EXPECT_TRUE(i.iid.IsValid()) << b.name;
      EXPECT_TRUE(i.impl.IsValid()) << b.name;
    }
  for (const AddInDefinition& a : def->addIns) {
    EXPECT_TRUE(a.classID.IsValid());
    EXPECT_FALSE(a.interfaces.empty());
    for (const InterfaceBinding& i : a.interfaces) {
      EXPECT_TRUE(i.iid.IsValid()) << std::hex << a.classID.Get();
      EXPECT_TRUE(i.impl.IsValid()) << std::hex << a.classID.Get();
    }
  }
  for (const ServiceRegistration& s : def->services) {
    EXPECT_FALSE(s.services.empty());
    for (ServiceID id : s.services) EXPECT_TRUE(id.IsValid());
  }
}

TEST(PlugInResources, ServiceRegistrations) {
  std::map<uint32, std::vector<uint32>> byBoss;
  for (const ServiceRegistration& s : ZendrelServiceResources::ServiceRegistrations())
    for (ServiceID id : s.services) byBoss[s.boss.Get()].push_back(id.Get());
  EXPECT_EQ(byBoss[kZendrelEventTranslatorServiceBoss.Get()], std::vector<uint32>{0x90B50});
  EXPECT_EQ(byBoss[kZendrelResponderServiceBoss.Get()],
            (std::vector<uint32>{3601, 3603, 3596, 3599, 3609, 3607, 3608}));
  EXPECT_EQ(byBoss[kZendrelPrintSetupServiceBoss.Get()], std::vector<uint32>{0xA01});
}

TEST(PlugInDefinition, LinkedDefinition) {
  const PlugInDefinition* def = ZendrelGetPlugInDefinition();
  ASSERT_NE(def, nil);
  EXPECT_EQ(def, ZendrelGetPlugInDefinition());  // one object
  EXPECT_EQ(def->pluginID, PluginID(0x90B50));
  EXPECT_STREQ(def->name, "ZendrelRuntime");
  EXPECT_STREQ(def->version, "1.0.42.3");
  EXPECT_EQ(def->factories.size(), ZendrelFactoryList::Get().size());
  EXPECT_EQ(&ZendrelGetPlugInResources().definition, def);
}

// The string tables as the host registers them: every key resolves.
class PlugInStrings : public ::testing::Test {
 protected:
  void SetUp() override { StringTables::RegisterPlugIn(*ZendrelGetPlugInDefinition()); }
  void TearDown() override { StringTables::UnregisterPlugIn(kZendrelPluginID); }
};

TEST_F(PlugInStrings, EveryKeyHasAText) {
  const char* keys[] = {
      kZendrelSetJavaScriptCmdStringKey,
      kZendrelSetSubjectScriptTagExpressionCmdStringKey,
      kZendrelSetDisplayErrorDialogsCmdStringKey,
      kZendrelSetUseDebuggerCmdStringKey,
      kZendrelSetDataStoreCmdStringKey,
      kZendrelSetEventFilterCmdStringKey,
      kZendrelSetDataStoreRecordsCmdStringKey,
      kZendrelSetComponentIDCmdStringKey,
      kZendrelSetContextMenuCmdStringKey,
      kZendrelSetTempDataStoreCmdStringKey,
      kZendrelSetTempDataStoreRecordsCmdStringKey,
      kZendrelRunPageItemJavaScriptCmdStringKey,
      kZendrelObserverRunPageItemJavaScriptCmdStringKey,
      kZendrelLoadScriptedPluginsCmdStringKey,
      kZendrelRegisterMenuEventCmdStringKey,
      kZendrelLoadZendrelMenuNameCmdStringKey,
      kZendrelContextMenuRebuildCmdStringKey,
      kZendrelHandleEventCmdStringKey,
      kZendrelIdleTaskKey,
      kZendrelSessionIdleTaskKey,
      kZendrelNoMoreActionIDAvailableKey,
      kZendrelMenuKey,
      kZendrelMenuAreaKey,
      kZendrelContextMenuKey,
      kZendrelAboutDialogTitleKey,
      kZendrelAboutBoxStringKey,
      kZendrelAboutDialogGroupTitleKey,
  };
  std::set<std::string> distinct;
  for (const char* key : keys) {
    const std::string k(key);
    EXPECT_EQ(k.rfind("0x90B50kZendrel", 0), 0u) << k;
    EXPECT_EQ(k.substr(k.size() - 3), "Key") << k;
    distinct.insert(k);
    std::string text;
    EXPECT_TRUE(StringTables::Translate(k, text)) << k;
    EXPECT_FALSE(text.empty()) << k;
    EXPECT_NE(text, k) << k;
  }
  EXPECT_EQ(distinct.size(), std::size(keys));
  // Every text the tables hold is for one of these keys.
  size_t entries = 0;
  for (const StringTable& t : ZendrelStringResources::StringTables()) entries += t.entries.size();
  EXPECT_EQ(entries, std::size(keys));
}

TEST_F(PlugInStrings, TitlesTakeTheProductName) {
  std::string title, group;
  ASSERT_TRUE(StringTables::Translate(kZendrelAboutDialogTitleKey, title));
  ASSERT_TRUE(StringTables::Translate(kZendrelAboutDialogGroupTitleKey, group));
  EXPECT_NE(title.find("^1"), std::string::npos);
  EXPECT_NE(group.find("^1"), std::string::npos);
}

TEST_F(PlugInStrings, ErrorTable) {
  std::string failure, mixed, none;
  EXPECT_TRUE(StringTables::GetErrorString(kZendrelPluginID, 650, 0x90B50, failure));
  EXPECT_TRUE(StringTables::GetErrorString(kZendrelPluginID, 650, 0x90B51, mixed));
  EXPECT_FALSE(failure.empty());
  EXPECT_FALSE(mixed.empty());
  EXPECT_NE(failure, mixed);
  EXPECT_FALSE(StringTables::GetErrorString(kZendrelPluginID, 650, 0x90B52, none));
}

// The module as the host loads it.
class PlugInModule : public ::testing::Test {
 protected:
  void SetUp() override {
    fHandle = dlopen(ZZ_PLUGIN_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(fHandle, nil) << dlerror();
  }
  void TearDown() override {
    if (fHandle) dlclose(fHandle);
  }
  template <class Proc>
  Proc Resolve(const char* name) {
    return reinterpret_cast<Proc>(dlsym(fHandle, name));
  }
  void* fHandle = nil;
};

TEST_F(PlugInModule, EntryPointsResolve) {
  auto getPlugIn = Resolve<GetPlugInProc>("GetPlugIn");
  auto init = Resolve<InitConnectionProc>("InitConnection");
  auto terminate = Resolve<TerminateConnectionProc>("TerminateConnection");
  ASSERT_NE(getPlugIn, nil);
  ASSERT_NE(init, nil);
  ASSERT_NE(terminate, nil);

  const PlugInDefinition* def = getPlugIn();
  ASSERT_NE(def, nil);
  EXPECT_EQ(def->pluginID, PluginID(0x90B50));
  EXPECT_STREQ(def->version, "1.0.42.3");
  EXPECT_STREQ(def->name, "ZendrelRuntime");
  EXPECT_TRUE(init());
  terminate();
}

// The module keeps a definition of its own: the linked copy's factory list
// (which holds this test's probe) does not leak into it.
TEST_F(PlugInModule, ModuleDefinitionIsItsOwn) {
  auto getPlugIn = Resolve<GetPlugInProc>("GetPlugIn");
  ASSERT_NE(getPlugIn, nil);
  const PlugInDefinition* def = getPlugIn();
  ASSERT_NE(def, nil);
  EXPECT_NE(def, ZendrelGetPlugInDefinition());
  EXPECT_EQ(FindFactory(def->factories, kProbeImpl), nil);
  EXPECT_EQ(def->factories.size() + 1, ZendrelFactoryList::Get().size());
  EXPECT_EQ(def->bosses.size(), ZendrelGetPlugInDefinition()->bosses.size());
  EXPECT_EQ(def->addIns.size(), ZendrelGetPlugInDefinition()->addIns.size());
  EXPECT_EQ(def->services.size(), ZendrelGetPlugInDefinition()->services.size());
}

TEST_F(PlugInModule, OnlyTheEntryPointsAreExported) {
  EXPECT_EQ(dlsym(fHandle, "_ZN18ZendrelFactoryList3GetEv"), nil);  // ZendrelFactoryList::Get()
}

}  // namespace

#include "objects/ClassRegistry.h"
#include "objects/PlugInManager.h"

namespace {

// The host takes the module's definition whole: no ID of it clashes with the
// host's or within itself, and its bosses become known classes.
TEST(PlugInHostLoad, HostRegistersTheModule) {
  std::string error;
  ASSERT_TRUE(PlugInManager::Get().LoadModule(ZZ_PLUGIN_PATH, &error)) << error;
  const PlugInManager::Loaded* loaded = PlugInManager::Get().Find(kZendrelPluginID);
  ASSERT_NE(loaded, nil);
  EXPECT_STREQ(loaded->def->version, "1.0.42.3");

  const ClassRegistry& registry = ClassRegistry::Get();
  EXPECT_TRUE(registry.IsClassKnown(kZendrelEventDataBoss));
  EXPECT_TRUE(registry.IsClassKnown(kZendrelSetJavaScriptCmdBoss));
  EXPECT_EQ(registry.FindBinding(kZendrelEventDataBoss, IID_IZENDRELEVENTDATA), kZendrelEventDataImpl);
  EXPECT_EQ(registry.FindBinding(kZendrelSetJavaScriptCmdBoss, IID_IZENDRELDATA), kZendrelDataImpl);
  EXPECT_EQ(registry.FindBinding(kZendrelSetJavaScriptCmdBoss, kZendrelHostCommandIID), kZendrelSetJavaScriptCmdImpl);
  std::string text;
  EXPECT_TRUE(StringTables::Translate(kZendrelSetJavaScriptCmdStringKey, text));

  PlugInManager::Get().UnloadAll();
  EXPECT_FALSE(registry.IsClassKnown(kZendrelEventDataBoss));
  EXPECT_FALSE(StringTables::Translate(kZendrelSetJavaScriptCmdStringKey, text));
}

}  // namespace

namespace {

// Page items carry the record, the temporary store and the script handler
// through the add-in to their common parent class.
TEST(PlugInResources, PageItemsCarryTheRecord) {
  const PlugInDefinition* def = ZendrelGetPlugInDefinition();
  std::map<uint32, uint32> bindings;
  for (const AddInDefinition& a : def->addIns)
    if (a.classID == kZendrelHostPageItemBosses[0])
      for (const InterfaceBinding& i : a.interfaces) bindings[i.iid.Get()] = i.impl.Get();
  EXPECT_EQ(bindings[IID_IZENDRELDATA.Get()], kZendrelDataPersistImpl.Get());
  EXPECT_EQ(bindings[IID_IZENDRELTEMPDATA.Get()], kZendrelTempDataSnapshotImpl.Get());
  EXPECT_EQ(bindings[IID_IZENDRELSCRIPTHANDLER.Get()], kZendrelScriptHandlerImpl.Get());
}

}  // namespace
