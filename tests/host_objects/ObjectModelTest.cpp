/*
 * Checks how the host builds, shares and destroys objects, how plug-in definitions are registered,
 * and how the host starts, stops and survives a plain process exit. The ObjectModelTest cases run
 * against a host that the fixture starts with the plug-in from HostTestClasses.h, whose global
 * counters and event list reveal when implementations are made and destroyed. The HostStart and
 * PlugInModule cases start the host themselves, since starting, refusing to start or loading a
 * module is what they examine. One host can run at a time, so a test has to leave it stopped for
 * the next one.
 */
#include <gtest/gtest.h>

#include "CreateObject.h"
#include "HostTestClasses.h"
#include "IActiveContext.h"
#include "IApplication.h"
#include "IDataBase.h"
#include "IDocumentList.h"
#include "IPlugInList.h"
#include "IServiceRegistry.h"
#include "ISession.h"
#include "IWorkspace.h"
#include "InterfacePtr.h"
#include "PMString.h"
#include "UtilsBoss.h"
#include "ZZHost.h"
#include "ZendrelPlugIn.h"
#include "objects/Boss.h"
#include "objects/ClassRegistry.h"
#include "objects/DirtyTracker.h"
#include "objects/PlugInManager.h"
#include "scripting/JavaScriptManager.h"

using namespace hosttest;

namespace {

class ObjectModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Comes before Start so that the counts also cover whatever the host builds while starting.
    ResetLifetimes();
    fDef = MakeTestPlugIn();
    ZZHostOptions options;
    // The host is given the address of the definition, so it has to be a member that outlives the
    // test body.
    options.linkedPlugIns = {&fDef};
    std::string error;
    ASSERT_TRUE(ZZHost::Start(options, &error)) << error;
  }
  void TearDown() override { ZZHost::Shutdown(); }

  PlugInDefinition fDef;
};

TEST_F(ObjectModelTest, ImplementationsAreMadeOnFirstQueryAndShareOneCount) {
  // Held as a plain pointer because the test gives up this reference by hand, halfway through.
  ICounter* counter = CreateObject2<ICounter>(kTestBoss);
  ASSERT_NE(counter, nullptr);
  // The plug-in also adds a CounterImpl to the workspace class, so a count of 1 shows too that
  // starting the host did not build that one.
  EXPECT_EQ(gCounterLife.made, 1);
  EXPECT_EQ(gLabelLife.made, 0);  // not asked for yet
  Boss* boss = Boss::From(counter);
  ASSERT_NE(boss, nullptr);
  // Looking up the boss adds no reference; the single one belongs to counter.
  EXPECT_EQ(boss->GetRefCount(), 1);
  {
    InterfacePtr<ILabel> label(counter, IID_ILABEL);
    ASSERT_TRUE(label);
    EXPECT_EQ(gLabelLife.made, 1);
    EXPECT_EQ(boss->GetRefCount(), 2);
    InterfacePtr<ICounter> again(label, IID_ICOUNTER);
    EXPECT_EQ(again.get(), counter);  // one implementation per boss
    EXPECT_EQ(gCounterLife.made, 1);
    EXPECT_EQ(Boss::From(label), boss);
    // The count goes from three (counter, label, again) to two. The block's end then releases
    // label and again, which brings it to zero and destroys the boss.
    counter->Release();  // the boss lives on through the other interfaces
    EXPECT_EQ(gCounterLife.gone, 0);
  }
  // Destroyed once, in reverse order of creation.
  EXPECT_EQ(gCounterLife.gone, 1);
  EXPECT_EQ(gLabelLife.gone, 1);
  EXPECT_EQ(gOrder, (std::vector<std::string>{"+counter", "+label", "-label", "-counter"}));
}

TEST_F(ObjectModelTest, MissingInterfaceOrClassGivesNil) {
  InterfacePtr<ICounter> counter(CreateObject2<ICounter>(kTestBoss));
  ASSERT_TRUE(counter);
  EXPECT_EQ(counter->QueryInterface(IID_IMISSING), nullptr);
  // A failed query must not leave a reference behind, or the boss would never be destroyed.
  EXPECT_EQ(Boss::From(counter)->GetRefCount(), 1);
  EXPECT_EQ(CreateObject(ClassID(0x7FFFFF), IID_ICOUNTER), nullptr);
  // A known class without the interface: nil, and the boss is not kept.
  EXPECT_EQ(CreateObject(kTestBoss, IID_IMISSING), nullptr);
  // Still the counter made at the top: neither failed creation built another.
  EXPECT_EQ(gCounterLife.made, 1);
  EXPECT_EQ(Boss::From(nullptr), nullptr);
}

