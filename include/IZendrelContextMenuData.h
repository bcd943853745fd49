// IZendrelContextMenuData: the entries of the layout context menu that the
// selected items' context-menu descriptions asked for, with the action IDs
// they were given. Rebuilt each time the host builds the context menu.
#pragma once

#include "IPMUnknown.h"
#include "WideString.h"
#include "ZendrelID.h"

class IZendrelContextMenuData : public IPMUnknown {
 public:
  enum { kDefaultIID = IID_IZENDRELCONTEXTMENUDATA.Get() };

  virtual int32 GetLength() const = 0;
  virtual const WideString& GetEventCode(ActionID actionID) const = 0;
  virtual const WideString& GetEventCode(int32 index) const = 0;
  virtual const WideString& GetName(int32 index) const = 0;
  virtual ActionID GetActionID(int32 index) const = 0;
  virtual void Rebuild() = 0;
};
