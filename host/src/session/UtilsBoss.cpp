/*
 * Queries the running host's utilities boss, answering null when no host runs.
 */
#include "UtilsBoss.h"

#include "HostSession.h"

IPMUnknown* UtilsBoss::QueryUtils(PMIID iid) {
  HostSession* host = HostSession::Get();
  IPMUnknown* utils = host ? host->GetUtilsBoss() : nullptr;
  return utils ? utils->QueryInterface(iid) : nullptr;
}