TEST_F(ObjectModelTest, ChildClassInheritsParentInterfaces) {
  InterfacePtr<IExtra> extra(CreateObject2<IExtra>(kTestChildBoss));
  ASSERT_TRUE(extra);
  EXPECT_EQ(extra->Answer(), 42);
  // kTestChildBoss lists IExtra alone, so the counter can only come from its parent, kTestBoss.
  InterfacePtr<ICounter> counter(extra, IID_ICOUNTER);
  EXPECT_TRUE(counter);
  // Inheritance runs one way: the parent does not gain what the child adds.
  InterfacePtr<IExtra> none(CreateObject2<IExtra>(kTestBoss));
  EXPECT_FALSE(none);
}

TEST_F(ObjectModelTest, AddInsAppearOnHostBosses) {
  ISession* session = GetExecutionContextSession();
  ASSERT_NE(session, nullptr);
  InterfacePtr<IExtra> onSession(session, IID_IEXTRA);
  ASSERT_TRUE(onSession);
  EXPECT_EQ(onSession->Answer(), 42);
  InterfacePtr<IExtra> utils(UtilsBoss::QueryUtils<IExtra>());
  ASSERT_TRUE(utils);
  // The same implementation class was added to two host bosses, and each boss has its own
  // instance.
  EXPECT_NE(static_cast<IPMUnknown*>(utils.get()), static_cast<IPMUnknown*>(onSession.get()));
  // The form that takes an interface ID returns an untyped pointer, hence the cast, but must reach
  // the same object as the template form.
  InterfacePtr<IExtra> utilsAgain(static_cast<IExtra*>(UtilsBoss::QueryUtils(IID_IEXTRA)));
  EXPECT_EQ(utils.get(), utilsAgain.get());  // one utilities boss for the session
  EXPECT_EQ(UtilsBoss::QueryUtils(IID_IMISSING), nullptr);
}

TEST_F(ObjectModelTest, DuplicateImplementationIDIsRefusedWhole) {
  PlugInDefinition dup{PluginID(0x7F10), "Dup", "1", {}, {}, {}, {}, {}, {}};
  // The unused ID comes first in the list and the clashing one second. A registration that stopped
  // at the clash without undoing its work would leave 0x7F50 behind, which the checks below would
  // catch.
  dup.factories.push_back(ZZMakeFactory<ExtraImpl>(ImplementationID(0x7F50), "Fresh"));
  dup.factories.push_back(ZZMakeFactory<LabelImpl>(kLabelImpl, "LabelAgain"));
  dup.bosses.push_back(BossDefinition{ClassID(0x7F50), "kDupBoss", kInvalidClass, {{IID_IEXTRA, 0x7F50}}});
  std::string error;
  EXPECT_FALSE(RegisterPlugInDefinition(&dup, &error));
  EXPECT_NE(error.find("duplicate implementation ID 0x7F02"), std::string::npos) << error;
  // Nothing of the refused definition is registered.
  EXPECT_EQ(ClassRegistry::Get().FindFactory(ImplementationID(0x7F50)), nullptr);
  EXPECT_EQ(CreateObject(ClassID(0x7F50), IID_IEXTRA), nullptr);
  InterfacePtr<IPlugInList> list(GetExecutionContextSession(), IID_IPLUGINLIST);
  ASSERT_TRUE(list);
  EXPECT_FALSE(list->IsPlugInLoaded(PluginID(0x7F10)));

  // The same definition twice is refused too.
  EXPECT_FALSE(RegisterPlugInDefinition(&fDef, &error));
}

TEST_F(ObjectModelTest, LateRegistrationAddsInterfacesToLiveBosses) {
  PlugInDefinition late{PluginID(0x7F11), "Late", "1", {}, {}, {}, {}, {}, {}};
  late.factories.push_back(ZZMakeFactory<LabelImpl>(ImplementationID(0x7F60), "LateLabel"));
  // The session boss already exists at this point, so the query below shows that a live object
  // picks up an interface added to its class.
  late.addIns.push_back(AddInDefinition{kSessionBoss, {{IID_ILABEL, 0x7F60}}});
  std::string error;
  ASSERT_TRUE(RegisterPlugInDefinition(&late, &error)) << error;
  InterfacePtr<ILabel> label(GetExecutionContextSession(), IID_ILABEL);
  EXPECT_TRUE(label);
}

