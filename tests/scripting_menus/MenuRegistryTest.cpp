// The script menu table on the workspace: slots and their action IDs, menu
// items under their paths, reuse of slots by age across sessions, the use
// stamps, the stream and the menu name file, through the host's real action
// and menu managers.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "CmdUtils.h"
#include "CreateObject.h"
#include "IActionManager.h"
#include "IApplication.h"
#include "ICommand.h"
#include "IDataBase.h"
#include "IMenuManager.h"
#include "IPMStream.h"
#include "ISession.h"
#include "IWorkspace.h"
#include "IZendrelMenuData.h"
#include "IZendrelRegisterMenuEventCmdData.h"
#include "InterfacePtr.h"
#include "LinkedPlugInHost.h"
#include "StreamUtil.h"
#include "WideString.h"
#include "ZZHost.h"
#include "ZendrelHostCalls.h"
#include "ZendrelID.h"
#include "ZendrelMenuDataPersist.h"

namespace {

namespace fs = std::filesystem;

WideString W(const std::string& s) { return WideString(s.c_str()); }
ActionID Slot(int32 i) { return ActionID(kZendrelFirstMenuActionID.Get() + uint32(i)); }

class MenuRegistryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    fRoot = fs::temp_directory_path() / (std::string("zz_menus_") + info->name() + "_" + std::to_string(ZZ_HOST_CS3) +
                                         "_" + std::to_string(::getpid()));
    fs::remove_all(fRoot);
    fs::create_directories(fRoot);
    Start();
  }
  void TearDown() override {
    Stop();
    fs::remove_all(fRoot);
  }

  void Start() {
    ZZHostOptions options;
    options.linkedPlugIns = {ZendrelGetPlugInDefinition()};
    options.workspaceFile = (fRoot / "workspace.zzws").string();
    options.plugInsFolder = fRoot.string();
    std::string error;
    ASSERT_TRUE(ZZHost::Start(options, &error)) << error;
    ISession* session = GetExecutionContextSession();
    fWorkspace.reset(session->QueryWorkspace());
    fTable = InterfacePtr<IZendrelMenuData>(fWorkspace, IID_IZENDRELMENUDATA);
    InterfacePtr<IApplication> app(session->QueryApplication());
    fActions.reset(app->QueryActionManager());
    fMenus = InterfacePtr<IMenuManager>(fActions, IID_IMENUMANAGER);
    ASSERT_TRUE(fTable && fActions && fMenus);
  }
  void Stop() {
    fTable.reset();
    fMenus.reset();
    fActions.reset();
    fWorkspace.reset();
    if (ZZHost::IsRunning()) ZZHost::Shutdown();
  }
  void Restart() {
    Stop();
    Start();
  }

  ZendrelMenuDataPersist& Table() { return *static_cast<ZendrelMenuDataPersist*>(fTable.get()); }
  ActionID Register(const std::string& code, const std::string& name, PMReal position = -1.0) {
    return fTable->RegisterMenuEvent(W(code), W(name), position);
  }
  // The script menu items shown, and their positions; the plug-in's own
  // About item, which start-up places, is not one of them.
  std::vector<std::string> Shown() const {
    std::vector<std::string> out;
    for (const auto& item : fMenus->GetMenuItems())
      if (item.action != kZendrelAboutActionID) out.push_back(item.shownPath);
    return out;
  }
  std::vector<PMReal> Positions() const {
    std::vector<PMReal> out;
    for (const auto& item : fMenus->GetMenuItems())
      if (item.action != kZendrelAboutActionID) out.push_back(item.position);
    return out;
  }
  std::vector<uchar> Written() {
    InterfacePtr<IPMStream> out(StreamUtil::CreateMemoryStreamWrite());
    Table().ReadWrite(out.get(), kZendrelMenuDataPersistImpl);
    return StreamUtil::GetMemoryStreamBytes(out.get());
  }
  void Read(const std::vector<uchar>& bytes) {
    InterfacePtr<IPMStream> in(StreamUtil::CreateMemoryStreamRead(bytes));
    Table().ReadWrite(in.get(), kZendrelMenuDataPersistImpl);
  }
  void WriteMenuName(const std::string& bytes) {
    fs::create_directories(fRoot / "Zendrel");
    std::ofstream(fRoot / "Zendrel" / "MenuName.txt", std::ios::binary) << bytes;
  }

  fs::path fRoot;
  InterfacePtr<IWorkspace> fWorkspace;
  InterfacePtr<IZendrelMenuData> fTable;
  InterfacePtr<IActionManager> fActions;
  InterfacePtr<IMenuManager> fMenus;
};

