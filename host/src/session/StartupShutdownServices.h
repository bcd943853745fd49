// StartupShutdownServices: runs the start-up and shut-down services of the
// loaded plug-ins (IStartupShutdownService providers of the session's service
// registry) for the host session. Each runs at most once per session: Stop
// only calls the services that Start called, so a host that fails half-way
// still lets go of whatever start-up took.
#pragma once

#include <vector>

class IStartupShutdownService;

class StartupShutdownServices {
 public:
  StartupShutdownServices() = default;
  ~StartupShutdownServices();
  StartupShutdownServices(const StartupShutdownServices&) = delete;
  StartupShutdownServices& operator=(const StartupShutdownServices&) = delete;

  // Calls Startup of every provider, in registration order.
  void Start();
  // Calls Shutdown of the started providers, newest first, and lets them go.
  void Stop();

 private:
  std::vector<IStartupShutdownService*> fStarted;  // one reference each
};
