// ZendrelRegisterMenuEventCmdData: the parameters of the register-menu
// command (event code, name with its menu path, position) and the action ID
// the command answers. Plain data on the command's boss.
#pragma once

#include "CPMUnknown.h"
#include "IZendrelRegisterMenuEventCmdData.h"
#include "ZendrelLinkage.h"

class ZENDREL_LOCAL ZendrelRegisterMenuEventCmdData : public CPMUnknown<IZendrelRegisterMenuEventCmdData> {
 public:
  explicit ZendrelRegisterMenuEventCmdData(IPMUnknown* boss) : CPMUnknown<IZendrelRegisterMenuEventCmdData>(boss) {}

  void Set(const WideString& code, const WideString& name, PMReal position) override;
  void Get(WideString& code, WideString& name, PMReal& position) const override;
  void SetActionID(const ActionID& actionID) override { fActionID = actionID; }
  ActionID GetActionID() const override { return fActionID; }

 private:
  WideString fEventCode;
  WideString fName;
  PMReal fPosition = 0.0;
  ActionID fActionID = kInvalidActionID;
};
