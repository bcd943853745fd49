// A running host with the plug-in linked in, for the event vocabulary and the
// event record tests.
#pragma once

#include "PlugInHostFixture.h"

namespace vocabtest {

using HostFixture = zztest::PlugInHostFixture;

}  // namespace vocabtest
