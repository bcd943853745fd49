/*
 * Forwards the public host calls to HostSession.
 */
#include "ZZHost.h"

#include "HostSession.h"

bool ZZHost::Start(const ZZHostOptions& options, std::string* error) { return HostSession::Start(options, error); }

bool ZZHost::Shutdown(std::string* error) { return HostSession::Shutdown(error); }

bool ZZHost::IsRunning() { return HostSession::Get() != nullptr; }

// Without a host this answers one shared default object; a running host's reference ends with
// Shutdown.
const ZZHostOptions& ZZHost::GetOptions() {
  static const ZZHostOptions none;
  HostSession* host = HostSession::Get();
  return host ? host->GetOptions() : none;
}