TEST_F(ObjectModelTest, ForEachImplementationVisitsInOrderOfCreation) {
  // The label is asked for first, so creation order is label, counter: the reverse of the order in
  // which kTestBoss lists them.
  InterfacePtr<ILabel> label(CreateObject2<ILabel>(kTestBoss));
  InterfacePtr<ICounter> counter(label, IID_ICOUNTER);
  std::vector<uint32> ids;
  Boss::From(label)->ForEachImplementation([&](ImplBase* impl, const ImplementationFactory& f) {
    EXPECT_EQ(impl->GetImplementationID(), f.id);
    ids.push_back(f.id.Get());
  });
  EXPECT_EQ(ids, (std::vector<uint32>{kLabelImpl.Get(), kCounterImpl.Get()}));
  // This list does not follow creation: the counter comes first although it was made second.
  EXPECT_EQ(Boss::From(label)->GetBoundImplementations(), (std::vector<ImplementationID>{kCounterImpl, kLabelImpl}));
}

// Keeps plain pointers without references, so recorded entries are good for comparing while the
// object is alive.
class RecordingSink : public IDirtySink {
 public:
  void WillChange(IDataBase* db, UID uid, ImplBase* impl) override { events.push_back({'W', db, uid, impl}); }
  void DidChange(IDataBase* db, UID uid, ImplBase* impl) override { events.push_back({'D', db, uid, impl}); }
  struct Event {
    char kind;
    IDataBase* db;
    UID uid;
    ImplBase* impl;
  };
  std::vector<Event> events;
};

TEST_F(ObjectModelTest, DirtyAndPreDirtyReachTheSink) {
  RecordingSink sink;
  // The tracker is global and now points at a local object, so the sink has to be unset before
  // this function's end.
  DirtyTracker::SetSink(&sink);
  InterfacePtr<ICounter> counter(CreateObject2<ICounter>(kTestBoss));
  // CounterImpl::Set calls PreDirty, stores the value and then calls Dirty, which gives exactly
  // one W followed by one D.
  counter->Set(5);
  ASSERT_EQ(sink.events.size(), 2u);
  EXPECT_EQ(sink.events[0].kind, 'W');
  EXPECT_EQ(sink.events[1].kind, 'D');
  EXPECT_EQ(sink.events[0].db, nullptr);  // outside any database
  // The sink receives the ImplBase, not the interface pointer the test holds, so the boss is asked
  // to translate one into the other.
  EXPECT_EQ(sink.events[0].impl, Boss::From(counter)->FindImplementationOf(counter));
  // The free form finds the implementation behind the interface.
  PreDirty(counter.get());
  ASSERT_EQ(sink.events.size(), 3u);
  EXPECT_EQ(sink.events[2].impl, sink.events[0].impl);
  DirtyTracker::SetSink(nullptr);
}

TEST_F(ObjectModelTest, SessionGivesApplicationWorkspaceAndContext) {
  ISession* session = GetExecutionContextSession();
  InterfacePtr<IApplication> app(session->QueryApplication());
  ASSERT_TRUE(app);
  // ZZ_HOST_CS3 is fixed at build time, so one binary checks one host version.
  EXPECT_STREQ(app->GetVersionName(), ZZ_HOST_CS3 ? "CS3" : "CS2");
  InterfacePtr<IDocumentList> list(app->QueryDocumentList());
  ASSERT_TRUE(list);
  EXPECT_EQ(list->GetDocCount(), 0);
  // With no documents even index 0 is out of range, and the answer is nil.
  EXPECT_EQ(list->GetNthDoc(0), nullptr);
  InterfacePtr<IWorkspace> ws(session->QueryWorkspace());
  ASSERT_TRUE(ws);
  EXPECT_EQ(ws->GetWorkspaceDataBase(), session->GetWorkspaceDataBase());
  // The workspace object is the root of its own database.
  EXPECT_EQ(GetUIDRef(ws).GetUID(), ws->GetWorkspaceDataBase()->GetRootUID());
  ASSERT_NE(session->GetActiveContext(), nullptr);
  // The active context exists without a document; callers have to expect nil here.
  EXPECT_EQ(session->GetActiveContext()->GetContextDocument(), nullptr);
}

