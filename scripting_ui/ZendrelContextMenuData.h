// ZendrelContextMenuData: the entries of the layout context menu, on the
// plug-in's action component boss: three parallel lists (labels, action
// IDs, event codes), entry i with action kZendrelFirstContextMenuActionID
// + i, at most kZendrelContextMenuActionCount entries. Rebuild refills them
// from the entries common to the current selection. Not persistent; main
// thread only.
#pragma once

#include "CPMUnknown.h"
#include "IZendrelContextMenuData.h"
#include "K2Vector.h"
#include "ZendrelLinkage.h"

class ZENDREL_LOCAL ZendrelContextMenuData : public CPMUnknown<IZendrelContextMenuData> {
 public:
  explicit ZendrelContextMenuData(IPMUnknown* boss) : CPMUnknown<IZendrelContextMenuData>(boss) {}

  int32 GetLength() const override { return fNames.size(); }
  const WideString& GetEventCode(ActionID actionID) const override;
  const WideString& GetEventCode(int32 index) const override;
  const WideString& GetName(int32 index) const override;
  ActionID GetActionID(int32 index) const override;
  void Rebuild() override;
  ~ZendrelContextMenuData() override;

 private:
  bool InRange(int32 index) const { return index >= 0 && index < fNames.size(); }

  K2Vector<WideString> fNames;
  K2Vector<ActionID> fActionIDs;
  K2Vector<WideString> fEventCodes;
};
