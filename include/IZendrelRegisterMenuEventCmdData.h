// IZendrelRegisterMenuEventCmdData: the parameters of the register-menu
// command (event code, menu name, position) and the action ID it answers.
#pragma once

#include "IPMUnknown.h"
#include "WideString.h"
#include "ZendrelID.h"

class IZendrelRegisterMenuEventCmdData : public IPMUnknown {
 public:
  enum { kDefaultIID = IID_IZENDRELREGISTERMENUEVENTCMDDATA.Get() };

  virtual void Set(const WideString& code, const WideString& name, PMReal position) = 0;
  virtual void Get(WideString& code, WideString& name, PMReal& position) const = 0;
  virtual void SetActionID(const ActionID& actionID) = 0;
  virtual ActionID GetActionID() const = 0;
};
