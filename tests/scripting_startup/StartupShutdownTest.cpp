// Start-up and shut-down of the plug-in: the About item under the menu path
// of the menu name file (moved when the file changes), the session machinery
// installed, and shut-down undoing every step whose object is there, also
// when pieces are missing. Choosing About shows the dialog with its title,
// group title and text.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "IActionManager.h"
#include "IApplication.h"
#include "ICommandProcessor.h"
#include "IIdleTask.h"
#include "IMenuManager.h"
#include "IServiceRegistry.h"
#include "ISession.h"
#include "IStartupShutdownService.h"
#include "IWorkspace.h"
#include "IZendrelSessionMonitor.h"
#include "InterfacePtr.h"
#include "ZZHost.h"
#include "ZendrelID.h"
#include "ZendrelPlugIn.h"
#include "ZendrelStartupShutdown.h"

namespace {

namespace fs = std::filesystem;

class StartupShutdownTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    fRoot = fs::temp_directory_path() / (std::string("zz_startup_") + info->name() + "_" + std::to_string(ZZ_HOST_CS3) +
                                         "_" + std::to_string(::getpid()));
    fs::remove_all(fRoot);
    fs::create_directories(fRoot);
    fPlugIn = *ZendrelGetPlugInDefinition();
  }
  void TearDown() override {
    if (ZZHost::IsRunning()) ZZHost::Shutdown();
    fs::remove_all(fRoot);
  }

  // Leaves the interface `iid` out of the plug-in's add-ins.
  void LeaveOut(PMIID iid) {
    for (AddInDefinition& addIn : fPlugIn.addIns)
      std::erase_if(addIn.interfaces, [&](const InterfaceBinding& b) { return b.iid == iid; });
  }
  void WriteMenuName(const std::string& text) {
    fs::create_directories(fRoot / "Zendrel");
    std::ofstream(fRoot / "Zendrel" / "MenuName.txt") << text;
  }
  void Start() {
    ZZHostOptions options;
    options.linkedPlugIns = {&fPlugIn};
    options.workspaceFile = (fRoot / "workspace.zzws").string();
    options.plugInsFolder = fRoot.string();
    std::string error;
    ASSERT_TRUE(ZZHost::Start(options, &error)) << error;
  }

  static ISession* Session() { return GetExecutionContextSession(); }
  static InterfacePtr<IMenuManager> Menus() {
    InterfacePtr<IApplication> app(Session()->QueryApplication());
    InterfacePtr<IActionManager> actions(app ? app->QueryActionManager() : nil);
    return InterfacePtr<IMenuManager>(actions, IID_IMENUMANAGER);
  }
  // Where the About item stands: shown paths with their positions.
  static std::vector<std::string> AboutItems() {
    std::vector<std::string> out;
    InterfacePtr<IMenuManager> menus = Menus();
    if (!menus) return out;
    for (const auto& item : menus->GetMenuItems())
      if (item.action == kZendrelAboutActionID)
        out.push_back(item.shownPath + " @" + std::to_string(int(double(item.position))));
    return out;
  }
  static InterfacePtr<IStartupShutdownService> Service() {
    InterfacePtr<IServiceRegistry> registry(Session(), IID_ISERVICEREGISTRY);
    const int32 count = registry ? registry->GetServiceProviderCount(kStartupShutdownService) : 0;
    for (int32 i = 0; i < count; ++i) {
      InterfacePtr<IPMUnknown> boss(registry->QueryNthServiceProvider(kStartupShutdownService, i));
      InterfacePtr<IStartupShutdownService> service(boss, IID_ISTARTUPSHUTDOWNSERVICE);
      if (dynamic_cast<ZendrelStartupShutdown*>(service.get())) return service;
    }
    return InterfacePtr<IStartupShutdownService>();
  }
  static int32 Interceptors() {
    InterfacePtr<ICommandProcessor> processor(Session(), IID_ICOMMANDPROCESSOR);
    return processor ? processor->CountInterceptors() : -1;
  }
  static bool IdleTaskInstalled() {
    InterfacePtr<IIdleTask> task(Session(), IID_IZENDRELIDLETASK);
    return task && task->IsInstalled();
  }

  fs::path fRoot;
  PlugInDefinition fPlugIn{};
};

