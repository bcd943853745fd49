// IZendrelCommandReIssueData: marks a host close, save, save-as or quit
// command as one the plug-in issued again after holding the first one back,
// so that the command interceptor lets it through.
#pragma once

#include "IPMUnknown.h"
#include "ZendrelID.h"

class IZendrelCommandReIssueData : public IPMUnknown {
 public:
  enum { kDefaultIID = IID_IZENDRELCOMMANDREISSUEDATA.Get() };

  virtual int16 IsReIssued() const = 0;
  virtual void SetReIssueStatus(int16 reIssued) = 0;
};
