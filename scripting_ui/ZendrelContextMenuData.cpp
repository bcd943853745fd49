#include "ZendrelContextMenuData.h"

#include "ISelectionUtils.h"
#include "IZendrelSuite.h"
#include "InterfacePtr.h"
#include "UtilsBoss.h"
#include "ZendrelFactoryList.h"
#include "ZendrelHelper.h"
#include "ZendrelID.h"

ZENDREL_REGISTER_FACTORY(ZendrelContextMenuData, kZendrelContextMenuDataImpl, kPlain);

ZendrelContextMenuData::~ZendrelContextMenuData() = default;

const WideString& ZendrelContextMenuData::GetEventCode(ActionID actionID) const {
  for (int32 i = 0; i < fActionIDs.size(); ++i)
    if (fActionIDs[i] == actionID) return fEventCodes[i];
  return ZendrelHelper::GetEmptyWideString();
}

const WideString& ZendrelContextMenuData::GetEventCode(int32 index) const {
  return InRange(index) ? fEventCodes[index] : ZendrelHelper::GetEmptyWideString();
}

const WideString& ZendrelContextMenuData::GetName(int32 index) const {
  return InRange(index) ? fNames[index] : ZendrelHelper::GetEmptyWideString();
}

ActionID ZendrelContextMenuData::GetActionID(int32 index) const {
  return InRange(index) ? fActionIDs[index] : kInvalidActionID;
}

void ZendrelContextMenuData::Rebuild() {
  fNames.clear();
  fActionIDs.clear();
  fEventCodes.clear();
  InterfacePtr<ISelectionUtils> selection(UtilsBoss::QueryUtils<ISelectionUtils>());
  InterfacePtr<IZendrelSuite> suite(selection ? selection->QuerySuite<IZendrelSuite>() : nil);
  if (!suite) return;
  suite->GetContextMenuItems(fNames, fEventCodes);
  const int32 kept = std::min({fNames.size(), fEventCodes.size(), kZendrelContextMenuActionCount});
  while (fNames.size() > kept) fNames.erase(fNames.begin() + kept);
  while (fEventCodes.size() > kept) fEventCodes.erase(fEventCodes.begin() + kept);
  for (int32 i = 0; i < kept; ++i) fActionIDs.push_back(ActionID(kZendrelFirstContextMenuActionID.Get() + uint32(i)));
}