TEST_F(MenuRegistryTest, ACodeKeepsItsSlotAndItsMenuItemWithinASession) {
  EXPECT_EQ(Register("menuOpen", "Tools:Open"), Slot(0));
  EXPECT_EQ(Register("menuSave", "Tools:Save"), Slot(1));
  EXPECT_EQ(Register("menuOpen", "Other:Renamed"), Slot(0));
  EXPECT_EQ(fTable->GetEventName(Slot(0)).GetUTF8String(), "Other:Renamed");
  EXPECT_EQ(fTable->GetEventCode(Slot(1)).GetUTF8String(), "menuSave");
  EXPECT_EQ(fTable->GetNumAssignedActions(), 2);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"Tools:Open", "Tools:Save"}));
  for (ActionID outside : {kZendrelAboutActionID, ActionID(kZendrelLastMenuActionID.Get() + 1)})
    EXPECT_TRUE(fTable->GetEventCode(outside).empty());
}

TEST_F(MenuRegistryTest, NamesGiveMenuPathsItemNamesAndSeparators) {
  struct Case {
    const char* name;
    const char* shown;
  };
  const Case cases[] = {
      {"Scripts:Deep:Item", "Scripts:Deep:Item"},  // before the last colon: the path
      {"Plain", "Main:Zendrel:Plain"},             // no colon: the configured path
      {"Main:.Dotted", "Main:Dotted"},             // no second dot
      {"Main:-", "Main:-"},
      {"Main:.-", "Main:-"},
      {"Main:0x90B50kZendrelMenuKey:Sub:Item", "Main:Zendrel:Sub:Item"},
  };
  int32 n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ActionID action = Register("menuCase" + std::to_string(n++), c.name);
    ASSERT_EQ(action, Slot(n - 1));
    bool found = false;
    for (const auto& item : fMenus->GetMenuItems()) found |= item.action == action && item.shownPath == c.shown;
    EXPECT_TRUE(found);
  }
  EXPECT_EQ(fActions->GetActionName(Slot(2)).GetUTF8String(), ".Dotted");
  EXPECT_EQ(fActions->IsSeparator(Slot(3)), kTrue);
  EXPECT_EQ(fActions->GetActionName(Slot(3)).GetUTF8String(), ".-");
}

TEST_F(MenuRegistryTest, ADefaultPathPrefixFollowsTheConfiguredPath) {
  WriteMenuName("Main:Custom\n");
  Table().FetchZendrelMenuPathFromConfigFile();
  struct Case {
    const char* name;
    const char* path;
    const char* item;
  };
  const Case cases[] = {
      {"Main:0x90B50kZendrelMenuKey:Sub:Item", "Main:Custom:Sub", "Item"},
      {"Main:0x90B50kZendrelMenuKey:Item", "Main:0x90B50kZendrelMenuKey", "Item"},
      {"Item", "Main:Custom", "Item"},
      {"a:b:c", "a:b", "c"},
      {":Item", "", "Item"},
  };
  for (const Case& c : cases) {
    PMString path, item;
    Table().ExtractMenuData(PMString(c.name), path, item);
    EXPECT_EQ(path.GetUTF8String(), c.path) << c.name;
    EXPECT_EQ(item.GetUTF8String(), c.item) << c.name;
  }
}

TEST_F(MenuRegistryTest, AutomaticPositionsCountFromTwelve) {
  Register("menuA", "M:A", -1.0);
  Register("menuB", "M:B", -1.0);
  Register("menuC", "M:C", 0.0);
  Register("menuD", "M:D", -0.000000001);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"M:D", "M:C", "M:A", "M:B"}));
  EXPECT_EQ(Positions(), (std::vector<PMReal>{-0.000000001, 0.0, 12.0, 13.0}));
}

