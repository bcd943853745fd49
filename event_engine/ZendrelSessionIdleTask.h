// ZendrelSessionIdleTask: the session's heartbeat, on the session boss,
// installed by the plug-in's start-up service. Every 50 ms it updates the
// application-modal status (a lock whose last satellite process ended is
// lifted) and has the session monitor reissue the held-back commands whose
// documents have become idle. During an idle call other than the normal one
// it only updates the modal status and answers "at the next normal idle".
#pragma once

#include "CIdleTask.h"
#include "ZendrelLinkage.h"

class ZENDREL_LOCAL ZendrelSessionIdleTask : public CIdleTask {
 public:
  static constexpr uint32 kRunIntervalMs = 50;

  explicit ZendrelSessionIdleTask(IPMUnknown* boss) : CIdleTask(boss) {}

  uint32 RunTask(uint32 flags, IdleTimer* timer) override;
  const char* TaskName() override;
};
