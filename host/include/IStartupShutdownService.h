// IStartupShutdownService: a plug-in's start-up and shut-down work. The host
// finds every provider of kStartupShutdownService in the service registry,
// calls Startup once when the application, its workspace and its session
// objects are up (in registration order), and Shutdown once when it quits,
// before any document or the workspace goes (in reverse order).
#pragma once

#include "IPMUnknown.h"

constexpr PMIID IID_ISTARTUPSHUTDOWNSERVICE = PMIID(0x1A40);
constexpr ServiceID kStartupShutdownService = ServiceID(0x1A40);

class IStartupShutdownService : public IPMUnknown {
 public:
  enum { kDefaultIID = 0x1A40 };

  virtual void Startup() = 0;
  virtual void Shutdown() = 0;
};