TEST_F(MenuRegistryTest, AnEmptyCodeIsRefusedAndChangesNothing) {
  const std::vector<uchar> before = Written();
  EXPECT_EQ(Register("", "M:Nothing"), kInvalidActionID);
  EXPECT_EQ(fTable->GetNumAssignedActions(), 0);
  EXPECT_TRUE(Shown().empty());
  EXPECT_EQ(Written(), before);
  EXPECT_EQ(Register("menuNext", "M:Next"), Slot(0));
}

TEST_F(MenuRegistryTest, TheFiftySecondCodeOfASessionIsRefusedWithAnAlert) {
  for (int32 i = 0; i < ZendrelMenuDataPersist::kSlotCount; ++i)
    ASSERT_EQ(Register("menu" + std::to_string(i), "M:I" + std::to_string(i)), Slot(i));
  ::testing::internal::CaptureStdout();
  EXPECT_EQ(Register("menuTooMany", "M:Late"), kInvalidActionID);
  const std::string shown = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(shown.rfind("Error: ", 0), 0u) << shown;
  EXPECT_EQ(shown.find("0x90B50k"), std::string::npos) << shown;  // the text, not the key
  EXPECT_EQ(Register("menu7", "M:Again"), Slot(7));
  EXPECT_EQ(int32(Shown().size()), ZendrelMenuDataPersist::kSlotCount);
}

TEST_F(MenuRegistryTest, SlotsSurviveARestartAndTheOldestIsReusedFirst) {
  for (int32 i = 0; i < ZendrelMenuDataPersist::kSlotCount; ++i) Register("menu" + std::to_string(i), "M:I");
  Restart();
  EXPECT_EQ(fTable->GetNumAssignedActions(), 0);
  EXPECT_TRUE(Shown().empty());
  EXPECT_EQ(fTable->GetEventCode(Slot(50)).GetUTF8String(), "menu50");
  // Slot 0 is used again (its stamp becomes the newest); slot 1 is the oldest.
  EXPECT_EQ(Register("menu0", "M:Again"), Slot(0));
  // The host still knows the action of slot 1's old code: it goes.
  fActions->AddAction(nil, Slot(1), ".Stale", "", 0, 1, kInvalidInterfaceID, 0);
  EXPECT_EQ(Register("menuNew", "M:New"), Slot(1));
  EXPECT_EQ(fActions->GetActionName(Slot(1)).GetUTF8String(), ".New");
  EXPECT_EQ(fTable->GetEventCode(Slot(1)).GetUTF8String(), "menuNew");
  EXPECT_EQ(Register("menuNewer", "M:Newer"), Slot(2));
  Restart();
  EXPECT_EQ(fTable->GetEventCode(Slot(2)).GetUTF8String(), "menuNewer");
  EXPECT_EQ(Register("menu3", "M:Old"), Slot(3));
}

TEST_F(MenuRegistryTest, StampsNeverBecomeZeroWhenTheCounterWraps) {
  std::vector<uchar> bytes = Written();
  // The counter follows the version: set it to the largest value.
  InterfacePtr<IPMStream> patch(StreamUtil::CreateMemoryStreamWrite());
  int16 version = 2;
  int32 counter = -1;
  patch->XferInt16(version);
  patch->XferInt32(counter);
  const std::vector<uchar> head = StreamUtil::GetMemoryStreamBytes(patch.get());
  std::copy(head.begin(), head.end(), bytes.begin());
  Read(bytes);
  Register("menuWrap", "M:W");
  InterfacePtr<IPMStream> in(StreamUtil::CreateMemoryStreamRead(Written()));
  in->XferInt16(version);
  in->XferInt32(counter);
  int32 firstStamp = 0;
  in->XferInt32(firstStamp);
  EXPECT_EQ(counter, 1);
  EXPECT_EQ(firstStamp, 1);
}