TEST_F(StartupShutdownTest, TheAboutItemStandsUnderTheConfiguredPathAndMovesWithTheFile) {
  Start();
  EXPECT_EQ(AboutItems(), std::vector<std::string>{"Main:Zendrel:About Zendrel Runtime... @10"});
  EXPECT_TRUE(IdleTaskInstalled());
  const int32 withInterceptor = Interceptors();
  ZZHost::Shutdown();

  WriteMenuName("Window:Extras");
  Start();
  EXPECT_EQ(AboutItems(), std::vector<std::string>{"Window:Extras:About Zendrel Runtime... @10"});
  EXPECT_EQ(Interceptors(), withInterceptor);
  // A later start-up in the same session moves the item rather than adding one.
  WriteMenuName("Help");
  InterfacePtr<IStartupShutdownService> service = Service();
  ASSERT_TRUE(service);
  service->Shutdown();
  service->Startup();
  EXPECT_EQ(AboutItems(), std::vector<std::string>{"Help:About Zendrel Runtime... @10"});
  EXPECT_EQ(Interceptors(), withInterceptor);
}

TEST_F(StartupShutdownTest, ShutDownUndoesTheSessionMachineryAndLeavesTheMenuItem) {
  Start();
  const int32 installed = Interceptors();
  InterfacePtr<IStartupShutdownService> service = Service();
  ASSERT_TRUE(service);
  service->Shutdown();
  EXPECT_FALSE(IdleTaskInstalled());
  EXPECT_EQ(Interceptors(), installed - 1);
  EXPECT_EQ(AboutItems().size(), 1u);
}

TEST_F(StartupShutdownTest, WithoutASessionMonitorShutDownStillRemovesTheInterceptor) {
  LeaveOut(IID_IZENDRELSESSIONMONITOR);
  Start();
  // Start-up stopped at the session monitor: interceptor in, no idle task.
  EXPECT_EQ(AboutItems().size(), 1u);
  EXPECT_FALSE(IdleTaskInstalled());
  const int32 installed = Interceptors();
  InterfacePtr<IStartupShutdownService> service = Service();
  ASSERT_TRUE(service);
  service->Shutdown();
  EXPECT_EQ(Interceptors(), installed - 1);
}

TEST_F(StartupShutdownTest, WithoutTheMenuTableStartUpTouchesNoMenuAndInstallsNothing) {
  LeaveOut(IID_IZENDRELMENUDATA);
  Start();
  EXPECT_TRUE(AboutItems().empty());
  EXPECT_FALSE(IdleTaskInstalled());
  InterfacePtr<IZendrelSessionMonitor> monitor(Session(), IID_IZENDRELSESSIONMONITOR);
  ASSERT_TRUE(monitor);
  const int32 withoutOurs = Interceptors();
  InterfacePtr<IStartupShutdownService> service = Service();
  ASSERT_TRUE(service);
  service->Shutdown();
  EXPECT_EQ(Interceptors(), withoutOurs);
}

TEST_F(StartupShutdownTest, ChoosingAboutShowsTheDialog) {
  Start();
  InterfacePtr<IApplication> app(Session()->QueryApplication());
  InterfacePtr<IActionManager> actions(app->QueryActionManager());
  ASSERT_TRUE(actions);
  ::testing::internal::CaptureStdout();
  actions->PerformAction(Session()->GetActiveContext(), kZendrelAboutActionID);
  const std::string shown = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(shown,
            "Dialog: About Zendrel Runtime\n"
            "  Zendrel Runtime\n"
            "    Zendrel Runtime 1.0.42.3\n"
            "    Scripted behaviour for page items: item scripts run on host events.\n"
            "  [OK]\n");
}

}  // namespace
