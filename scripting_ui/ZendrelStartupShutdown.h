// ZendrelStartupShutdown: the plug-in's start-up and shut-down service. The
// host calls Startup once when the application is up and Shutdown once when
// it quits.
//
// Start-up, in this order: keeps the workspace's script menu table loaded,
// moves the plug-in's About item from the previous session's menu path to
// the one the menu name file gives now (position 10.0), installs the command
// interceptor in the session's command processor, clears the menu items and
// actions the previous session's dynamic menus left, keeps the session
// monitor in memory and installs the session idle task (every 50 ms). A
// missing object ends the sequence at its step.
//
// Shut-down undoes the session machinery: it uninstalls the idle task,
// releases the session monitor and the menu table and removes the
// interceptor. Each of these steps runs when its object is there, whatever
// is missing around it. Menu items stay; the next start-up removes them.
#pragma once

#include "CPMUnknown.h"
#include "IStartupShutdownService.h"
#include "ZZTypes.h"
#include "ZendrelLinkage.h"

class ZENDREL_LOCAL ZendrelStartupShutdown : public CPMUnknown<IStartupShutdownService> {
 public:
  // The first delay of the session idle task.
  static constexpr uint32 kSessionIdleTaskDelayMs = 50;
  // Where the About item stands in its menu.
  static constexpr double kAboutMenuPosition = 10.0;

  explicit ZendrelStartupShutdown(IPMUnknown* boss) : CPMUnknown<IStartupShutdownService>(boss) {}

  void Startup() override;
  void Shutdown() override;
};