TEST_F(MenuRegistryTest, AVersionOneTableHasTheDefaultPathAndIsWrittenAsVersionTwoOnceItChanges) {
  WriteMenuName("Main:Elsewhere\n");
  Table().FetchZendrelMenuPathFromConfigFile();
  std::vector<uchar> bytes = Written();
  bytes[ZZ_HOST_CS3 ? 0 : 1] = 1;  // version 1 (the stream's byte order is the host's)
  Read(bytes);
  EXPECT_EQ(fTable->GetZendrelMenuPath().GetUTF8String(), "Main:0x90B50kZendrelMenuKey");
  Table().FetchZendrelMenuPathFromConfigFile();
  EXPECT_EQ(fTable->GetZendrelMenuPath().GetUTF8String(), "Main:Elsewhere");
  InterfacePtr<IPMStream> in(StreamUtil::CreateMemoryStreamRead(Written()));
  int16 version = 0;
  in->XferInt16(version);
  EXPECT_EQ(version, 2);
}

TEST_F(MenuRegistryTest, TheMenuNameFileGivesItsFirstLine) {
  struct Case {
    const char* name;
    std::string bytes;  // "<none>": no file
    std::string path;
  };
  const std::string def = "Main:0x90B50kZendrelMenuKey";
  const Case cases[] = {
      {"CR LF dropped", "Main:Mine\r\nsecond line\n", "Main:Mine"},
      {"trailing space kept", "Main:Mine \n", "Main:Mine "},
      {"control bytes only", std::string("\x01\x02\t\r\n", 5), def},
      {"empty file", "", def},
      {"no file", "<none>", def},
      {"longer than 512 bytes", "Main:" + std::string(600, 'x'), "Main:" + std::string(507, 'x')},
      {"not UTF-8", "Main:\xff\xfe\n", def},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(fRoot / "Zendrel");
    Read(std::vector<uchar>{});  // back to the defaults
    WriteMenuName("Main:Before\n");
    Table().FetchZendrelMenuPathFromConfigFile();
    ASSERT_EQ(fTable->GetZendrelMenuPath().GetUTF8String(), "Main:Before");
    if (c.bytes == "<none>") {
      fs::remove(fRoot / "Zendrel" / "MenuName.txt");
    } else {
      WriteMenuName(c.bytes);
    }
    Table().FetchZendrelMenuPathFromConfigFile();
    EXPECT_EQ(fTable->GetZendrelMenuPath().GetUTF8String(), c.path);
  }
  // A folder in the file's place counts as no file.
  fs::remove_all(fRoot / "Zendrel");
  fs::create_directories(fRoot / "Zendrel" / "MenuName.txt");
  Table().FetchZendrelMenuPathFromConfigFile();
  EXPECT_EQ(fTable->GetZendrelMenuPath().GetUTF8String(), def);
}

TEST_F(MenuRegistryTest, TheCommandsRegisterAndLoadThroughTheWorkspace) {
  WriteMenuName("Main:FromFile\n");
  const UIDList workspace(::GetDataBase(fWorkspace.get()), ::GetUID(fWorkspace.get()));
  InterfacePtr<ICommand> load(CmdUtils::CreateCommand(kZendrelLoadZendrelMenuNameCmdBoss));
  ASSERT_TRUE(load);
  load->SetItemList(workspace);
  EXPECT_EQ(CmdUtils::ProcessCommand(load.get()), kSuccess);
  EXPECT_EQ(fTable->GetZendrelMenuPath().GetUTF8String(), "Main:FromFile");

  InterfacePtr<ICommand> reg(CmdUtils::CreateCommand(kZendrelRegisterMenuEventCmdBoss));
  InterfacePtr<IZendrelRegisterMenuEventCmdData> data(reg, IID_IZENDRELREGISTERMENUEVENTCMDDATA);
  ASSERT_TRUE(reg && data);
  data->Set(W("menuRun"), W("Run"), -1.0);
  reg->SetItemList(workspace);
  EXPECT_EQ(CmdUtils::ProcessCommand(reg.get()), kSuccess);
  EXPECT_EQ(data->GetActionID(), Slot(0));
  EXPECT_EQ(Shown(), std::vector<std::string>{"Main:FromFile:Run"});

  // Without a table to work on, both fail and change nothing.
  for (ClassID cls : {kZendrelRegisterMenuEventCmdBoss, kZendrelLoadZendrelMenuNameCmdBoss}) {
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(cls));
    EXPECT_NE(CmdUtils::ProcessCommand(cmd.get()), kSuccess);
  }
  EXPECT_EQ(fTable->GetNumAssignedActions(), 1);
}

}  // namespace