TEST_F(ObjectModelTest, ServiceRegistryFindsProvidersByServiceAndClass) {
  InterfacePtr<IServiceRegistry> reg(GetExecutionContextSession(), IID_ISERVICEREGISTRY);
  ASSERT_TRUE(reg);
  // Both provider classes register for kTestService, and kOtherProviderBoss alone registers for
  // 0x7F0002 as well.
  EXPECT_EQ(reg->GetServiceProviderCount(kTestService), 2);
  EXPECT_EQ(reg->GetServiceProviderCount(ServiceID(0x7F0002)), 1);
  EXPECT_EQ(reg->GetServiceProviderCount(ServiceID(0x7F0099)), 0);
  InterfacePtr<IPMUnknown> first(reg->QueryServiceProviderByServiceID(kTestService));
  ASSERT_TRUE(first);
  InterfacePtr<IServiceProvider> description(first, IID_ISERVICEPROVIDER);
  ASSERT_TRUE(description);
  EXPECT_EQ(description->GetServiceID(), kTestService);
  // TestProvider overrides GetServiceID and nothing else. The values here and in the next checks
  // come from CServiceProvider, including the ID list, which holds that single ID.
  EXPECT_FALSE(description->IsDefaultServiceProvider());
  EXPECT_EQ(description->GetInstantiationPolicy(), 0);
  K2Vector<ServiceID> ids;
  description->GetServiceIDs(ids);
  EXPECT_EQ(ids, (K2Vector<ServiceID>{kTestService}));
  InterfacePtr<IPMUnknown> byClass(reg->QueryServiceProviderByClassID(kTestService, kProviderBoss));
  // Equality also shows that the query by service picks kProviderBoss, the class registered first.
  EXPECT_EQ(byClass.get(), first.get());  // kept for the session
  // This class declares no interfaces of its own, so the provider can be obtained only as a bare
  // IPMUnknown.
  InterfacePtr<IPMUnknown> other(reg->QueryServiceProviderByClassID(kTestService, kOtherProviderBoss));
  EXPECT_TRUE(other);
  EXPECT_NE(other.get(), first.get());
  // kTestBoss is a known class but is not registered for the service, so the lookup gives nil.
  EXPECT_FALSE(InterfacePtr<IPMUnknown>(reg->QueryServiceProviderByClassID(kTestService, kTestBoss)));
  // Indexes start at zero, so with two providers 2 is one past the end.
  EXPECT_FALSE(InterfacePtr<IPMUnknown>(reg->QueryNthServiceProvider(kTestService, 2)));
}

TEST_F(ObjectModelTest, StartWhileRunningFails) {
  std::string error;
  // The running host belongs to the fixture, whose TearDown still shuts it down after this
  // refusal.
  EXPECT_FALSE(ZZHost::Start(ZZHostOptions{}, &error));
  EXPECT_NE(error.find("already running"), std::string::npos);
}

TEST(HostStart, WrongVersionAndMissingModuleAreRefusedCleanly) {
  struct Case {
    ZZHostOptions options;
    const char* expected;
  };
  ZZHostOptions wrongVersion;
  // Names whichever version this build is not, so the case fails in both builds.
  wrongVersion.hostVersionName = ZZ_HOST_CS3 ? "CS2" : "CS3";
  ZZHostOptions missing;
  missing.plugInPaths = {"/nonexistent/Plugin.so"};
  // The plug-in module built for the other host version.
  ZZHostOptions otherModule;
  otherModule.plugInPaths = {ZZ_OTHER_PLUGIN_PATH};
  const char* otherBuilt =
      ZZ_HOST_CS3 ? "built for the CS2 host, not for this CS3 host" : "built for the CS3 host, not for this CS2 host";
  for (const Case& c :
       {Case{wrongVersion, "not"}, Case{missing, "/nonexistent/Plugin.so"}, Case{otherModule, otherBuilt}}) {
    std::string error;
    EXPECT_FALSE(ZZHost::Start(c.options, &error));
    EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    // A refused start must leave no half-built host: not running, no session, no utilities boss.
    // Otherwise the next round of the loop would fail for the wrong reason.
    EXPECT_FALSE(ZZHost::IsRunning());
    EXPECT_EQ(GetExecutionContextSession(), nullptr);
    EXPECT_EQ(UtilsBoss::QueryUtils(IID_IEXTRA), nullptr);
  }
  // And a host starts normally afterwards.
  std::string error;
  ASSERT_TRUE(ZZHost::Start(ZZHostOptions{}, &error)) << error;
  EXPECT_TRUE(ZZHost::Shutdown());
}

