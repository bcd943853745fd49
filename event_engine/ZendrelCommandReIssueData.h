// ZendrelCommandReIssueData: on the host's close, save, save-as and quit
// command bosses; marks a command the plug-in issued again after holding the
// first one back, so that the command interceptor lets it through.
#pragma once

#include "CPMUnknown.h"
#include "IZendrelCommandReIssueData.h"
#include "ZendrelLinkage.h"

class ZENDREL_LOCAL ZendrelCommandReIssueData : public CPMUnknown<IZendrelCommandReIssueData> {
 public:
  explicit ZendrelCommandReIssueData(IPMUnknown* boss) : CPMUnknown<IZendrelCommandReIssueData>(boss) {}

  int16 IsReIssued() const override { return fReIssued; }
  void SetReIssueStatus(int16 reIssued) override { fReIssued = reIssued; }

 private:
  int16 fReIssued = 0;
};
