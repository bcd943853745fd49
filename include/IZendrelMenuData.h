// IZendrelMenuData: the script menu table: the 51 menu slots scripts register
// event codes in, and the menu path under which the plug-in's menus appear.
// Lives on the workspace and is saved with it.
#pragma once

#include "IPMUnknown.h"
#include "PMString.h"
#include "WideString.h"
#include "ZendrelID.h"

class IZendrelMenuData : public IPMUnknown {
 public:
  enum { kDefaultIID = IID_IZENDRELMENUDATA.Get() };

  virtual void FetchZendrelMenuPathFromConfigFile() = 0;
  virtual const PMString& GetZendrelMenuPath() = 0;
  virtual WideString GetEventCode(ActionID actionID) const = 0;
  virtual WideString GetEventName(ActionID actionID) const = 0;
  virtual int32 GetNumAssignedActions() const = 0;
  virtual void LockInMemory() = 0;
  virtual ActionID RegisterMenuEvent(const WideString& code, const WideString& name, PMReal position) = 0;
  virtual void UnlockInMemory() = 0;
};