TEST(HostStart, ShutdownDestroysEveryObject) {
  ResetLifetimes();
  PlugInDefinition def = MakeTestPlugIn();
  ZZHostOptions options;
  options.linkedPlugIns = {&def};
  std::string error;
  ASSERT_TRUE(ZZHost::Start(options, &error)) << error;
  InterfacePtr<IExtra> onSession(GetExecutionContextSession(), IID_IEXTRA);
  InterfacePtr<IExtra> utils(UtilsBoss::QueryUtils<IExtra>());
  ASSERT_TRUE(onSession && utils);
  // Both references are given up before Shutdown, so the counts below depend on the host alone.
  onSession.reset();
  utils.reset();
  ZZHost::Shutdown();
  // One instance on the session boss and one on the utilities boss, the two host classes that
  // receive IExtra through add-ins.
  EXPECT_EQ(gExtraLife.made, 2);
  EXPECT_EQ(gExtraLife.gone, 2);
  // Shutdown empties the class registry too, host classes included.
  EXPECT_FALSE(ClassRegistry::Get().IsClassKnown(kSessionBoss));
}

// An embedder that leaves the host running (an open document with scripted
// items and pending events included) still exits cleanly: the host is torn
// down before the statics it needs are gone. Both ways of carrying the
// plug-in: linked into the process and loaded as a module.
TEST(HostStart, ExitWithoutShutdownTearsDownCleanly) {
  // In this style the child process runs the test binary afresh up to the death test, instead of
  // carrying on from a fork of a process that may have threads.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  ZZHostOptions linked;
  linked.linkedPlugIns = {ZendrelGetPlugInDefinition()};
  ZZHostOptions module;
  module.plugInPaths = {ZZ_PLUGIN_PATH};
  for (const ZZHostOptions& options : {linked, module}) {
    // The child uses _Exit with 2 or 3 for a failed start or script, which skips static
    // destructors and reports the stage. Only std::exit(0) runs the teardown under test. A crash
    // there ends the child by a signal or another code, so the match on 0 fails. The empty pattern
    // accepts any error output.
    EXPECT_EXIT(
        {
          std::string error;
          if (!ZZHost::Start(options, &error)) std::_Exit(2);
          JavaScriptManager* js = JavaScriptManager::Get();
          if (!js || js->RunText("setup",
                                 "var d = app.documents.add();\n"
                                 "for (var i = 0; i < 20; i++) {\n"
                                 "  var r = d.rectangles.add([i, i, i + 10, i + 10]);\n"
                                 "  r.label = 'item';\n"
                                 "  r.eventFilter = 'modified';\n"
                                 "  r.javaScript = '1;';\n"
                                 "  r.move(undefined, [1, 1]);\n"
                                 "}\n",
                                 false, false, nullptr, &error) != kSuccess)
            std::_Exit(3);
          std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
  }
}

TEST(PlugInModule, LoadsFromItsFileAndRegistersItsDefinition) {
  ZZHostOptions options;
  options.plugInPaths = {ZZ_PLUGIN_PATH};
  std::string error;
  ASSERT_TRUE(ZZHost::Start(options, &error)) << error;
  InterfacePtr<IPlugInList> list(GetExecutionContextSession(), IID_IPLUGINLIST);
  ASSERT_TRUE(list);
  // No linked definitions were given, so the one plug-in listed must have come from the module
  // file.
  ASSERT_EQ(list->GetPlugInCount(), 1);
  EXPECT_EQ(list->GetNthPlugInID(0), PluginID(0x90B50));
  EXPECT_TRUE(list->IsPlugInLoaded(PluginID(0x90B50)));
  IDFile file;
  ASSERT_TRUE(list->GetPlugInFile(PluginID(0x90B50), &file));
  EXPECT_EQ(file.GetPath(), ZZ_PLUGIN_PATH);
  // An ID that is not loaded gives false rather than an empty path.
  EXPECT_FALSE(list->GetPlugInFile(PluginID(0x1234), &file));
  list.reset();
  ZZHost::Shutdown();

  // With a plug-ins folder, the plug-in's file lies in it.
  options.plugInsFolder = "/tmp/zz-plugins/";
  // The options are reused, so plugInPaths still names the module; only the folder is new.
  ASSERT_TRUE(ZZHost::Start(options, &error)) << error;
  InterfacePtr<IPlugInList> list2(GetExecutionContextSession(), IID_IPLUGINLIST);
  ASSERT_TRUE(list2->GetPlugInFile(PluginID(0x90B50), &file));
  std::string path = ZZ_PLUGIN_PATH;
  // The expected path is the folder plus the file name, so /a/b/P.so becomes /tmp/zz-plugins/P.so.
  // If the path had no slash, npos + 1 wraps to 0 and the whole string is used.
  EXPECT_EQ(file.GetPath(), "/tmp/zz-plugins/" + path.substr(path.rfind('/') + 1));
  list2.reset();
  ZZHost::Shutdown();
}

}  // namespace
