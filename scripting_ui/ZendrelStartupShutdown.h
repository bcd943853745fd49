// ZendrelStartupShutdown: the plug-in's start-up and shut-down service. The
// host calls Startup once when the application is up and Shutdown once when
// it quits. Start-up brings the session machinery of the event engine to
// life (the command interceptor in the session's command processor, the
// session monitor kept in memory, the session idle task every 50 ms);
// shut-down undoes it. A missing object ends the sequence at its step.
#pragma once

#include "CPMUnknown.h"
#include "IStartupShutdownService.h"
#include "ZendrelLinkage.h"

class ZENDREL_LOCAL ZendrelStartupShutdown : public CPMUnknown<IStartupShutdownService> {
 public:
  // The first delay of the session idle task.
  static constexpr uint32 kSessionIdleTaskDelayMs = 50;

  explicit ZendrelStartupShutdown(IPMUnknown* boss) : CPMUnknown<IStartupShutdownService>(boss) {}

  void Startup() override;
  void Shutdown() override;
};
