// A running host with only the plug-in linked in, for tests that need the
// plug-in's classes and services but no stand-ins of their own. A test may
// restart the host with other options (a plug-ins folder, a workspace file);
// the host is shut down after every test.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "ZZHost.h"
#include "ZendrelPlugIn.h"

namespace zztest {

class PlugInHostFixture : public ::testing::Test {
 protected:
  void SetUp() override { StartHost(ZZHostOptions()); }
  void TearDown() override {
    if (ZZHost::IsRunning()) ZZHost::Shutdown();
  }

  // Restarts the host with the given options and the plug-in linked in.
  void StartHost(ZZHostOptions options) {
    if (ZZHost::IsRunning()) ZZHost::Shutdown();
    options.linkedPlugIns = {ZendrelGetPlugInDefinition()};
    std::string error;
    ASSERT_TRUE(ZZHost::Start(options, &error)) << error;
  }
};

}  // namespace zztest
