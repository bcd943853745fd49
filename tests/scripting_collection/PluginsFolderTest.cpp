// Finding the plug-ins folder through the session's plug-in list, with and
// without a plug-ins folder given to the host.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "IDFile.h"
#include "PlugInHostFixture.h"
#include "ZendrelScriptedPluginCollectionHelper.h"

namespace {

namespace fs = std::filesystem;

class PluginsFolderTest : public zztest::PlugInHostFixture {
 protected:
  void SetUp() override {
    PlugInHostFixture::SetUp();
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    fRoot = fs::temp_directory_path() / (std::string("zz_plugins_") + info->name() + "_" + std::to_string(ZZ_HOST_CS3) +
                                         "_" + std::to_string(::getpid()));
    std::error_code error;
    fs::remove_all(fRoot, error);
    ASSERT_TRUE(fs::create_directories(fRoot, error)) << error.message();
  }
  void TearDown() override {
    PlugInHostFixture::TearDown();
    std::error_code error;
    fs::remove_all(fRoot, error);
  }

  void StartWithFolder(const std::string& folder) {
    ZZHostOptions options;
    options.plugInsFolder = folder;
    StartHost(options);
  }

  fs::path fRoot;
};

TEST_F(PluginsFolderTest, WithoutAPlugInsFolderTheLinkedPlugInHasNoFile) {
  IDFile folder("/untouched");
  EXPECT_EQ(ZendrelScriptedPluginCollectionHelper::GetPluginsFolder(folder), 1);
}

TEST_F(PluginsFolderTest, PlugInFileDirectlyInAFolderGivesThatFolder) {
  StartWithFolder(fRoot.string());
  IDFile folder;
  ASSERT_EQ(ZendrelScriptedPluginCollectionHelper::GetPluginsFolder(folder), 0);
  EXPECT_EQ(fs::path(folder.GetPath()), fRoot);
}

TEST_F(PluginsFolderTest, TrailingSlashOnTheFolderStillGivesTheFolder) {
  StartWithFolder(fRoot.string() + "/");
  IDFile folder;
  ASSERT_EQ(ZendrelScriptedPluginCollectionHelper::GetPluginsFolder(folder), 0);
  EXPECT_EQ(fs::path(folder.GetPath()), fRoot);
}

TEST_F(PluginsFolderTest, MissingFoldersClimbToTheNearestExistingOne) {
  StartWithFolder((fRoot / "missing" / "deeper").string());
  IDFile folder;
  ASSERT_EQ(ZendrelScriptedPluginCollectionHelper::GetPluginsFolder(folder), 0);
  EXPECT_EQ(fs::path(folder.GetPath()), fRoot);
}

TEST_F(PluginsFolderTest, AFileInPlaceOfTheFolderIsClimbedOver) {
  const fs::path notAFolder = fRoot / "plain.txt";
  { std::ofstream(notAFolder.string()) << "x"; }
  StartWithFolder(notAFolder.string());
  IDFile folder;
  ASSERT_EQ(ZendrelScriptedPluginCollectionHelper::GetPluginsFolder(folder), 0);
  EXPECT_EQ(fs::path(folder.GetPath()), fRoot);
}

TEST_F(PluginsFolderTest, RelativeFolderThatDoesNotExistGivesFailure) {
  StartWithFolder("zz-no-such-relative-folder");
  IDFile folder;
  EXPECT_EQ(ZendrelScriptedPluginCollectionHelper::GetPluginsFolder(folder), 1);
}

TEST(PluginsFolderWithoutHost, NoSessionGivesFailure) {
  ASSERT_FALSE(ZZHost::IsRunning());
  IDFile folder;
  EXPECT_EQ(ZendrelScriptedPluginCollectionHelper::GetPluginsFolder(folder), 1);
}

}  // namespace
