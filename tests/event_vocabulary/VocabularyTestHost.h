// A running host with the plug-in linked in, for the event vocabulary, the
// event record and the plug-ins folder tests.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "PlugInDefinition.h"
#include "ZZHost.h"
#include "ZendrelPlugIn.h"

namespace vocabtest {

class HostFixture : public ::testing::Test {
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

}  // namespace vocabtest
