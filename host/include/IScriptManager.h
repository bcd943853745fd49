// IScriptManager: the JavaScript manager (boss kJavaScriptManagerBoss,
// 0x15F01, one per session, from IScriptUtils::QueryScriptManager). It gives
// the request context of its scripts and a scripting version number; in both
// host versions the same boss also carries the script runner (IScriptRunner).
#pragma once

#include "IPMUnknown.h"
#include "ScriptInfo.h"
#include "ScriptingIDs.h"

class IScriptManager : public IPMUnknown {
 public:
  enum { kDefaultIID = 0x1C02 };

  virtual const ScriptInfo::RequestContext& GetRequestContext() const = 0;
  // The host's scripting version: 4 in the older host, 5 in the newer one.
  virtual int16 GetScriptingVersion() const = 0;
};
